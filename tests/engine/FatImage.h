// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

// mkfs.vfat, which lives in the system's sbin folders; empty when it is not installed.
inline QString FindMkfsVfat()
{
    return QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

// Makes `image` an empty FAT file system of 8 MiB with mkfs.vfat (`mkfs`). False with the
// reason in `error` when it could not.
inline bool MakeFatImage(const QString &mkfs, const QString &image, QString &error)
{
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(8 * 1024 * 1024)) {
        error = file.errorString();
        return false;
    }
    file.close();
    QProcess format;
    format.start(mkfs, {image});
    format.waitForFinished();
    error = QString::fromLocal8Bit(format.readAllStandardError());
    return format.exitStatus() == QProcess::NormalExit && format.exitCode() == 0;
}
