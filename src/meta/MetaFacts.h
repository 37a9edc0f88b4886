// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meta/AudioFacts.h"
#include "meta/AudioTags.h"
#include "meta/FileFacts.h"
#include "meta/PhotoMeta.h"
#include "meta/VideoFacts.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <variant>

// The metadata sources of a file and the values they give, by the names the "Metadata"
// tab's mask spells them with ("EXIF!DateTaken", "File!Modified", ...).

enum class MetaSource : quint8 { Exif, File, Audio, Tag, Video };
using MetaSources = quint8; // a set of MetaSource bits
constexpr MetaSources SourceBit(MetaSource s) { return MetaSources(1u << unsigned(s)); }

// A length of time (a song's, a film's).
struct MetaDuration
{
    qint64 ms = 0;
    bool operator==(const MetaDuration &) const = default;
};

// One value: nothing, a text, a whole number, a decimal, a moment or a length of time.
using MetaValue = std::variant<std::monostate, QString, qint64, double, QDateTime, MetaDuration>;

bool IsEmptyMeta(const MetaValue &value);

// One key of a source, as the token table lists it.
struct MetaKey
{
    MetaSource source;
    QStringView sourceName; // "EXIF", "File", "Audio", "Tag", "Video"
    QStringView name;       // "DateTaken", ...
    QStringView note;       // what the value is and the format it takes, for the mask editor
};

// Every key of every source, in the order the mask editor lists them.
std::span<const MetaKey> MetaKeys();
// The key named "Source!Name" (exactly as the table spells it), or nothing.
const MetaKey *FindMetaKey(QStringView sourceName, QStringView name);
// "<Source!Name>".
QString MetaTokenText(const MetaKey &key);

// What the sources of one file said; a source not asked for stays unread.
struct MetaFacts
{
    std::optional<PhotoFacts> photo;
    std::optional<FileFacts> file;
    std::optional<AudioFacts> audio;
    std::optional<AudioTagFacts> tags;
    std::optional<VideoFacts> video;
};

// Reads the given sources of the item at the path. Which readers a source uses follows
// the extension: MP3 audio and tags through the program's own MPEG and ID3 code, other
// audio through TagLib, pictures through Exiv2, MP4 and QuickTime through their movie
// header. A source that cannot read the file leaves its values empty; nothing throws.
MetaFacts ReadMetaFacts(const QString &sPath, MetaSources sources);

// The value of one key in what was read.
MetaValue MetaValueOf(const MetaKey &key, const MetaFacts &facts);

// The value as it goes into a name. `format` is what followed the ":" in the token:
// for a moment Qt's date and time letters (default "yyyy-MM-dd HH.mm.ss"), for a length of
// time h, m, s and z letters (default "m.ss", minutes counted past 59 when the format has
// no hours), for a whole number the width it is padded to with zeros, for a decimal the
// digits after the point; a text takes no format.
QString FormatMetaValue(const MetaValue &value, QStringView format, const QLocale &locale);
