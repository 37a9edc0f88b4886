// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;

// Puts a key filter in front of a text box. Each typed character goes through the
// filter with the text the box would hold once it is typed; the filter answers with the
// character to insert or 0 to drop the key. A paste goes through the same filter one
// character at a time, so a pasted text cannot bring in what typing could not.
//
// A box may also be given a greatest length, kept the way typing keeps it: the text
// already there is never cut, only further characters are refused.
class LineEditFilter : public QObject
{
    Q_OBJECT

public:
    // (typed character, the box's text with it typed) -> character to insert, or 0.
    using Filter = std::function<quint16(quint16 iKeyAscii, const QString &sCombined)>;

    LineEditFilter(QLineEdit *box, Filter filter);

    // 0 means no limit.
    void setMaxChars(int iMaxChars) { m_maxChars = iMaxChars; }
    int maxChars() const { return m_maxChars; }

    // The filter of a box, or nullptr when it has none.
    static LineEditFilter *Of(const QLineEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_box;
    Filter m_filter;
    int m_maxChars = 0;

    bool keyPress(QKeyEvent *event);
    bool paste();
    void contextMenu(QContextMenuEvent *event);
    // The text typed characters would be filtered into, or a null string when one is refused.
    QString filtered(const QString &sTyped) const;
};

// Attaches a filter to a box (the box owns it).
LineEditFilter *InstallKeyFilter(QLineEdit *box, LineEditFilter::Filter filter);
