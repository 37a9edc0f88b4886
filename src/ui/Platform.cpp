// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Platform.h"

#include "search/ShellPaths.h"
#include "ui/FileDialogs.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

class QtMessageBox : public IMessageBox
{
public:
    void information(QWidget *parent, const QString &text) override
    {
        QMessageBox::information(parent, ProgramTitle(), text);
    }
    void critical(QWidget *parent, const QString &text) override
    {
        QMessageBox::critical(parent, ProgramTitle(), text);
    }
    bool question(QWidget *parent, const QString &text) override
    {
        // The program's questions carry the information icon, with Yes and No.
        QMessageBox box(QMessageBox::Information, ProgramTitle(), text, QMessageBox::Yes | QMessageBox::No, parent);
        return box.exec() == QMessageBox::Yes;
    }
    void plain(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, ProgramTitle(), text, QMessageBox::Ok, parent);
        box.exec();
    }
    bool choose(QWidget *parent, const QString &text, const QString &first, const QString &second) override
    {
        QMessageBox box(QMessageBox::Information, ProgramTitle(), text, QMessageBox::NoButton, parent);
        QPushButton *firstButton = box.addButton(first, QMessageBox::AcceptRole);
        box.addButton(second, QMessageBox::RejectRole);
        box.setDefaultButton(firstButton);
        box.exec();
        return box.clickedButton() == firstButton;
    }
    std::optional<QString> askText(QWidget *parent, const QString &label, const QString &initial) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, ProgramTitle(), label, QLineEdit::Normal, initial, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }
};

// Whether the desktop names a program for a kind of file ("text/html", "inode/directory").
// The desktop's opener starts detached and reports nothing when no program takes the
// request, so the question is asked first. Without xdg-mime nobody can tell: yes.
bool desktopHasProgramFor(const QString &mimeType)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

class DesktopShell : public IShell
{
public:
    bool open(const QUrl &url) override
    {
        if (url.isLocalFile()) {
            const QString path = LocalPathOfUrl(url);
            const QFileInfo item(path);
            const QString type = item.isDir() ? QStringLiteral("inode/directory")
                                              : QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
            if (!desktopHasProgramFor(type))
                return false;
        }
        return QDesktopServices::openUrl(url);
    }

    // The file manager's properties window, through the freedesktop file manager
    // interface; false when no file manager answers.
    bool showProperties(const QString &path) override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return false;
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
        call << QStringList{LocalFileUrl(path).toString(QUrl::FullyEncoded)} << QString();
        const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
        return reply.type() == QDBusMessage::ReplyMessage;
    }
};

} // namespace

Platform &CurrentPlatform()
{
    static QtMessageBox messages;
    static DesktopShell shell;
    static Platform platform{&messages, QtFileDialogs(), QtProcessLauncher(), &shell};
    return platform;
}
