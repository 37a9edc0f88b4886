// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QUrl;
class QWidget;
class IFileDialogs;
class IProcessLauncher;

// Message boxes of the program, behind an interface so that tests answer them.
// Every box carries the program's title "Tessaly".
class IMessageBox
{
public:
    virtual ~IMessageBox() = default;
    virtual void information(QWidget *parent, const QString &text) = 0;
    virtual void critical(QWidget *parent, const QString &text) = 0;
    // A Yes/No question with the information icon; true for Yes.
    virtual bool question(QWidget *parent, const QString &text) = 0;
    // A box with only an OK button and no icon.
    virtual void plain(QWidget *parent, const QString &text) { information(parent, text); }
    // A question with two buttons of the given captions and the information icon; true
    // for the first. Boxes without buttons of their own answer it as a Yes/No question.
    virtual bool choose(QWidget *parent, const QString &text, const QString &first, const QString &second)
    {
        (void)first, (void)second;
        return question(parent, text);
    }
    // Asks for one line of text (OK and Cancel); nothing on Cancel. Boxes that have no
    // way to ask answer Cancel.
    virtual std::optional<QString> askText(QWidget *parent, const QString &label, const QString &initial)
    {
        (void)parent, (void)label, (void)initial;
        return std::nullopt;
    }
};

// The desktop shell: hands an item, a folder or a web address to the program the desktop
// associates with it, and shows an item's properties. Both only hand the request over;
// true when it was accepted, false when no program of the desktop answers (none is named
// for the kind of item, or no file manager is running).
class IShell
{
public:
    virtual ~IShell() = default;
    virtual bool open(const QUrl &url) = 0;
    virtual bool showProperties(const QString &path) = 0;
};

// The platform services the windows use. Each pointer is set to a Qt implementation
// at start; tests put canned ones in their place.
struct Platform
{
    IMessageBox *messages = nullptr;
    IFileDialogs *fileDialogs = nullptr;     // file, colour and folder choosers (ui/FileDialogs.h)
    IProcessLauncher *processes = nullptr;   // finding and starting other programs (ui/FileDialogs.h)
    IShell *shell = nullptr;
};

Platform &CurrentPlatform();

// The title of every message box.
inline QString ProgramTitle() { return QStringLiteral("Tessaly"); }
