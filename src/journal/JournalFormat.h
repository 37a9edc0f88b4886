// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalBatch.h"

#include <QByteArray>
#include <QString>

#include <functional>

class PackedText;

// The journal file: a fixed header, then records. Each record is a type byte, the
// payload's length (4 bytes, little-endian), the payload and a CRC-32 of the three, so
// that a record cut by a crash or garbled on disk is recognised and nothing after it is
// trusted.
//
//   Plan      when, kind, folder, method, the batch undone, the steps
//   Steps     a group of step outcomes: (step number, done or failed)
//   Log       the batch's rename log (version 1)
//   PackedLog the same, compressed (version 2)
//   End       how the batch ended
//   UndoneBy  the id of an undo batch of this one
//   TemporaryName  the temporary name a step of a circle used
//   TagSteps  more files of a tag batch (its plan holds the first of them)

namespace journal {

enum class RecordType : quint8
{
    Plan = 1,
    Steps = 2,
    Log = 3,
    End = 4,
    UndoneBy = 5,
    TemporaryName = 6,
    TagSteps = 7,
    PackedLog = 8,
};

// The first bytes of every journal file this program writes; IsFileHeader also takes
// those of the versions it wrote before.
QByteArray FileHeader();
bool IsFileHeader(QByteArrayView bytes);

QByteArray EncodePlan(const JournalBatch &batch);
// A record of more tag steps, which follow the batch's steps so far. All the records of
// one plan or one such record have one form.
QByteArray EncodeTagSteps(const std::vector<TagRecord> &steps);
// The same from steps encoded one by one (EncodeTagStep), so that the threads that make
// a big batch's steps encode them too. EncodeTagPlan ignores batch.tags.
QByteArray EncodeTagStep(const TagRecord &step);
QByteArray EncodeTagPlan(const JournalBatch &batch, TagRecord::Form form, const std::vector<QByteArray> &encodedTags);
QByteArray EncodeTagSteps(TagRecord::Form form, const std::vector<QByteArray> &encodedTags);
// One record of step outcomes.
QByteArray EncodeSteps(const std::vector<std::pair<quint32, StepState>> &outcomes);
QByteArray EncodeLog(const PackedText &log);
QByteArray EncodeLog(const QString &log);
QByteArray EncodeEnd(BatchEnd end);
QByteArray EncodeUndoneBy(const QString &id);
QByteArray EncodeTemporaryName(quint32 index, const QByteArray &name);

// Reads a whole journal file. A file that is not a journal, or whose plan is cut or
// garbled, gives false with the reason; records after a damaged one are ignored (a
// crash cut the file there), which leaves the batch open. validLength, when given,
// receives the length up to the last sound record, where a later record is appended.
bool DecodeBatch(const QByteArray &bytes, JournalBatch &batch, QString &reason, qsizetype *validLength = nullptr);

// A batch as the history lists it, read record by record through `read` (bytes at a
// position of the file, false when they cannot be read) from a file of lFileSize bytes:
// as DecodeBatch, but the steps of a tag record larger than 1 MiB (its snapshots) are
// counted from its first bytes and held as empty records, and a log record larger than
// lLargestLog is left out. False with the reason, as DecodeBatch, and when more than
// lMostRead bytes would be read.
using ReadAt = std::function<bool(qint64 pos, qsizetype count, QByteArray &out)>;
bool DecodeListed(const ReadAt &read, qint64 lFileSize, JournalBatch &batch, QString &reason, qint64 lMostRead,
                  qint64 lLargestLog);

// Whether a journal file holds an end record, read without decoding its plan: false for
// a batch that did not finish and for a file that DecodeBatch would refuse.
bool HasEnd(const QByteArray &bytes);

// The first bytes of a record, its type and the length of its payload: a record is
// RecordHeadSize + length + 4 (its checksum) bytes long.
constexpr qsizetype RecordHeadSize = 5;
void ReadRecordHead(const char *head, quint8 &type, quint32 &length);
// Whether the bytes are one whole, sound end record.
bool IsEndRecord(const QByteArray &record);

} // namespace journal
