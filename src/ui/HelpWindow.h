// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QListWidget;
class QTextBrowser;

// The program's own help window: the help page in a browser of its own, with the page's
// sections as a table of contents beside it. It opens when no program of the desktop
// takes the page, so that Help always answers.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the page at sPath; without one, a sentence that says where it was looked for.
    void load(const QString &sPath);

    QTextBrowser *browser() const { return m_browser; }
    QListWidget *contents() const { return m_contents; }

private:
    QTextBrowser *m_browser;
    QListWidget *m_contents;

    void fillContents(const QString &sHtml);
};
