// SPDX-License-Identifier: GPL-3.0-or-later
#include "meta/MetaMask.h"

#include "engine/Preview.h"
#include "engine/RunTime.h"
#include "platform/FileNames.h"
#include "platform/Threads.h"
#include "search/GridRows.h"
#include "tagnames/Id3Mask.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

// No token of the table is longer: a "<" further from its ">" starts none.
constexpr qsizetype kMaxTokenLength = 256;
constexpr int kMaxCounterWidth = 9;
constexpr int kMostThreads = 8;
constexpr qsizetype kFilesPerThread = 64;

bool Cancelled(const std::atomic_bool *cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

std::optional<MetaMaskPart> ParseToken(QStringView body)
{
    MetaMaskPart part;
    const qsizetype colon = body.indexOf(u':');
    const QStringView chain = colon < 0 ? body : body.left(colon);
    part.format = colon < 0 ? QString() : body.mid(colon + 1).toString();
    if (chain == u"Counter") {
        bool ok = part.format.isEmpty();
        const int width = ok ? 0 : part.format.toInt(&ok);
        if (!ok || width < 0 || width > kMaxCounterWidth)
            return std::nullopt;
        part.counter = true;
        return part;
    }
    for (QStringView element : chain.split(u'|')) {
        const qsizetype bang = element.indexOf(u'!');
        const MetaKey *key = bang < 0 ? nullptr : FindMetaKey(element.left(bang), element.mid(bang + 1));
        if (!key)
            return std::nullopt;
        part.chain.push_back(key);
    }
    return part;
}

void AppendText(MetaMask &mask, QStringView text)
{
    if (text.isEmpty())
        return;
    if (mask.parts.empty() || !mask.parts.back().chain.empty() || mask.parts.back().counter)
        mask.parts.push_back(MetaMaskPart{});
    mask.parts.back().text.append(text);
}

bool EndsInExtension(const MetaMask &mask)
{
    if (mask.parts.empty())
        return false;
    const MetaMaskPart &last = mask.parts.back();
    if (last.chain.empty() && !last.counter) {
        const qsizetype dot = last.text.lastIndexOf(u'.');
        return dot >= 0 && dot + 1 < last.text.size() && !last.text.mid(dot + 1).contains(u' ');
    }
    return mask.parts.size() >= 2 && mask.parts[mask.parts.size() - 2].text.endsWith(u'.');
}

// The values of one chain: the first key with a value.
MetaValue ChainValue(const MetaMaskPart &part, const MetaFacts &facts)
{
    for (const MetaKey *key : part.chain) {
        MetaValue v = MetaValueOf(*key, facts);
        if (!IsEmptyMeta(v))
            return v;
    }
    return {};
}

QString WithoutNul(QString s)
{
    s.remove(QChar(0));
    return s;
}

// A moment as a sort key: milliseconds since the epoch.
std::optional<qint64> SortValue(MetaSortKey key, const MetaFacts &facts)
{
    if (key == MetaSortKey::DateTaken) {
        const QDateTime taken = DateTakenOf(facts);
        return taken.isValid() ? std::optional(taken.toMSecsSinceEpoch()) : std::nullopt;
    }
    if (facts.audio && facts.audio->durationMs)
        return facts.audio->durationMs;
    if (facts.video && facts.video->durationMs)
        return facts.video->durationMs;
    return std::nullopt;
}

} // namespace

MetaMask ParseMetaMask(const QString &sMask)
{
    MetaMask mask;
    const QStringView text(sMask);
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(u'<', pos);
        if (open < 0) {
            AppendText(mask, text.mid(pos));
            break;
        }
        AppendText(mask, text.mid(pos, open - pos));
        const qsizetype close = text.mid(open, kMaxTokenLength).indexOf(u'>');
        std::optional<MetaMaskPart> token = close < 0 ? std::nullopt : ParseToken(text.mid(open + 1, close - 1));
        if (!token) {
            AppendText(mask, u"<");
            pos = open + 1;
            continue;
        }
        for (const MetaKey *key : token->chain)
            mask.sources |= SourceBit(key->source);
        mask.parts.push_back(std::move(*token));
        pos = open + close + 1;
    }
    mask.endsInExtension = EndsInExtension(mask);
    return mask;
}

std::optional<QString> BuildMetaName(const MetaMask &mask, const MetaFacts &facts, const QString &sExtension,
                                     bool bFolder, const QLocale &locale, std::vector<qsizetype> *counterAt,
                                     const QString &sSlashWith)
{
    QString name;
    for (const MetaMaskPart &part : mask.parts) {
        if (part.counter) {
            if (counterAt)
                counterAt->push_back(name.size());
            continue;
        }
        if (part.chain.empty()) {
            name += WithoutNul(part.text);
            continue;
        }
        const MetaValue value = ChainValue(part, facts);
        if (IsEmptyMeta(value))
            return std::nullopt;
        QString text = WithoutNul(FormatMetaValue(value, part.format, locale));
        if (!sSlashWith.isEmpty())
            text.replace(u'/', sSlashWith);
        name += text;
        if (name.size() > kMaxNewNameLength)
            break;
    }
    if (!mask.endsInExtension && !bFolder && !sExtension.isEmpty())
        name += QLatin1Char('.') + sExtension;
    name.truncate(kMaxNewNameLength + 1); // longer is refused by the rename operation
    return name;
}

std::vector<MetaFacts> ReadManyMetaFacts(const QStringList &paths, MetaSources sources, const std::atomic_bool *cancel)
{
    std::vector<MetaFacts> facts;
    facts.reserve(size_t(paths.size()));
    const int threads = paths.isEmpty() ? 1
        : Threads::ThreadsForFiles(EncodeFileName(paths.first()), paths.size(), kMostThreads, kFilesPerThread);
    Threads::ForEachInOrder<MetaFacts>(
        paths.size(), threads,
        [&](qsizetype i) { return Cancelled(cancel) ? MetaFacts{} : ReadMetaFacts(paths[i], sources); },
        [&](qsizetype, MetaFacts f) { facts.push_back(std::move(f)); });
    return facts;
}

bool RenameByMetaMask(const QString &sMask, RenameContext &ctx)
{
    ctx.state.setLastErrorText(QString());
    if (TrimSpaces(sMask).isEmpty()) {
        ctx.state.setLastErrorText(QStringLiteral("Metadata Mask String must be entered."));
        return false;
    }
    const MetaMask mask = ParseMetaMask(sMask);
    std::vector<int> checked;
    QStringList paths;
    for (int i = 0; i < ctx.rows.count(); ++i)
        if (ctx.rows.row(i).checked) {
            checked.push_back(i);
            paths.append(RowPath(ctx.rows.row(i)));
        }
    const std::vector<MetaFacts> facts =
        mask.sources ? ReadManyMetaFacts(paths, mask.sources) : std::vector<MetaFacts>(checked.size());

    // Names first, counters after: a counter numbers the rows of one folder whose names
    // are equal without it, in the grid's order.
    struct Built
    {
        std::optional<QString> name;
        std::vector<qsizetype> counterAt;
    };
    std::vector<Built> built(checked.size());
    QHash<QString, int> groupSizes;
    std::vector<QString> groupKeys(checked.size());
    bool counts = false;
    for (size_t k = 0; k < checked.size(); ++k) {
        const GridRow &row = ctx.rows.row(checked[k]);
        built[k].name = BuildMetaName(mask, facts[k], row.extension.text(), row.isFolder, ctx.locale,
                                      &built[k].counterAt, ctx.settings.TagSlashReplacement);
        if (built[k].name && !built[k].counterAt.empty()) {
            counts = true;
            groupKeys[k] = row.location.text() + QLatin1Char('/') + *built[k].name;
        }
    }
    ctx.state.NewRenameList();
    std::vector<int> counterWidths;
    for (const MetaMaskPart &part : mask.parts)
        if (part.counter)
            counterWidths.push_back(part.format.isEmpty() ? 0 : part.format.toInt());
    for (size_t k = 0; k < checked.size(); ++k) {
        const GridRow &row = ctx.rows.row(checked[k]);
        QString name = built[k].name.value_or(row.name);
        if (counts && built[k].name && !built[k].counterAt.empty()) {
            const int n = ++groupSizes[groupKeys[k]];
            // From the last place back, so that the earlier places stay where they are.
            for (size_t c = built[k].counterAt.size(); c-- > 0;)
                name.insert(built[k].counterAt[c], QString::number(n).rightJustified(counterWidths[c], u'0'));
        }
        AddNamedEntry(ctx.state, row, qint32(checked[k] + 1), name);
    }
    return true;
}

std::vector<MetaTokenSample> MetaTokenSamples(const QString &sPath, const QLocale &locale)
{
    MetaSources all = 0;
    for (const MetaKey &key : MetaKeys())
        all |= SourceBit(key.source);
    const MetaFacts facts = sPath.isEmpty() ? MetaFacts{} : ReadMetaFacts(sPath, all);
    std::vector<MetaTokenSample> samples;
    for (const MetaKey &key : MetaKeys())
        samples.push_back({MetaTokenText(key), FormatMetaValue(MetaValueOf(key, facts), u"", locale),
                           key.note.toString()});
    samples.push_back({QStringLiteral("<Counter:2>"), QStringLiteral("01"),
                       QStringLiteral("counts the files of a folder that would get the same name; width")});
    return samples;
}

bool RenameByMask(const QString &sTabKey, const QString &sMask, RenameContext &ctx)
{
    if (sTabKey == TabKey::Metadata)
        return RenameByMetaMask(sMask, ctx);
    return RenameByID3Mask(sMask, ctx);
}

QDateTime DateTakenOf(const MetaFacts &facts)
{
    if (facts.photo && facts.photo->taken.isValid())
        return facts.photo->taken;
    if (facts.video && facts.video->created.isValid())
        return facts.video->created;
    return {};
}

namespace {

constexpr MetaSources kDateTakenSources = SourceBit(MetaSource::Exif) | SourceBit(MetaSource::Video);

std::vector<int> OrderByValues(const std::vector<std::optional<qint64>> &values, bool bDescending)
{
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const auto &va = values[size_t(a)], &vb = values[size_t(b)];
        if (!va || !vb)
            return va.has_value() && !vb.has_value();
        return bDescending ? *va > *vb : *va < *vb;
    });
    return order;
}

} // namespace

std::vector<QDateTime> ReadDatesTaken(const QStringList &paths, const std::atomic_bool *cancel)
{
    std::vector<QDateTime> dates;
    dates.reserve(size_t(paths.size()));
    const int threads = paths.isEmpty()
        ? 1
        : Threads::ThreadsForFiles(EncodeFileName(paths.first()), paths.size(), kMostThreads, kFilesPerThread);
    Threads::ForEachInOrder<QDateTime>(
        paths.size(), threads,
        [&](qsizetype i) {
            return Cancelled(cancel) ? QDateTime() : DateTakenOf(ReadMetaFacts(paths[i], kDateTakenSources));
        },
        [&](qsizetype, QDateTime d) { dates.push_back(std::move(d)); });
    return dates;
}

std::vector<int> DateTakenOrder(const std::vector<QDateTime> &dates, bool bDescending)
{
    std::vector<std::optional<qint64>> values(dates.size());
    for (size_t i = 0; i < dates.size(); ++i)
        if (dates[i].isValid())
            values[i] = dates[i].toMSecsSinceEpoch();
    return OrderByValues(values, bDescending);
}

std::vector<int> MetaSortOrder(const QStringList &paths, MetaSortKey key, bool bDescending,
                               const std::atomic_bool *cancel)
{
    if (key == MetaSortKey::DateTaken)
        return DateTakenOrder(ReadDatesTaken(paths, cancel), bDescending);
    const MetaSources sources = SourceBit(MetaSource::Audio) | SourceBit(MetaSource::Video);
    const std::vector<MetaFacts> facts = ReadManyMetaFacts(paths, sources, cancel);
    std::vector<std::optional<qint64>> values(facts.size());
    for (size_t i = 0; i < facts.size(); ++i)
        values[i] = SortValue(key, facts[i]);
    return OrderByValues(values, bDescending);
}

std::vector<int> MetaSortOrder(const GridRows &rows, MetaSortKey key, bool bDescending)
{
    QStringList paths;
    for (int i = 0; i < rows.count(); ++i)
        paths.append(RowPath(rows.row(i)));
    return MetaSortOrder(paths, key, bDescending);
}
