// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliTags.h"

#include "cli/CliCommon.h"
#include "engine/RunTime.h"
#include "platform/FileNames.h"
#include "platform/Paths.h"
#include "platform/Threads.h"
#include "search/SearchPattern.h"
#include "engine/RenameList.h"
#include "journal/TagWriteBatch.h"
#include "tags/BothTags.h"
#include "tags/GenreTable.h"
#include "tagnames/TagsFromNames.h"
#include "tags/WriteTag.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"

#include <QDir>

#include <cstring>

#include <sys/stat.h>

namespace {

const OptionGroup TagFieldOptionGroup{
    "Fields (only those given are written; the others keep their values)",
    {
        {"v1", 0, nullptr, "write the ID3v1 tag (the default, as in the window)"},
        {"v2", 0, nullptr, "write the ID3v2 tag (with --v1 as well: both tags, in one run)"},
        {"artist", 0, "TEXT", "the artist"},
        {"title", 0, "TEXT", "the title"},
        {"album", 0, "TEXT", "the album"},
        {"year", 0, "TEXT", "the year"},
        {"genre", 0, "NAME|NUMBER", "the genre, by its name (\"Rock\") or number (17)"},
        {"comment", 0, "TEXT", "the comment"},
        {"track", 0, "N", "the track number (ID3v2 also N/TOTAL; ID3v1 up to 255)"},
        {"from-name", 0, "MASK", "the fields found in each file's name (without extension) by a mask such as "
                                 "'<Track> - <Artist> - <Title>', as Tags From Names does; a field given by its "
                                 "own option wins; a file whose name does not match is not written"},
    }};

const OptionGroup TagSetOptionGroup{
    "Set",
    {
        {"no-journal", 0, nullptr, "write without keeping the old tags in the journal (when it cannot be "
                                   "written): the batch then cannot be undone"},
    }};

} // namespace

const CommandSpec TagsReadCommand{
    "tags read",
    "tags read [--json] FILE...",
    "Shows the ID3v1 and ID3v2 tags of each FILE.\n\nExit status: 0 every file was read, 1 some file "
    "could not be read, 2 the options were refused.",
    {&OutputOptionGroup}};

const CommandSpec TagsSetCommand{
    "tags set",
    "tags set [--v1] [--v2] [--artist T] [--title T] [--album T] [--year T] [--genre G] [--comment T] [--track N] "
    "[--from-name MASK] [--no-journal] FILE...",
    "Writes the fields given into the tag of each MP3 FILE, as the window's Set Tag does; files whose "
    "extension is not MP3 are left alone and shown as skipped. When the journal cannot be written (a "
    "full or read-only state folder), no file is written unless --no-journal is given.\n\nExit status: 0 "
    "every MP3 file was written, 1 some MP3 file was not, 2 the options were refused and nothing was written.",
    {&TagFieldOptionGroup, &TagSetOptionGroup, &OutputOptionGroup}};

namespace {

// A field of the fixed ID3v1 record without its padding.
QString unpadded(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1).isNull()))
        --n;
    return text.left(n);
}

struct TagField
{
    const char *name;
    QString value;
};

std::vector<TagField> v1Fields(const Id3v1Tag &t)
{
    return {{"artist", unpadded(t.Artist())}, {"title", unpadded(t.Title())}, {"album", unpadded(t.Album())},
            {"year", unpadded(t.Year())},     {"comment", unpadded(t.Comment())},
            {"track", t.Track() ? QString::number(t.Track()) : QString()}};
}

std::vector<TagField> v2Fields(const Id3v2Tag &t)
{
    return {{"artist", t.Artist()}, {"title", t.Title()}, {"album", t.Album()}, {"year", t.Year()},
            {"comment", t.ReadableComment()}, {"track", t.Track()}};
}

QString genreText(quint8 genre, const QString &other = {})
{
    if (!other.isEmpty())
        return other;
    return GenreName(genre);
}

void writeTagJson(JsonWriter &w, const char *key, const std::vector<TagField> &fields, quint8 genre,
                  const QString &genreName)
{
    w.key(key);
    w.beginObject();
    for (const TagField &f : fields)
        w.member(f.name, f.value);
    if (genre == 255)
        w.nullMember("genre");
    else
        w.member("genre", int(genre));
    w.member("genre_name", genreName);
    w.endObject();
}

// Appends bytes that are known to be plain ASCII text.
void appendAscii(QByteArray &out, const char *text)
{
    const qsizetype n = qsizetype(std::strlen(text));
    const qsizetype at = out.size();
    out.resize(at + n);
    std::memcpy(out.data() + at, text, size_t(n));
}

void writeTagText(QByteArray &out, const char *kind, const std::vector<TagField> &fields, const QString &genreName)
{
    // Appended piece by piece into the one text of the file (no line of its own).
    const auto line = [&](const char *name, const QString &value) {
        // "  v1.artist: " in one piece.
        const auto put = [](char *to, const char *text) {
            const size_t length = std::strlen(text);
            std::memcpy(to, text, length);
            return to + length;
        };
        char prefix[32] = {' ', ' '};
        char *p = put(prefix + 2, kind);
        *p++ = '.';
        p = put(p, name);
        *p++ = ':';
        *p++ = ' ';
        const qsizetype n = p - prefix;
        const qsizetype at = out.size();
        out.resize(at + n);
        std::memcpy(out.data() + at, prefix, size_t(n));
        AppendNameBytes(out, value);
        out += '\n';
    };
    for (const TagField &f : fields)
        if (!f.value.isEmpty())
            line(f.name, f.value);
    if (!genreName.isEmpty())
        line("genre", genreName);
}

bool isRegularFile(const QString &path)
{
    struct stat st = {};
    return ::stat(EncodeFileName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// The files' absolute paths, and in `opened` the paths to open them by: a plain relative
// path as given (the system resolves it from the working folder in fewer steps), any other
// as its absolute path, which is what a "." or ".." in it means here.
std::optional<CliError> readFiles(const ParsedArgs &parsed, QStringList &files, QStringList *opened = nullptr)
{
    if (parsed.positionals().isEmpty())
        return CliError{QStringLiteral("FILE"), QStringLiteral("no file given")};
    const QString here = WorkingFolder();
    for (const QString &arg : parsed.positionals()) {
        files.append(AbsolutePath(arg, here));
        if (opened)
            opened->append(!arg.startsWith(QLatin1Char('/')) && QDir::cleanPath(arg) == arg ? arg : files.last());
    }
    return std::nullopt;
}

// What reading one file gives: its part of the output, made on whichever thread read it.
struct FileTagsOut
{
    QString error;    // why the file could not be read; empty when it was
    QByteArray bytes; // its lines, or its JSON object
};

QByteArray unreadFileJson(const QString &path, const QString &error)
{
    JsonWriter w;
    w.beginObject();
    w.member("path", path);
    w.nullMember("v1");
    w.nullMember("v2");
    w.member("error", error);
    w.endObject();
    return w.take();
}

QByteArray tagsJson(const QString &path, const Id3v1Tag &v1, const Id3v2Tag &v2)
{
    JsonWriter w;
    w.beginObject();
    w.member("path", path);
    if (v1.HasID3v1Tag())
        writeTagJson(w, "v1", v1Fields(v1), v1.Genre(), genreText(v1.Genre()));
    else
        w.nullMember("v1");
    if (v2.HasID3v2Tag()) {
        writeTagJson(w, "v2", v2Fields(v2), v2.Genre(), genreText(v2.Genre(), v2.OtherGenreName()));
        w.member("v2_version", int(v2.TagVersion()));
    } else {
        w.nullMember("v2");
        w.nullMember("v2_version");
    }
    w.nullMember("error");
    w.endObject();
    return w.take();
}

QByteArray tagsText(const QString &path, const Id3v1Tag &v1, const Id3v2Tag &v2)
{
    QByteArray text;
    text.reserve(1024);
    AppendNameBytes(text, path);
    appendAscii(text, ":\n");
    if (v1.HasID3v1Tag())
        writeTagText(text, "v1", v1Fields(v1), genreText(v1.Genre()));
    if (v2.HasID3v2Tag())
        writeTagText(text, "v2", v2Fields(v2), genreText(v2.Genre(), v2.OtherGenreName()));
    if (!v1.HasID3v1Tag() && !v2.HasID3v2Tag())
        text += "  (no tag)\n";
    return text;
}

// The reading of one file, in text or JSON, shown under its absolute path. The file is
// opened by the path as given, which the system resolves from the working folder with
// fewer steps than the absolute one. Touches nothing shared, so that files are read on
// several threads at once.
FileTagsOut readOneFile(const QString &given, const QString &path, bool json)
{
    Id3v1Tag v1;
    Id3v2Tag v2;
    // The open itself tells a readable regular file; only when it fails is the file
    // looked at again, to say why.
    if (!ReadBothTags(given, v1, v2)) {
        const QString why = isRegularFile(given) ? QStringLiteral("cannot be read: %1").arg(v1.ErrorDescription())
                                                 : QStringLiteral("no such file");
        return {why, json ? unreadFileJson(path, why) : QByteArray()};
    }
    // A tag too large for the memory left is this file's failure.
    if (!v2.ReadFailure().isEmpty()) {
        const QString why = QStringLiteral("cannot be read: %1").arg(v2.ReadFailure());
        return {why, json ? unreadFileJson(path, why) : QByteArray()};
    }
    return {QString(), json ? tagsJson(path, v1, v2) : tagsText(path, v1, v2)};
}

std::optional<CliError> readGenre(const ParsedArgs &parsed, TagFieldChanges &changes)
{
    if (!parsed.has("genre"))
        return std::nullopt;
    const QString text = parsed.value("genre").trimmed();
    bool number = false;
    const int value = text.toInt(&number);
    if (number) {
        if (value < 0 || value > 255)
            return CliError{QStringLiteral("--genre"), QStringLiteral("%1 is not a genre number from 0 to 255").arg(text)};
        changes.genre = qint16(value);
        return std::nullopt;
    }
    for (int g = 0; g <= GenreTableLast; ++g) {
        const QString name = GenreName(quint8(g));
        if (!name.isEmpty() && name.compare(text, Qt::CaseInsensitive) == 0) {
            changes.genre = qint16(g);
            return std::nullopt;
        }
    }
    return CliError{QStringLiteral("--genre"), QStringLiteral("'%1' is no genre of the genre list").arg(text)};
}

// The fields found in a name fill the ones that no option gave.
TagFieldChanges withNameFields(TagFieldChanges changes, const TagFieldChanges &found)
{
    const auto fill = [](auto &field, const auto &value) {
        if (!field && value)
            field = value;
    };
    fill(changes.artist, found.artist);
    fill(changes.year, found.year);
    fill(changes.genre, found.genre);
    fill(changes.title, found.title);
    fill(changes.album, found.album);
    fill(changes.comment, found.comment);
    fill(changes.track, found.track);
    return changes;
}

std::optional<CliError> readNameMask(const ParsedArgs &parsed, std::optional<NameMask> &mask)
{
    if (!parsed.has("from-name"))
        return std::nullopt;
    QString problem;
    mask = NameMask::Parse(parsed.value("from-name"), &problem);
    if (!mask)
        return CliError{QStringLiteral("--from-name"), problem};
    return std::nullopt;
}

// The tags to write, in the order they are written: --v1 and --v2 together write both in
// one run, ID3v1 first; neither writes ID3v1, as the window does by default.
QStringList tagKinds(const ParsedArgs &parsed)
{
    QStringList kinds;
    if (parsed.has("v1") || !parsed.has("v2"))
        kinds << TagKindV1();
    if (parsed.has("v2"))
        kinds << TagKindV2();
    return kinds;
}

std::optional<CliError> readChanges(const ParsedArgs &parsed, TagFieldChanges &changes)
{
    const auto take = [&](const char *name, std::optional<QString> &field) {
        if (parsed.has(name))
            field = parsed.value(name);
    };
    take("artist", changes.artist);
    take("title", changes.title);
    take("album", changes.album);
    take("year", changes.year);
    take("comment", changes.comment);
    take("track", changes.track);
    if (changes.track) {
        for (const QString &kind : tagKinds(parsed))
            if (const QString problem = TrackProblem(kind, *changes.track); !problem.isEmpty())
                return CliError{QStringLiteral("--track"), QStringLiteral("%1: '%2' is no track number of an %3 tag")
                                                               .arg(problem, *changes.track, kind)};
    }
    if (auto e = readGenre(parsed, changes))
        return e;
    if (!changes.artist && !changes.title && !changes.album && !changes.year && !changes.comment && !changes.genre
        && !changes.track && !parsed.has("from-name"))
        return CliError{QString(), QStringLiteral("no field given: use --artist, --title, --album, --year, --genre, "
                                                  "--comment, --track or --from-name")};
    return std::nullopt;
}

} // namespace

int RunTagsRead(const QStringList &args)
{
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, TagsReadCommand, parsed))
        return *done;
    CliOutput out(parsed.has("json"), parsed.has("quiet"));
    QStringList files;
    QStringList opened;
    if (auto e = readFiles(parsed, files, &opened))
        return Refuse(out, TagsReadCommand, *e);
    if (out.json()) {
        BeginJsonDocument(out, TagsReadCommand);
        out.jsonWriter().key("files");
        out.jsonWriter().beginArray();
    }
    int failed = 0;
    // Files are read on a few threads, when there are enough of them to pay for starting
    // one (a thread costs about as much as reading a few files), and on a share on many,
    // each waiting for its file; their parts go out in the order of the arguments.
    constexpr int kMostThreads = 8;
    constexpr qsizetype kFilesPerThread = 128;
    const auto read = [&](qsizetype i) { return readOneFile(opened.at(i), files.at(i), out.json()); };
    const auto put = [&](qsizetype i, FileTagsOut &&file) {
        if (!file.error.isEmpty()) {
            out.error({parsed.positionals().at(i), file.error});
            ++failed;
        }
        if (out.json()) {
            out.jsonWriter().rawValue(file.bytes);
            if (out.jsonWriter().bytes().size() >= 1 << 16)
                out.flushJson();
        } else
            out.write(file.bytes);
    };
    const int threads = files.isEmpty() ? 1
        : Threads::ThreadsForFiles(EncodeFileName(files.first()), files.size(), kMostThreads, kFilesPerThread);
    Threads::ForEachInOrder<FileTagsOut>(files.size(), threads, read, put);
    if (out.json()) {
        out.jsonWriter().endArray();
        EndJsonDocument(out, failed == 0);
    }
    return failed == 0 ? ExitOk : ExitFailed;
}

namespace {

// The changes for one file: with a mask, what its name gives beside the options; nothing,
// with the reason, when the name does not match.
std::optional<TagFieldChanges> changesFor(const QString &sPath, const TagFieldChanges &changes,
                                          const std::optional<NameMask> &mask, QString &sError)
{
    if (!mask)
        return changes;
    const QString name = sPath.mid(sPath.lastIndexOf(QLatin1Char('/')) + 1);
    const NameMatch match = mask->Match(BaseOfName(name, GetExtension(name)));
    if (!match.matched) {
        sError = match.reason;
        return std::nullopt;
    }
    return withNameFields(changes, match.changes);
}

} // namespace

namespace {

// One file of tags set: what it came to, and the fields to write when it is written.
struct TagSetFile
{
    QString path;
    QString outcome = QStringLiteral("set");
    QString error;
    QString skipped; // a kind of tag left out of the write, and why
    std::optional<TagFieldChanges> changes;
    qsizetype journalIndex = -1; // its place in the journal's batch
};

// What each file gets, before anything is written. A file to write is looked at when it
// is opened for its write; the others here.
std::vector<TagSetFile> planTagSet(const QStringList &files, const TagFieldChanges &changes,
                                   const std::optional<NameMask> &nameMask)
{
    std::vector<TagSetFile> plan;
    plan.reserve(size_t(files.size()));
    for (const QString &path : files) {
        TagSetFile f;
        f.path = path;
        const bool mp3 = GetExtension(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)).toUpper() == QLatin1String("MP3");
        if (mp3)
            f.changes = changesFor(path, changes, nameMask, f.error);
        if (!f.changes && !isRegularFile(path)) {
            f.outcome = QStringLiteral("failed");
            f.error = QStringLiteral("no such file");
        } else if (!mp3) {
            // As the window's Set Tag, which marks it "Non MP3 File": left alone, no failure.
            f.outcome = QStringLiteral("skipped");
            f.error = QStringLiteral("Non MP3 File");
        } else if (!f.changes) {
            f.outcome = QStringLiteral("no-match");
        }
        plan.push_back(std::move(f));
    }
    return plan;
}

void writeTagSetFile(CliOutput &out, const TagSetFile &f)
{
    if (out.json()) {
        JsonWriter &w = out.jsonWriter();
        w.beginObject();
        w.member("path", f.path);
        w.member("outcome", f.outcome);
        if (f.error.isEmpty())
            w.nullMember("error");
        else
            w.member("error", f.error);
        if (f.skipped.isEmpty())
            w.nullMember("skipped");
        else
            w.member("skipped", f.skipped);
        w.endObject();
        return;
    }
    QByteArray line = f.outcome.toUtf8() + '\t' + NameBytes(f.path);
    if (!f.error.isEmpty())
        line += '\t' + NameBytes(f.error.simplified());
    else if (!f.skipped.isEmpty())
        line += '\t' + f.skipped.toUtf8();
    out.write(line + '\n');
}

} // namespace

int RunTagsSet(const QStringList &args)
{
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, TagsSetCommand, parsed))
        return *done;
    CliOutput out(parsed.has("json"), parsed.has("quiet"));
    TagFieldChanges changes;
    if (auto e = readChanges(parsed, changes))
        return Refuse(out, TagsSetCommand, *e);
    std::optional<NameMask> nameMask;
    if (auto e = readNameMask(parsed, nameMask))
        return Refuse(out, TagsSetCommand, *e);
    QStringList files;
    if (auto e = readFiles(parsed, files))
        return Refuse(out, TagsSetCommand, *e);
    const QStringList kinds = tagKinds(parsed);
    const QString kind = kinds.join(QLatin1Char('+'));

    std::vector<TagSetFile> plan = planTagSet(files, changes, nameMask);
    std::vector<TagWriteBatch::File> toWrite;
    toWrite.reserve(plan.size());
    for (TagSetFile &f : plan)
        if (f.changes) {
            f.journalIndex = qsizetype(toWrite.size());
            toWrite.push_back({f.path, *f.changes, false, QString(), QString()});
        }
    // Every file's old tags go to the journal before it is written, so that the batch can
    // be undone (tessaly-cli undo); when the journal cannot be written, no file is.
    TagWriteBatch batch(QStringLiteral("Set Tag %1").arg(kind), kinds.contains(TagKindV1()), kinds.contains(TagKindV2()));
    batch.setWithoutJournal(parsed.has("no-journal"));
    QString reason;
    Progress progress(out);
    const bool journaled = batch.Run(toWrite, reason, [&](qsizetype done, qsizetype) {
        progress.tick("Setting tags... files:", qint64(done));
    });
    progress.finish();
    if (!journaled && batch.batchId().isEmpty()) {
        // The journal cannot be written: no file was, and --no-journal goes on without it.
        const QString hint =
            batch.journalProblem().isEmpty() ? QString() : QStringLiteral(" (--no-journal writes the tags without it)");
        const CliError error{QString(),
                             QStringLiteral("Error occured while setting tag information.\r\n\r\n") + reason + hint};
        out.error(error);
        if (out.json()) {
            BeginJsonDocument(out, TagsSetCommand);
            EndJsonDocument(out, false, {error});
        }
        return ExitFailed;
    }

    batch.Finish();
    int written = 0;
    int skipped = 0;
    int failed = 0;
    for (TagSetFile &f : plan) {
        if (f.changes) {
            const TagWriteBatch::File &w = toWrite[size_t(f.journalIndex)];
            f.error = w.tried ? w.error : reason;
            f.skipped = f.error.isEmpty() ? w.skipped : QString();
            if (!f.error.isEmpty()) {
                f.outcome = QStringLiteral("failed");
                if (!isRegularFile(f.path))
                    f.error = QStringLiteral("no such file");
            }
        }
        (f.outcome == QLatin1String("set") ? written : f.outcome == QLatin1String("skipped") ? skipped : failed) += 1;
    }

    JsonWriter &w = out.jsonWriter();
    if (out.json()) {
        BeginJsonDocument(out, TagsSetCommand);
        w.member("tag", kind);
        if (batch.batchId().isEmpty())
            w.nullMember("batch");
        else
            w.member("batch", batch.batchId());
        w.key("files");
        w.beginArray();
    }
    for (const TagSetFile &f : plan)
        writeTagSetFile(out, f);
    if (out.json()) {
        w.endArray();
        w.member("written", written);
        w.member("skipped", skipped);
        w.member("failed", failed);
        EndJsonDocument(out, failed == 0);
    }
    out.note(QStringLiteral("%1 file(s) written, %2 skipped, %3 not").arg(written).arg(skipped).arg(failed));
    return failed == 0 ? ExitOk : ExitFailed;
}
