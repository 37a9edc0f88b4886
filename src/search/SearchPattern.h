// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The filter pattern of the folder search and the small text rules of a listed row.

// The specs of a filter pattern text: none for "*.*" (blanks around it allowed); else the
// text split at every ";", or when it holds none, at every ","; the pieces are not
// trimmed and empty pieces stay.
QStringList SplitPattern(const QString &sText);

// True when the name matches at least one of the specs; false for an empty list.
bool MatchesPattern(const QString &sName, const QStringList &specs);

// The wildcard match of one spec, without regard to case: "*" matches any run of
// characters (also none), "?" any one character; leading blanks of the pattern are
// skipped; a spec of exactly "*.*" matches every name, an empty spec none; a spec that
// holds ";" stands for several specs.
bool MatchesSpec(const QString &sName, const QString &sSpec);

// The smallest whole number not below x, kept within the 32-bit range.
qint32 RoundUp(double x);

// A byte count as whole kilobytes, rounded up: 0 -> 0, 1 -> 1, 1024 -> 1, 1025 -> 2.
qint64 SizeInKB(qint64 bytes);

// A whole number in the shape "###,###,##0": groups of three digits joined by the
// given separator, at least one digit.
QString FormatGrouped(qint64 value, QChar groupSeparator);
