// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"

#include "ui/LineEditFilter.h"
#include "ui/UpDown.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolButton>

namespace {

// Types the characters one key press at a time, the cursor at the end of the box.
void Type(QLineEdit *box, const QString &keys)
{
    box->setCursorPosition(static_cast<int>(box->text().size()));
    QTest::keyClicks(box, keys);
}

TEST_F(MainWindowTest, LimitedDigitBoxesStopAt256)
{
    const std::pair<const char *, const char *> boxes[] = {{"txtDelFromChar", "optDelete"}, {"txtInsCharPos", "optInsert"}};
    for (const auto &[name, choice] : boxes) {
        option(choice)->click();
        QLineEdit *b = box(name);
        b->clear();
        Type(b, "257");
        EXPECT_EQ(b->text(), "25") << name;
        b->clear();
        Type(b, "256");
        EXPECT_EQ(b->text(), "256") << name;
        Type(b, "0");
        EXPECT_EQ(b->text(), "256") << name;
        QTest::keyClick(b, Qt::Key_Backspace);
        EXPECT_EQ(b->text(), "25") << name;
        b->clear();
        Type(b, "1a-/ 2");
        EXPECT_EQ(b->text(), "12") << name;
    }
    // The limit holds for the text that results, wherever the cursor stands.
    option("optDelete")->click();
    QLineEdit *b = box("txtDelFromChar");
    b->setText("12");
    b->setCursorPosition(0);
    QTest::keyClicks(b, "9");
    EXPECT_EQ(b->text(), "12");
    b->selectAll();
    QTest::keyClicks(b, "7");
    EXPECT_EQ(b->text(), "7");
}

TEST_F(MainWindowTest, DigitBoxesTakeDigitsOnly)
{
    option("optDelete")->click();
    // With the step box empty, the selection-steps rule leaves an emptied start box empty.
    box("txtSteps")->clear();
    for (const char *name : {"txtStartStepsFrom", "txtSteps", "txtDelNoOfChars", "txtDtIncrementBy", "txtIncrement"}) {
        QLineEdit *b = box(name);
        b->clear();
        Type(b, "9x/.-8 :7");
        EXPECT_EQ(b->text(), "987") << name;
    }
}

TEST_F(MainWindowTest, StartWithFollowsTheSequenceKind)
{
    QLineEdit *start = box("txtStartWith");
    start->clear();
    Type(start, "/a5");
    EXPECT_EQ(start->text(), "5");

    option("optAlphabetic")->click();
    start->clear();
    Type(start, "Q1b?Z");
    EXPECT_EQ(start->text(), "qbz");

    // Alphabetic steps go up to 26.
    QLineEdit *step = box("txtIncrement");
    step->clear();
    Type(step, "27");
    EXPECT_EQ(step->text(), "2");
    Type(step, "6");
    EXPECT_EQ(step->text(), "26");
    option("optNumeric")->click();
    step->clear();
    Type(step, "270");
    EXPECT_EQ(step->text(), "270");
}

TEST_F(MainWindowTest, FileNameBoxesRefuseOnlyTheSlash)
{
    for (const char *name : {"txtInsText", "txtPrefix", "txtSuffix", "txtReplaceThis", "txtReplaceWith", "txtPadding",
                             "txtSep1", "txtSep2", "txtDtPrefix", "txtDtSuffix"}) {
        QLineEdit *b = box(name);
        b->setEnabled(true);
        b->clear();
        Type(b, "a:b|c\\d?e>f<g/h*i\"j-k. l");
        EXPECT_EQ(b->text(), "a:b|c\\d?e>f<gh*i\"j-k. l") << name;
    }
    // A pattern typed before "Regular expression" is checked keeps its backslash.
    QLineEdit *replace = box("txtReplaceThis");
    replace->clear();
    Type(replace, "\\d+: ");
    EXPECT_EQ(replace->text(), "\\d+: ");
    // The mask holds the tokens' angle brackets.
    QLineEdit *mask = box("txtMaskPreview");
    Type(mask, "<ID3V1!Artist>");
    EXPECT_EQ(mask->text(), "<ID3V1!Artist>");
}

TEST_F(MainWindowTest, PaddingMaskLimitsStartAndStepWithoutCuttingThem)
{
    QLineEdit *start = box("txtStartWith");
    QLineEdit *step = box("txtIncrement");
    start->setText("12345");
    box("txtPadding")->setText("000");
    EXPECT_EQ(start->text(), "12345"); // what stands there stays
    start->clear();
    step->clear();
    Type(start, "98765");
    Type(step, "4321");
    EXPECT_EQ(start->text(), "987");
    EXPECT_EQ(step->text(), "432");
    box("txtPadding")->clear();
    Type(start, "65");
    EXPECT_EQ(start->text(), "98765");
}

TEST_F(MainWindowTest, PasteGoesThroughTheFilter)
{
    QLineEdit *prefix = box("txtPrefix");
    QApplication::clipboard()->setText("a/b");
    QTest::keySequence(prefix, QKeySequence::Paste);
    EXPECT_EQ(prefix->text(), "");
    QApplication::clipboard()->setText("a:b-");
    QTest::keySequence(prefix, QKeySequence::Paste);
    EXPECT_EQ(prefix->text(), "a:b-");

    QLineEdit *from = box("txtDelFromChar");
    from->clear();
    QApplication::clipboard()->setText("300");
    QTest::keySequence(from, QKeySequence::Paste);
    EXPECT_EQ(from->text(), "");
    QApplication::clipboard()->setText("200");
    QTest::keySequence(from, QKeySequence::Paste);
    EXPECT_EQ(from->text(), "200");
}

TEST_F(MainWindowTest, SpinsStepWithinTheirRanges)
{
    struct Case { const char *spin; const char *box; int min; int max; };
    const Case cases[] = {
        {"udStartWith", "txtStartWith", 0, 99999},        {"udIncrement", "txtIncrement", 1, 99999},
        {"udInsCharPos", "txtInsCharPos", 1, 256},        {"udDelFromChar", "txtDelFromChar", 1, 256},
        {"udDelNoOfChars", "txtDelNoOfChars", 1, 256},    {"udStartOnOccurance", "txtStartOnOccurance", 1, 256},
        {"udOccuranceCount", "txtOccuranceCount", 1, 256}, {"udDtIncrementby", "txtDtIncrementBy", 1, 10},
        {"udSteps", "txtSteps", 0, 99999},                {"udStartStepsFrom", "txtStartStepsFrom", 1, 99999},
    };
    for (const Case &c : cases) {
        auto *spin = get<UpDown>(c.spin);
        EXPECT_EQ(spin->minimum(), c.min) << c.spin;
        EXPECT_EQ(spin->maximum(), c.max) << c.spin;
        EXPECT_EQ(spin->buddy(), box(c.box)) << c.spin;
        // The spins of the Insert and Delete frames work while their frame is active.
        if (!spin->isEnabled())
            option(QByteArray(c.spin).contains("Ins") ? "optInsert" : "optDelete")->click();
        ASSERT_TRUE(spin->isEnabled()) << c.spin;
        box(c.box)->setText(QString::number(c.max));
        QTest::mouseClick(spin->upButton(), Qt::LeftButton);
        EXPECT_EQ(box(c.box)->text(), QString::number(c.max)) << c.spin;
        box(c.box)->setText(QString::number(c.min));
        QTest::mouseClick(spin->downButton(), Qt::LeftButton);
        EXPECT_EQ(box(c.box)->text(), QString::number(c.min)) << c.spin;
        QTest::mouseClick(spin->upButton(), Qt::LeftButton);
        EXPECT_EQ(box(c.box)->text(), QString::number(c.min + 1)) << c.spin;
    }
}

TEST_F(MainWindowTest, SpinClickMovesTheFocusOn)
{
    window().show();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    auto *spin = get<UpDown>("udSteps");
    box("txtSteps")->setFocus();
    QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    EXPECT_EQ(box("txtSteps")->text(), "2");
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_NE(focus, spin);
    EXPECT_NE(focus, box("txtSteps"));
}

} // namespace
