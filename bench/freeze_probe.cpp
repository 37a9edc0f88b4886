// SPDX-License-Identifier: GPL-3.0-or-later
// How long the main window stops answering during its long operations on a big listing.
// A timer that should fire every 50 ms records when it does; the longest gap between two
// of its ticks while an operation runs is the longest time the window could not paint or
// take a click. The window is the real one (offscreen), driven through its controls.
//   freeze_probe FOLDER [SLOW_MS]
//     FOLDER: a tree to list recursively (its files are renamed and back, its MP3 files
//     get tags, and its photos' dates taken are read to sort by them). SLOW_MS: also tell on stderr of every event that the window took
//     at least that many milliseconds for, and whose object it was (what held the window).
#include "search/FileGridModel.h"
#include "settings/SettingsFile.h"
#include "settings/SharedSettings.h"
#include "ui/BackgroundWork.h"
#include "ui/DateTakenColumn.h"
#include "ui/FileGridView.h"
#include "ui/Platform.h"
#include "ui/SearchController.h"
#include "ui/StartUp.h"
#include "ui/RenameHistoryDialog.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The application that can time each event it hands out (nested ones count with theirs).
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    qint64 slowMs = -1;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (slowMs < 0 || m_depth > 0)
            return QApplication::notify(receiver, event);
        const int type = event->type(); // the event may be gone afterwards
        const QByteArray what = QByteArray(receiver->metaObject()->className()) + ' ' + receiver->objectName().toUtf8();
        QElapsedTimer clock;
        clock.start();
        ++m_depth;
        const bool done = QApplication::notify(receiver, event);
        --m_depth;
        if (clock.elapsed() >= slowMs)
            std::fprintf(stderr, "  slow event: %4lld ms, type %d, %s\n", static_cast<long long>(clock.elapsed()), type,
                         what.constData());
        return done;
    }

private:
    int m_depth = 0;
};

// Says yes to every question and keeps every message to itself.
class QuietMessages : public IMessageBox
{
public:
    void information(QWidget *, const QString &) override {}
    void critical(QWidget *, const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool question(QWidget *, const QString &) override { return true; }
};

struct Step
{
    const char *name;
    std::function<void()> start;
    std::function<bool()> done;
};

class Probe : public QObject
{
public:
    Probe(std::vector<Step> steps, std::function<QString()> said) : m_steps(std::move(steps)), m_said(std::move(said))
    {
        m_clock.start();
        connect(&m_tick, &QTimer::timeout, this, [this] { m_ticks.push_back(m_clock.elapsed()); });
        m_tick.start(50);
        connect(&m_poll, &QTimer::timeout, this, &Probe::poll);
        QTimer::singleShot(500, this, &Probe::next); // the window settles first
    }

private:
    std::vector<Step> m_steps;
    std::function<QString()> m_said; // the status panel's message, to show that each step did its work
    size_t m_current = 0;
    QElapsedTimer m_clock;
    QTimer m_tick;
    QTimer m_poll;
    std::vector<qint64> m_ticks;
    size_t m_firstTick = 0;
    qint64 m_started = 0;

    void next()
    {
        if (m_current == m_steps.size()) {
            QApplication::quit();
            return;
        }
        m_firstTick = m_ticks.size();
        m_started = m_clock.elapsed();
        m_steps[m_current].start();
        m_poll.start(5);
    }

    void poll()
    {
        if (!m_steps[m_current].done())
            return;
        m_poll.stop();
        const qint64 ended = m_clock.elapsed();
        qint64 longest = 0;
        qint64 previous = m_started;
        for (size_t k = m_firstTick; k < m_ticks.size(); ++k) {
            longest = std::max(longest, m_ticks[k] - previous);
            previous = m_ticks[k];
        }
        longest = std::max(longest, ended - previous);
        std::printf("  %-12s %7lld ms in all, longest gap between two 50 ms ticks %5lld ms   (\"%s\")\n",
                    m_steps[m_current].name, static_cast<long long>(ended - m_started), static_cast<long long>(longest),
                    qPrintable(m_said()));
        std::fflush(stdout);
        ++m_current;
        QTimer::singleShot(300, this, &Probe::next);
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: freeze_probe FOLDER [SLOW_MS]\n");
        return 2;
    }
    if (argc == 3)
        app.slowMs = QByteArray(argv[2]).toLongLong();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir state;
    qputenv("XDG_CONFIG_HOME", state.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", state.filePath(QStringLiteral("state")).toLocal8Bit());
    SetSettingsPath(state.filePath(QStringLiteral("Settings.ini")));
    QuietMessages messages;
    CurrentPlatform().messages = &messages;
    SharedSettings settings;
    settings.StartupFolder = state.path();
    settings.ShowRenameLog = 0;
    MainWindow window(settings);
    window.show();

    auto button = [&](const char *name) { return window.findChild<QPushButton *>(QLatin1String(name)); };
    auto *grid = window.findChild<FileGridView *>(QStringLiteral("vsFiles"));
    auto idle = [&] { return !window.Search()->isSearching() && !window.Work()->isRunning() && !grid->isSorting(); };
    auto selectTab = [&](const QString &key) {
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabFN"));
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabBar()->tabData(i).toString() == key)
                tabs->setCurrentIndex(i);
    };
    bool undoClicked = false;
    int pagesLeft = 0;
    QTimer pager;
    QObject::connect(&pager, &QTimer::timeout, [&] {
        if (pagesLeft == 0) {
            pager.stop();
            return;
        }
        --pagesLeft;
        QScrollBar *bar = grid->verticalScrollBar();
        bar->setValue(pagesLeft == 0 ? bar->maximum() : bar->value() + std::max(1, bar->maximum() / 300));
    });
    std::vector<Step> steps = {
        {"listing",
         [&] {
             window.OpenFolder(folder);
             window.findChild<QCheckBox *>(QStringLiteral("chkSearchIncSubFlder"))->setChecked(true);
             // Hidden files too, so that every file of the tree is a row.
             window.findChild<QCheckBox *>(QStringLiteral("chkShowHidden"))->setChecked(true);
             button("cmdSearch")->click();
         },
         idle},
        {"Preview",
         [&] {
             selectTab(QStringLiteral("PrefixSuffix"));
             window.findChild<QLineEdit *>(QStringLiteral("txtPrefix"))->setText(QStringLiteral("x_"));
             button("cmdPreview")->click();
         },
         idle},
        {"Apply", [&] { button("cmdApply")->click(); }, idle},
        {"Undo", [&] { button("cmdUndo")->click(); }, idle},
        // The header clicks.
        {"sorting", [&] { grid->SortByColumn(ColSize); }, idle},
        {"Select All", [&] {
             button("cmdDeselectAll")->click();
             button("cmdSelectAll")->click();
         }, idle},
        {"Set Tag",
         [&] {
             selectTab(QStringLiteral("ID3 Tag"));
             button("cmdSetTag")->click();
         },
         idle},
        {"sort by name", [&] { grid->SortByColumn(ColFileName); }, idle},
        // The "Date Taken" column shown, and the grid scrolled a page at a time to its
        // end while the dates of the rows in view are read.
        {"Date Taken",
         [&] {
             QStringList columns(7, QStringLiteral("1"));
             columns << QStringLiteral("1");
             grid->ApplyColumnVisibility(columns);
             pagesLeft = 300;
             pager.start(10);
         },
         [&] { return pagesLeft == 0 && !grid->datesTaken()->isReading() && idle(); }},
        // The sorts that read every file: the header menu's "Sort by Date Taken" and a
        // click on the "Date Taken" column's header.
        {"sort by taken",
         [&] { window.findChild<QAction *>(QStringLiteral("actSortTaken"))->trigger(); }, idle},
        {"taken header", [&] { grid->SortByColumn(ColDateTaken); }, idle},
        // The history's Undo Batch of a second Apply, and the listing that follows it.
        {"Refresh", [&] { button("cmdPreview")->click(); }, idle},
        // The menu's sort by date taken with a Preview clicked at once after it: the
        // numbering waits for the order.
        {"taken+Preview",
         [&] {
             window.findChild<QAction *>(QStringLiteral("actSortTaken"))->trigger();
             selectTab(QStringLiteral("PrefixSuffix"));
             button("cmdPreview")->click();
         },
         idle},
        {"Preview again",
         [&] {
             selectTab(QStringLiteral("PrefixSuffix"));
             button("cmdPreview")->click();
         },
         idle},
        {"Apply again", [&] { button("cmdApply")->click(); }, idle},
        // The history opens, lists the journal, and its Undo Batch is clicked once the
        // batches show.
        {"Undo Batch",
         [&] {
             undoClicked = false;
             window.findChild<QAction *>(QStringLiteral("mnuFileRenameHistory"))->trigger();
         },
         [&] {
             auto *history = window.findChild<RenameHistoryDialog *>();
             if (history && history->isReading())
                 return false;
             if (history && !undoClicked) {
                 undoClicked = true;
                 history->findChild<QPushButton *>(QStringLiteral("cmdUndoBatch"))->click();
                 return false;
             }
             return idle() && (!history || (!history->isUndoing() && !history->isReading()));
         }},
    };
    Probe probe(std::move(steps), [&] { return window.StatusPanel(QStringLiteral("Message"))->text(); });
    const int result = app.exec();
    std::printf("  (%d rows)\n", window.GridModel()->count());
    return result;
}
