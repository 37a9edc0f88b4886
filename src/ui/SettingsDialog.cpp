// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SettingsDialog.h"
#include "ui/WindowFit.h"

#include "settings/SettingsFile.h"
#include "settings/SharedSettings.h"
#include "ui/Platform.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLineEdit *MakeBox(const char *name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(1);
    box->setFixedWidth(40);
    return box;
}

QGroupBox *MakeFrame(const char *name, const QString &caption, QLineEdit *minBox, const char *minLabel,
                     QLineEdit *maxBox, const char *maxLabel, QWidget *parent)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    auto *grid = new QGridLayout(frame);
    int row = 0;
    for (const auto &[box, label] : {std::pair{minBox, minLabel}, std::pair{maxBox, maxLabel}}) {
        auto *l = new QLabel(row == 0 ? QCoreApplication::translate("SettingsDialog", "Minimum")
                                      : QCoreApplication::translate("SettingsDialog", "Maximum"),
                             frame);
        l->setObjectName(QString::fromLatin1(label));
        l->setBuddy(box);
        box->setParent(frame);
        grid->addWidget(l, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    }
    return frame;
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsLowerLetter(QChar c) { return c >= u'a' && c <= u'z'; }
QString TrimSpaces(const QString &s) { return QString(s).remove(QRegularExpression(QStringLiteral("^ +| +$"))); }

} // namespace

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgSettings"));
    setWindowTitle(tr("Settings"));
    setModal(true);
    buildControls();
    loadValues();
    FitToScreen(this);
}

void SettingsDialog::buildControls()
{
    m_txtMinNumVal = MakeBox("txtMinNumVal", this);
    m_txtMaxNumVal = MakeBox("txtMaxNumVal", this);
    m_txtMinAlphVal = MakeBox("txtMinAlphVal", this);
    m_txtMaxAlphVal = MakeBox("txtMaxAlphVal", this);
    auto *frames = new QHBoxLayout;
    frames->addWidget(MakeFrame("Frame1", tr("Numeric"), m_txtMinNumVal, "Label1",
                                m_txtMaxNumVal, "Label2", this));
    frames->addWidget(MakeFrame("Frame2", tr("Alphabetic"), m_txtMinAlphVal, "Label4",
                                m_txtMaxAlphVal, "Label3", this));
    m_cmdOk = new QPushButton(tr("&OK"), this);
    m_cmdOk->setObjectName(QStringLiteral("cmdOk"));
    m_cmdOk->setDefault(true);
    m_cmdCancel = new QPushButton(tr("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOk);
    buttons->addWidget(m_cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    for (QLineEdit *box : {m_txtMinNumVal, m_txtMaxNumVal, m_txtMinAlphVal, m_txtMaxAlphVal})
        box->installEventFilter(this);
    connect(m_cmdOk, &QPushButton::clicked, this, &SettingsDialog::onOkClicked);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::loadValues()
{
    const SharedSettings &s = sharedSettings();
    m_txtMinNumVal->setText(QString::number(s.MinNumVal));
    m_txtMaxNumVal->setText(QString::number(s.MaxNumVal));
    m_txtMinAlphVal->setText(s.MinAlphVal);
    m_txtMaxAlphVal->setText(s.MaxAlphVal);
}

bool SettingsDialog::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && event->type() == QEvent::FocusIn)
        // After the focus-in, so that a mouse click placing the cursor does not undo it.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    if (box && event->type() == QEvent::KeyPress)
        return filterKey(box, static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

bool SettingsDialog::filterKey(QLineEdit *box, QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace)
        return box != m_txtMaxAlphVal;
    // Keys that type no character (movement, Delete, shortcuts such as Ctrl+V) are the
    // box's own; pasted text is checked at OK.
    const QString text = event->text();
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || text.size() != 1
        || !text[0].isPrint())
        return false;
    const QChar c = text[0];
    if (box == m_txtMinNumVal || box == m_txtMaxNumVal)
        return !IsDigit(c);
    const QChar lower = (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
    if (IsLowerLetter(lower))
        box->insert(QString(lower));
    return true;
}

void SettingsDialog::refuse(QLineEdit *box, const QString &sMessage)
{
    CurrentPlatform().messages->information(this, sMessage);
    box->setFocus();
    box->selectAll();
}

bool SettingsDialog::checkBoxes()
{
    struct Check
    {
        QLineEdit *box;
        const char *what;
        bool numeric;
    };
    const Check checks[] = {{m_txtMinNumVal, QT_TR_NOOP("Minimum Numeric"), true},
                            {m_txtMaxNumVal, QT_TR_NOOP("Maximum Numeric"), true},
                            {m_txtMinAlphVal, QT_TR_NOOP("Minimum Alphabetic"), false},
                            {m_txtMaxAlphVal, QT_TR_NOOP("Maximum Alphabetic"), false}};
    for (const Check &c : checks)
        if (TrimSpaces(c.box->text()).isEmpty()) {
            refuse(c.box, tr("%1 value must be entered.").arg(tr(c.what)));
            return false;
        }
    // Text pasted past the key filters: only what the filters let through may reach the
    // file, so that the next start-up can read it.
    for (const Check &c : checks) {
        const QString t = TrimSpaces(c.box->text());
        if (!c.numeric && t.size() == 1 && t[0] >= u'A' && t[0] <= u'Z')
            c.box->setText(t.toLower());
        const QString v = TrimSpaces(c.box->text());
        if (c.numeric ? !IsDigit(v[0]) : !IsLowerLetter(v[0])) {
            refuse(c.box, (c.numeric ? tr("%1 value must be a digit from 0 to 9.")
                                     : tr("%1 value must be a letter from a to z."))
                              .arg(tr(c.what)));
            return false;
        }
    }
    return true;
}

void SettingsDialog::onOkClicked()
{
    if (!checkBoxes())
        return;
    QString error;
    if (!WriteSettings({{SettingKey::MinNumVal, m_txtMinNumVal->text()},
                        {SettingKey::MaxNumVal, m_txtMaxNumVal->text()},
                        {SettingKey::MinAlphVal, m_txtMinAlphVal->text()},
                        {SettingKey::MaxAlphVal, m_txtMaxAlphVal->text()}},
                       &error)) {
        CurrentPlatform().messages->critical(this, SettingsWriteErrorText() + QStringLiteral("\r\n\r\n") + error);
        return;
    }
    SharedSettings &s = sharedSettings();
    s.MinNumVal = static_cast<qint16>(TrimSpaces(m_txtMinNumVal->text()).toShort());
    s.MaxNumVal = static_cast<qint16>(TrimSpaces(m_txtMaxNumVal->text()).toShort());
    s.MinAlphVal = TrimSpaces(m_txtMinAlphVal->text());
    s.MaxAlphVal = TrimSpaces(m_txtMaxAlphVal->text());
    accept();
}
