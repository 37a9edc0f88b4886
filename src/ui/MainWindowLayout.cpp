// SPDX-License-Identifier: GPL-3.0-or-later
// The arrangement of the main window.
//
// Sizes of the design are in twips (15 to a pixel at 96 dpi) and are the layout at 96 dpi;
// layouts place the controls, so that larger fonts and scale factors move them instead of
// clipping them. From top to bottom: the search frame; a split of the tree and grid
// (with the selection tools below them) over the method tabs and the button column. The
// grid takes all height the others leave; the tabs widen with the window and the button
// column stays at the right edge, bottom-aligned with the tabs. Where the window is
// lower than the tabs and a grid of some rows need (a 2x scale factor on a small screen),
// each page scrolls below its tab strip instead of being cut, and the buttons stand in a
// row below the tabs, so that the window fits the screen and every label stays whole.
#include "ui/MainWindow.h"

#include "ui/FileGridView.h"
#include "ui/MethodPage.h"
#include "ui/Twips.h"
#include "ui/WindowFit.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

template <typename T> T *Child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

} // namespace

void MainWindow::layOutWindow()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(central);
    m_fmeSearch->setParent(central);

    const int margin = TwipsToPixels(100, this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(margin, margin / 2, margin, margin / 2);
    column->setSpacing(margin / 2);
    column->addWidget(m_fmeSearch);

    m_spMethods = new QSplitter(Qt::Vertical, central);
    m_spMethods->setObjectName(QStringLiteral("spMethods"));
    m_spMethods->setChildrenCollapsible(false);
    m_spMethods->addWidget(buildGridArea());
    m_spMethods->addWidget(buildBottomRow());
    // A taller window gives its height to the grid; the tabs keep theirs.
    m_spMethods->setStretchFactor(0, 1);
    m_spMethods->setStretchFactor(1, 0);
    connect(m_spMethods, &QSplitter::splitterMoved, this, [this] { m_userSplit = true; });
    column->addWidget(m_spMethods, 1);

    layOutSearchFrame();
    setMinimumHeight(minimumWindowHeight());
    resize(initialWindowSize());
}

void MainWindow::layOutSearchFrame()
{
    // The address box widens with the frame and Search keeps its place at the right end.
    auto *search = new QGridLayout(m_fmeSearch);
    const int margin = TwipsToPixels(100, this);
    search->setContentsMargins(margin, margin / 2, margin, margin / 2);
    search->setVerticalSpacing(margin / 3);
    search->addWidget(Child<QLabel>(m_fmeSearch, "lblAddress"), 0, 0);
    search->addWidget(m_txtAddress, 0, 1, 1, 5);
    search->addWidget(m_cmdSearch, 0, 6);
    search->addWidget(Child<QLabel>(m_fmeSearch, "lblFilter"), 1, 0);
    search->addWidget(m_cmbFilterPattern, 1, 1);
    m_cmbFilterPattern->setMinimumWidth(TwipsToPixels(2400, this));
    search->addWidget(m_optSearchFiles, 1, 2);
    search->addWidget(m_optSearchFolders, 1, 3);
    search->addWidget(m_chkSearchIncSubFlder, 2, 1);
    search->addWidget(m_chkShowHidden, 2, 2, 1, 2);
    search->addWidget(m_chkResetOnEachFolder, 2, 4);
    search->setColumnStretch(5, 1);
}

QWidget *MainWindow::buildGridArea()
{
    auto *area = new QWidget(m_spMethods);
    area->setObjectName(QStringLiteral("fmeGridArea"));
    m_spSplitter->setParent(area);
    m_fmeSelection->setParent(area);
    m_fmeSelectionButtons->setParent(area);
    const int margin = TwipsToPixels(100, this);

    // The selection tools stand directly below the split panel: the steps at the left,
    // the selection buttons at its right edge.
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, margin / 2);
    layout->setSpacing(2);
    layout->addWidget(m_spSplitter, 1);
    auto *tools = new QHBoxLayout;
    tools->setContentsMargins(0, 0, 0, 0);
    tools->addWidget(m_fmeSelection, 0, Qt::AlignVCenter);
    tools->addStretch(1);
    tools->addWidget(m_fmeSelectionButtons, 0, Qt::AlignVCenter);
    layout->addLayout(tools);

    auto *buttons = new QHBoxLayout(m_fmeSelectionButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    for (const char *name : {"cmdSelectAll", "cmdDeselectAll", "cmdInvertSelection"})
        buttons->addWidget(Child<QPushButton>(m_fmeSelectionButtons, name));

    // A flat frame: the row below the grid stays as low as its buttons.
    m_fmeSelection->setFlat(true);
    auto *selection = new QHBoxLayout(m_fmeSelection);
    selection->setContentsMargins(0, 0, 0, 0);
    selection->addWidget(Child<QLabel>(m_fmeSelection, "lblSelectionSteps"));
    auto *steps = new QHBoxLayout;
    steps->setSpacing(1);
    steps->addWidget(m_txtSteps);
    steps->addWidget(m_udSteps);
    selection->addLayout(steps);
    selection->addSpacing(margin);
    selection->addWidget(Child<QLabel>(m_fmeSelection, "lblStartStepFrom"));
    auto *from = new QHBoxLayout;
    from->setSpacing(1);
    from->addWidget(m_txtStartStepsFrom);
    from->addWidget(m_udStartStepsFrom);
    selection->addLayout(from);
    selection->addSpacing(margin);
    selection->addWidget(m_udMoveUpDown);
    for (QLineEdit *box : {m_txtSteps, m_txtStartStepsFrom})
        box->setFixedWidth(TwipsToPixels(800, this));
    return area;
}

QWidget *MainWindow::buildBottomRow()
{
    auto *row = new QWidget(m_spMethods);
    row->setObjectName(QStringLiteral("fmeBottomRow"));
    const int gap = TwipsToPixels(100, this);
    m_tabFN->setParent(row);
    m_tabFN->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_fmeButtons->setParent(row);

    m_buttonsLayout = new QBoxLayout(QBoxLayout::TopToBottom, m_fmeButtons);
    m_buttonsLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonsLayout->setSpacing(gap / 2);
    for (QPushButton *button : {m_cmdPreview, m_cmdApply, m_cmdUndo, m_cmdReset, m_cmdExit}) {
        button->setMinimumWidth(TwipsToPixels(1400, this));
        m_buttonsLayout->addWidget(button);
    }
    m_fmeButtons->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_bottomLayout = new QGridLayout(row);
    m_bottomLayout->setContentsMargins(0, gap / 2, 0, 0);
    m_bottomLayout->setHorizontalSpacing(gap);
    m_bottomLayout->setVerticalSpacing(gap / 2);
    m_bottomLayout->setColumnStretch(0, 1);
    m_bottomLayout->setRowStretch(0, 1);
    m_bottomLayout->addWidget(m_tabFN, 0, 0);
    placeButtons(false);
    return row;
}

void MainWindow::placeButtons(bool bInARow)
{
    if (m_buttonsInARow == bInARow && m_bottomLayout->indexOf(m_fmeButtons) >= 0)
        return;
    m_buttonsInARow = bInARow;
    m_bottomLayout->removeWidget(m_fmeButtons);
    // A column beside the tabs, bottom-aligned with them; on a window too low for that
    // and a grid of some rows, a row below the tabs at the right edge.
    m_buttonsLayout->setDirection(bInARow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // On so low a window the pages start right below the strip, so that the first line of
    // a page's boxes shows whole.
    for (int i = 0; i < m_tabFN->count(); ++i) {
        if (MethodPage *page = Page(m_tabFN->tabBar()->tabData(i).toString())) {
            QMargins margins = page->layout()->contentsMargins();
            margins.setTop(bInARow ? 2 : style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, page));
            page->layout()->setContentsMargins(margins);
        }
    }
    if (bInARow)
        m_bottomLayout->addWidget(m_fmeButtons, 1, 0, Qt::AlignRight);
    else
        m_bottomLayout->addWidget(m_fmeButtons, 0, 1, Qt::AlignBottom);
}

int MainWindow::gridAreaHeightFor(int iRows) const
{
    // The grid's header, its rows and frame, and the selection tools below it.
    const QWidget *area = m_spMethods->widget(0);
    const int grid = m_vsFiles->horizontalHeader()->sizeHint().height()
        + iRows * m_vsFiles->verticalHeader()->defaultSectionSize() + 2 * m_vsFiles->frameWidth()
        + (m_vsFiles->horizontalScrollBar()->isVisible() ? m_vsFiles->horizontalScrollBar()->sizeHint().height() : 0);
    return grid + area->sizeHint().height() - m_spSplitter->sizeHint().height();
}

QSize MainWindow::initialWindowSize() const
{
    // The design's size at 96 dpi, but never larger than the screen leaves room for
    // (the window manager's frame and title come on top).
    QSize size(TwipsToPixels(15600, this), TwipsToPixels(10800, this));
    if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() - WindowFrameRoom();
        size = size.boundedTo(room);
    }
    return size.expandedTo(minimumSizeHint());
}

void MainWindow::splitGridAndTabs()
{
    // The tabs get their full height unless that leaves the grid fewer than
    // GridRowsKept rows; a page scrolls below its tab strip then, down to no page at all.
    const int total = m_spMethods->height() - m_spMethods->handleWidth();
    QWidget *tabs = m_spMethods->widget(1);
    const int wanted = std::min(tabs->sizeHint().height(), total - gridAreaHeightFor(GridRowsKept));
    const int height = std::max(wanted, tabs->minimumSizeHint().height());
    m_spMethods->setSizes({total - height, height});
}

void MainWindow::fitBottomRow()
{
    // The buttons leave their column for a row when the column would take the grid's
    // rows: the row is lower than the column by four buttons.
    const int total = m_spMethods->height() - m_spMethods->handleWidth();
    const int buttonHeight = m_cmdPreview->sizeHint().height();
    const int columnNeed = 5 * buttonHeight + 4 * m_buttonsLayout->spacing();
    placeButtons(total < gridAreaHeightFor(GridRowsKept) + columnNeed + m_bottomLayout->contentsMargins().top());
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!m_shownOnce)
        return;
    centralWidget()->layout()->activate();
    fitBottomRow();
    // The split follows the window until the user sets it (now or in an earlier run).
    if (!m_stateRestored && !m_userSplit) {
        centralWidget()->layout()->activate();
        splitGridAndTabs();
    }
}

int MainWindow::minimumWindowHeight() const
{
    return TwipsToPixels(6000, this);
}
