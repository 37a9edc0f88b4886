// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the settings reader, the folder search's filter pattern and the
// ID3 mask builder. The input is split at 0x01 bytes into a settings file, a filter
// pattern, a file name and a mask; tag values come from the mask's own text, so that
// values that spell tokens are tried too. Nothing may crash, and the mask's rules must
// hold: a name never holds U+0000, is never longer than one past the cap, and a mask
// without "<" gives itself.
#include "platform/Paths.h"
#include "search/SearchPattern.h"
#include "settings/ProfileFile.h"
#include "settings/SettingsFile.h"
#include "tagnames/Id3Mask.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

// The settings file of this process, removed when the run ends.
struct SettingsPath
{
    QString path = QStringLiteral("/dev/shm/tessaly-fuzz-settings-%1.ini").arg(::getpid());
    ~SettingsPath() { QFile::remove(path); }
};

const QString &settingsPath()
{
    static const SettingsPath p;
    return p.path;
}

void readSettings(const QByteArray &baText)
{
    ProfileFile profile;
    profile.setText(QString::fromUtf8(baText));
    for (const SettingKeyInfo &info : AllSettingKeys())
        (void)profile.value(QLatin1String(info.Section), QLatin1String(info.Name), QString(), info.BufferSize);
    (void)profile.text();

    QFile f(settingsPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(baText) != baText.size())
        std::abort();
    f.close();
    SetSettingsPath(settingsPath());
    QString message;
    (void)ReadSettings(&message);
}

void matchPattern(const QString &sPattern, const QString &sName)
{
    const QStringList specs = SplitPattern(sPattern);
    (void)MatchesPattern(sName, specs);
    (void)MatchesSpec(sName, sPattern);
    (void)GetExtension(sName);
}

class FixedTags : public IId3TagSource
{
public:
    explicit FixedTags(const QString &sValue)
    {
        for (Id3TagFields *f : {&m_v1, &m_v2}) {
            f->artist = sValue;
            f->album = sValue.left(7);
            f->title = sValue + sValue;
            f->year = sValue.right(4);
            f->comment = QChar(0) + sValue;
            f->genre = quint8(sValue.size());
        }
    }
    const Id3TagFields &Fields(Id3Version version) override { return version == Id3Version::V1 ? m_v1 : m_v2; }

private:
    Id3TagFields m_v1, m_v2;
};

void buildName(const QString &sMask)
{
    FixedTags tags(sMask);
    const QString name = BuildNameFromMask(sMask, tags);
    if (name.contains(QChar(0)) || name.size() > kMaxBuiltNameLength + 1)
        std::abort();
    if (!sMask.contains(QLatin1Char('<')) && name != QString(sMask).remove(QChar(0)).left(kMaxBuiltNameLength + 1))
        std::abort();
    for (qsizetype i = sMask.indexOf(QLatin1Char('<')); i >= 0; i = sMask.indexOf(QLatin1Char('<'), i + 1)) {
        const auto token = ParseId3Token(QStringView(sMask).mid(i));
        if (token && (token->length < 2 || i + token->length > sMask.size()))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\x01');
    readSettings(parts.value(0));
    matchPattern(QString::fromUtf8(parts.value(1)), QString::fromUtf8(parts.value(2)));
    buildName(QString::fromUtf8(parts.value(3)));
    return 0;
}
