// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/TagSnapshot.h"

#include "engine/RenameFile.h"
#include "platform/FileNames.h"
#include "platform/FolderHandle.h"
#include "platform/RealPath.h"
#include "platform/Sha256.h"
#include "platform/SystemErrors.h"
#include "tags/ID3v2Format.h"
#include "tags/FileTagWrite.h"
#include "tags/TagFile.h"
#include "tags/Id3v2Tag.h"

#include <QDir>

#include <cerrno>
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
        Id3v2Tag tag;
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
    step.form = TagRecord::Form::RestHash;
    step.id3v2Length = step.id3v2.size();
    step.target = realPaths.of(path);
    return true;
}

namespace {

TagFileState compareFirstForm(const TagRecord &step, QString *error)
{
    TagFile file;
    TagRecord now;
    TagLayout layout;
    if (!file.Open(DecodeFileName(step.path), false) || !readSnapshot(file, now, layout)) {
        if (error)
            *error = file.ErrorText();
        return TagFileState::Changed;
    }
    if (audioSize(now) != audioSize(step) || now.restHash != step.restHash) {
        if (error)
            *error = QStringLiteral("the audio part of the file has changed");
        return TagFileState::Changed;
    }
    if (now.id3v2 == step.id3v2 && now.id3v1 == step.id3v1)
        return TagFileState::AsSnapshot;
    return TagFileState::Undoable;
}

bool restoreFirstForm(const TagRecord &step, QString &error)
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

QByteArray sha256(const char *data, qint64 size)
{
    return Sha256::Of(data, size);
}

QByteArray sha256(const QByteArray &bytes)
{
    return sha256(bytes.constData(), bytes.size());
}

// The digest of `kept` followed by zero bytes up to `length` in all, without making them.
QByteArray sha256OfPadded(const QByteArray &kept, qint64 length)
{
    static const char zeros[1024] = {};
    Sha256 hash;
    hash.Add(kept.constData(), kept.size());
    for (qint64 left = length - kept.size(); left > 0; left -= qint64(sizeof zeros))
        hash.Add(zeros, qsizetype(qMin<qint64>(left, qint64(sizeof zeros))));
    return hash.Result();
}

// A head as a record of the second form keeps it: without the zero bytes that end it.
QByteArray withoutTrailingZeros(const QByteArray &bytes)
{
    qsizetype n = bytes.size();
    while (n > 0 && bytes.at(n - 1) == '\0')
        --n;
    return bytes.left(n);
}

// What the head held before the write: the bytes kept and the zero bytes after them.
QByteArray oldHeadOf(const TagRecord &step)
{
    QByteArray head = step.id3v2;
    head.resize(step.id3v2Length, '\0');
    return head;
}

// How the head and the tail of a file stand against a record of the second form: each
// may hold its old bytes, the bytes the write put there, or neither. Old tail bytes count
// only at the file's old length, written ones only at the length the write left.
struct Regions
{
    qint64 length = 0; // the file's length now
    QByteArray head;   // its first bytes, as many as the longer head (old or written)
    QByteArray tail;   // its last bytes, likewise
    bool headOld = false;
    bool headWritten = false;
    bool tailOld = false;
    bool tailWritten = false;
};

bool allZero(const QByteArray &bytes, qint64 from, qint64 to)
{
    for (qint64 i = from; i < to; ++i) {
        if (bytes.at(i) != '\0')
            return false;
    }
    return true;
}

bool readRegions(TagFile &file, const TagRecord &step, Regions &r)
{
    r.length = file.Length();
    const qint64 head = qMin(r.length, qMax(step.id3v2Length, step.writtenHeadLength));
    const qint64 tail = qMin(r.length, qMax<qint64>(step.id3v1.size(), step.writtenTailLength));
    if (!file.ReadAt(0, head, r.head) || !file.ReadAt(r.length - tail, tail, r.tail))
        return false;
    r.headOld = r.length >= step.id3v2Length && r.head.startsWith(step.id3v2)
        && allZero(r.head, step.id3v2.size(), step.id3v2Length);
    r.headWritten = r.length >= step.writtenHeadLength
        && sha256(r.head.constData(), step.writtenHeadLength) == step.writtenHeadHash;
    r.tailOld = r.length == step.size && r.tail.endsWith(step.id3v1);
    r.tailWritten = r.length == step.writtenSize
        && sha256(r.tail.constData() + r.tail.size() - step.writtenTailLength, step.writtenTailLength)
            == step.writtenTailHash;
    return true;
}

TagFileState stateOf(const TagRecord &step, const Regions &r, QString *error)
{
    if (r.headOld && r.tailOld)
        return TagFileState::AsSnapshot;
    if (r.headWritten && r.tailWritten)
        return TagFileState::Undoable;
    // A write in place that was cut short between its two regions.
    if (!step.throughCopy && step.id3v2Length == step.writtenHeadLength
        && ((r.headWritten && r.tailOld) || (r.headOld && r.tailWritten)))
        return TagFileState::Undoable;
    if (error) {
        *error = r.length != step.size && r.length != step.writtenSize
            ? QStringLiteral("the file's size has changed since its tags were written")
            : QStringLiteral("the file's tags have changed since they were written");
    }
    return TagFileState::Changed;
}

// The tail's length now: what the write put there, or what was there before it.
qint64 tailLengthNow(const TagRecord &step, const Regions &r)
{
    return r.tailWritten && !r.tailOld ? step.writtenTailLength : step.id3v1.size();
}

// Whether the old tags go back by positioned writes: the head kept its length, and the
// tail did too or was appended by the write (it is cut off again).
bool restoresInPlace(const TagRecord &step, const Regions &r)
{
    return step.id3v2Length == step.writtenHeadLength
        && (tailLengthNow(step, r) == step.id3v1.size() || step.id3v1.isEmpty());
}

bool openRegions(const TagRecord &step, bool writable, TagFile &file, Regions &r, QString &error)
{
    if (!file.Open(DecodeFileName(step.path), writable) || !readRegions(file, step, r)) {
        error = file.ErrorText();
        return false;
    }
    return true;
}

bool restoreSecondForm(const TagRecord &step, QString &error)
{
    TagFile file;
    Regions r;
    if (!openRegions(step, true, file, r, error))
        return false;
    const TagFileState state = stateOf(step, r, &error);
    if (state != TagFileState::Undoable)
        return state == TagFileState::AsSnapshot;
    const qint64 tailNow = tailLengthNow(step, r);
    if (!restoresInPlace(step, r)) {
        return ReplaceFileThroughCopy(DecodeFileName(step.path), oldHeadOf(step), file, step.writtenHeadLength,
                                      r.length - tailNow, step.id3v1, error);
    }
    bool ok = true;
    if (!r.headOld)
        ok = file.WriteAt(0, oldHeadOf(step));
    if (ok && !r.tailOld) {
        if (tailNow == step.id3v1.size())
            ok = file.WriteAt(r.length - tailNow, step.id3v1);
        else if (::ftruncate(file.Handle(), r.length - tailNow) != 0) {
            error = SystemErrorText(errno);
            return false;
        }
    }
    if (!ok)
        error = file.ErrorText();
    return ok;
}

bool undoRecordOfSecondForm(const TagRecord &step, TagRecord &undo, QString &error)
{
    TagFile file;
    Regions r;
    if (!openRegions(step, false, file, r, error))
        return false;
    const TagFileState state = stateOf(step, r, &error);
    if (state != TagFileState::Undoable) {
        if (state == TagFileState::AsSnapshot)
            error = QStringLiteral("the file holds its old tags already");
        return false;
    }
    const qint64 tailNow = tailLengthNow(step, r);
    undo = TagRecord();
    undo.form = TagRecord::Form::Written;
    undo.path = step.path;
    undo.id3v2 = withoutTrailingZeros(r.head.left(step.writtenHeadLength));
    undo.id3v2Length = step.writtenHeadLength;
    undo.id3v1 = r.tail.right(tailNow);
    undo.size = r.length;
    undo.writtenSize = step.size;
    undo.writtenHeadLength = step.id3v2Length;
    undo.writtenTailLength = step.id3v1.size();
    undo.writtenHeadHash = sha256(oldHeadOf(step));
    undo.writtenTailHash = sha256(step.id3v1);
    undo.throughCopy = !restoresInPlace(step, r);
    if (undo.throughCopy)
        undo.target = RealPathBytes(DecodeFileName(step.path));
    return true;
}

} // namespace

TagRecord TagRecordOf(const FileTagWrite &write, const QString &path)
{
    TagRecord step;
    step.form = TagRecord::Form::Written;
    step.path = EncodeFileName(path);
    step.id3v2 = write.OldHeadKept();
    step.id3v2Length = write.OldHeadLength();
    step.id3v1 = write.OldTail();
    step.size = write.OldSize();
    step.writtenSize = write.NewSize();
    step.writtenHeadLength = write.NewHeadLength();
    step.writtenTailLength = write.NewTail().size();
    step.writtenHeadHash = sha256OfPadded(write.NewHeadKept(), write.NewHeadLength());
    step.writtenTailHash = sha256(write.NewTail());
    // Only a write through a copy can leave a temporary file behind, in its target's folder.
    step.throughCopy = write.ThroughCopy();
    if (step.throughCopy)
        step.target = RealPathBytes(path);
    return step;
}

TagFileState CompareWithSnapshot(const TagRecord &step, QString *error)
{
    if (step.form == TagRecord::Form::RestHash)
        return compareFirstForm(step, error);
    TagFile file;
    Regions r;
    QString problem;
    if (!openRegions(step, false, file, r, problem)) {
        if (error)
            *error = problem;
        return TagFileState::Changed;
    }
    return stateOf(step, r, error);
}

bool RestoreTagSnapshot(const TagRecord &step, QString &error)
{
    return step.form == TagRecord::Form::RestHash ? restoreFirstForm(step, error) : restoreSecondForm(step, error);
}

bool UndoRecordOf(const TagRecord &step, TagRecord &undo, QString &error)
{
    if (step.form == TagRecord::Form::Written)
        return undoRecordOfSecondForm(step, undo, error);
    if (!TakeTagSnapshot(DecodeFileName(step.path), undo, error))
        return false;
    undo.path = step.path;
    return true;
}

int RemoveTagTemporaries(const TagRecord &step)
{
    if (step.form == TagRecord::Form::Written && !step.throughCopy)
        return 0;
    const QByteArray &target = step.target.isEmpty() ? step.path : step.target;
    const qsizetype slash = target.lastIndexOf('/');
    if (slash < 0)
        return 0;
    const QByteArray folder = slash == 0 ? QByteArray("/") : target.left(slash);
    // mkstemp's name: the prefix and six characters of its own.
    const QByteArray prefix = '.' + target.mid(slash + 1) + ".tessaly-";
    // The folder is reached one name at a time (a path of any length, and no link that
    // another user could have put in place of a folder).
    FolderHandle folders;
    DIR *dir = folders.openEntries(folder);
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            continue;
        if (::unlinkat(::dirfd(dir), name.constData(), 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}
