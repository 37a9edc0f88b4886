// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMethod.h"

#include "engine/CharText.h"
#include "engine/MethodPresets.h"
#include "engine/MethodTabs.h"
#include "engine/RunTime.h"
#include "search/GridRows.h"
#include "search/SearchPattern.h"
#include "settings/KeyFilter.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <array>

const OptionGroup NumberingOptionGroup{
    "Numbering (the AlphaNumeric tab)",
    {
        {"number", 0, nullptr, "replace each name by a running number or run of letters"},
        {"start", 0, "N", "the first number or letters (default: the lowest the settings allow)"},
        {"step", 0, "N", "the step (default 1); also the step of --date"},
        {"pad", 0, "MASK", "padding mask: '000' makes 7 into 007 and sets the width"},
        {"down", 0, nullptr, "count down instead of up; also for --date"},
        {"alpha", 0, nullptr, "letters instead of digits"},
        {"before", 0, nullptr, "keep the old name before the number (Insert Before)"},
        {"after", 0, nullptr, "keep the old name after the number (Insert After)"},
        {"reset-each-folder", 0, nullptr, "start again in each folder; also for --date"},
    }};

const OptionGroup InsertDeleteOptionGroup{
    "Insert and delete (the Insert/Delete tab)",
    {
        {"insert", 0, "TEXT", "insert TEXT into each name"},
        {"delete", 0, "N", "delete N characters (empty: all from --at on)"},
        {"at", 0, "N", "the character position, from 1 (default 1)"},
    }};

const OptionGroup ReplaceOptionGroup{
    "Replace and remove (the Replace/Remove tab)",
    {
        {"replace", 0, "TEXT", "replace TEXT in each name (without its extension)"},
        {"with", 0, "TEXT", "the replacement (default: nothing)"},
        {"remove", 0, "TEXT", "remove TEXT from each name"},
        {"occurrence", 0, "N", "start on the N-th occurrence (default 1)"},
        {"count", 0, "N", "replace N occurrences (default 1)"},
        {"all", 0, nullptr, "replace every occurrence (All Occurance)"},
        {"regex", 0, nullptr, "TEXT is a Perl-compatible pattern; --with may hold \\1 to \\9 or $1 to $9 (its "
                              "groups), ${NAME} (a named group) and \\0 or $0 (the whole match)"},
        {"regex-scope", 0, "SCOPE", "what TEXT is looked for in: name (without the extension, the default) or "
                                    "name-ext (the whole name)"},
        {"case-sensitive", 0, nullptr, "find TEXT only in the same case"},
        {"ignore-case", 0, nullptr, "find TEXT in any case (the default)"},
    }};

const OptionGroup PrefixSuffixOptionGroup{
    "Prefix and suffix (the Prefix/Suffix tab, or the date's with --date)",
    {
        {"prefix", 0, "TEXT", "put TEXT before each name"},
        {"suffix", 0, "TEXT", "put TEXT after each name, before its extension"},
    }};

const OptionGroup DateOptionGroup{
    "Date (the Date tab)",
    {
        {"date", 0, "DATE", "name each file by a date from DATE on (DD-MMM-YYYY or YYYY-MM-DD; 'today')"},
        {"by", 0, "PERIOD", "the step's unit: day (default), month or year"},
        {"parts", 0, "P1,P2,P3", "the three parts, each None, D, DD, DDD, DDDD, M, MM, MMM, MMMM, Y, YY, YYY or "
                                 "YYYY (default DD,MMM,YYYY)"},
        {"separators", 0, "S1,S2", "the texts between the parts (default none)"},
    }};

const OptionGroup GeneralOptionGroup{
    "Case and extension (the General tab)",
    {
        {"case", 0, "FORMAT", "the name's case: upper, lower, proper or none"},
        {"ext-case", 0, "FORMAT", "the extension's case: upper, lower, proper or none"},
        {"reverse", 0, nullptr, "reverse the name"},
        {"ext", 0, "CHANGE", "remove, add:EXT or change:EXT"},
    }};

const OptionGroup MaskOptionGroup{
    "Names from MP3 tags (the ID3 Tag tab)",
    {
        {"mask", 0, "MASK", "name each MP3 file by MASK, such as '<ID3V2!Artist> - <ID3V2!Title>.mp3'"},
    }};

const OptionGroup MetaMaskOptionGroup{
    "Names from metadata (the Metadata tab)",
    {
        {"meta-mask", 0, "MASK", "name each file by MASK, such as '<EXIF!DateTaken:yyyy-MM-dd HH.mm.ss>-<Counter:2>': "
                                 "EXIF, File, Audio, Tag and Video values, fallbacks '<EXIF!DateTaken|File!Modified>', "
                                 "the extension kept unless MASK ends in one"},
    }};

const OptionGroup PresetOptionGroup{
    "Presets",
    {
        {"preset", 0, "TAB:NAME", "start from a preset saved in the window, such as ReplaceRemove:Underscores; "
                                  "the options given change it"},
    }};

const OptionGroup SelectionOptionGroup{
    "Selection",
    {
        {"only", 0, "GLOB", "rename only the listed items whose names match GLOB (several: 'a*;b*')"},
        {"skip", 0, "GLOB", "leave out the listed items whose names match GLOB"},
    }};

namespace {

QString opt(const char *name)
{
    return QStringLiteral("--") + QLatin1String(name);
}

// The options that choose a method, and the method each chooses.
struct MethodChoice
{
    const char *option;
    const QString *tabKey;
};

const std::array<MethodChoice, 13> &MethodChoices()
{
    static const std::array<MethodChoice, 13> choices{{
        {"number", &TabKey::AlphaNumeric},
        {"insert", &TabKey::InsertDelete},
        {"delete", &TabKey::InsertDelete},
        {"replace", &TabKey::ReplaceRemove},
        {"remove", &TabKey::ReplaceRemove},
        {"date", &TabKey::Date},
        {"case", &TabKey::General},
        {"ext-case", &TabKey::General},
        {"reverse", &TabKey::General},
        {"ext", &TabKey::General},
        {"mask", &TabKey::Id3Tag},
        {"meta-mask", &TabKey::Metadata},
        {"prefix", &TabKey::PrefixSuffix},
    }};
    return choices;
}

// The options that fill a method's boxes, and the methods they belong to.
struct OptionOwner
{
    const char *option;
    std::vector<const QString *> tabKeys; // a vector, not an initializer_list, which would dangle
};

const std::vector<OptionOwner> &OptionOwners()
{
    static const std::vector<OptionOwner> owners{
        {"start", {&TabKey::AlphaNumeric}},
        {"step", {&TabKey::AlphaNumeric, &TabKey::Date}},
        {"pad", {&TabKey::AlphaNumeric}},
        {"down", {&TabKey::AlphaNumeric, &TabKey::Date}},
        {"alpha", {&TabKey::AlphaNumeric}},
        {"before", {&TabKey::AlphaNumeric}},
        {"after", {&TabKey::AlphaNumeric}},
        {"reset-each-folder", {&TabKey::AlphaNumeric, &TabKey::Date}},
        {"at", {&TabKey::InsertDelete}},
        {"with", {&TabKey::ReplaceRemove}},
        {"occurrence", {&TabKey::ReplaceRemove}},
        {"count", {&TabKey::ReplaceRemove}},
        {"all", {&TabKey::ReplaceRemove}},
        {"regex", {&TabKey::ReplaceRemove}},
        {"case-sensitive", {&TabKey::ReplaceRemove}},
        {"ignore-case", {&TabKey::ReplaceRemove}},
        {"regex-scope", {&TabKey::ReplaceRemove}},
        {"prefix", {&TabKey::PrefixSuffix, &TabKey::Date}},
        {"suffix", {&TabKey::PrefixSuffix, &TabKey::Date}},
        {"by", {&TabKey::Date}},
        {"parts", {&TabKey::Date}},
        {"separators", {&TabKey::Date}},
    };
    return owners;
}

QString methodList()
{
    return QStringLiteral("--number, --insert, --delete, --replace, --remove, --prefix, --suffix, --date, "
                          "--case, --ext-case, --reverse, --ext, --mask or --meta-mask");
}

// The tab of --preset KEY:NAME (the tab's key or caption, in any case), and the name.
std::optional<CliError> presetOf(const ParsedArgs &parsed, QString &tabKey, QString &name)
{
    const QString value = parsed.value("preset");
    const qsizetype colon = value.indexOf(QLatin1Char(':'));
    const QString key = colon > 0 ? TabKeyNamed(value.left(colon)) : QString();
    if (!key.isEmpty()) {
        tabKey = key;
        name = value.mid(colon + 1);
        return std::nullopt;
    }
    return CliError{opt("preset"), QStringLiteral("'%1' names no tab: give TAB:NAME, such as ReplaceRemove:Underscores "
                                                  "('tessaly-cli presets' lists them)").arg(value)};
}

std::optional<CliError> chooseMethod(const ParsedArgs &parsed, QString &tabKey, QString &presetName)
{
    QString presetKey;
    if (parsed.has("preset")) {
        if (auto e = presetOf(parsed, presetKey, presetName))
            return e;
    }
    const char *chosenBy = nullptr;
    for (const MethodChoice &c : MethodChoices()) {
        if (!parsed.has(c.option))
            continue;
        // The date's own prefix and suffix are given with --prefix and --suffix.
        if (*c.tabKey == TabKey::PrefixSuffix && (parsed.has("date") || presetKey == TabKey::Date))
            continue;
        if (chosenBy && (*c.tabKey != tabKey || qstrcmp(c.option, "insert") == 0 || qstrcmp(c.option, "delete") == 0))
            return CliError{opt(c.option), QStringLiteral("cannot be combined with %1: one method per run")
                                               .arg(opt(chosenBy))};
        if (!chosenBy) {
            chosenBy = c.option;
            tabKey = *c.tabKey;
        }
    }
    if (!chosenBy && parsed.has("suffix") && !parsed.has("date") && presetKey != TabKey::Date) {
        chosenBy = "suffix";
        tabKey = TabKey::PrefixSuffix;
    }
    if (!presetKey.isEmpty()) {
        if (chosenBy && presetKey != tabKey)
            return CliError{opt(chosenBy), QStringLiteral("does not belong to the method of the preset's tab %1")
                                               .arg(presetKey)};
        tabKey = presetKey;
        if (!chosenBy)
            chosenBy = "preset";
    }
    if (!chosenBy)
        return CliError{QString(), QStringLiteral("no rename method given: use one of ") + methodList()};
    for (const OptionOwner &o : OptionOwners()) {
        if (!parsed.has(o.option))
            continue;
        bool owned = false;
        for (const QString *key : o.tabKeys)
            owned = owned || *key == tabKey;
        if (!owned)
            return CliError{opt(o.option), QStringLiteral("does not belong to the method of %1").arg(opt(chosenBy))};
    }
    return std::nullopt;
}

// The boxes' key filters, as refusals of a whole text.
std::optional<CliError> fileNameText(const ParsedArgs &parsed, const char *name, QString &box)
{
    if (!parsed.has(name))
        return std::nullopt;
    box = parsed.value(name);
    for (const QChar c : std::as_const(box))
        if (IsInvalidFileNameChar(c.unicode()))
            return CliError{opt(name), QStringLiteral("a name cannot hold \"/\" or a NUL")};
    return std::nullopt;
}

std::optional<CliError> digitText(const ParsedArgs &parsed, const char *name, QString &box, int limit = 0)
{
    if (!parsed.has(name))
        return std::nullopt;
    const QString text = parsed.value(name);
    for (const QChar c : text)
        if (FilterDigitKey(c.unicode()) == 0 || c.unicode() == KeyBackspace || c.unicode() == KeyEnter)
            return CliError{opt(name), QStringLiteral("'%1' is not a whole number of digits 0 to 9").arg(text)};
    if (limit > 0 && !text.isEmpty() && !IsWithinLimit(text, limit))
        return CliError{opt(name), QStringLiteral("'%1' is above %2").arg(text).arg(limit)};
    box = text;
    return std::nullopt;
}

// A position or an occurrence: counted from 1, as the refusal says.
std::optional<CliError> positionText(const ParsedArgs &parsed, const char *name, QString &box, int limit = 0)
{
    if (auto e = digitText(parsed, name, box, limit))
        return e;
    if (parsed.has(name) && !TrimSpaces(box).isEmpty() && TrimSpaces(box).toLongLong() == 0)
        return CliError{opt(name), qstrcmp(name, "at") == 0 ? QStringLiteral("positions start at 1")
                                                            : QStringLiteral("occurrences are counted from 1")};
    return std::nullopt;
}

// A box that the method converts to a 16-bit number: its failure named here, not as a
// failure of the run.
std::optional<CliError> convertsToInt16(const char *name, const QString &box)
{
    const QString t = TrimSpaces(box);
    if (t.isEmpty())
        return std::nullopt;
    try {
        ToInt16(t);
    } catch (const RunTimeError &e) {
        return CliError{opt(name), e.Description() + QStringLiteral(": the value must be at most 32767")};
    }
    return std::nullopt;
}

std::optional<CliError> readNumbering(const ParsedArgs &parsed, const SharedSettings &settings, NumberingParams &p)
{
    if (parsed.has("alpha"))
        ChooseAlphabetic(p, settings);
    if (parsed.has("down"))
        p.optIncrement = false;
    if (parsed.has("before"))
        p.chkInsertBefore = true;
    if (parsed.has("after"))
        p.chkInsertAfter = true;
    if (auto e = fileNameText(parsed, "pad", p.txtPadding))
        return e;
    if (parsed.has("start")) {
        QString start = parsed.value("start");
        for (QChar &c : start) {
            const quint16 key = p.optNumeric ? FilterDigitKey(c.unicode()) : FilterAlphabeticKey(c.unicode());
            if (key == 0 || key == KeyBackspace || key == KeyEnter)
                return CliError{opt("start"), p.optNumeric ? QStringLiteral("'%1' is not a number of digits 0 to 9")
                                                                 .arg(parsed.value("start"))
                                                           : QStringLiteral("'%1' is not a run of letters a to z")
                                                                 .arg(parsed.value("start"))};
            c = QChar(key);
        }
        p.txtStartWith = start;
    }
    if (auto e = digitText(parsed, "step", p.txtIncrement, p.optNumeric ? 0 : 26))
        return e;
    // The window cuts the start and the step to the mask's width; a script is told instead.
    if (!p.txtPadding.isEmpty()) {
        const int width = CharText(p.txtPadding).Count();
        for (const auto &[name, box] : {std::pair{"start", &p.txtStartWith}, std::pair{"step", &p.txtIncrement}})
            if (CharText(*box).Count() > width)
                return CliError{opt(name), QStringLiteral("'%1' is longer than the --pad mask '%2' (%3 character(s)), "
                                                          "which would cut it: give a longer --pad or a shorter --%4")
                                               .arg(*box, p.txtPadding).arg(width).arg(QLatin1String(name))};
    }
    if (!p.optNumeric)
        return std::nullopt;
    // The counter holds up to 28 digits.
    for (const auto &[name, box] : {std::pair{"start", &p.txtStartWith}, std::pair{"step", &p.txtIncrement}}) {
        try {
            if (!TrimSpaces(*box).isEmpty())
                Decimal28::Parse(*box);
        } catch (const RunTimeError &e) {
            return CliError{opt(name), e.Description() + QStringLiteral(": at most 28 digits")};
        }
    }
    return std::nullopt;
}

std::optional<CliError> readInsertDelete(const ParsedArgs &parsed, InsertDeleteParams &p)
{
    // As a click on the option, also for the option of a preset.
    if (parsed.has("insert") || parsed.has("delete") ? parsed.has("insert") : p.optInsert)
        ChooseInsert(p);
    else
        ChooseDelete(p);
    if (p.optInsert) {
        if (auto e = fileNameText(parsed, "insert", p.txtInsText))
            return e;
        return positionText(parsed, "at", p.txtInsCharPos, 256);
    }
    if (auto e = digitText(parsed, "delete", p.txtDelNoOfChars))
        return e;
    if (auto e = convertsToInt16("delete", p.txtDelNoOfChars))
        return e;
    return positionText(parsed, "at", p.txtDelFromChar, 256);
}

std::optional<CliError> readReplace(const ParsedArgs &parsed, ReplaceParams &p)
{
    if (parsed.has("replace") && parsed.has("remove"))
        return CliError{opt("remove"), QStringLiteral("cannot be combined with --replace")};
    if (parsed.has("case-sensitive") && parsed.has("ignore-case"))
        return CliError{opt("ignore-case"), QStringLiteral("cannot be combined with --case-sensitive")};
    if (parsed.has("remove") && parsed.has("with"))
        return CliError{opt("with"), QStringLiteral("cannot be combined with --remove")};
    if (parsed.has("replace") || parsed.has("remove"))
        p.optReplace = parsed.has("replace");
    if (parsed.has("regex"))
        p.chkRegularExpression = true;
    const char *findOption = p.optReplace ? "replace" : "remove";
    if (p.chkRegularExpression) {
        // A pattern needs every character; the replacement every one but "/".
        if (parsed.has(findOption))
            p.txtReplaceThis = parsed.value(findOption);
        if (parsed.has("with"))
            p.txtReplaceWith = parsed.value("with");
        if (p.txtReplaceWith.contains(QLatin1Char('/')))
            return CliError{opt("with"), QStringLiteral("a name cannot hold \"/\"")};
    } else {
        if (auto e = fileNameText(parsed, findOption, p.txtReplaceThis))
            return e;
        if (auto e = fileNameText(parsed, "with", p.txtReplaceWith))
            return e;
    }
    if (parsed.has("case-sensitive") || parsed.has("ignore-case"))
        p.chkCaseSensitive = parsed.has("case-sensitive");
    if (parsed.has("all"))
        SetAllOccurrences(p, true);
    if (p.chkAllOccurance && (parsed.has("occurrence") || parsed.has("count")))
        return CliError{opt(parsed.has("occurrence") ? "occurrence" : "count"),
                        QStringLiteral("cannot be combined with --all")};
    if (auto e = positionText(parsed, "occurrence", p.txtStartOnOccurance))
        return e;
    if (auto e = convertsToInt16("occurrence", p.txtStartOnOccurance))
        return e;
    if (auto e = digitText(parsed, "count", p.txtOccuranceCount))
        return e;
    return convertsToInt16("count", p.txtOccuranceCount);
}

std::optional<QDate> parseDate(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("today"), Qt::CaseInsensitive) == 0)
        return QDate::currentDate();
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const char *format : {"dd-MMM-yyyy", "d-MMM-yyyy", "yyyy-MM-dd"}) {
        const QDate d = english.toDate(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

std::optional<CliError> readDateParts(const ParsedArgs &parsed, DateFormatParts &f)
{
    static const QStringList items = {
        QStringLiteral("None"), QStringLiteral("D"), QStringLiteral("DD"), QStringLiteral("DDD"),
        QStringLiteral("DDDD"), QStringLiteral("M"), QStringLiteral("MM"), QStringLiteral("MMM"),
        QStringLiteral("MMMM"), QStringLiteral("Y"), QStringLiteral("YY"), QStringLiteral("YYY"),
        QStringLiteral("YYYY")};
    if (parsed.has("parts")) {
        const QStringList given = parsed.value("parts").split(QLatin1Char(','));
        if (given.size() > 3)
            return CliError{opt("parts"), QStringLiteral("at most three parts")};
        QString *boxes[3] = {&f.cmbDtPart1, &f.cmbDtPart2, &f.cmbDtPart3};
        for (int i = 0; i < 3; ++i) {
            const QString part = i < given.size() ? given.at(i).trimmed() : QStringLiteral("None");
            const qsizetype k = items.indexOf(part.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0
                                                  ? QStringLiteral("None") : part.toUpper());
            if (k < 0)
                return CliError{opt("parts"), QStringLiteral("'%1' is not one of ").arg(part) + items.join(QStringLiteral(", "))};
            *boxes[i] = items.at(k);
        }
    }
    if (parsed.has("separators")) {
        QString text;
        if (auto e = fileNameText(parsed, "separators", text))
            return e;
        const QStringList seps = text.split(QLatin1Char(','));
        if (seps.size() > 2)
            return CliError{opt("separators"), QStringLiteral("at most two separators")};
        f.txtSep1 = seps.value(0);
        f.txtSep2 = seps.value(1);
    }
    return std::nullopt;
}

std::optional<CliError> readDate(const ParsedArgs &parsed, DateParams &p)
{
    if (parsed.has("date")) {
        const std::optional<QDate> start = parseDate(parsed.value("date"));
        if (!start)
            return CliError{opt("date"), QStringLiteral("'%1' is not a date such as 05-Dec-2026 or 2026-12-05")
                                             .arg(parsed.value("date"))};
        p.dtpStartDate = *start;
    }
    if (parsed.has("down"))
        p.optDtIncrement = false;
    if (auto e = digitText(parsed, "step", p.txtDtIncrementBy))
        return e;
    if (auto e = convertsToInt16("step", p.txtDtIncrementBy))
        return e;
    if (parsed.has("by")) {
        const QString by = parsed.value("by").trimmed().toLower();
        if (by == QLatin1String("day") || by == QLatin1String("month") || by == QLatin1String("year"))
            p.cmbPeriod = by.left(1).toUpper() + by.mid(1);
        else
            return CliError{opt("by"), QStringLiteral("'%1' is not day, month or year").arg(parsed.value("by"))};
    }
    if (auto e = fileNameText(parsed, "prefix", p.txtDtPrefix))
        return e;
    if (auto e = fileNameText(parsed, "suffix", p.txtDtSuffix))
        return e;
    return readDateParts(parsed, p.format);
}

std::optional<CliError> readCase(const ParsedArgs &parsed, const char *name, QString &box)
{
    if (!parsed.has(name))
        return std::nullopt;
    const QString v = parsed.value(name).trimmed().toLower();
    if (v == QLatin1String("upper"))
        box = QStringLiteral("Upper Case");
    else if (v == QLatin1String("lower"))
        box = QStringLiteral("Lower Case");
    else if (v == QLatin1String("proper"))
        box = QStringLiteral("Proper Case");
    else if (v == QLatin1String("none"))
        box = QStringLiteral("None");
    else
        return CliError{opt(name), QStringLiteral("'%1' is not upper, lower, proper or none").arg(parsed.value(name))};
    return std::nullopt;
}

std::optional<CliError> readGeneral(const ParsedArgs &parsed, GeneralParams &p)
{
    if (auto e = readCase(parsed, "case", p.cmbNewFileNameFormat))
        return e;
    if (auto e = readCase(parsed, "ext-case", p.cmbExtensionFormat))
        return e;
    if (parsed.has("reverse"))
        p.chkReverseFileName = true;
    if (!parsed.has("ext"))
        return std::nullopt;
    const QString change = parsed.value("ext");
    if (change == QLatin1String("remove")) {
        SetRemoveExtension(p, true);
        return std::nullopt;
    }
    for (const QLatin1String lead : {QLatin1String("add:"), QLatin1String("change:")}) {
        if (!change.startsWith(lead))
            continue;
        SetAddChangeExtension(p, true);
        p.txtAddChangeExtension = change.mid(lead.size());
        for (const QChar c : std::as_const(p.txtAddChangeExtension))
            if (IsInvalidFileNameChar(c.unicode()))
                return CliError{opt("ext"), QStringLiteral("an extension cannot hold \"/\" or a NUL")};
        return std::nullopt;
    }
    return CliError{opt("ext"), QStringLiteral("'%1' is not remove, add:EXT or change:EXT").arg(change)};
}

} // namespace

namespace {

// Puts a saved preset into the tab's controls; the values the tab would not take are
// named on standard error.
template <typename Params>
std::optional<CliError> loadPreset(const QString &key, const QString &name, Params &params, QStringList &dropped)
{
    PresetValues values;
    QString error;
    const PresetFile file;
    if (!file.Read(key, name, values, &error))
        return CliError{opt("preset"), error.isEmpty() ? QStringLiteral("no preset '%1' of the tab %2 in %3")
                                                             .arg(name, key, file.Path())
                                                       : error};
    dropped = ApplyPresetValues(values, params);
    return std::nullopt;
}

std::optional<CliError> applyPreset(const QString &key, const QString &name, PreviewInputs &in, QStringList &dropped)
{
    if (key == TabKey::AlphaNumeric)
        return loadPreset(key, name, in.alphaNumeric, dropped);
    if (key == TabKey::InsertDelete)
        return loadPreset(key, name, in.insertDelete, dropped);
    if (key == TabKey::ReplaceRemove)
        return loadPreset(key, name, in.replaceRemove, dropped);
    if (key == TabKey::PrefixSuffix)
        return loadPreset(key, name, in.prefixSuffix, dropped);
    if (key == TabKey::Date)
        return loadPreset(key, name, in.date, dropped);
    if (key == TabKey::General)
        return loadPreset(key, name, in.general, dropped);
    if (key == TabKey::Metadata) {
        MetaMaskParams meta{in.txtMetaMask};
        auto e = loadPreset(key, name, meta, dropped);
        in.txtMetaMask = meta.txtMetaMask;
        return e;
    }
    Id3MaskParams mask{in.txtMaskPreview};
    auto e = loadPreset(key, name, mask, dropped);
    in.txtMaskPreview = mask.txtMaskPreview;
    return e;
}

std::optional<CliError> readOptions(const ParsedArgs &parsed, const SharedSettings &settings, const QString &key,
                                    PreviewInputs &in)
{
    if (key == TabKey::AlphaNumeric)
        return readNumbering(parsed, settings, in.alphaNumeric);
    if (key == TabKey::InsertDelete)
        return readInsertDelete(parsed, in.insertDelete);
    if (key == TabKey::ReplaceRemove)
        return readReplace(parsed, in.replaceRemove);
    if (key == TabKey::Date)
        return readDate(parsed, in.date);
    if (key == TabKey::General)
        return readGeneral(parsed, in.general);
    if (key == TabKey::Id3Tag) {
        if (parsed.has("mask"))
            in.txtMaskPreview = parsed.value("mask");
        // The mask method's own refusal, named here as the option's.
        if (TrimSpaces(in.txtMaskPreview).isEmpty())
            return CliError{opt(parsed.has("mask") ? "mask" : "preset"), QStringLiteral("ID3 Mask String must be entered.")};
        return std::nullopt;
    }
    if (key == TabKey::Metadata) {
        if (parsed.has("meta-mask"))
            in.txtMetaMask = parsed.value("meta-mask");
        if (TrimSpaces(in.txtMetaMask).isEmpty())
            return CliError{opt(parsed.has("meta-mask") ? "meta-mask" : "preset"),
                            QStringLiteral("Metadata Mask String must be entered.")};
        return std::nullopt;
    }
    if (auto e = fileNameText(parsed, "prefix", in.prefixSuffix.txtPrefix))
        return e;
    if (auto e = fileNameText(parsed, "suffix", in.prefixSuffix.txtSuffix))
        return e;
    if (TrimSpaces(in.prefixSuffix.txtPrefix).isEmpty() && TrimSpaces(in.prefixSuffix.txtSuffix).isEmpty())
        return CliError{opt(parsed.has("prefix") ? "prefix" : parsed.has("suffix") ? "suffix" : "preset"),
                        QStringLiteral("Prefix or Suffix string must be entered.")};
    return std::nullopt;
}

} // namespace

namespace {

// The tab of an option that chooses a method, or nullptr. The date's own prefix and
// suffix are given with --prefix and --suffix: with --date (or a preset of the Date tab)
// they fill the date's boxes.
const QString *choiceTab(const QString &option, bool dateGiven)
{
    if ((option == QLatin1String("prefix") || option == QLatin1String("suffix")))
        return dateGiven ? nullptr : &TabKey::PrefixSuffix;
    for (const MethodChoice &c : MethodChoices())
        if (option == QLatin1String(c.option))
            return c.tabKey;
    return nullptr;
}

const OptionOwner *ownerOf(const QString &option)
{
    for (const OptionOwner &o : OptionOwners())
        if (option == QLatin1String(o.option))
            return &o;
    return nullptr;
}

bool owns(const OptionOwner &owner, const QString &tabKey)
{
    for (const QString *key : owner.tabKeys)
        if (*key == tabKey)
            return true;
    return false;
}

struct StepArgs
{
    QString tabKey;
    ParsedArgs args;
};

// Cuts the method options into steps, one per tab, in the order of each tab's first
// option; an option that fills a box goes to the nearest step before it whose tab has
// the box, or else to the first one after it. An option that belongs to no step is left
// with the first, whose check then names it.
std::optional<CliError> splitSteps(const ParsedArgs &parsed, std::vector<StepArgs> &steps)
{
    QString presetTab;
    if (parsed.has("preset")) {
        QString name;
        if (auto e = presetOf(parsed, presetTab, name))
            return e;
    }
    const bool dateGiven = parsed.has("date") || presetTab == TabKey::Date;
    std::vector<std::pair<QString, QString>> waiting; // box options before any step of theirs
    const auto stepOf = [&](const QString &tabKey) -> StepArgs & {
        for (StepArgs &step : steps)
            if (step.tabKey == tabKey)
                return step;
        steps.push_back({tabKey, {}});
        return steps.back();
    };
    for (const auto &[name, value] : parsed.ordered()) {
        const QString *tab = name == QLatin1String("preset") ? &presetTab : choiceTab(name, dateGiven);
        if (tab) {
            StepArgs &step = stepOf(*tab);
            if (step.args.has(name.toLatin1().constData()))
                return CliError{QStringLiteral("--") + name,
                                QStringLiteral("is given twice: each method runs once in a run, in the order of the "
                                               "command line")};
            step.args.set(name, value);
            for (auto it = waiting.begin(); it != waiting.end();) {
                if (owns(*ownerOf(it->first), step.tabKey)) {
                    step.args.set(it->first, it->second);
                    it = waiting.erase(it);
                } else {
                    ++it;
                }
            }
            continue;
        }
        const OptionOwner *owner = ownerOf(name);
        if (!owner)
            continue; // listing, output and the like: not a method's
        auto step = std::find_if(steps.rbegin(), steps.rend(), [&](const StepArgs &s) { return owns(*owner, s.tabKey); });
        if (step != steps.rend())
            step->args.set(name, value);
        else
            waiting.emplace_back(name, value);
    }
    if (steps.empty())
        steps.push_back({QString(), {}});
    for (const auto &[name, value] : waiting)
        steps.front().args.set(name, value);
    return std::nullopt;
}

} // namespace

std::optional<CliError> ReadMethodSteps(const ParsedArgs &parsed, const SharedSettings &settings,
                                        std::vector<MethodRequest> &requests)
{
    std::vector<StepArgs> steps;
    if (auto e = splitSteps(parsed, steps))
        return e;
    for (size_t k = 0; k < steps.size(); ++k) {
        MethodRequest request;
        if (auto e = ReadMethodRequest(steps[k].args, settings, request))
            return e;
        if (request.tabKey == TabKey::Id3Tag && k > 0)
            return CliError{opt(steps[k].args.has("mask") ? "mask" : "preset"),
                            QStringLiteral("names from tags are read from the files as they are: give --mask before "
                                           "the other methods")};
        if (request.tabKey == TabKey::Metadata && k > 0)
            return CliError{opt(steps[k].args.has("meta-mask") ? "meta-mask" : "preset"),
                            QStringLiteral("names from metadata are read from the files as they are: give --meta-mask "
                                           "before the other methods")};
        requests.push_back(std::move(request));
    }
    return std::nullopt;
}

std::optional<CliError> ReadMethodRequest(const ParsedArgs &parsed, const SharedSettings &settings,
                                          MethodRequest &request)
{
    QString presetName;
    if (auto e = chooseMethod(parsed, request.tabKey, presetName))
        return e;
    PreviewInputs &in = request.inputs;
    in.chkResetOnEachFolder = parsed.has("reset-each-folder");
    const QString &key = request.tabKey;
    SetTabDefaults(key, settings, QDate::currentDate(), in);
    if (parsed.has("preset")) {
        if (auto e = applyPreset(key, presetName, in, request.droppedPresetValues))
            return e;
    }
    if (parsed.has("regex-scope")) {
        const QString scope = parsed.value("regex-scope").trimmed().toLower();
        if (scope != QLatin1String("name") && scope != QLatin1String("name-ext"))
            return CliError{opt("regex-scope"), QStringLiteral("'%1' is not name or name-ext").arg(parsed.value("regex-scope"))};
        request.wholeName = scope == QLatin1String("name-ext");
    }
    return readOptions(parsed, settings, key, in);
}

std::optional<CliError> ValidateMethodRequest(MethodRequest &request, const SharedSettings &settings)
{
    const ValidationResult check = ValidateInput(request.tabKey, request.inputs, settings);
    if (check.ok)
        return std::nullopt;
    // The control the window would focus, as the option that fills it.
    static const QHash<QString, QString> options{
        {QStringLiteral("txtInsCharPos"), QStringLiteral("--insert")},
        {QStringLiteral("txtReplaceThis"), QStringLiteral("--replace")},
        {QStringLiteral("txtReplaceWith"), QStringLiteral("--with")},
        {QStringLiteral("txtAddChangeExtension"), QStringLiteral("--ext")},
        {QStringLiteral("cmdSettings"), QStringLiteral("--settings")},
    };
    QString option = options.value(check.focusControl);
    if (option == QLatin1String("--replace") && !request.inputs.replaceRemove.optReplace)
        option = QStringLiteral("--remove");
    return CliError{option, check.message};
}

void SelectRows(const ParsedArgs &parsed, GridRows &grid)
{
    const bool only = parsed.has("only");
    const bool skip = parsed.has("skip");
    if (!only && !skip)
        return;
    const QString onlyGlob = parsed.value("only");
    const QString skipGlob = parsed.value("skip");
    for (int i = 0; i < grid.count(); ++i) {
        const QString &name = grid.row(i).name;
        const bool keep = (!only || MatchesSpec(name, onlyGlob)) && (!skip || !MatchesSpec(name, skipGlob));
        if (!keep)
            grid.setChecked(i, false);
    }
}

QStringList PresetList()
{
    QStringList list;
    const PresetFile file;
    for (const MethodTab &tab : MethodTabs())
        for (const QString &name : file.Names(tab.key))
            list.append(tab.key + QLatin1Char(':') + name);
    return list;
}
