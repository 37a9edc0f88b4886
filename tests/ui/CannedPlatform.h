// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/CannedDialogs.h"
#include "ui/FileDialogs.h"
#include "ui/Platform.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <optional>

// Message boxes that record each text with its kind ("information: ...").
class ShownMessages : public IMessageBox
{
public:
    QStringList shown;   // "information: text", "critical: text", "plain: text"
    void information(QWidget *, const QString &text) override { shown << QStringLiteral("information: ") + text; }
    void critical(QWidget *, const QString &text) override { shown << QStringLiteral("critical: ") + text; }
    bool question(QWidget *, const QString &text) override
    {
        shown << QStringLiteral("question: ") + text;
        return true;
    }
    void plain(QWidget *, const QString &text) override { shown << QStringLiteral("plain: ") + text; }
};

// Platform services with canned answers; installed for the life of one test.
class CannedPlatform
{
public:
    ShownMessages messages;
    CannedFileDialogs dialogs;
    CannedLauncher launcher;
    CannedShell shell;

    CannedPlatform()
        : m_saved(CurrentPlatform())
    {
        CurrentPlatform().messages = &messages;
        CurrentPlatform().fileDialogs = &dialogs;
        CurrentPlatform().processes = &launcher;
        CurrentPlatform().shell = &shell;
    }
    ~CannedPlatform() { CurrentPlatform() = m_saved; }

private:
    Platform m_saved;
};
