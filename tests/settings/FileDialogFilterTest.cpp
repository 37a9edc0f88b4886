// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FileDialogFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialogFilterTest, PairsBecomeNameFilters)
{
    struct Case
    {
        const char *filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"Text Files (*.txt)|*.txt", {QStringLiteral("Text Files (*.txt)")}},
        {"Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif",
         {QStringLiteral("Bitmap Image (*.bmp)"), QStringLiteral("JPEG Image (*.jpg)"),
          QStringLiteral("GIF Image (*.gif)")}},
        // ":" separates like "|"; several patterns are joined by ";".
        {"Logs:*.log;*.txt|All|*", {QStringLiteral("Logs (*.log *.txt)"), QStringLiteral("All (*)")}},
        // A description without a pattern, and anything after an empty description, is dropped.
        {"A|*.a|B", {QStringLiteral("A (*.a)")}},
        {"A|*.a||*.b|C|*.c", {QStringLiteral("A (*.a)")}},
        {"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(ConvertFileDialogFilter(QString::fromLatin1(c.filter)), c.expected);
    }
}

TEST(FileDialogFilterTest, FlagsOfTheSwitchesWithoutHookAndTemplate)
{
    EXPECT_EQ(OpenDialogFlags(true, true, true, true, 0x60 | 0x8), 0x1000 | 0x200 | 0x1 | 0x4 | 0x8);
    EXPECT_EQ(OpenDialogFlags(false, false, false, false, 0), 0);
    EXPECT_EQ(SaveDialogFlags(true, 0x20), 0x2 | 0x4);
    EXPECT_EQ(SaveDialogFlags(false, 0), 0x4);
}

} // namespace
