// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString TrimBlanks(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b).toString();
}

// The key of a "key=value" line, or an empty string for any other line.
QString LineKey(const QString &sLine)
{
    const qsizetype eq = sLine.indexOf(u'=');
    return eq < 0 ? QString() : TrimBlanks(QStringView(sLine).left(eq));
}

QString LineValue(const QString &sLine)
{
    return TrimBlanks(QStringView(sLine).mid(sLine.indexOf(u'=') + 1));
}

// Keeps at most iBufferSize - 1 characters, never splitting a surrogate pair.
QString CutToBuffer(const QString &s, int iBufferSize)
{
    const qsizetype keep = qMax(0, iBufferSize - 1);
    if (s.size() <= keep)
        return s;
    qsizetype n = keep;
    if (n > 0 && s[n - 1].isHighSurrogate())
        --n;
    return s.left(n);
}

} // namespace

QString ProfileSectionName(const QString &sLine)
{
    const QString t = TrimBlanks(sLine);
    if (!t.startsWith(u'['))
        return {};
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return {};
    const QString name = TrimBlanks(QStringView(t).mid(1, close - 1));
    // "[]" is a header of no name; it never matches a section the program asks for.
    return name.isEmpty() ? QStringLiteral("[]") : name;
}

bool ProfileFile::load(const QString &sPath, QString *sError)
{
    m_lines.clear();
    m_eol = QStringLiteral("\n");
    QFile f(sPath);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        if (sError)
            *sError = f.errorString();
        return false;
    }
    setText(QString::fromUtf8(f.readAll()));
    return true;
}

void ProfileFile::setText(const QString &sText)
{
    m_eol = sText.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    m_lines = sText.split(u'\n');
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    for (QString &line : m_lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
}

QString ProfileFile::text() const
{
    if (m_lines.isEmpty())
        return {};
    return m_lines.join(m_eol) + m_eol;
}

bool ProfileFile::save(const QString &sPath, QString *sError) const
{
    const QString folder = QFileInfo(sPath).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (sError)
            *sError = QStringLiteral("Path not found");
        return false;
    }
    QSaveFile f(sPath);
    const QByteArray bytes = text().toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (sError)
            *sError = f.errorString();
        return false;
    }
    return true;
}

int ProfileFile::findSection(const QString &sSection) const
{
    for (int i = 0; i < m_lines.size(); ++i)
        if (ProfileSectionName(m_lines[i]).compare(sSection, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ProfileFile::sectionEnd(int iHeader) const
{
    int i = iHeader + 1;
    while (i < m_lines.size() && ProfileSectionName(m_lines[i]).isEmpty())
        ++i;
    return i;
}

int ProfileFile::findKey(int iHeader, const QString &sKey) const
{
    const int end = sectionEnd(iHeader);
    for (int i = iHeader + 1; i < end; ++i)
        if (LineKey(m_lines[i]).compare(sKey, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString ProfileFile::value(const QString &sSection, const QString &sKey, const QString &sDefault,
                           int iBufferSize) const
{
    const int header = findSection(sSection);
    const int line = header < 0 ? -1 : findKey(header, sKey);
    return CutToBuffer(line < 0 ? sDefault : LineValue(m_lines[line]), iBufferSize);
}

bool ProfileFile::setValue(const QString &sSection, const QString &sKey, const QString &sValue,
                           QString *sError)
{
    const auto hasBreak = [](const QString &s) { return s.contains(u'\n') || s.contains(u'\r'); };
    if (sKey.isEmpty() || hasBreak(sSection) || hasBreak(sKey) || hasBreak(sValue)) {
        if (sError)
            *sError = QStringLiteral("Invalid procedure call or argument");
        return false;
    }
    const int header = findSection(sSection);
    if (header < 0) {
        m_lines << QLatin1Char('[') + sSection + QLatin1Char(']') << sKey + QLatin1Char('=') + sValue;
        return true;
    }
    const int line = findKey(header, sKey);
    if (line >= 0) {
        m_lines[line] = LineKey(m_lines[line]) + QLatin1Char('=') + sValue;
        return true;
    }
    // After the section's last key, so that blank lines before the next section stay there.
    int at = sectionEnd(header);
    while (at > header + 1 && TrimBlanks(m_lines[at - 1]).isEmpty())
        --at;
    m_lines.insert(at, sKey + QLatin1Char('=') + sValue);
    return true;
}

QStringList ProfileFile::sections() const
{
    QStringList out;
    for (const QString &line : m_lines) {
        const QString name = ProfileSectionName(line);
        if (!name.isEmpty())
            out << name;
    }
    return out;
}

QStringList ProfileFile::keys(const QString &sSection) const
{
    QStringList out;
    const int header = findSection(sSection);
    if (header < 0)
        return out;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const QString key = LineKey(m_lines[i]);
        if (!key.isEmpty())
            out << key;
    }
    return out;
}

bool ProfileFile::removeSection(const QString &sSection)
{
    const int header = findSection(sSection);
    if (header < 0)
        return false;
    m_lines.erase(m_lines.begin() + header, m_lines.begin() + sectionEnd(header));
    return true;
}

QString GetPrivateProfileString(const QString &sSection, const QString &sKey,
                                const QString &sDefault, int iBufferSize, const QString &sPath)
{
    ProfileFile profile;
    if (!profile.load(sPath))
        return CutToBuffer(sDefault, iBufferSize);
    return profile.value(sSection, sKey, sDefault, iBufferSize);
}

bool WritePrivateProfileString(const QString &sSection, const QString &sKey, const QString &sValue,
                               const QString &sPath, QString *sError)
{
    return WritePrivateProfileStrings({{sSection, sKey, sValue}}, sPath, sError);
}

bool WritePrivateProfileStrings(const std::vector<ProfileEntry> &entries, const QString &sPath,
                                QString *sError)
{
    ProfileFile profile;
    if (!profile.load(sPath, sError))
        return false;
    for (const ProfileEntry &e : entries)
        if (!profile.setValue(e.Section, e.Key, e.Value, sError))
            return false;
    return profile.save(sPath, sError);
}
