// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Platform.h"

#include <QList>
#include <QStringList>

// Message boxes for tests: records every text and answers questions with a set answer.
// Installs itself into CurrentPlatform() and puts the previous one back when destroyed.
class CannedMessages : public IMessageBox
{
public:
    CannedMessages()
        : m_previous(CurrentPlatform().messages)
    {
        CurrentPlatform().messages = this;
    }
    ~CannedMessages() override { CurrentPlatform().messages = m_previous; }

    void information(QWidget *, const QString &text) override { informations << text; }
    void critical(QWidget *, const QString &text) override { criticals << text; }
    bool question(QWidget *, const QString &text) override
    {
        questions << text;
        return answers.isEmpty() ? answer : answers.takeFirst();
    }

    QStringList informations;
    QStringList criticals;
    QStringList questions;
    bool answer = true;
    QList<bool> answers; // the answers to the next questions, in turn, before `answer`

private:
    IMessageBox *m_previous;
};
