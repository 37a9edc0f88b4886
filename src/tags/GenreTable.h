// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The genre table shared by both tag classes and the genre list of the tag panel.
// Numbers 0 to 147 except 123 have a name; every other number (123, 148 to 255, and
// 255, which stands for "no genre") gives "".
QString GenreName(quint8 Genre);

// The number of the genre with this name, found without regard to case ("ambient" gives
// 26); -1 when no genre of the table has it.
int GenreNumberOfName(const QString &sName);

// The highest genre number that may have a name; callers that list the table walk
// 0..GenreTableLast and leave out the empty names.
constexpr int GenreTableLast = 147;
