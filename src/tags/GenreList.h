// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <vector>

// The order of the genre names in the tag panel's genre list: the genre numbers of the
// 147 named genres, alphabetical by name without regard to case, except that "Eurodance"
// stands before "Euro - House" and "Euro - Techno", "Pop / Funk" before "Pop / Folk", and
// "Pr0n Groove" before "Power Ballad", as users of the program know the list.
const std::vector<quint8> &GenreListOrder();
