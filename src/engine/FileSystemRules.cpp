// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileSystemRules.h"

#include "engine/RenameFile.h"
#include "platform/FileNames.h"
#include "platform/FolderHandle.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

namespace {

// The one table of rules.
const FileSystemRules kRules[] = {
    {FileSystemKind::Linux, "linux", false, false, 255, false},
    {FileSystemKind::Vfat, "vfat", true, true, 255, true},
    {FileSystemKind::Exfat, "exfat", true, true, 255, true},
    {FileSystemKind::Ntfs, "ntfs", true, true, 255, true},
    {FileSystemKind::Cifs, "cifs", true, true, 255, true},
};

// statfs magic numbers (linux/magic.h and the drivers).
constexpr qint64 kMsdosMagic = 0x4d44;
constexpr qint64 kExfatMagic = 0x2011BAB0;
constexpr qint64 kNtfsMagic = 0x5346544e;  // the old ntfs driver
constexpr qint64 kNtfs3Magic = 0x7366746e; // ntfs3
constexpr qint64 kCifsMagic = 0xFF534D42;
constexpr qint64 kSmb2Magic = 0xFE534D42;
constexpr qint64 kSmbMagic = 0x517B;
constexpr qint64 kFuseMagic = 0x65735546;

bool isReservedDeviceName(const QString &name)
{
    // CON, PRN, AUX, NUL, COM1-9, LPT1-9, also with an extension ('con.txt') and in any case.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString base = (dot < 0 ? name : name.left(dot)).trimmed().toUpper();
    if (base == QLatin1String("CON") || base == QLatin1String("PRN") || base == QLatin1String("AUX")
        || base == QLatin1String("NUL"))
        return true;
    return base.size() == 4 && (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT")))
        && base[3] >= QLatin1Char('1') && base[3] <= QLatin1Char('9');
}

QString windowsNameReason(const QString &name)
{
    static const QString refused = QStringLiteral("\"*:<>?\\|");
    for (const QChar c : name) {
        if (refused.contains(c))
            return QStringLiteral("The new name holds \"%1\", which this file system refuses").arg(c);
        if (c.unicode() < 0x20)
            return QStringLiteral("The new name holds a control character, which this file system refuses");
    }
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return QStringLiteral("The new name ends in a dot or a blank, which this file system refuses");
    if (isReservedDeviceName(name))
        return QStringLiteral("The new name \"%1\" is a reserved device name on this file system")
            .arg(ShownFileName(name));
    if (HasEscapedBytes(name))
        return QStringLiteral("The new name holds bytes that are not UTF-8, which this file system cannot store");
    return {};
}

} // namespace

const FileSystemRules &RulesOf(FileSystemKind kind)
{
    for (const FileSystemRules &r : kRules)
        if (r.kind == kind)
            return r;
    return kRules[0];
}

FileSystemKind KindFromMagic(qint64 fType, bool *isFuse)
{
    if (isFuse)
        *isFuse = fType == kFuseMagic;
    switch (fType) {
    case kMsdosMagic: return FileSystemKind::Vfat;
    case kExfatMagic: return FileSystemKind::Exfat;
    case kNtfsMagic:
    case kNtfs3Magic: return FileSystemKind::Ntfs;
    case kCifsMagic:
    case kSmb2Magic:
    case kSmbMagic: return FileSystemKind::Cifs;
    default: return FileSystemKind::Linux;
    }
}

FileSystemKind KindFromMountType(const QString &mountType)
{
    const QString type = mountType.toLower();
    // 'fuse.sshfs', 'fuseblk.ntfs-3g': the part after the dot names the file system.
    const qsizetype dot = type.indexOf(QLatin1Char('.'));
    const QString main = dot < 0 ? type : type.left(dot);
    const QString sub = dot < 0 ? QString() : type.mid(dot + 1);
    const QString named = (main == QLatin1String("fuse") || main == QLatin1String("fuseblk")) && !sub.isEmpty() ? sub : main;
    // 'fuse.fusefat' is FAT through the fusefat program.
    if (named == QLatin1String("vfat") || named == QLatin1String("msdos") || named == QLatin1String("fat")
        || named == QLatin1String("fusefat"))
        return FileSystemKind::Vfat;
    if (named.contains(QLatin1String("exfat")))
        return FileSystemKind::Exfat;
    if (named.contains(QLatin1String("ntfs")))
        return FileSystemKind::Ntfs;
    if (named == QLatin1String("cifs") || named.startsWith(QLatin1String("smb")))
        return FileSystemKind::Cifs;
    // A fuse file system on a block device without a subtype is, in practice, ntfs-3g or
    // exfat-fuse: both take only Windows names.
    if (named == QLatin1String("fuseblk"))
        return FileSystemKind::Ntfs;
    return FileSystemKind::Linux;
}

QString MountTypeOfDevice(const QString &mountInfo, const QString &majorMinor)
{
    // Lines: id parent major:minor root mountpoint options [optional fields] - type source super
    for (const QStringView line : QStringView(mountInfo).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto fields = line.split(QLatin1Char(' '));
        if (fields.size() < 3 || fields[2] != majorMinor)
            continue;
        for (qsizetype i = 3; i + 1 < fields.size(); ++i)
            if (fields[i] == QLatin1String("-"))
                return fields[i + 1].toString();
    }
    return {};
}

const FileSystemRules &RulesOfFolder(const QString &folder)
{
    const QByteArray path = EncodeFileName(folder);
    struct statfs fs = {};
    // A path longer than the system takes whole is reached one name at a time.
    FolderHandle handle;
    int fd = -1;
    int rc = ::statfs(path.constData(), &fs);
    if (rc != 0 && errno == ENAMETOOLONG) {
        fd = handle.descriptorFor(path);
        rc = fd < 0 ? -1 : ::fstatfs(fd, &fs);
    }
    if (rc != 0)
        return RulesOf(FileSystemKind::Linux);
    bool fuse = false;
    const FileSystemKind kind = KindFromMagic(static_cast<qint64>(fs.f_type), &fuse);
    if (!fuse)
        return RulesOf(kind);
    struct stat st = {};
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if ((fd >= 0 ? ::fstat(fd, &st) : ::stat(path.constData(), &st)) != 0 || !mounts.open(QIODevice::ReadOnly))
        return RulesOf(FileSystemKind::Linux);
    const QString device = QString::number(major(st.st_dev)) + QLatin1Char(':') + QString::number(minor(st.st_dev));
    return RulesOf(KindFromMountType(MountTypeOfDevice(QString::fromUtf8(mounts.readAll()), device)));
}

QString RefusedNameReason(const QString &name, const FileSystemRules &rules)
{
    const QString basic = CheckNewName(name);
    if (!basic.isEmpty())
        return basic;
    // A UTF-16 unit takes at most 3 bytes of UTF-8, so most names need no count of bytes.
    const qsizetype length = rules.lengthInUtf16 || name.size() * 3 <= rules.maxNameLength
        ? name.size()
        : EncodeFileName(name).size();
    if (length > rules.maxNameLength)
        return QStringLiteral("The new name is longer than %1 %2").arg(rules.maxNameLength)
            .arg(rules.lengthInUtf16 ? QStringLiteral("characters") : QStringLiteral("bytes"));
    if (rules.windowsNames)
        return windowsNameReason(name);
    return {};
}
