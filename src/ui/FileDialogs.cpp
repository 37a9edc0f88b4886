// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileDialogs.h"

#include "settings/FileDialogFilter.h"
#include "ui/Platform.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

class FileDialogsImpl : public IFileDialogs
{
public:
    bool runFileDialog(QWidget *owner, const FileDialogRequest &r, FileDialogAnswer &answer) override
    {
        QFileDialog dlg(owner, r.Title, r.Folder);
        dlg.setAcceptMode(r.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (!r.Save)
            dlg.setFileMode(r.Multiple ? QFileDialog::ExistingFiles
                                       : (r.MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
        dlg.setOption(QFileDialog::HideNameFilterDetails);
        dlg.setOption(QFileDialog::DontConfirmOverwrite, !r.ConfirmOverwrite);
        if (!r.NameFilters.isEmpty()) {
            dlg.setNameFilters(r.NameFilters);
            dlg.selectNameFilter(r.NameFilters.value(r.FilterIndex));
        }
        dlg.setDefaultSuffix(r.DefaultSuffix);
        if (!r.FileName.isEmpty())
            dlg.selectFile(r.FileName);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return false;
        answer.Files = dlg.selectedFiles();
        answer.FilterIndex = static_cast<int>(r.NameFilters.indexOf(dlg.selectedNameFilter()));
        return true;
    }

    bool chooseColor(QWidget *owner, QColor &color, QList<QColor> &customColors) override
    {
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, customColors.value(i, QColor(Qt::black)));
        QColorDialog dlg(owner);
        if (color.isValid())
            dlg.setCurrentColor(color);
        const bool chosen = dlg.exec() == QDialog::Accepted;
        customColors.clear();
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            customColors << QColorDialog::customColor(i);
        if (chosen)
            color = dlg.selectedColor();
        return chosen;
    }

    bool chooseFolder(QWidget *owner, const QString &title, const QString &start, QString &folder) override
    {
        const QString chosen = QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
        if (chosen.isEmpty())
            return false;
        folder = chosen;
        return true;
    }
};

class ProcessLauncherImpl : public IProcessLauncher
{
public:
    QString findExecutable(const QString &name) override { return QStandardPaths::findExecutable(name); }
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};

FileDialogRequest RequestOf(const FileDialogArgs &a, bool bSave)
{
    FileDialogRequest r;
    r.Save = bSave;
    r.Title = a.DialogTitle;
    r.Folder = a.InitialDir;
    r.FileName = a.FileName;
    r.NameFilters = ConvertFileDialogFilter(a.Filter);
    r.FilterIndex = qBound(0, a.FilterIndex - 1, qMax(0, static_cast<int>(r.NameFilters.size()) - 1));
    r.DefaultSuffix = a.DefaultExt;
    r.MustExist = !bSave && a.MustExist;
    r.Multiple = !bSave && a.Multiple;
    r.ConfirmOverwrite = bSave && a.OverwritePrompt;
    return r;
}

void HandBackCancel(FileDialogArgs &a, qint32 lFilterIndex)
{
    a.FileName.clear();
    a.FileTitle.clear();
    a.Filter.clear();
    a.Flags = 0;
    a.FilterIndex = lFilterIndex;
}

void HandBackChoice(FileDialogArgs &a, const FileDialogAnswer &answer, qint32 lFlags)
{
    const std::vector<FileFilterPair> pairs = ParseFileDialogFilter(a.Filter);
    if (a.Multiple && answer.Files.size() > 1) {
        // The folder, then the chosen names, separated by NULs.
        QStringList parts{QFileInfo(answer.Files.first()).absolutePath()};
        for (const QString &f : answer.Files)
            parts << QFileInfo(f).fileName();
        a.FileName = parts.join(QChar(0));
    } else {
        a.FileName = answer.Files.first();
    }
    a.FileTitle = a.Multiple ? QString() : QFileInfo(a.FileName).fileName();
    const int index = answer.FilterIndex >= 0 ? answer.FilterIndex : qMax(0, a.FilterIndex - 1);
    if (index < static_cast<int>(pairs.size())) {
        const FileFilterPair &p = pairs[static_cast<size_t>(index)];
        a.Filter = p.Description + QChar(0) + p.Pattern;
        a.FilterIndex = index + 1;
    }
    a.Flags = lFlags;
}

bool ShowFileDialog(FileDialogArgs &args, bool bSave, qint32 lFlags)
{
    LastDialogResult() = 0;
    LastDialogError() = 0;
    FileDialogAnswer answer;
    IFileDialogs *dialogs = CurrentPlatform().fileDialogs;
    if (!dialogs || !dialogs->runFileDialog(args.Owner, RequestOf(args, bSave), answer)
        || answer.Files.isEmpty()) {
        HandBackCancel(args, bSave ? 0 : -1);
        return false;
    }
    HandBackChoice(args, answer, lFlags);
    LastDialogResult() = 1;
    return true;
}

} // namespace

IFileDialogs *QtFileDialogs()
{
    static FileDialogsImpl dialogs;
    return &dialogs;
}

IProcessLauncher *QtProcessLauncher()
{
    static ProcessLauncherImpl launcher;
    return &launcher;
}

bool ShowOpenFileDialog(FileDialogArgs &args)
{
    return ShowFileDialog(args, false,
                          OpenDialogFlags(args.MustExist, args.Multiple, args.ReadOnly, args.HideReadOnly,
                                          args.Flags));
}

bool ShowSaveFileDialog(FileDialogArgs &args)
{
    return ShowFileDialog(args, true, SaveDialogFlags(args.OverwritePrompt, args.Flags));
}
