#include "tags/BothTags.h"

#include "tags/TagFile.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"

bool ReadBothTags(const QString &sPath, Id3v1Tag &oV1, Id3v2Tag &oV2)
{
    TagFile file;
    file.Open(sPath, false);
    oV2.setMP3File(sPath, file);
    oV1.setMP3File(sPath, file);
    return file.IsOpen();
}
