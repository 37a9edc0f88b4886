#include "journal/TagSnapshot.h"

#include "platform/FileNames.h"
#include "platform/RealPath.h"
#include "platform/Sha256.h"
#include "tags/ID3v2Format.h"
#include "tags/TagFile.h"
#include "tags/cMP3ID3v2.h"

#include <QDir>

#include <dirent.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr qint64 kRecordSize = 128;
constexpr qint64 kBlock = 1 << 16;

// Where the tags of an open file lie: the ID3v2 area [0, v2End), the audio
// [v2End, v1Start) and the ID3v1 record [v1Start, length).
struct TagLayout
{
    qint64 v2End = 0;
    qint64 v1Start = 0;
};

bool readLayout(TagFile &file, TagLayout &layout)
{
    const qint64 length = file.Length();
    layout = {0, length};
    QByteArray bytes;
    if (length >= ID3v2::kHeaderSize) {
        // The area the tag writer replaces, measured as the writer measures it: a size
        // field that claims more (or less) than the tag holds would otherwise put tag
        // bytes into the audio, and the write could never be undone.
        cMP3ID3v2 tag;
        tag.setMP3File(QString(), file);
        if (tag.TagVersion() >= 2 && tag.TagVersion() <= 4 && tag.OldTagAt() == 0)
            layout.v2End = qMin(tag.OldTagEnd(), length);
    }
    if (length - layout.v2End >= kRecordSize) {
        if (!file.ReadAt(length - kRecordSize, 3, bytes))
            return false;
        if (bytes == "TAG")
            layout.v1Start = length - kRecordSize;
    }
    return true;
}

// SHA-256 with the processor's SHA instructions where there are any: the hash reads every
// byte of the audio, so it is most of a Set Tag's time.
bool hashRange(TagFile &file, qint64 from, qint64 to, QByteArray &hash)
{
    Sha256 sha;
    QByteArray block;
    for (qint64 pos = from; pos < to; pos += kBlock) {
        if (!file.ReadAt(pos, qMin(kBlock, to - pos), block))
            return false;
        sha.Add(block.constData(), block.size());
    }
    hash = sha.Result();
    return !hash.isEmpty();
}

// The tags and the audio fingerprint of a file as it is now.
bool readSnapshot(TagFile &file, TagRecord &step, TagLayout &layout)
{
    if (!readLayout(file, layout))
        return false;
    step.size = file.Length();
    return file.ReadAt(0, layout.v2End, step.id3v2) && file.ReadAt(layout.v1Start, step.size - layout.v1Start, step.id3v1)
        && hashRange(file, layout.v2End, layout.v1Start, step.restHash);
}

qint64 audioSize(const TagRecord &s)
{
    return s.size - s.id3v2.size() - s.id3v1.size();
}

} // namespace

bool TakeTagSnapshot(const QString &path, TagRecord &step, QString &error)
{
    RealPaths realPaths;
    return TakeTagSnapshot(path, step, error, realPaths);
}

bool TakeTagSnapshot(const QString &path, TagRecord &step, QString &error, RealPaths &realPaths)
{
    TagFile file;
    TagLayout layout;
    if (!file.Open(path, false) || !readSnapshot(file, step, layout)) {
        error = file.ErrorText();
        return false;
    }
    step.target = realPaths.of(path);
    return true;
}

TagFileState CompareWithSnapshot(const TagRecord &step, QString *error)
{
    TagFile file;
    TagRecord now;
    TagLayout layout;
    if (!file.Open(DecodeFileName(step.path), false) || !readSnapshot(file, now, layout)) {
        if (error)
            *error = file.ErrorText();
        return TagFileState::AudioChanged;
    }
    if (audioSize(now) != audioSize(step) || now.restHash != step.restHash) {
        if (error)
            *error = QStringLiteral("the audio part of the file has changed");
        return TagFileState::AudioChanged;
    }
    if (now.id3v2 == step.id3v2 && now.id3v1 == step.id3v1)
        return TagFileState::AsSnapshot;
    return TagFileState::TagsChanged;
}

bool RestoreTagSnapshot(const TagRecord &step, QString &error)
{
    const QString path = DecodeFileName(step.path);
    TagFile file;
    TagRecord now;
    TagLayout layout;
    if (!file.Open(path, false) || !readSnapshot(file, now, layout)) {
        error = file.ErrorText();
        return false;
    }
    if (audioSize(now) != audioSize(step) || now.restHash != step.restHash) {
        error = QStringLiteral("the audio part of the file has changed");
        return false;
    }
    if (now.id3v2 == step.id3v2 && now.id3v1 == step.id3v1)
        return true;
    return ReplaceFileThroughCopy(path, step.id3v2, file, layout.v2End, layout.v1Start, step.id3v1, error);
}

int RemoveTagTemporaries(const TagRecord &step)
{
    const QByteArray &target = step.target.isEmpty() ? step.path : step.target;
    const qsizetype slash = target.lastIndexOf('/');
    if (slash < 0)
        return 0;
    const QByteArray folder = slash == 0 ? QByteArray("/") : target.left(slash);
    // mkstemp's name: the prefix and six characters of its own.
    const QByteArray prefix = '.' + target.mid(slash + 1) + ".tessaly-";
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            continue;
        const QByteArray full = folder.endsWith('/') ? folder + name : folder + '/' + name;
        if (::unlink(full.constData()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}
