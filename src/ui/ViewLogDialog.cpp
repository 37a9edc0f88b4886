// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ViewLogDialog.h"
#include "ui/WindowFit.h"

#include "log/LogExport.h"
#include "platform/FileNames.h"
#include "ui/FileDialogs.h"
#include "ui/Platform.h"

#include <QDate>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The save-file dialog with the log's file type, asking before it replaces a file.
QString chooseWithFileDialog(QWidget *owner, const QString &suggestedName)
{
    FileDialogArgs args;
    args.FileName = suggestedName;
    args.Filter = QStringLiteral("Text Files (*.txt)|*.txt");
    args.FilterIndex = 1;
    args.DefaultExt = QStringLiteral("txt");
    args.OverwritePrompt = true;
    args.Owner = owner;
    return ShowSaveFileDialog(args) ? args.FileName : QString();
}

} // namespace

ViewLogDialog::ViewLogDialog(QWidget *parent)
    : QDialog(parent)
    , m_chooser(chooseWithFileDialog)
{
    setObjectName(QStringLiteral("dlgViewLog"));
    setWindowTitle(tr("Rename Log"));
    setModal(true);

    m_txtLog = new QPlainTextEdit(this);
    m_txtLog->setObjectName(QStringLiteral("txtLog"));
    m_txtLog->setAccessibleName(tr("Rename log"));
    m_txtLog->setReadOnly(true);
    m_txtLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    m_cmdSave = new QPushButton(tr("&Save"), this);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    m_cmdClose = new QPushButton(tr("&Close"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdClose->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_txtLog);
    layout->addLayout(buttons);
    FitToScreen(this, QSize(760, 480));

    connect(m_cmdSave, &QPushButton::clicked, this, &ViewLogDialog::onSaveClicked);
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void ViewLogDialog::setLogText(const QString &sLogText)
{
    // The box is read-only, so the text it holds is the log; keep its CR LF line ends.
    m_logText = sLogText;
    m_txtLog->setPlainText(ShownFileName(sLogText));
}

void ViewLogDialog::Load(const QString &sLogText)
{
    setLogText(sLogText);
    exec();
}

void ViewLogDialog::onSaveClicked()
{
    const QString path = m_chooser(this, SuggestedLogFileName(QDate::currentDate(), QLocale()));
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveLogFile(path, m_logText, &error)) {
        CurrentPlatform().messages->information(this, tr("Unable to save Log File.") + QStringLiteral("\r\n\r\n") + error);
        return;
    }
    CurrentPlatform().messages->information(this, tr("File %1 saved successfully.").arg(path));
}
