// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Id3v1Tag;
class Id3v2Tag;

// Reads the ID3v1 and the ID3v2 tag of one file through one open file: its start and its
// last 128 bytes are read once for both (see TagFile). Each reader then holds its tag, or
// the error of the open, as its own setMP3File would leave it, except that a "TAG" record
// inside the ID3v2 tag's bytes is no ID3v1 tag. False when the file could not be opened
// as a regular file.
bool ReadBothTags(const QString &sPath, Id3v1Tag &oV1, Id3v2Tag &oV2);
