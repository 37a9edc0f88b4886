// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/FileDialogs.h"
#include "ui/Platform.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <optional>

// File, colour and folder choosers and a program launcher with canned answers, recording
// what they were asked.
class CannedFileDialogs : public IFileDialogs
{
public:
    // The answers; an empty optional is a cancelled chooser.
    std::optional<FileDialogAnswer> fileAnswer;
    std::optional<QColor> colorAnswer;
    std::optional<QString> folderAnswer;
    QList<QColor> colorToDefine;   // custom colours the "user" defines in the chooser
    // What the choosers were given.
    QList<FileDialogRequest> fileRequests;
    QList<QList<QColor>> customColorsSeen;
    QStringList folderTitles;

    bool runFileDialog(QWidget *, const FileDialogRequest &request, FileDialogAnswer &answer) override
    {
        fileRequests << request;
        if (!fileAnswer)
            return false;
        answer = *fileAnswer;
        return true;
    }
    bool chooseColor(QWidget *, QColor &color, QList<QColor> &customColors) override
    {
        customColorsSeen << customColors;
        if (!colorToDefine.isEmpty())
            customColors = colorToDefine;
        if (!colorAnswer)
            return false;
        color = *colorAnswer;
        return true;
    }
    bool chooseFolder(QWidget *, const QString &title, const QString &, QString &folder) override
    {
        folderTitles << title;
        if (!folderAnswer)
            return false;
        folder = *folderAnswer;
        return true;
    }
};

class CannedLauncher : public IProcessLauncher
{
public:
    QStringList installed;       // program names found
    bool startSucceeds = true;
    QStringList started;         // "path args"
    QString findExecutable(const QString &name) override
    {
        return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    }
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        started << (QStringList{program} + arguments).join(u' ');
        return startSucceeds;
    }
};

class CannedShell : public IShell
{
public:
    QStringList opened;       // the addresses handed over
    QStringList properties;   // the paths whose properties were asked for
    bool answers = true;      // false: no program of the desktop takes the request
    bool open(const QUrl &url) override
    {
        opened << url.toString();
        return answers;
    }
    bool showProperties(const QString &path) override
    {
        properties << path;
        return answers;
    }
};
