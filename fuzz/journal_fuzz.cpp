// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the journal reader, as a journal file cut or garbled on disk
// (or a foreign file in the journal folder) would reach it at start-up. Nothing may
// crash, and a batch that is read must hold together: one state per step, and an end
// that the quick look at start-up sees as well.
#include "journal/JournalBatch.h"
#include "journal/JournalFormat.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Most inputs are given the journal's header, so that the records behind it are tried.
    const QByteArray raw(reinterpret_cast<const char *>(data), qsizetype(size));
    // The look for a batch's end by the heads of its records checks an end record alone.
    if (journal::IsEndRecord(raw) && (raw.size() != 10 || raw.at(0) != char(journal::RecordType::End)))
        std::abort();
    for (const QByteArray &bytes : {raw, journal::FileHeader() + raw}) {
        JournalBatch batch;
        QString reason;
        qsizetype valid = -1;
        if (!journal::DecodeBatch(bytes, batch, reason, &valid)) {
            if (reason.isEmpty())
                std::abort();
            continue;
        }
        if (batch.states.size() != size_t(batch.stepCount()) || valid < 0 || valid > bytes.size())
            std::abort();
        // The quick look at start-up never takes an ended batch for an open one.
        if (batch.end != BatchEnd::Open && !journal::HasEnd(bytes))
            std::abort();
        batch.doneCount();
        BatchStateText(batch);
    }
    // The history's record-by-record reading gives what the whole reading gives.
    for (const QByteArray &bytes : {raw, journal::FileHeader() + raw}) {
        JournalBatch whole;
        JournalBatch listed;
        QString reason;
        const journal::ReadAt read = [&](qint64 pos, qsizetype count, QByteArray &out) {
            if (pos < 0 || count < 0 || pos + count > bytes.size())
                return false;
            out = bytes.mid(pos, count);
            return true;
        };
        const bool wholeOk = journal::DecodeBatch(bytes, whole, reason);
        const bool listedOk = journal::DecodeListed(read, bytes.size(), listed, reason, bytes.size() + 64, bytes.size() + 64);
        if (wholeOk != listedOk
            || (wholeOk && (whole.states != listed.states || whole.end != listed.end || whole.log != listed.log
                            || whole.undoneBy != listed.undoneBy || whole.stepCount() != listed.stepCount())))
            std::abort();
    }
    return 0;
}
