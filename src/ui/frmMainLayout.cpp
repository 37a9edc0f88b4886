// The arrangement of the main window and its rules on resize.
//
// Sizes of the design are in twips. The window keeps a margin of 100 twips around its
// areas; the search frame and the split panel take the whole width; the split panel takes
// all height the other areas leave; the tab strip keeps its own size and stands with the
// button frame, 100 twips to its right and bottom-aligned with it, centred as a pair.
// The window is never lower than 6000 twips.
#include "ui/frmMain.h"

#include "ui/Twips.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

template <typename T> T *Child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

} // namespace

void frmMain::layOutWindow()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(central);
    m_fmeSearch->setParent(central);
    m_spSplitter->setParent(central);
    m_fmeSelectionButtons->setParent(central);

    const int margin = TwipsToPixels(100, this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(margin, margin / 2, margin, margin / 2);
    column->setSpacing(margin / 2);
    column->addWidget(m_fmeSearch);

    // The selection buttons stand directly below the split panel, at its right edge.
    auto *gridArea = new QVBoxLayout;
    gridArea->setSpacing(2);
    gridArea->addWidget(m_spSplitter, 1);
    auto *selectionRow = new QHBoxLayout(m_fmeSelectionButtons);
    selectionRow->setContentsMargins(0, 0, 0, 0);
    selectionRow->addStretch(1);
    for (const char *name : {"cmdSelectAll", "cmdDeselectAll", "cmdInvertSelection"})
        selectionRow->addWidget(Child<QPushButton>(m_fmeSelectionButtons, name));
    gridArea->addWidget(m_fmeSelectionButtons);
    column->addLayout(gridArea, 1);
    column->addWidget(buildBottomRow());

    setMinimumHeight(minimumWindowHeight());
    resize(TwipsToPixels(15600, this), TwipsToPixels(10800, this));

    // Search frame contents: the address box widens with the frame, Search keeps its
    // place at the right end, and the selection frame stands at the right edge.
    auto *search = new QGridLayout(m_fmeSearch);
    search->addWidget(Child<QLabel>(m_fmeSearch, "lblAddress"), 0, 0);
    search->addWidget(m_txtAddress, 0, 1, 1, 6);
    search->addWidget(m_cmdSearch, 0, 7);
    search->addWidget(Child<QLabel>(m_fmeSearch, "lblFilter"), 1, 0);
    search->addWidget(m_cmbFilterPattern, 1, 1);
    m_cmbFilterPattern->setMinimumWidth(TwipsToPixels(2400, this));
    search->addWidget(m_optSearchFiles, 1, 2);
    search->addWidget(m_optSearchFolders, 1, 3);
    search->addWidget(m_chkSearchIncSubFlder, 2, 1);
    search->addWidget(m_chkShowHidden, 2, 2, 1, 2);
    search->addWidget(m_chkResetOnEachFolder, 2, 4);
    search->setColumnStretch(5, 1);
    search->addWidget(m_fmeSelection, 1, 6, 2, 2, Qt::AlignRight | Qt::AlignVCenter);

    auto *selection = new QHBoxLayout(m_fmeSelection);
    selection->setContentsMargins(margin, margin / 2, margin, margin / 2);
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
}

QWidget *frmMain::buildBottomRow()
{
    auto *row = new QWidget(centralWidget());
    row->setObjectName(QStringLiteral("fmeBottomRow"));
    m_tabFN->setParent(row);
    m_fmeButtons->setParent(row);
    const int gap = TwipsToPixels(100, this);

    auto *buttons = new QVBoxLayout(m_fmeButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *button : {m_cmdPreview, m_cmdApply, m_cmdUndo, m_cmdReset, m_cmdExit}) {
        button->setMinimumWidth(TwipsToPixels(1400, this));
        buttons->addWidget(button);
    }
    m_fmeButtons->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_tabFN->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Equal stretches on both sides centre the pair at every width.
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(m_tabFN, 0, Qt::AlignBottom);
    layout->addSpacing(gap);
    layout->addWidget(m_fmeButtons, 0, Qt::AlignBottom);
    layout->addStretch(1);
    return row;
}

int frmMain::minimumWindowHeight() const
{
    return TwipsToPixels(6000, this);
}
