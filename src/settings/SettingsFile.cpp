// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include "settings/ProfileFile.h"
#include "settings/SharedSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <limits>

namespace {

QString &PathOverride()
{
    static QString path;
    return path;
}

const QString kTypeMismatch = QStringLiteral("Type mismatch");
const QString kOverflow = QStringLiteral("Overflow");

// A decimal whole number with an optional sign; false when the text is none.
bool ParseWhole(const QString &sText, qint64 &iValue, bool &bOverflow)
{
    bOverflow = false;
    qsizetype i = 0;
    bool negative = false;
    if (i < sText.size() && (sText[i] == u'+' || sText[i] == u'-'))
        negative = sText[i++] == u'-';
    if (i == sText.size())
        return false;
    qint64 v = 0;
    for (; i < sText.size(); ++i) {
        const QChar c = sText[i];
        if (c < u'0' || c > u'9')
            return false;
        if (v > (std::numeric_limits<qint64>::max() - 9) / 10)
            bOverflow = true;
        else
            v = v * 10 + (c.unicode() - u'0');
    }
    iValue = negative ? -v : v;
    return true;
}

bool ConvertRange(const QString &sText, qint64 lo, qint64 hi, qint64 &iValue, QString &sError)
{
    bool overflow = false;
    if (!ParseWhole(sText, iValue, overflow)) {
        sError = kTypeMismatch;
        return false;
    }
    if (overflow || iValue < lo || iValue > hi) {
        sError = kOverflow;
        return false;
    }
    return true;
}

// Spaces only, as the classic Trim removes them.
QString TrimSpaces(const QString &s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b);
}

QString DefaultText(SettingKey key)
{
    const SharedSettings d;
    switch (key) {
    case SettingKey::MinNumVal: return QStringLiteral("0");
    case SettingKey::MaxNumVal: return QStringLiteral("9");
    case SettingKey::MinAlphVal: return QStringLiteral("a");
    case SettingKey::MaxAlphVal: return QStringLiteral("z");
    case SettingKey::Style:
    case SettingKey::ShowHide: return QStringLiteral("1");
    case SettingKey::ForeColor: return QString::number(d.ForeColor);
    case SettingKey::ForeColorSel: return QString::number(d.ForeColorSel);
    case SettingKey::BackColor: return QString::number(d.BackColor);
    case SettingKey::BackColorSel: return QString::number(d.BackColorSel);
    case SettingKey::GridColor: return QString::number(d.GridColor);
    case SettingKey::BackPicture: return QString();
    case SettingKey::Visibility: return QStringLiteral("1,1,1,1,1,1,1");
    case SettingKey::StartupFolder:
    case SettingKey::ExportLocation: return QDir::homePath();
    case SettingKey::ShowRenameLog: return QStringLiteral("0");
    case SettingKey::SortNumbersByValue: return QStringLiteral("1");
    case SettingKey::CompleteChains: return QStringLiteral("1");
    case SettingKey::PreviewAsYouType: return QStringLiteral("0");
    case SettingKey::ShowSplash: return QStringLiteral("1");
    case SettingKey::SystemDates: return QStringLiteral("0");
    case SettingKey::TagSlashReplacement: return QStringLiteral("-");
    case SettingKey::JournalMaxBatches: return QStringLiteral("100");
    case SettingKey::JournalMaxMegabytes: return QStringLiteral("50");
    }
    return {};
}

// Converts one read text and stores it in the shared settings.
bool StoreSetting(SettingKey key, const QString &s, SharedSettings &out, QString &sError)
{
    switch (key) {
    case SettingKey::MinNumVal: return ConvertInt16(s, out.MinNumVal, sError);
    case SettingKey::MaxNumVal: return ConvertInt16(s, out.MaxNumVal, sError);
    case SettingKey::MinAlphVal: out.MinAlphVal = s; return true;
    case SettingKey::MaxAlphVal: out.MaxAlphVal = s; return true;
    case SettingKey::Style: return ConvertUInt8(s, out.Style, sError);
    case SettingKey::ShowHide: return ConvertUInt8(s, out.ShowHide, sError);
    case SettingKey::ForeColor: return ConvertInt32(s, out.ForeColor, sError);
    case SettingKey::ForeColorSel: return ConvertInt32(s, out.ForeColorSel, sError);
    case SettingKey::BackColor: return ConvertInt32(s, out.BackColor, sError);
    case SettingKey::BackColorSel: return ConvertInt32(s, out.BackColorSel, sError);
    case SettingKey::GridColor: return ConvertInt32(s, out.GridColor, sError);
    case SettingKey::BackPicture: out.BackPicture = s; return true;
    case SettingKey::Visibility:
        out.ColumnVisibility = s;
        out.ColumnVisible = SplitColumnVisibility(s);
        return true;
    case SettingKey::StartupFolder: out.StartupFolder = s; return true;
    case SettingKey::ExportLocation: out.ExportLocation = s; return true;
    case SettingKey::ShowRenameLog: return ConvertUInt8(s, out.ShowRenameLog, sError);
    case SettingKey::SortNumbersByValue: return ConvertUInt8(s, out.SortNumbersByValue, sError);
    case SettingKey::CompleteChains: return ConvertUInt8(s, out.CompleteChains, sError);
    case SettingKey::PreviewAsYouType: return ConvertUInt8(s, out.PreviewAsYouType, sError);
    case SettingKey::ShowSplash: return ConvertUInt8(s, out.ShowSplash, sError);
    case SettingKey::SystemDates: return ConvertUInt8(s, out.SystemDates, sError);
    case SettingKey::TagSlashReplacement:
        // A "/" in it would make every such name invalid all the same: it is left out.
        out.TagSlashReplacement = QString(s).remove(QLatin1Char('/'));
        return true;
    case SettingKey::JournalMaxBatches:
    case SettingKey::JournalMaxMegabytes: {
        // As the journal reads them: a value that is no whole number above 0 keeps the default.
        bool ok = false;
        const int value = s.toInt(&ok);
        if (ok && value > 0)
            (key == SettingKey::JournalMaxBatches ? out.JournalMaxBatches : out.JournalMaxMegabytes) = value;
        return true;
    }
    }
    return true;
}

QString FailureMessage(const QString &sDescription)
{
    return SettingsReadErrorText() + QStringLiteral("\r\n\r\n") + sDescription;
}

} // namespace

QString SettingsFilePath()
{
    if (!PathOverride().isEmpty())
        return PathOverride();
    const QString portable = QCoreApplication::applicationDirPath() + QStringLiteral("/Settings");
    if (QFileInfo(portable).isDir())
        return portable + QStringLiteral("/Settings.ini");
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/tessaly/Settings.ini");
}

void SetSettingsPath(const QString &sPath) { PathOverride() = sPath; }

const std::vector<SettingKeyInfo> &AllSettingKeys()
{
    static const std::vector<SettingKeyInfo> keys = {
        {SettingKey::MinNumVal, "Settings", "MinNumVal", 2},
        {SettingKey::MaxNumVal, "Settings", "MaxNumVal", 2},
        {SettingKey::MinAlphVal, "Settings", "MinAlphVal", 2},
        {SettingKey::MaxAlphVal, "Settings", "MaxAlphVal", 2},
        {SettingKey::Style, "Grid", "Style", 3},
        {SettingKey::ShowHide, "Grid", "Show/Hide", 3},
        {SettingKey::ForeColor, "Grid", "ForeColor", 18},
        {SettingKey::ForeColorSel, "Grid", "ForeColorSel", 18},
        {SettingKey::BackColor, "Grid", "BackColor", 18},
        {SettingKey::BackColorSel, "Grid", "BackColorSel", 18},
        {SettingKey::GridColor, "Grid", "GridColor", 18},
        {SettingKey::BackPicture, "Grid", "BackPicture", 500},
        {SettingKey::Visibility, "ColumnSetting", "Visibility", 500},
        {SettingKey::StartupFolder, "General", "StartupFolder", 500},
        {SettingKey::ExportLocation, "General", "ExportLocation", 500},
        {SettingKey::ShowRenameLog, "General", "ShowRenameLog", 3},
        {SettingKey::SortNumbersByValue, "General", "SortNumbersByValue", 3},
        {SettingKey::CompleteChains, "General", "CompleteChains", 3},
        {SettingKey::PreviewAsYouType, "General", "PreviewAsYouType", 3},
        {SettingKey::ShowSplash, "General", "ShowSplash", 3},
        {SettingKey::SystemDates, "General", "SystemDates", 3},
        {SettingKey::TagSlashReplacement, "General", "TagSlashReplacement", 32},
        {SettingKey::JournalMaxBatches, "Journal", "MaxBatches", 12},
        {SettingKey::JournalMaxMegabytes, "Journal", "MaxMegabytes", 12},
    };
    return keys;
}

const SettingKeyInfo &SettingInfo(SettingKey key)
{
    return AllSettingKeys()[static_cast<size_t>(key)];
}

bool ConvertInt16(const QString &sText, qint16 &iValue, QString &sError)
{
    qint64 v = 0;
    if (!ConvertRange(sText, -32768, 32767, v, sError))
        return false;
    iValue = static_cast<qint16>(v);
    return true;
}

bool ConvertUInt8(const QString &sText, quint8 &iValue, QString &sError)
{
    // First to a 16-bit integer, then into 0..255: both steps fail with "Overflow".
    qint16 wide = 0;
    if (!ConvertInt16(sText, wide, sError))
        return false;
    if (wide < 0 || wide > 255) {
        sError = kOverflow;
        return false;
    }
    iValue = static_cast<quint8>(wide);
    return true;
}

bool ConvertInt32(const QString &sText, qint32 &iValue, QString &sError)
{
    qint64 v = 0;
    if (!ConvertRange(sText, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(),
                      v, sError))
        return false;
    iValue = static_cast<qint32>(v);
    return true;
}

QStringList SplitColumnVisibility(const QString &sVisibility)
{
    return sVisibility.isEmpty() ? QStringList() : sVisibility.split(u',');
}

bool ReadSettings(QString *sFailureMessage)
{
    return ReadSettings(sharedSettings(), sFailureMessage);
}

bool ReadSettings(SharedSettings &settings, QString *sFailureMessage)
{
    ProfileFile profile;
    QString error;
    // A file that is there but cannot be read is reported like a bad value: starting
    // with defaults would hide the user's settings and the next OK would overwrite them.
    if (!profile.load(SettingsFilePath(), &error)) {
        if (sFailureMessage)
            *sFailureMessage = FailureMessage(error);
        return false;
    }
    for (const SettingKeyInfo &info : AllSettingKeys()) {
        const QString text = TrimSpaces(profile.value(QLatin1String(info.Section), QLatin1String(info.Name),
                                                      DefaultText(info.Key), info.BufferSize));
        if (!StoreSetting(info.Key, text, settings, error)) {
            if (sFailureMessage)
                *sFailureMessage = FailureMessage(error);
            return false;
        }
    }
    return true;
}

bool WriteSetting(SettingKey key, const QString &sValue, QString *sError)
{
    return WriteSettings({{key, sValue}}, sError);
}

bool WriteSettings(const std::vector<std::pair<SettingKey, QString>> &values, QString *sError)
{
    std::vector<ProfileEntry> entries;
    entries.reserve(values.size());
    for (const auto &[key, value] : values) {
        const SettingKeyInfo &info = SettingInfo(key);
        entries.push_back({QLatin1String(info.Section), QLatin1String(info.Name), value});
    }
    return WritePrivateProfileStrings(entries, SettingsFilePath(), sError);
}
