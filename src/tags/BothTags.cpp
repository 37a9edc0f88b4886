#include "tags/BothTags.h"

#include "tags/TagFile.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

bool ReadBothTags(const QString &sPath, cMP3ID3v1 &oV1, cMP3ID3v2 &oV2)
{
    TagFile file;
    file.Open(sPath, false);
    oV2.setMP3File(sPath, file);
    oV1.setMP3File(sPath, file);
    return file.IsOpen();
}
