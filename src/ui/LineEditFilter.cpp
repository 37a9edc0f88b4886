// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LineEditFilter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace {

// The box's text with sTyped put in place of the selection, at the cursor.
QString TextAfterTyping(const QLineEdit *box, const QString &sTyped)
{
    QString text = box->text();
    int at = box->cursorPosition();
    if (box->hasSelectedText()) {
        at = box->selectionStart();
        text.remove(at, box->selectedText().size());
    }
    return text.insert(at, sTyped);
}

} // namespace

LineEditFilter::LineEditFilter(QLineEdit *box, Filter filter)
    : QObject(box)
    , m_box(box)
    , m_filter(std::move(filter))
{
    setObjectName(QStringLiteral("LineEditFilter"));
    box->installEventFilter(this);
    // Dropped text would pass by the filter.
    box->setAcceptDrops(false);
}

LineEditFilter *LineEditFilter::Of(const QLineEdit *box)
{
    return box ? box->findChild<LineEditFilter *>(QStringLiteral("LineEditFilter"), Qt::FindDirectChildrenOnly)
               : nullptr;
}

bool LineEditFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box)
        return false;
    if (event->type() == QEvent::KeyPress)
        return keyPress(static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::ContextMenu) {
        contextMenu(static_cast<QContextMenuEvent *>(event));
        return true;
    }
    return false;
}

bool LineEditFilter::keyPress(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste))
        return paste();
    const QString text = event->text();
    if (text.size() != 1)
        return false;
    const quint16 code = text.at(0).unicode();
    // Backspace and Enter go through the filter, which admits them. Other control codes
    // are editing commands (select all, copy, undo), not characters, and are left alone.
    if (code != 8 && code != 13 && (code < 0x20 || code == 0x7F))
        return false;
    if (code == 8 || code == 13)
        return m_filter(code, m_box->text()) == 0;
    const QString typed = filtered(text);
    if (typed.isNull())
        return true;
    if (typed != text) {
        m_box->insert(typed);
        return true;
    }
    return false;
}

QString LineEditFilter::filtered(const QString &sTyped) const
{
    QString result;
    for (const QChar c : sTyped) {
        const QString combined = TextAfterTyping(m_box, result + c);
        if (m_maxChars > 0 && combined.size() > m_maxChars)
            return {};
        const quint16 key = m_filter(c.unicode(), combined);
        if (key == 0)
            return {};
        result += QChar(key);
    }
    return result.isNull() ? QStringLiteral("") : result;
}

bool LineEditFilter::paste()
{
    if (m_box->isReadOnly())
        return true;
    QString text = QApplication::clipboard()->text();
    text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const QString typed = filtered(text);
    if (!typed.isNull())
        m_box->insert(typed);
    return true;
}

void LineEditFilter::contextMenu(QContextMenuEvent *event)
{
    // The box's own menu, with its Paste going through the filter.
    QMenu *menu = m_box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste"))
            continue;
        QAction *filteredPaste = new QAction(action->text(), menu);
        filteredPaste->setEnabled(action->isEnabled());
        connect(filteredPaste, &QAction::triggered, this, [this] { paste(); });
        menu->insertAction(action, filteredPaste);
        menu->removeAction(action);
    }
    menu->popup(event->globalPos());
}

LineEditFilter *InstallKeyFilter(QLineEdit *box, LineEditFilter::Filter filter)
{
    return new LineEditFilter(box, std::move(filter));
}
