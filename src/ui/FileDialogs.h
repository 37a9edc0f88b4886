// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// What a file dialog is asked to show, in the toolkit's terms.
struct FileDialogRequest
{
    bool Save = false;
    QString Title;             // empty: the dialog's own
    QString Folder;            // empty: the dialog's choice
    QString FileName;          // the name proposed
    QStringList NameFilters;   // "description (patterns)"
    int FilterIndex = 0;       // 0-based, the type shown first
    QString DefaultSuffix;
    bool MustExist = false;
    bool Multiple = false;
    bool ConfirmOverwrite = false;
};

struct FileDialogAnswer
{
    QStringList Files;         // full paths
    int FilterIndex = -1;      // 0-based, the type chosen
};

// The choosers of the platform, behind an interface so that tests answer them.
class IFileDialogs
{
public:
    virtual ~IFileDialogs() = default;
    // True when the user chose a file.
    virtual bool runFileDialog(QWidget *owner, const FileDialogRequest &request, FileDialogAnswer &answer) = 0;
    // The colour chooser with 16 custom colours, which the user may change (kept on
    // cancel too). An invalid colour preselects none. True with the colour chosen.
    virtual bool chooseColor(QWidget *owner, QColor &color, QList<QColor> &customColors) = 0;
    // The folder chooser; true with the folder chosen.
    virtual bool chooseFolder(QWidget *owner, const QString &title, const QString &start, QString &folder) = 0;
};

// Finding and starting other programs.
class IProcessLauncher
{
public:
    virtual ~IProcessLauncher() = default;
    // The full path of an installed program, or an empty string.
    virtual QString findExecutable(const QString &name) = 0;
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
};

// The implementations over QFileDialog / QColorDialog and QProcess.
IFileDialogs *QtFileDialogs();
IProcessLauncher *QtProcessLauncher();

// The arguments of the two file dialog wrappers, given and handed back.
struct FileDialogArgs
{
    QString FileName;          // given: the name proposed; back: the chosen path
    QString FileTitle;         // back: the chosen file's name without folder
    bool MustExist = false;    // open only
    bool Multiple = false;     // open only
    bool ReadOnly = false;     // open only; the dialog has no read-only box, so it comes back as given
    bool HideReadOnly = false; // open only
    bool OverwritePrompt = false; // save only
    QString Filter;            // given: "description|pattern|..."; back: description NUL pattern
    qint32 FilterIndex = 1;    // given: 1-based type shown first; back: the type chosen
    QString InitialDir;
    QString DialogTitle;
    QString DefaultExt;
    QWidget *Owner = nullptr;  // none: no owner
    qint32 Flags = 0;          // given: further flags; back: the flags the dialog ended with
};

// The open-file dialog through CurrentPlatform().fileDialogs. True when a file was
// chosen. On cancel the name, title and filter come back empty, the flags 0 and the
// filter index -1. The module values of SharedSettings record the outcome.
bool ShowOpenFileDialog(FileDialogArgs &args);
// The save-file dialog: the same, with the overwrite prompt; on cancel the filter index is 0.
bool ShowSaveFileDialog(FileDialogArgs &args);
