// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/JournalFormat.h"

#include "platform/FileNames.h"
#include "platform/PackedText.h"

#include <QHash>

#include <array>
#include <cstring>
#include <limits>

namespace journal {
namespace {

constexpr char kMagic[] = "TESSALY-JOURNAL\n";
// Version 1 wrote a rename batch's steps whole (kRenameSteps) and its log as one text;
// version 2 writes them compactly (kCompactRenameSteps, RecordType::PackedLog). Files of
// both versions are read.
constexpr quint8 kFirstVersion = 1;
constexpr quint8 kVersion = 2;
constexpr quint8 kRenameSteps = 1;
constexpr quint8 kCompactRenameSteps = 4;
constexpr quint8 kTagSteps = 2;        // tag records of the first form
constexpr quint8 kWrittenTagSteps = 3; // tag records of the second form
constexpr qsizetype kHashSize = 32;    // SHA-256

// CRC-32 (the polynomial of zip and PNG), eight bytes at a time: the plan of a tag batch
// of many files is checked once as it is written and once as it is read.
using CrcTables = std::array<std::array<quint32, 256>, 8>;

CrcTables makeCrcTables()
{
    CrcTables t {};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (quint32 i = 0; i < 256; ++i) {
        for (size_t k = 1; k < t.size(); ++k)
            t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    }
    return t;
}

quint32 crc32(const char *data, qsizetype size)
{
    static const CrcTables t = makeCrcTables();
    const auto *p = reinterpret_cast<const quint8 *>(data);
    quint32 c = 0xFFFFFFFFu;
    for (; size >= 8; size -= 8, p += 8) {
        const quint32 low = c ^ (quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
        const quint32 high = quint32(p[4]) | quint32(p[5]) << 8 | quint32(p[6]) << 16 | quint32(p[7]) << 24;
        c = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24]
            ^ t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
    }
    for (; size > 0; --size, ++p)
        c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Little-endian fields appended to a byte array.
class Writer
{
public:
    void u8(quint8 v) { m_out.append(char(v)); }
    void u32(quint32 v) { little(v, 4); }
    void u64(quint64 v) { little(v, 8); }
    void reserve(qsizetype size) { m_out.reserve(size); }
    // 7 bits a byte, the lowest first; the high bit says another byte follows.
    void varint(quint64 v)
    {
        char bytes[10];
        int n = 0;
        for (; v >= 0x80; v >>= 7)
            bytes[n++] = char(quint8(v) | 0x80);
        bytes[n++] = char(v);
        m_out.append(bytes, n);
    }
    void shortBytes(QByteArrayView b)
    {
        varint(quint64(b.size()));
        m_out.append(b.data(), b.size());
    }
    void bytes(const QByteArray &b)
    {
        u32(quint32(b.size()));
        m_out.append(b);
    }
    void text(const QString &s) { bytes(s.toUtf8()); }
    QByteArray &out() { return m_out; }

private:
    void little(quint64 v, int count)
    {
        char bytes[8];
        for (int i = 0; i < count; ++i)
            bytes[i] = char((v >> (8 * i)) & 0xFF);
        m_out.append(bytes, count);
    }
    QByteArray m_out;
};

// Whether the bytes start with the header of a journal file of a version this program reads.
bool startsWithHeader(QByteArrayView bytes)
{
    const QByteArrayView magic(kMagic);
    if (bytes.size() < magic.size() + 1 || !bytes.startsWith(magic))
        return false;
    const quint8 version = quint8(bytes[magic.size()]);
    return version >= kFirstVersion && version <= kVersion;
}

// Reads fields back; every read checks what is left, so that a hostile length can only
// make the read fail.
class Reader
{
public:
    Reader(const char *data, qsizetype size) : m_data(data), m_left(size) {}

    bool u8(quint8 &v)
    {
        if (m_left < 1)
            return false;
        v = quint8(*m_data);
        skip(1);
        return true;
    }
    bool u32(quint32 &v)
    {
        if (m_left < 4)
            return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= quint32(quint8(m_data[i])) << (8 * i);
        skip(4);
        return true;
    }
    bool u64(quint64 &v)
    {
        if (m_left < 8)
            return false;
        v = 0;
        for (int i = 0; i < 8; ++i)
            v |= quint64(quint8(m_data[i])) << (8 * i);
        skip(8);
        return true;
    }
    bool i64(qint64 &v)
    {
        quint64 u = 0;
        if (!u64(u))
            return false;
        v = qint64(u);
        return true;
    }
    bool varint(quint64 &v)
    {
        v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            quint8 b = 0;
            if (!u8(b) || (shift == 63 && b > 1))
                return false;
            v |= quint64(b & 0x7F) << shift;
            if (!(b & 0x80))
                return true;
        }
        return false;
    }
    // A varint that counts or measures what is left: no more than `left` / minSize.
    bool size(qsizetype &n, qsizetype minSize = 1)
    {
        quint64 v = 0;
        if (!varint(v) || v > quint64(m_left / minSize))
            return false;
        n = qsizetype(v);
        return true;
    }
    bool shortBytes(QByteArray &b)
    {
        qsizetype n = 0;
        if (!size(n))
            return false;
        b = QByteArray(m_data, n);
        skip(n);
        return true;
    }
    bool bytes(QByteArray &b)
    {
        quint32 n = 0;
        if (!u32(n) || qsizetype(n) > m_left)
            return false;
        b = QByteArray(m_data, qsizetype(n));
        skip(n);
        return true;
    }
    bool text(QString &s)
    {
        QByteArray b;
        if (!bytes(b))
            return false;
        s = QString::fromUtf8(b);
        return true;
    }
    // A count of items of at least `minSize` bytes each cannot exceed what is left.
    bool count(quint32 &n, qsizetype minSize)
    {
        return u32(n) && qsizetype(n) <= m_left / minSize;
    }
    bool atEnd() const { return m_left == 0; }

private:
    void skip(qsizetype n)
    {
        m_data += n;
        m_left -= n;
    }
    const char *m_data;
    qsizetype m_left;
};

QByteArray record(RecordType type, const QByteArray &payload)
{
    Writer w;
    w.u8(quint8(type));
    w.bytes(payload);
    const quint32 crc = crc32(w.out().constData(), w.out().size());
    w.u32(crc);
    return w.out();
}

// A record whose payload is written in place after its head, for large plans: no copy of
// the payload is made.
class RecordWriter : public Writer
{
public:
    explicit RecordWriter(RecordType type)
    {
        u8(quint8(type));
        u32(0); // the payload's length, once it is known
    }
    QByteArray finish()
    {
        QByteArray &bytes = out();
        const quint32 length = quint32(bytes.size() - 5);
        for (int i = 0; i < 4; ++i)
            bytes[1 + i] = char((length >> (8 * i)) & 0xFF);
        u32(crc32(bytes.constData(), bytes.size()));
        return std::move(bytes);
    }
};

bool decodeRenames(Reader &r, std::vector<RenameRecord> &steps)
{
    quint32 folderCount = 0;
    if (!r.count(folderCount, 4))
        return false;
    std::vector<QByteArray> folders(folderCount);
    for (QByteArray &f : folders) {
        if (!r.bytes(f))
            return false;
    }
    quint32 stepCount = 0;
    if (!r.count(stepCount, 4 + 4 + 4 + 8 + 8 + 1 + 4))
        return false;
    steps.resize(stepCount);
    for (RenameRecord &s : steps) {
        quint32 folder = 0;
        quint8 flags = 0;
        quint32 entry = 0;
        if (!r.u32(folder) || folder >= folderCount || !r.bytes(s.oldName) || !r.bytes(s.newName)
            || !r.u64(s.device) || !r.u64(s.inode) || !r.u8(flags) || !r.u32(entry))
            return false;
        s.folder = folders[folder];
        s.isFolder = flags & 1;
        s.temporary = flags & 2;
        s.fromTemporary = flags & 4;
        s.entry = qint32(entry);
    }
    return true;
}

// The steps of a rename batch in version 2: the folders once each, then for each step a
// byte of flags, the folder's number when it is not the step before's, the item's
// identity when it was read, the entry when it is not the one after the step before's,
// the old name, and the new name as the bytes it shares with the old one at its start
// and at its end and the bytes between them. A step of a batch that adds a prefix to a
// million names takes its old name and five bytes.
enum CompactFlag : quint8
{
    kIsFolder = 1,
    kTemporary = 2,
    kFromTemporary = 4,
    kOtherFolder = 8,
    kIdentity = 16,
    kOtherEntry = 32,
    kAllFlags = 63,
};

// The folders of the steps, each once, and each step's folder by number.
void numberFolders(const std::vector<RenameRecord> &steps, std::vector<QByteArray> &folders,
                   std::vector<quint32> &folderOf)
{
    QHash<QByteArray, quint32> numbers;
    folderOf.reserve(steps.size());
    for (const RenameRecord &s : steps) {
        if (!folderOf.empty() && folders[folderOf.back()] == s.folder) {
            folderOf.push_back(folderOf.back());
            continue;
        }
        const auto it = numbers.constFind(s.folder);
        if (it != numbers.cend()) {
            folderOf.push_back(*it);
            continue;
        }
        numbers.insert(s.folder, quint32(folders.size()));
        folderOf.push_back(quint32(folders.size()));
        folders.push_back(s.folder);
    }
}

void encodeCompactRenames(Writer &w, const std::vector<RenameRecord> &steps)
{
    std::vector<QByteArray> folders;
    std::vector<quint32> folderOf;
    numberFolders(steps, folders, folderOf);
    // Room for the plan of a batch whose new names keep most of their old ones (a prefix,
    // a suffix, a number) at once: a plan of a million steps is not copied as it grows.
    qsizetype room = w.out().size() + 16;
    for (const QByteArray &f : folders)
        room += f.size() + 5;
    for (const RenameRecord &s : steps)
        room += s.oldName.size() + qAbs(s.newName.size() - s.oldName.size()) + 12;
    w.reserve(room);
    w.varint(folders.size());
    for (const QByteArray &f : folders)
        w.shortBytes(f);
    w.varint(steps.size());
    quint32 lastFolder = 0;
    qint64 nextEntry = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const RenameRecord &s = steps[i];
        const bool identity = s.device != 0 || s.inode != 0;
        quint8 flags = (s.isFolder ? kIsFolder : 0) | (s.temporary ? kTemporary : 0)
            | (s.fromTemporary ? kFromTemporary : 0) | (folderOf[i] != lastFolder ? kOtherFolder : 0)
            | (identity ? kIdentity : 0) | (s.entry != nextEntry ? kOtherEntry : 0);
        w.u8(flags);
        if (flags & kOtherFolder)
            w.varint(folderOf[i]);
        if (identity) {
            w.varint(s.device);
            w.varint(s.inode);
        }
        if (flags & kOtherEntry) {
            const qint64 delta = qint64(s.entry) - nextEntry;
            w.varint(delta < 0 ? (quint64(-(delta + 1)) << 1) | 1 : quint64(delta) << 1);
        }
        w.shortBytes(s.oldName);
        const qsizetype shorter = qMin(s.oldName.size(), s.newName.size());
        qsizetype prefix = 0;
        while (prefix < shorter && s.oldName[prefix] == s.newName[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix
               && s.oldName[s.oldName.size() - 1 - suffix] == s.newName[s.newName.size() - 1 - suffix])
            ++suffix;
        w.varint(quint64(prefix));
        w.varint(quint64(suffix));
        w.shortBytes(QByteArrayView(s.newName).sliced(prefix, s.newName.size() - prefix - suffix));
        lastFolder = folderOf[i];
        nextEntry = qint64(s.entry) + 1;
    }
}

bool decodeCompactRenames(Reader &r, std::vector<RenameRecord> &steps)
{
    qsizetype folderCount = 0;
    if (!r.size(folderCount))
        return false;
    std::vector<QByteArray> folders(static_cast<size_t>(folderCount));
    for (QByteArray &f : folders) {
        if (!r.shortBytes(f))
            return false;
    }
    // Flags, the old name's length, the shared lengths and the length of the rest.
    qsizetype stepCount = 0;
    if (!r.size(stepCount, 5))
        return false;
    steps.resize(size_t(stepCount));
    quint64 folder = 0;
    qint64 nextEntry = 0;
    for (RenameRecord &s : steps) {
        quint8 flags = 0;
        if (!r.u8(flags) || (flags & ~kAllFlags) || ((flags & kOtherFolder) && !r.varint(folder))
            || folder >= quint64(folderCount) || ((flags & kIdentity) && (!r.varint(s.device) || !r.varint(s.inode))))
            return false;
        qint64 entry = nextEntry;
        if (flags & kOtherEntry) {
            quint64 z = 0;
            if (!r.varint(z) || z > (quint64(1) << 33))
                return false;
            entry += (z & 1) ? -qint64(z >> 1) - 1 : qint64(z >> 1);
        }
        quint64 prefix = 0;
        quint64 suffix = 0;
        QByteArray middle;
        if (entry < -1 || entry > std::numeric_limits<qint32>::max() || !r.shortBytes(s.oldName) || !r.varint(prefix)
            || !r.varint(suffix) || prefix > quint64(s.oldName.size())
            || suffix > quint64(s.oldName.size()) - prefix || !r.shortBytes(middle))
            return false;
        s.newName.reserve(qsizetype(prefix) + middle.size() + qsizetype(suffix));
        s.newName.append(s.oldName.constData(), qsizetype(prefix)).append(middle);
        s.newName.append(s.oldName.constData() + s.oldName.size() - qsizetype(suffix), qsizetype(suffix));
        s.folder = folders[size_t(folder)];
        s.isFolder = flags & kIsFolder;
        s.temporary = flags & kTemporary;
        s.fromTemporary = flags & kFromTemporary;
        s.entry = qint32(entry);
        nextEntry = entry + 1;
    }
    return true;
}

void encodeTag(Writer &w, const TagRecord &s)
{
    w.bytes(s.path);
    w.bytes(s.target);
    if (s.form == TagRecord::Form::RestHash) {
        w.bytes(s.id3v2);
        w.bytes(s.id3v1);
        w.u64(quint64(s.size));
        w.bytes(s.restHash);
        return;
    }
    w.bytes(s.id3v2);
    w.u64(quint64(s.id3v2Length));
    w.bytes(s.id3v1);
    w.u64(quint64(s.size));
    w.u8(s.throughCopy ? 1 : 0);
    w.u64(quint64(s.writtenSize));
    w.u64(quint64(s.writtenHeadLength));
    w.u64(quint64(s.writtenTailLength));
    w.bytes(s.writtenHeadHash);
    w.bytes(s.writtenTailHash);
}

quint8 tagStepKind(TagRecord::Form form)
{
    return form == TagRecord::Form::Written ? kWrittenTagSteps : kTagSteps;
}

// The tag steps of a plan or a TagSteps record: their kind, their count, each step.
void encodeTags(Writer &w, TagRecord::Form form, const std::vector<QByteArray> &encoded)
{
    qsizetype size = 5;
    for (const QByteArray &step : encoded)
        size += step.size();
    w.reserve(w.out().size() + size);
    w.u8(tagStepKind(form));
    w.u32(quint32(encoded.size()));
    for (const QByteArray &step : encoded)
        w.out().append(step);
}

void encodeTags(Writer &w, const std::vector<TagRecord> &steps)
{
    std::vector<QByteArray> encoded;
    encoded.reserve(steps.size());
    for (const TagRecord &s : steps)
        encoded.push_back(EncodeTagStep(s));
    encodeTags(w, steps.empty() ? TagRecord::Form::RestHash : steps.front().form, encoded);
}

bool decodeTagOfFirstForm(Reader &r, TagRecord &s)
{
    if (!r.bytes(s.id3v2) || !r.bytes(s.id3v1) || !r.i64(s.size) || !r.bytes(s.restHash))
        return false;
    s.id3v2Length = s.id3v2.size();
    return true;
}

bool decodeTagOfSecondForm(Reader &r, TagRecord &s)
{
    s.form = TagRecord::Form::Written;
    quint8 flags = 0;
    if (!r.bytes(s.id3v2) || !r.i64(s.id3v2Length) || !r.bytes(s.id3v1) || !r.i64(s.size) || !r.u8(flags)
        || flags > 1 || !r.i64(s.writtenSize) || !r.i64(s.writtenHeadLength) || !r.i64(s.writtenTailLength)
        || !r.bytes(s.writtenHeadHash) || !r.bytes(s.writtenTailHash))
        return false;
    s.throughCopy = flags & 1;
    // The regions lie inside their files, and what lies between them is as long before
    // the write as after it.
    const auto inside = [](qint64 head, qint64 tail, qint64 size) {
        return head >= 0 && tail >= 0 && size >= 0 && head <= size && tail <= size - head;
    };
    return s.id3v2Length >= s.id3v2.size() && inside(s.id3v2Length, s.id3v1.size(), s.size)
        && inside(s.writtenHeadLength, s.writtenTailLength, s.writtenSize)
        && s.size - s.id3v2Length - s.id3v1.size() == s.writtenSize - s.writtenHeadLength - s.writtenTailLength
        && s.writtenHeadHash.size() == kHashSize && s.writtenTailHash.size() == kHashSize;
}

bool decodeTags(Reader &r, quint8 stepKind, std::vector<TagRecord> &steps)
{
    quint32 count = 0;
    if (!r.count(count, 5 * 4 + 8))
        return false;
    const size_t first = steps.size();
    steps.resize(first + count);
    for (size_t i = first; i < steps.size(); ++i) {
        TagRecord &s = steps[i];
        if (!r.bytes(s.path) || !r.bytes(s.target))
            return false;
        if (!(stepKind == kTagSteps ? decodeTagOfFirstForm(r, s) : decodeTagOfSecondForm(r, s)))
            return false;
    }
    return true;
}

// The plan's fields before its steps.
void encodePlanHead(Writer &w, const JournalBatch &batch)
{
    w.u64(quint64(batch.created.toMSecsSinceEpoch()));
    w.u8(quint8(batch.kind));
    w.bytes(batch.folder);
    w.text(batch.method);
    w.text(batch.undoes);
    w.bytes(batch.temporaryPrefix);
}

// The plan's fields before its steps, and the kind of its steps.
bool decodePlanHead(Reader &r, JournalBatch &batch, quint8 &stepKind)
{
    qint64 msecs = 0;
    quint8 kind = 0;
    if (!r.i64(msecs) || !r.u8(kind) || kind < quint8(BatchKind::Apply) || kind > quint8(BatchKind::UndoBatch)
        || !r.bytes(batch.folder) || !r.text(batch.method) || !r.text(batch.undoes)
        || !r.bytes(batch.temporaryPrefix) || !r.u8(stepKind))
        return false;
    batch.created = QDateTime::fromMSecsSinceEpoch(msecs);
    batch.kind = BatchKind(kind);
    return true;
}

bool decodePlan(Reader &r, JournalBatch &batch)
{
    quint8 stepKind = 0;
    if (!decodePlanHead(r, batch, stepKind))
        return false;
    if (stepKind == kRenameSteps && !decodeRenames(r, batch.renames))
        return false;
    if (stepKind == kCompactRenameSteps && !decodeCompactRenames(r, batch.renames))
        return false;
    if ((stepKind == kTagSteps || stepKind == kWrittenTagSteps) && !decodeTags(r, stepKind, batch.tags))
        return false;
    if (stepKind != kRenameSteps && stepKind != kCompactRenameSteps && stepKind != kTagSteps
        && stepKind != kWrittenTagSteps)
        return false;
    batch.states.assign(size_t(batch.stepCount()), StepState::Pending);
    return r.atEnd();
}

bool applySteps(Reader &r, JournalBatch &batch)
{
    quint32 count = 0;
    if (!r.count(count, 5))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        quint32 index = 0;
        quint8 state = 0;
        if (!r.u32(index) || !r.u8(state) || index >= batch.states.size()
            || (state != quint8(StepState::Done) && state != quint8(StepState::Failed)))
            return false;
        batch.states[index] = StepState(state);
    }
    return true;
}

bool applyRecord(RecordType type, Reader &r, JournalBatch &batch)
{
    switch (type) {
    case RecordType::Steps:
        return applySteps(r, batch);
    case RecordType::Log:
        return r.text(batch.log);
    case RecordType::PackedLog: {
        qsizetype count = 0;
        if (!r.size(count))
            return false;
        std::vector<QByteArray> parts(static_cast<size_t>(count));
        for (QByteArray &part : parts) {
            if (!r.shortBytes(part))
                return false;
        }
        return r.atEnd() && PackedText::TextOfCompressedParts(parts, batch.log);
    }
    case RecordType::End: {
        quint8 end = 0;
        if (!r.u8(end) || end < quint8(BatchEnd::Completed) || end > quint8(BatchEnd::RolledBack))
            return false;
        batch.end = BatchEnd(end);
        return true;
    }
    case RecordType::UndoneBy:
        return r.text(batch.undoneBy);
    case RecordType::TemporaryName: {
        quint32 index = 0;
        QByteArray name;
        if (!r.u32(index) || index >= batch.renames.size() || !r.bytes(name) || !batch.renames[index].temporary)
            return false;
        SetTemporaryName(batch, index, name);
        return true;
    }
    case RecordType::TagSteps: {
        // More files of a tag batch, each of whose snapshots went to disk before its write.
        quint8 stepKind = 0;
        if (!batch.isTagBatch() || !batch.renames.empty() || !r.u8(stepKind)
            || (stepKind != kTagSteps && stepKind != kWrittenTagSteps))
            return false;
        std::vector<TagRecord> more;
        if (!decodeTags(r, stepKind, more) || !r.atEnd())
            return false;
        batch.tags.insert(batch.tags.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        batch.states.resize(batch.tags.size(), StepState::Pending);
        return true;
    }
    case RecordType::Plan:
        return false; // only the first record is a plan
    }
    return false;
}

// Splits the next record off; false when it is cut or its checksum does not match.
bool nextRecord(const QByteArray &bytes, qsizetype &pos, RecordType &type, const char *&payload, qsizetype &size)
{
    const qsizetype left = bytes.size() - pos;
    if (left < 9)
        return false;
    Reader head(bytes.constData() + pos, left);
    quint8 t = 0;
    quint32 n = 0;
    head.u8(t);
    head.u32(n);
    if (qsizetype(n) > left - 9)
        return false;
    Reader tail(bytes.constData() + pos + 5 + n, 4);
    quint32 crc = 0;
    tail.u32(crc);
    if (crc != crc32(bytes.constData() + pos, 5 + qsizetype(n)))
        return false;
    type = RecordType(t);
    payload = bytes.constData() + pos + 5;
    size = qsizetype(n);
    pos += 9 + qsizetype(n);
    return true;
}

// The length of the text of a packed log's payload, from what its parts claim; -1 when a
// part claims more than a part holds or the payload is damaged (it is not read then).
qint64 packedLogSize(const char *payload, qsizetype size)
{
    Reader r(payload, size);
    qsizetype count = 0;
    if (!r.size(count))
        return -1;
    qint64 total = 0;
    for (qsizetype k = 0; k < count; ++k) {
        QByteArray part;
        if (!r.shortBytes(part) || part.size() < 4)
            return -1;
        const auto *p = reinterpret_cast<const uchar *>(part.constData());
        const qint64 claimed = qint64(quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]));
        if (claimed > PackedText::kPartSize)
            return -1;
        total += claimed;
    }
    return total;
}

// The smallest tag step of a record, in bytes: five lengths and a size.
constexpr qsizetype kLeastTagStep = 5 * 4 + 8;

// Counts the tag steps that follow in r (the steps' count), as empty records, for a record
// of iLength payload bytes; false when the count cannot be so many.
bool countTags(Reader &r, quint8 stepKind, qint64 iLength, JournalBatch &batch)
{
    quint32 count = 0;
    if ((stepKind != kTagSteps && stepKind != kWrittenTagSteps) || !r.u32(count)
        || qint64(count) > iLength / kLeastTagStep)
        return false;
    batch.tags.resize(batch.tags.size() + count);
    batch.states.resize(batch.tags.size(), StepState::Pending);
    return true;
}

} // namespace

bool IsFileHeader(QByteArrayView bytes)
{
    return bytes.size() == FileHeader().size() && startsWithHeader(bytes);
}

QByteArray FileHeader()
{
    QByteArray header(kMagic);
    header.append(char(kVersion));
    return header;
}

QByteArray EncodePlan(const JournalBatch &batch)
{
    if (batch.isTagBatch()) {
        Writer w;
        encodePlanHead(w, batch);
        encodeTags(w, batch.tags);
        return record(RecordType::Plan, w.out());
    }
    // Written in place after the record's head: a large plan is not copied.
    RecordWriter w(RecordType::Plan);
    encodePlanHead(w, batch);
    w.u8(kCompactRenameSteps);
    encodeCompactRenames(w, batch.renames);
    return w.finish();
}

QByteArray EncodeTagStep(const TagRecord &step)
{
    Writer w;
    encodeTag(w, step);
    return w.out();
}

QByteArray EncodeTagPlan(const JournalBatch &batch, TagRecord::Form form, const std::vector<QByteArray> &encodedTags)
{
    RecordWriter w(RecordType::Plan);
    encodePlanHead(w, batch);
    encodeTags(w, form, encodedTags);
    return w.finish();
}

QByteArray EncodeTagSteps(const std::vector<TagRecord> &steps)
{
    Writer w;
    encodeTags(w, steps);
    return record(RecordType::TagSteps, w.out());
}

QByteArray EncodeTagSteps(TagRecord::Form form, const std::vector<QByteArray> &encodedTags)
{
    RecordWriter w(RecordType::TagSteps);
    encodeTags(w, form, encodedTags);
    return w.finish();
}

QByteArray EncodeSteps(const std::vector<std::pair<quint32, StepState>> &outcomes)
{
    Writer w;
    w.u32(quint32(outcomes.size()));
    for (const auto &[index, state] : outcomes) {
        w.u32(index);
        w.u8(quint8(state));
    }
    return record(RecordType::Steps, w.out());
}

QByteArray EncodeLog(const PackedText &log)
{
    const std::vector<QByteArray> parts = log.compressedParts();
    Writer w;
    w.varint(parts.size());
    for (const QByteArray &part : parts)
        w.shortBytes(part);
    return record(RecordType::PackedLog, w.out());
}

QByteArray EncodeLog(const QString &log)
{
    return EncodeLog(PackedText(log));
}

QByteArray EncodeEnd(BatchEnd end)
{
    Writer w;
    w.u8(quint8(end));
    return record(RecordType::End, w.out());
}

QByteArray EncodeUndoneBy(const QString &id)
{
    Writer w;
    w.text(id);
    return record(RecordType::UndoneBy, w.out());
}

QByteArray EncodeTemporaryName(quint32 index, const QByteArray &name)
{
    Writer w;
    w.u32(index);
    w.bytes(name);
    return record(RecordType::TemporaryName, w.out());
}

void ReadRecordHead(const char *head, quint8 &type, quint32 &length)
{
    Reader r(head, RecordHeadSize);
    r.u8(type);
    r.u32(length);
}

bool IsEndRecord(const QByteArray &record)
{
    qsizetype pos = 0;
    RecordType type {};
    const char *payload = nullptr;
    qsizetype size = 0;
    if (!nextRecord(record, pos, type, payload, size) || type != RecordType::End || pos != record.size())
        return false;
    JournalBatch batch;
    Reader r(payload, size);
    return applyRecord(type, r, batch);
}

bool HasEnd(const QByteArray &bytes)
{
    const QByteArray header = FileHeader();
    if (!startsWithHeader(bytes))
        return false;
    qsizetype pos = header.size();
    RecordType type {};
    const char *payload = nullptr;
    qsizetype size = 0;
    if (!nextRecord(bytes, pos, type, payload, size) || type != RecordType::Plan)
        return false;
    while (nextRecord(bytes, pos, type, payload, size)) {
        if (type == RecordType::End)
            return true;
    }
    return false;
}

bool DecodeListed(const ReadAt &read, qint64 lFileSize, JournalBatch &batch, QString &reason, qint64 lMostRead,
                  qint64 lLargestLog)
{
    // A tag record larger than this is counted from its first bytes.
    constexpr qint64 kCountedRecord = 1024 * 1024;
    constexpr qsizetype kCountedPrefix = 64 * 1024;
    const QByteArray header = FileHeader();
    QByteArray bytes;
    if (!read(0, header.size(), bytes) || !IsFileHeader(bytes)) {
        reason = QStringLiteral("not a journal file");
        return false;
    }
    const QString cut = QStringLiteral("the plan is cut short or damaged");
    qint64 taken = header.size();
    bool planRead = false;
    for (qint64 pos = header.size(); pos + RecordHeadSize + 4 <= lFileSize; ) {
        if (!read(pos, RecordHeadSize, bytes))
            break;
        quint8 t = 0;
        quint32 length = 0;
        ReadRecordHead(bytes.constData(), t, length);
        const qint64 whole = RecordHeadSize + qint64(length) + 4;
        // A record cut by the end of the file ends the batch where a crash left it.
        if (pos + whole > lFileSize || (!planRead && t != quint8(RecordType::Plan)))
            break;
        const RecordType type = RecordType(t);
        if ((type == RecordType::Plan || type == RecordType::TagSteps) && whole > kCountedRecord) {
            // A tag batch's snapshots can be most of the file; the history needs their number.
            if (!read(pos + RecordHeadSize, qsizetype(qMin<qint64>(length, kCountedPrefix)), bytes))
                break;
            Reader r(bytes.constData(), bytes.size());
            quint8 stepKind = 0;
            const bool counted = type == RecordType::Plan
                ? decodePlanHead(r, batch, stepKind) && stepKind != kRenameSteps && countTags(r, stepKind, length, batch)
                : planRead && batch.isTagBatch() && r.u8(stepKind) && countTags(r, stepKind, length, batch);
            if (counted) {
                planRead = true;
                taken += kCountedPrefix;
                pos += whole;
                continue;
            }
            if (type == RecordType::TagSteps)
                break;
            batch = JournalBatch();
        }
        if (type == RecordType::Log && whole > lLargestLog) {
            pos += whole;
            continue;
        }
        taken += whole;
        if (taken > lMostRead) {
            reason = QStringLiteral("the file is too large for the history to read");
            return false;
        }
        if (!read(pos, qsizetype(whole), bytes))
            break;
        qsizetype at = 0;
        RecordType checked {};
        const char *payload = nullptr;
        qsizetype size = 0;
        if (!nextRecord(bytes, at, checked, payload, size))
            break;
        // A packed log is read (it is small) and left out when its text would be large.
        if (type == RecordType::PackedLog && packedLogSize(payload, size) > lLargestLog) {
            pos += whole;
            continue;
        }
        Reader r(payload, size);
        if (!planRead) {
            if (!decodePlan(r, batch)) {
                reason = QStringLiteral("the plan is damaged");
                return false;
            }
            planRead = true;
        } else if (!applyRecord(type, r, batch)) {
            break;
        }
        pos += whole;
    }
    if (!planRead) {
        reason = cut;
        return false;
    }
    return true;
}

bool DecodeBatch(const QByteArray &bytes, JournalBatch &batch, QString &reason, qsizetype *validLength)
{
    const QByteArray header = FileHeader();
    if (!startsWithHeader(bytes)) {
        reason = QStringLiteral("not a journal file");
        return false;
    }
    qsizetype pos = header.size();
    RecordType type {};
    const char *payload = nullptr;
    qsizetype size = 0;
    if (!nextRecord(bytes, pos, type, payload, size) || type != RecordType::Plan) {
        reason = QStringLiteral("the plan is cut short or damaged");
        return false;
    }
    Reader plan(payload, size);
    if (!decodePlan(plan, batch)) {
        reason = QStringLiteral("the plan is damaged");
        return false;
    }
    // A record that is cut or damaged ends the reading: nothing after it can be trusted.
    qsizetype valid = pos;
    while (nextRecord(bytes, pos, type, payload, size)) {
        Reader r(payload, size);
        if (!applyRecord(type, r, batch))
            break;
        valid = pos;
    }
    if (validLength)
        *validLength = valid;
    return true;
}

} // namespace journal
