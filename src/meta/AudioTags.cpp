// SPDX-License-Identifier: GPL-3.0-or-later
#include "meta/AudioTags.h"

#include "platform/FileNames.h"
#include "platform/FolderHandle.h"

#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/tfilestream.h>
#include <taglib/tpropertymap.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString FromTagLib(const TagLib::String &s)
{
    return QString::fromStdWString(s.toWString()).trimmed();
}

QString Property(const TagLib::PropertyMap &map, const char *key)
{
    const auto it = map.find(key);
    if (it == map.end() || it->second.isEmpty())
        return {};
    return FromTagLib(it->second.front());
}

// "3/12" gives "3".
QString NumberPart(const QString &sText)
{
    const qsizetype slash = sText.indexOf(u'/');
    return (slash < 0 ? sText : sText.left(slash)).trimmed();
}

} // namespace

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
    try {
        // The stream owns the descriptor from here and opens nothing for writing.
        TagLib::FileStream stream(fd, true);
        TagLib::FileRef ref(&stream, withAudio, TagLib::AudioProperties::Fast);
        if (ref.isNull() || !ref.tag())
            return f;
        const TagLib::PropertyMap map = ref.file()->properties();
        const TagLib::Tag *tag = ref.tag();
        f.read = true;
        f.artist = FromTagLib(tag->artist());
        f.albumArtist = Property(map, "ALBUMARTIST");
        f.title = FromTagLib(tag->title());
        f.album = FromTagLib(tag->album());
        f.track = NumberPart(Property(map, "TRACKNUMBER"));
        if (f.track.isEmpty() && tag->track() > 0)
            f.track = QString::number(tag->track());
        f.disc = NumberPart(Property(map, "DISCNUMBER"));
        f.year = tag->year() > 0 ? QString::number(tag->year()) : Property(map, "DATE").left(4);
        f.genre = FromTagLib(tag->genre());
        f.comment = FromTagLib(tag->comment());
        if (const TagLib::AudioProperties *a = withAudio ? ref.audioProperties() : nullptr) {
            f.audio.read = true;
            f.audio.durationMs = a->lengthInMilliseconds();
            f.audio.bitrate = a->bitrate();
            f.audio.sampleRate = a->sampleRate();
            f.audio.channels = a->channels();
        }
    } catch (...) {
        return AudioTagFacts{};
    }
    return f;
}
