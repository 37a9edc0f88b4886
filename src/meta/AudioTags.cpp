// SPDX-License-Identifier: GPL-3.0-or-later
#include "meta/AudioTags.h"

#include "meta/MetaModule.h"

#include "platform/FileNames.h"
#include "platform/FolderHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

AudioTagFacts ReadAudioTags(const QString &sPath, bool withAudio)
{
    AudioTagFacts f;
    // A FIFO or a device is never handed to TagLib, which would wait on it.
    const int fd = OpenAnyLength(EncodeFileName(sPath), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return f;
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return f;
    }
    // The module takes the descriptor and closes it.
    if (const MetaModule *module = LoadMetaModule())
        module->readAudio(fd, withAudio, &f);
    else
        ::close(fd);
    return f;
}
