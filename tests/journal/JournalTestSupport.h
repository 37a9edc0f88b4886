// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenameFile.h"
#include "engine/RenamedFolders.h"
#include "journal/BatchJournal.h"
#include "journal/JournalBatch.h"
#include "journal/JournalStore.h"
#include "journal/RenameSteps.h"
#include "platform/FileNames.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

// Makes the steps of a batch one after the other, as a program that runs them in order
// does (each below the folders renamed by the steps before it), and records each outcome
// in the journal when one is given.
inline void MakeSteps(const std::vector<RenameRecord> &steps, BatchJournal *journal)
{
    const std::vector<qsizetype> earlier = EarlierSteps(steps);
    RenamedFolders moves;
    for (size_t i = 0; i < steps.size(); ++i) {
        const RenameRecord &s = steps[i];
        const QString folder = moves.resolve(DecodeFileName(s.folder));
        const bool done = RenameFile(folder, DecodeFileName(s.oldName), DecodeFileName(s.newName)).ok;
        if (done && s.isFolder && s.oldName != s.newName)
            moves.add(DecodeFileName(JoinPath(s.folder, StartName(steps, earlier, i))), DecodeFileName(s.newName));
        if (journal)
            journal->Step(qsizetype(i), done);
    }
}

// An ID3v2.3 tag holding a title, `padding` zero bytes after it, audio, and an ID3v1 record.
inline QByteArray TestMp3(const QByteArray &title, int padding, const QByteArray &audio, bool withV1 = true)
{
    const QByteArray frame = "TIT2" + QByteArray("\0\0\0", 3) + char(title.size() + 1) + QByteArray("\0\0\0", 3) + title;
    const int size = int(frame.size()) + padding;
    const QByteArray tag = "ID3" + QByteArray("\x03\0\0\0\0", 5) + char(size >> 7) + char(size & 0x7f) + frame
        + QByteArray(padding, '\0');
    return tag + audio + (withV1 ? "TAG" + title.leftJustified(125, '\0') : QByteArray());
}

// Bytes that stand for audio frames, different for each n.
inline QByteArray TestAudio(int n)
{
    QByteArray bytes;
    for (int k = 0; k < 200; ++k)
        bytes += "\xff\xfb\x90\x64" + QByteArray::number(n * 7919 + k);
    return bytes;
}

// A temporary folder with files to rename, and a journal store of its own beside them.
class JournalFixture : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString files() const { return dir.path() + QStringLiteral("/files"); }
    JournalStore store{dir.path() + QStringLiteral("/journal")};

    void SetUp() override { QDir().mkpath(files()); }

    QString path(const QString &name) const { return files() + QLatin1Char('/') + name; }
    void make(const QString &name, const QByteArray &content) { WriteTestFile(path(name), content); }

    RenameRecord step(const QString &from, const QString &to, const QString &sub = {}) const
    {
        RenameRecord s;
        s.folder = EncodeFileName(sub.isEmpty() ? files() : path(sub));
        s.oldName = EncodeFileName(from);
        s.newName = EncodeFileName(to);
        return s;
    }

    JournalBatch batchOf(std::vector<RenameRecord> steps) const
    {
        JournalBatch b;
        b.kind = BatchKind::Apply;
        b.folder = EncodeFileName(files());
        b.method = QStringLiteral("Prefix/Suffix");
        b.renames = std::move(steps);
        return b;
    }

    // Every file below the files folder with its content, by relative path.
    std::map<QString, QByteArray> contents() const
    {
        std::map<QString, QByteArray> out;
        collect(files(), QString(), out);
        return out;
    }

private:
    static void collect(const QString &folder, const QString &prefix, std::map<QString, QByteArray> &out)
    {
        const QDir d(folder);
        for (const QString &name : d.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
            out[prefix + name] = ReadTestFile(folder + QLatin1Char('/') + name);
        for (const QString &name : d.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
            collect(folder + QLatin1Char('/') + name, prefix + name + QLatin1Char('/'), out);
    }
};
