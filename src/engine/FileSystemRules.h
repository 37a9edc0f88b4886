// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The name rules of the file system a folder lies on. Linux file systems take any name
// without "/" and NUL up to 255 bytes; the file systems made for Windows (FAT, exFAT,
// NTFS, SMB shares) refuse more, and compare names without regard to case, so that
// 'a.txt' and 'A.TXT' are one name there.

enum class FileSystemKind : quint8 { Linux, Vfat, Exfat, Ntfs, Cifs };

struct FileSystemRules
{
    FileSystemKind kind = FileSystemKind::Linux;
    const char *name = "linux";
    bool foldsCase = false;      // names equal without regard to case are one name
    bool windowsNames = false;   // refuses " * : < > ? \ |, control characters, a trailing
                                 // dot or blank, and the reserved device names
    int maxNameLength = 255;     // in bytes of UTF-8, or in UTF-16 units when lengthInUtf16
    bool lengthInUtf16 = false;
};

// The row of the rules table for a kind.
const FileSystemRules &RulesOf(FileSystemKind kind);

// The kind for a statfs f_type; fuse file systems need the mount table (below).
// Anything unknown has the Linux rules.
FileSystemKind KindFromMagic(qint64 fType, bool *isFuse = nullptr);
// The kind for a file system type of the mount table ('vfat', 'ntfs3', 'fuseblk',
// 'fuseblk.ntfs-3g', 'fuse.exfat', 'fuseblk.exfat', 'fuse.fusefat', 'cifs', 'smb3'...).
FileSystemKind KindFromMountType(const QString &mountType);
// The type of the mount with the given device number ("major:minor"), from the text of
// /proc/self/mountinfo; empty when no line has it.
QString MountTypeOfDevice(const QString &mountInfo, const QString &majorMinor);

// The rules for a folder on disk: statfs, and for a fuse file system the mount table.
// An unreadable folder has the Linux rules.
const FileSystemRules &RulesOfFolder(const QString &folder);

// Why a name cannot be given on a file system with these rules, or an empty text. This
// covers what the rename operation refuses as well (empty, ".", "..", "/", NUL).
QString RefusedNameReason(const QString &name, const FileSystemRules &rules);
