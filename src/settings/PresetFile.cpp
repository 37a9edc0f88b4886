// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PresetFile.h"

#include "settings/ProfileFile.h"
#include "settings/SettingsFile.h"

#include <QFileInfo>

namespace {

constexpr int kValueBuffer = 4096;

QString SectionOf(const QString &sTabKey, const QString &sName)
{
    return sTabKey + QLatin1Char(':') + sName;
}

QString Quoted(const QString &sValue)
{
    return QLatin1Char('"') + sValue + QLatin1Char('"');
}

QString Unquoted(const QString &sValue)
{
    if (sValue.size() >= 2 && sValue.startsWith(u'"') && sValue.endsWith(u'"'))
        return sValue.mid(1, sValue.size() - 2);
    return sValue;
}

} // namespace

QString PresetsFilePath()
{
    return QFileInfo(SettingsFilePath()).absolutePath() + QStringLiteral("/Presets.ini");
}

QString PresetNameProblem(const QString &sName)
{
    if (sName.trimmed().isEmpty())
        return QStringLiteral("A preset name must be entered.");
    if (sName.trimmed() != sName)
        return QStringLiteral("A preset name may not begin or end with a blank.");
    // "]" would end the section's header; a line break would split it.
    for (QChar c : sName)
        if (c == u']' || c == u'[' || c == u'\n' || c == u'\r')
            return QStringLiteral("A preset name may not hold \"[\", \"]\" or a line break.");
    return {};
}

PresetFile::PresetFile(QString sPath) : m_path(std::move(sPath)) {}

QStringList PresetFile::Names(const QString &sTabKey) const
{
    ProfileFile profile;
    if (!profile.load(m_path))
        return {};
    const QString prefix = sTabKey + QLatin1Char(':');
    QStringList out;
    for (const QString &section : profile.sections())
        if (section.startsWith(prefix, Qt::CaseInsensitive) && section.size() > prefix.size())
            out << section.mid(prefix.size());
    return out;
}

bool PresetFile::Contains(const QString &sTabKey, const QString &sName) const
{
    return Names(sTabKey).contains(sName, Qt::CaseInsensitive);
}

bool PresetFile::Read(const QString &sTabKey, const QString &sName, PresetValues &values, QString *sError) const
{
    values.clear();
    ProfileFile profile;
    if (!profile.load(m_path, sError))
        return false;
    const QString section = SectionOf(sTabKey, sName);
    if (!profile.sections().contains(section, Qt::CaseInsensitive)) {
        if (sError)
            *sError = QStringLiteral("The preset \"%1\" is no longer in %2.").arg(sName, m_path);
        return false;
    }
    for (const QString &key : profile.keys(section))
        values.emplace_back(key, Unquoted(profile.value(section, key, QString(), kValueBuffer)));
    return true;
}

bool PresetFile::Write(const QString &sTabKey, const QString &sName, const PresetValues &values,
                       QString *sError) const
{
    if (const QString problem = PresetNameProblem(sName); !problem.isEmpty()) {
        if (sError)
            *sError = problem;
        return false;
    }
    ProfileFile profile;
    if (!profile.load(m_path, sError))
        return false;
    const QString section = SectionOf(sTabKey, sName);
    profile.removeSection(section);
    for (const auto &[key, value] : values)
        if (!profile.setValue(section, key, Quoted(value), sError))
            return false;
    return profile.save(m_path, sError);
}

bool PresetFile::Remove(const QString &sTabKey, const QString &sName, QString *sError) const
{
    ProfileFile profile;
    if (!profile.load(m_path, sError))
        return false;
    if (!profile.removeSection(SectionOf(sTabKey, sName)))
        return true; // already gone
    return profile.save(m_path, sError);
}
