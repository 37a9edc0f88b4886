// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpWindow.h"
#include "ui/WindowFit.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
    , m_contents(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Tessaly Help"));
    m_browser->setObjectName(QStringLiteral("txtHelpPage"));
    m_browser->setAccessibleName(tr("Help page"));
    // Web addresses go to the desktop's browser; the page's own links stay here.
    m_browser->setOpenExternalLinks(true);
    m_contents->setObjectName(QStringLiteral("lstHelpContents"));
    m_contents->setAccessibleName(tr("Contents"));
    auto *split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(m_contents);
    split->addWidget(m_browser);
    split->setStretchFactor(1, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);
    connect(m_contents, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        m_browser->scrollToAnchor(item->data(Qt::UserRole).toString());
    });
    connect(m_contents, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item)
            m_browser->scrollToAnchor(item->data(Qt::UserRole).toString());
    });
    FitToScreen(this, QSize(900, 640));
}

void HelpWindow::load(const QString &sPath)
{
    QFile page(sPath);
    if (sPath.isEmpty() || !page.open(QIODevice::ReadOnly)) {
        m_browser->setPlainText(tr("The help page help.html was not found beside the program "
                                               "or in its data folder."));
        m_contents->clear();
        return;
    }
    const QString html = QString::fromUtf8(page.readAll());
    // The page's pictures and links are found beside it.
    m_browser->document()->setBaseUrl(QUrl::fromLocalFile(sPath));
    m_browser->setHtml(html);
    fillContents(html);
}

void HelpWindow::fillContents(const QString &sHtml)
{
    // Every section heading with an anchor is an entry of the contents.
    m_contents->clear();
    static const QRegularExpression heading(QStringLiteral("<h([23])\\s+id=\"([^\"]+)\"[^>]*>(.*?)</h\\1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    for (auto it = heading.globalMatch(sHtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QTextDocument text;
        text.setHtml(m.captured(3));
        const QString indent = m.captured(1) == QLatin1String("3") ? QStringLiteral("    ") : QString();
        auto *item = new QListWidgetItem(indent + text.toPlainText().simplified(), m_contents);
        item->setData(Qt::UserRole, m.captured(2));
    }
}
