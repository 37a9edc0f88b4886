// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meta/MetaFacts.h"

#include "engine/RenameList.h"

#include <QLocale>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

class GridRows;

// The mask rename method of the "Metadata" tab: each checked row's new name is a mask whose
// tokens stand for values of the file's metadata: "<EXIF!DateTaken:yyyy-MM-dd HH.mm.ss>",
// "<File!Folder>", a chain of fallbacks "<EXIF!DateTaken|File!Modified:yyyyMMdd>" (the
// first key with a value gives it; the format after the ":" is the chain's), and
// "<Counter:2>", a number counting within each group of rows that would otherwise get the
// same name in the same folder.

// One part of a parsed mask: text, a chain of keys with its format, or the counter.
struct MetaMaskPart
{
    QString text;                     // the text of a text part
    std::vector<const MetaKey *> chain; // the keys of a token, in the order they are tried
    QString format;                   // what followed the token's ":"
    bool counter = false;
};

struct MetaMask
{
    std::vector<MetaMaskPart> parts;
    MetaSources sources = 0; // the sources its tokens read
    // The mask ends in an extension of its own ("….jpg", "….<File!Extension>"): the
    // file's extension is not added.
    bool endsInExtension = false;
};

// Reads a mask once. Names are case-sensitive; a "<" that starts no token of the table
// stays in the name as text, as in the "ID3 Tag" tab's mask.
MetaMask ParseMetaMask(const QString &sMask);

// The name of one file before counting: the mask's text with each token's value, and the
// file's extension unless the mask ends in one. Nothing when a token (its whole chain) has
// no value for this file: such a file keeps its name. `counterAt` receives the position
// of each counter's place in the name (none is put in yet). With sSlashWith, each "/" of a
// value becomes that text, as in names from tags ("EOS 5D/IV" and "-" give "EOS 5D-IV").
std::optional<QString> BuildMetaName(const MetaMask &mask, const MetaFacts &facts, const QString &sExtension,
                                     bool bFolder, const QLocale &locale, std::vector<qsizetype> *counterAt = nullptr,
                                     const QString &sSlashWith = QString());

// Reads the mask's sources for many files on the threads of the file reads, in order.
// Once `cancel` is set, the files not yet begun are not read (they give nothing): the call
// returns after the reads under way, one file on each thread.
std::vector<MetaFacts> ReadManyMetaFacts(const QStringList &paths, MetaSources sources,
                                         const std::atomic_bool *cancel = nullptr);

// Fills a new rename list with the mask's names for the checked rows (others keep theirs).
// A blank mask is refused with "Metadata Mask String must be entered.". A "/" in a value
// becomes the settings' TagSlashReplacement; when that is empty, the rename operation
// refuses the name for its file, as it does names from tags.
bool RenameByMetaMask(const QString &sMask, RenameContext &ctx);

// Every token of the table with what it gives for one file ("" where the file has no such
// value; "" for every token when no path is given), for the mask editor.
struct MetaTokenSample
{
    QString token;
    QString sample;
    QString note;
};
std::vector<MetaTokenSample> MetaTokenSamples(const QString &sPath, const QLocale &locale);

// The mask method of the tab with that key: "ID3 Tag" (RenameByID3Mask) or "Metadata".
bool RenameByMask(const QString &sTabKey, const QString &sMask, RenameContext &ctx);

// The keys the grid and the command line sort by besides the columns: the order of the
// rows by one metadata value (stable; rows without a value go last either way).
enum class MetaSortKey { DateTaken, Duration };
std::vector<int> MetaSortOrder(const GridRows &rows, MetaSortKey key, bool bDescending);
// The same for the files at those paths (on any thread); an order of no use once `cancel`
// has been set, which stops the reads as ReadManyMetaFacts does.
std::vector<int> MetaSortOrder(const QStringList &paths, MetaSortKey key, bool bDescending,
                               const std::atomic_bool *cancel = nullptr);

// The date the DateTaken key sorts by: the photo's date taken, else the video's creation
// date; invalid when the file has neither.
QDateTime DateTakenOf(const MetaFacts &facts);
// The same for many files, read on the threads of the file reads, in their order; once
// `cancel` is set, the files not yet begun give no date.
std::vector<QDateTime> ReadDatesTaken(const QStringList &paths, const std::atomic_bool *cancel = nullptr);
// The order of rows by those dates (stable; rows without one go last either way).
std::vector<int> DateTakenOrder(const std::vector<QDateTime> &dates, bool bDescending);
