// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Preview.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// The parameter lines of the rename log for the tab with the given key: its lead-in (two
// blanks on the numbering tab, a TAB elsewhere), label and value, from the controls as
// the user left them (texts untrimmed). A key without parameters gives no line.
QStringList LogParameterLines(const QString &sTabKey, const PreviewInputs &inputs, const QLocale &locale);

// `BuildLogHeader`: the head of the rename log for the selected tab (its key and caption).
QString BuildLogHeader(const QString &sTabKey, const QString &sTabCaption, const PreviewInputs &inputs,
                       const QLocale &locale);
