// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

#include <string>

// The visible captions of a window that are narrower or lower than their text needs,
// with every page of each tab strip shown in turn.
inline QStringList ClippedCaptions(QWidget *window)
{
    QStringList clipped;
    const auto check = [&clipped, window] {
        for (QWidget *w : window->findChildren<QWidget *>()) {
            auto *label = qobject_cast<QLabel *>(w);
            auto *button = qobject_cast<QAbstractButton *>(w);
            const QString text = label ? label->text() : button ? button->text() : QString();
            if (!w->isVisibleTo(window) || text.isEmpty())
                continue;
            const QSize need = qobject_cast<QLabel *>(w) ? w->sizeHint() : w->minimumSizeHint();
            if (w->width() < need.width() || w->height() < need.height())
                clipped << text + QStringLiteral(" %1x%2 < %3x%4").arg(w->width()).arg(w->height())
                                                 .arg(need.width()).arg(need.height());
        }
    };
    const QList<QTabWidget *> strips = window->findChildren<QTabWidget *>();
    check();
    for (QTabWidget *tabs : strips) {
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            check();
        }
        tabs->setCurrentIndex(was);
    }
    clipped.removeDuplicates();
    return clipped;
}

inline std::string Joined(const QStringList &texts)
{
    return texts.join(QStringLiteral("; ")).toStdString();
}
