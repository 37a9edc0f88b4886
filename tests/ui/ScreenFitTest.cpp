// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program on a small and a large screen: it opens inside the screen
// it opens on at the size its content asks for, and again at the size the user gave it.
#include "CannedPlatform.h"
#include "MainWindowFixture.h"

#include "journal/JournalStore.h"
#include "ui/AboutDialog.h"
#include "ui/HelpWindow.h"
#include "ui/MaskEditorDialog.h"
#include "ui/PreferencesDialog.h"
#include "ui/RenameHistoryDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/TagsFromNamesDialog.h"
#include "ui/ViewLogDialog.h"
#include "ui/WindowFit.h"
#include "ui/WindowState.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include <functional>

namespace {

class ScreenFitTest : public MainWindowTest
{
public:
    CannedPlatform m_platform;

    using Maker = std::function<std::unique_ptr<QWidget>(MainWindow &)>;
    std::vector<std::pair<const char *, Maker>> dialogs()
    {
        const QString journal = m_dir.filePath(QStringLiteral("journal"));
        return {
            {"dlgPreferences", [](MainWindow &w) -> std::unique_ptr<QWidget> { return w.MakePreferencesDialog(); }},
            {"dlgSettings", [](MainWindow &w) -> std::unique_ptr<QWidget> { return w.MakeSettingsDialog(); }},
            {"dlgMaskEditor", [](MainWindow &w) { return std::make_unique<MaskEditorDialog>(&w); }},
            {"dlgViewLog", [](MainWindow &w) { return std::make_unique<ViewLogDialog>(&w); }},
            {"frmHelp", [](MainWindow &w) { return std::make_unique<HelpWindow>(&w); }},
            {"dlgTagsFromNames", [](MainWindow &w) { return std::make_unique<TagsFromNamesDialog>(&w); }},
            {"dlgAbout", [](MainWindow &w) { return std::make_unique<AboutDialog>(&w); }},
            {"dlgRenameHistory",
             [journal](MainWindow &w) { return std::make_unique<RenameHistoryDialog>(JournalStore(journal), &w); }},
        };
    }

    // The main window on a screen, at that screen's top left corner.
    void putOn(QScreen *screen)
    {
        window().hide();
        window().setScreen(screen);
        window().move(screen->availableGeometry().topLeft());
        window().show();
        QCoreApplication::processEvents();
    }
};

bool InsideAScrollArea(const QWidget *control, const QWidget *window)
{
    for (const QWidget *w = control->parentWidget(); w && w != window; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(w))
            return true;
    return false;
}

// The problems of a shown window on its screen: outside the screen while its content
// would fit, smaller than its content, a button cut off.
QStringList Misfits(QWidget *w, const QScreen *screen)
{
    QStringList misfits;
    const QRect room = screen->availableGeometry();
    const QSize minimum = w->minimumSizeHint().expandedTo(w->minimumSize());
    const QString name = w->objectName();
    // Only the main window has a least height of its own that a small screen at a large
    // scale factor cannot hold.
    const QSize fits = qobject_cast<QMainWindow *>(w) ? room.size() - WindowFrameRoom() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (minimum.width() <= fits.width() && w->frameGeometry().width() > room.width())
        misfits << name + QStringLiteral(" wider than the screen");
    if (minimum.height() <= fits.height() && w->frameGeometry().height() > room.height())
        misfits << name + QStringLiteral(" taller than the screen");
    if (minimum.width() <= fits.width() && minimum.height() <= fits.height() && !room.contains(w->frameGeometry()))
        misfits << name + QStringLiteral(" off the screen");
    if (w->width() < minimum.width() || w->height() < minimum.height())
        misfits << name + QStringLiteral(" smaller than its content");
    for (QAbstractButton *button : w->findChildren<QAbstractButton *>()) {
        // A button on a page that scrolls is reached by scrolling.
        if (!button->isVisibleTo(w) || button->text().isEmpty() || InsideAScrollArea(button, w))
            continue;
        const QRect at(button->mapTo(w, QPoint(0, 0)), button->size());
        if (!w->rect().contains(at))
            misfits << name + QStringLiteral(": ") + button->text() + QStringLiteral(" cut off");
    }
    return misfits;
}

} // namespace

TEST_F(ScreenFitTest, EveryWindowOpensInsideTheScreenItOpensOn)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    for (QScreen *screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        putOn(screen);
        EXPECT_EQ(Misfits(&window(), screen).join(QStringLiteral("; ")).toStdString(), "");
        for (const auto &[name, make] : dialogs()) {
            const std::unique_ptr<QWidget> dialog = make(window());
            ASSERT_EQ(dialog->objectName(), QLatin1String(name));
            dialog->show();
            QCoreApplication::processEvents();
            EXPECT_EQ(dialog->screen(), screen) << name;
            EXPECT_EQ(Misfits(dialog.get(), screen).join(QStringLiteral("; ")).toStdString(), "");
            dialog->hide();
        }
    }
}

TEST_F(ScreenFitTest, EveryDialogOpensAgainAtTheSizeTheUserGaveItWithinItsScreen)
{
    QScreen *large = QGuiApplication::screens().at(1);
    putOn(large);
    const QSize room = large->availableGeometry().size() - WindowFrameRoom();
    for (const auto &[name, make] : dialogs()) {
        QSize chosen;
        {
            const std::unique_ptr<QWidget> dialog = make(window());
            dialog->show();
            QCoreApplication::processEvents();
            chosen = (dialog->size() + QSize(31, 17)).boundedTo(room);
            dialog->resize(chosen);
            dialog->hide();
        }
        {
            const std::unique_ptr<QWidget> again = make(window());
            EXPECT_EQ(again->size(), chosen) << name;
        }
        // A size kept from a larger screen is fitted to this one.
        WindowState::SaveWindowSize(QLatin1String(name), QSize(5000, 4000));
        const std::unique_ptr<QWidget> again = make(window());
        again->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(Misfits(again.get(), large).join(QStringLiteral("; ")).toStdString(), "");
        again->hide();
    }
}

TEST(FittedWindowSize, TakesTheWantedOrKeptSizeWithinTheRoomButNeverBelowTheMinimum)
{
    const QSize room(768, 436);
    EXPECT_EQ(FittedWindowSize({760, 520}, {300, 200}, {}, room), QSize(760, 436));
    EXPECT_EQ(FittedWindowSize({760, 520}, {300, 200}, {500, 300}, room), QSize(500, 300));
    EXPECT_EQ(FittedWindowSize({760, 520}, {300, 200}, {1900, 1200}, room), QSize(768, 436));
    EXPECT_EQ(FittedWindowSize({760, 520}, {800, 450}, {}, room), QSize(800, 450));
    EXPECT_EQ(FittedWindowSize({760, 520}, {300, 200}, {}, {}), QSize(760, 520));
}
