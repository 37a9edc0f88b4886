// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenameList.h"

#include <QString>

// The "PrefixSuffix" tab: a fixed text before every checked name and/or behind it,
// before the extension.

// The tab's controls as the user left them.
struct PrefixSuffixParams
{
    QString txtPrefix;
    QString txtSuffix;
};

// Puts the prefix and suffix around every checked name, without the blanks that would
// begin the prefix or end the suffix (a blank between them and the name stays). Both blank: false with
// `LastErrorText` "Prefix or Suffix string must be entered." and the list left as it was.
bool RenamePrefixSuffix(const QString &sPrefix, const QString &sSuffix, RenameContext &ctx);

// The new base of one row from the texts as they are to be used.
QString PrefixSuffixBase(const QString &sBase, const QString &sPrefix, const QString &sSuffix);
