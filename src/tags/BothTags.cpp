// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/BothTags.h"

#include "tags/TagFile.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"

bool ReadBothTags(const QString &sPath, Id3v1Tag &oV1, Id3v2Tag &oV2)
{
    TagFile file;
    file.Open(sPath, false);
    oV2.setMP3File(sPath, file);
    // The last 128 bytes of a file that is nearly all ID3v2 tag may spell "TAG" inside it.
    oV1.setMP3File(sPath, file, oV2.OldTagEnd());
    return file.IsOpen();
}
