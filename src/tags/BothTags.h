#pragma once

#include <QString>

class cMP3ID3v1;
class cMP3ID3v2;

// Reads the ID3v1 and the ID3v2 tag of one file through one open file: its start and its
// last 128 bytes are read once for both (see TagFile). Each reader then holds its tag, or
// the error of the open, as its own setMP3File would leave it. False when the file could
// not be opened as a regular file.
bool ReadBothTags(const QString &sPath, cMP3ID3v1 &oV1, cMP3ID3v2 &oV2);
