// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PreferencesDialog.h"
#include "ui/WindowFit.h"

#include "search/FileGridModel.h"
#include "settings/ColumnSettingsModel.h"
#include "settings/SettingsFile.h"
#include "settings/SharedSettings.h"
#include "settings/KeyFilter.h"
#include "ui/FileDialogs.h"
#include "ui/LineEditFilter.h"
#include "ui/GridLook.h"
#include "ui/Platform.h"

#include <algorithm>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The order of the five swatches in the dialog's colour list.
enum ColorIndex { ForeColor, ForeColorSel, BackColor, BackColorSel, LineColor, ColorCount };

const std::pair<const char *, int> kLineStyles[] = {
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Flat"), 1},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Inset"), 2},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Raised"), 3},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Flat Horizontal"), 4},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Inset Horizontal"), 5},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Raised Horizontal"), 6},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Flat Vertical"), 8},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Inset Vertical"), 9},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Raised Vertical"), 10},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Explorer"), 12},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Excel"), 13}};

constexpr int kPathLength = 499;   // what the settings file keeps of a path

int Pixels(const QWidget *w, int iTwips) { return iTwips * w->logicalDpiX() / 1440; }

QPushButton *MakeButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    if (caption == u"...")
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(caption) + 24);
    return b;
}

QLineEdit *MakeBox(const char *name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(kPathLength);
    return box;
}

QLabel *MakeLabel(const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setBuddy(buddy);
    return l;
}

// The captions of the file grid's columns 0 to 6 and of "Date Taken", in the order of the
// visibility list; the check box column has none.
QStringList GridColumnNames()
{
    FileGridModel grid;
    QStringList names;
    for (int entry = 0; entry < kVisibilityListRows; ++entry) {
        const QString h = grid.headerData(VisibilityListColumn(entry), Qt::Horizontal).toString();
        names << (h.isEmpty() ? QCoreApplication::translate("PreferencesDialog", "Selection") : h);
    }
    return names;
}

} // namespace

PreferencesDialog::PreferencesDialog(std::function<void()> refreshGrid, QWidget *parent)
    : QDialog(parent)
    , m_refreshGrid(std::move(refreshGrid))
{
    setObjectName(QStringLiteral("dlgPreferences"));
    setWindowTitle(tr("Preferences"));
    setModal(true);
    auto *layout = new QGridLayout(this);
    layout->addWidget(buildGridFrame(), 0, 0);
    layout->addWidget(buildColumnFrame(), 0, 1, 2, 1);
    layout->addWidget(buildProgramFrame(), 1, 0);
    auto *buttons = new QHBoxLayout;
    QPushButton *setDefault = MakeButton("cmdSetDefault", tr("&Set Default"), this);
    QPushButton *ok = MakeButton("cmdOK", tr("&OK"), this);
    QPushButton *cancel = MakeButton("cmdCancel", tr("&Cancel"), this);
    ok->setDefault(true);
    buttons->addWidget(setDefault);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 2, 0, 1, 2);
    connect(setDefault, &QPushButton::clicked, this, &PreferencesDialog::onSetDefaultClicked);
    connect(ok, &QPushButton::clicked, this, &PreferencesDialog::onOkClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    loadValues();
    FitToScreen(this);
}

QGroupBox *PreferencesDialog::buildGridFrame()
{
    auto *frame = new QGroupBox(tr("Grid Settings"), this);
    frame->setObjectName(QStringLiteral("fraGrid"));
    auto *grid = new QGridLayout(frame);
    m_txtBackPicture = MakeBox("txtBackPicture", frame);
    QPushButton *browse = MakeButton("cmdBackGround", QStringLiteral("..."), frame);
    browse->setToolTip(tr("Choose the background picture"));
    grid->addWidget(MakeLabel(tr("BackGround Picture"), m_txtBackPicture, frame), 0, 0);
    grid->addWidget(m_txtBackPicture, 0, 1, 1, 2);
    grid->addWidget(browse, 0, 3);
    m_cmbGridStyles = new QComboBox(frame);
    m_cmbGridStyles->setObjectName(QStringLiteral("cmbGridStyles"));
    for (const auto &[caption, code] : kLineStyles)
        m_cmbGridStyles->addItem(tr(caption), code);
    m_chkShowGrid = new QCheckBox(tr("Show Grid"), frame);
    m_chkShowGrid->setObjectName(QStringLiteral("chkShowGrid"));
    grid->addWidget(MakeLabel(tr("Line Style"), m_cmbGridStyles, frame), 1, 0);
    grid->addWidget(m_cmbGridStyles, 1, 1);
    grid->addWidget(m_chkShowGrid, 1, 2, 1, 2);
    m_colors.resize(ColorCount);
    addColorChoice(grid, 2, 0, "cmdGridForeColor", "shpGridForeColor", tr("&Fore Color"));
    addColorChoice(grid, 2, 2, "cmdGridBackColor", "shpGridBackColor", tr("&Back Color"));
    addColorChoice(grid, 3, 0, "cmdGridForeColorSel", "shpGridForeColorSel", tr("Fore Color Selec&tion"));
    addColorChoice(grid, 3, 2, "cmdGridBackColorSel", "shpGridBackColorSel", tr("Back Color Selectio&n"));
    addColorChoice(grid, 4, 0, "cmdGridColor", "shpGridColor", tr("&Line Color"));
    connect(browse, &QPushButton::clicked, this, &PreferencesDialog::onBackGroundClicked);
    connect(m_chkShowGrid, &QCheckBox::toggled, this, &PreferencesDialog::onShowGridClicked);
    return frame;
}

void PreferencesDialog::addColorChoice(QGridLayout *grid, int iRow, int iColumn, const char *sName,
                                    const char *sSwatchName, const QString &sCaption)
{
    static const QList<QByteArray> order = {"shpGridForeColor", "shpGridForeColorSel", "shpGridBackColor",
                                            "shpGridBackColorSel", "shpGridColor"};
    const int choice = static_cast<int>(order.indexOf(QByteArray(sSwatchName)));
    QWidget *parent = grid->parentWidget();
    auto *swatch = new QFrame(parent);
    swatch->setObjectName(QString::fromLatin1(sSwatchName));
    swatch->setFrameShape(QFrame::Box);
    swatch->setFixedSize(Pixels(this, 360), Pixels(this, 300));
    swatch->setAutoFillBackground(true);
    QPushButton *button = MakeButton(sName, sCaption, parent);
    auto *cell = new QHBoxLayout;
    cell->addWidget(swatch);
    cell->addWidget(button, 1);
    grid->addLayout(cell, iRow, iColumn, 1, 2);
    m_colors[choice].Swatch = swatch;
    m_colors[choice].Button = button;
    connect(button, &QPushButton::clicked, this, [this, choice] { chooseColor(choice); });
}

QGroupBox *PreferencesDialog::buildColumnFrame()
{
    auto *frame = new QGroupBox(tr("Column Settings"), this);
    frame->setObjectName(QStringLiteral("fmeColumnSettings"));
    m_columns = new ColumnSettingsModel(this);
    m_vsColumnSettings = new QTableView(frame);
    m_vsColumnSettings->setAccessibleName(tr("Columns"));
    m_vsColumnSettings->setObjectName(QStringLiteral("vsColumnSettings"));
    m_vsColumnSettings->setModel(m_columns);
    m_vsColumnSettings->verticalHeader()->hide();
    m_vsColumnSettings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vsColumnSettings->setSelectionMode(QAbstractItemView::SingleSelection);
    m_vsColumnSettings->installEventFilter(this);
    auto *buttons = new QVBoxLayout;
    QPushButton *up = MakeButton("cmdUp", tr("&Up"), frame);
    QPushButton *down = MakeButton("cmdDown", tr("Do&wn"), frame);
    QPushButton *all = MakeButton("cmdSelectAll", tr("Sel&ect All"), frame);
    QPushButton *none = MakeButton("cmdDeselectAll", tr("&Deselect All"), frame);
    QPushButton *invert = MakeButton("cmdInvertSelection", tr("&Invert Selection"), frame);
    up->setToolTip(tr("Move the current row up"));
    down->setToolTip(tr("Move the current row down"));
    for (QPushButton *b : {up, down})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton *b : {all, none, invert})
        buttons->addWidget(b);
    auto *layout = new QHBoxLayout(frame);
    layout->addWidget(m_vsColumnSettings, 1);
    layout->addLayout(buttons);
    connect(up, &QPushButton::clicked, this, [this] { moveCurrentRow(true); });
    connect(down, &QPushButton::clicked, this, [this] { moveCurrentRow(false); });
    connect(all, &QPushButton::clicked, m_columns, [this] { m_columns->setAllVisible(true); });
    connect(none, &QPushButton::clicked, m_columns, [this] { m_columns->setAllVisible(false); });
    connect(invert, &QPushButton::clicked, m_columns, &ColumnSettingsModel::invertVisible);
    return frame;
}

QGroupBox *PreferencesDialog::buildProgramFrame()
{
    auto *frame = new QGroupBox(tr("General Settings"), this);
    frame->setObjectName(QStringLiteral("fraProgram"));
    auto *grid = new QGridLayout(frame);
    m_txtStartUpFolder = MakeBox("txtStartUpFolder", frame);
    m_txtExportLocation = MakeBox("txtExportLocation", frame);
    QPushButton *startup = MakeButton("cmdStartupFolder", QStringLiteral("..."), frame);
    QPushButton *exportFolder = MakeButton("cmdExportLocation", QStringLiteral("..."), frame);
    startup->setToolTip(tr("Choose the startup folder"));
    exportFolder->setToolTip(tr("Choose the export location"));
    grid->addWidget(MakeLabel(tr("Startup Folder"), m_txtStartUpFolder, frame), 0, 0);
    grid->addWidget(m_txtStartUpFolder, 0, 1);
    grid->addWidget(startup, 0, 2);
    grid->addWidget(MakeLabel(tr("Export Location"), m_txtExportLocation, frame), 1, 0);
    grid->addWidget(m_txtExportLocation, 1, 1);
    grid->addWidget(exportFolder, 1, 2);
    m_chkShowRenameLog = new QCheckBox(tr("Show Rename Log"), frame);
    m_chkShowRenameLog->setObjectName(QStringLiteral("chkShowRenameLog"));
    grid->addWidget(m_chkShowRenameLog, 2, 0, 1, 3);
    m_chkSortNumbersByValue = new QCheckBox(tr("Sort numbers in names by value"), frame);
    m_chkSortNumbersByValue->setObjectName(QStringLiteral("chkSortNumbersByValue"));
    m_chkSortNumbersByValue->setToolTip(tr("List 'doc_2' before 'doc_10' (cleared: character by character)"));
    grid->addWidget(m_chkSortNumbersByValue, 3, 0, 1, 3);
    m_chkCompleteChains = new QCheckBox(tr("Complete chains and swaps"), frame);
    m_chkCompleteChains->setObjectName(QStringLiteral("chkCompleteChains"));
    m_chkCompleteChains->setToolTip(tr(
        "Apply renames b to c before a to b, and trades names in a circle through a temporary name "
        "(cleared: in list order, where a name that another file still holds fails)"));
    grid->addWidget(m_chkCompleteChains, 4, 0, 1, 3);
    m_chkPreviewAsYouType = new QCheckBox(tr("Preview as you type"), frame);
    m_chkPreviewAsYouType->setObjectName(QStringLiteral("chkPreviewAsYouType"));
    m_chkPreviewAsYouType->setToolTip(tr("The new names follow every change of the method's boxes"));
    grid->addWidget(m_chkPreviewAsYouType, 5, 0, 1, 3);
    m_chkShowSplash = new QCheckBox(tr("Show the splash screen at start"), frame);
    m_chkShowSplash->setObjectName(QStringLiteral("chkShowSplash"));
    grid->addWidget(m_chkShowSplash, 6, 0, 1, 3);
    m_chkSystemDates = new QCheckBox(tr("Dates in the system's format"), frame);
    m_chkSystemDates->setObjectName(QStringLiteral("chkSystemDates"));
    m_chkSystemDates->setToolTip(tr("The Modified column as the desktop writes dates (cleared: 30-Dec-2026 11:51 PM)"));
    grid->addWidget(m_chkSystemDates, 7, 0, 1, 3);
    m_txtTagSlashReplacement = MakeBox("txtTagSlashReplacement", frame);
    m_txtTagSlashReplacement->setMaxLength(31);
    m_txtTagSlashReplacement->setToolTip(tr("A tag value such as 'AC/DC' gives 'AC-DC' in a name (empty: such a "
                                            "name is refused)"));
    InstallKeyFilter(m_txtTagSlashReplacement, [](quint16 key, const QString &) { return FilterFileNameKey(key); });
    grid->addWidget(MakeLabel(tr("Replace '/' in tag values with"), m_txtTagSlashReplacement, frame), 8, 0);
    grid->addWidget(m_txtTagSlashReplacement, 8, 1, 1, 2);
    m_txtHistoryBatches = MakeBox("txtHistoryBatches", frame);
    m_txtHistoryMegabytes = MakeBox("txtHistoryMegabytes", frame);
    for (QLineEdit *box : {m_txtHistoryBatches, m_txtHistoryMegabytes}) {
        box->setMaxLength(6);
        InstallKeyFilter(box, [](quint16 key, const QString &) { return FilterDigitKey(key); });
    }
    grid->addWidget(MakeLabel(tr("Rename history: most batches kept"), m_txtHistoryBatches, frame), 9, 0);
    grid->addWidget(m_txtHistoryBatches, 9, 1, 1, 2);
    grid->addWidget(MakeLabel(tr("Rename history: most megabytes kept"), m_txtHistoryMegabytes, frame), 10, 0);
    grid->addWidget(m_txtHistoryMegabytes, 10, 1, 1, 2);
    connect(startup, &QPushButton::clicked, this, [this] { chooseFolder(m_txtStartUpFolder); });
    connect(exportFolder, &QPushButton::clicked, this, [this] { chooseFolder(m_txtExportLocation); });
    return frame;
}

void PreferencesDialog::loadValues()
{
    const SharedSettings &s = sharedSettings();
    m_txtBackPicture->setText(s.BackPicture);
    selectStyle(s.Style);
    m_chkShowGrid->setChecked(s.ShowHide == 1);
    onShowGridClicked();
    setSwatch(ForeColor, s.ForeColor);
    setSwatch(ForeColorSel, s.ForeColorSel);
    setSwatch(BackColor, s.BackColor);
    setSwatch(BackColorSel, s.BackColorSel);
    setSwatch(LineColor, s.GridColor);
    m_txtStartUpFolder->setText(s.StartupFolder);
    // The stored export location is shown, so that OK keeps it unless the user changes it.
    m_txtExportLocation->setText(s.ExportLocation);
    m_chkShowRenameLog->setChecked(s.ShowRenameLog == 1);
    m_chkSortNumbersByValue->setChecked(s.SortNumbersByValue != 0);
    m_chkCompleteChains->setChecked(s.CompleteChains != 0);
    m_chkPreviewAsYouType->setChecked(s.PreviewAsYouType != 0);
    m_chkShowSplash->setChecked(s.ShowSplash != 0);
    m_chkSystemDates->setChecked(s.SystemDates != 0);
    m_txtTagSlashReplacement->setText(s.TagSlashReplacement);
    m_txtHistoryBatches->setText(QString::number(s.JournalMaxBatches));
    m_txtHistoryMegabytes->setText(QString::number(s.JournalMaxMegabytes));
    m_columns->load(GridColumnNames(), s.ColumnVisible);
    m_vsColumnSettings->setColumnWidth(ColumnSettingsModel::ColSrNo, Pixels(this, 500));
    m_vsColumnSettings->setColumnWidth(ColumnSettingsModel::ColName, Pixels(this, 1700));
    m_vsColumnSettings->setColumnWidth(ColumnSettingsModel::ColVisible, Pixels(this, 700));
    // Wide and tall enough for the three columns and eight rows without scrolling; a
    // longer caption or column name (in another language) widens its column.
    QTableView *v = m_vsColumnSettings;
    for (const int c : {ColumnSettingsModel::ColSrNo, ColumnSettingsModel::ColName, ColumnSettingsModel::ColVisible}) {
        const int set = v->columnWidth(c);
        v->resizeColumnToContents(c);
        v->setColumnWidth(c, std::max(set, v->columnWidth(c)));
    }
    v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 8);
    v->setMinimumWidth(v->horizontalHeader()->length() + 2 * v->frameWidth() + 2);
    v->setMinimumHeight(v->horizontalHeader()->sizeHint().height() + v->verticalHeader()->length()
                        + 2 * v->frameWidth() + 2);
    m_customColors = QList<QColor>(16, QColor(Qt::black));
}

void PreferencesDialog::selectStyle(int iCode)
{
    // A code the list does not offer (such as 7) shows no item.
    m_cmbGridStyles->setCurrentIndex(m_cmbGridStyles->findData(iCode));
}

void PreferencesDialog::setSwatch(int iChoice, qint32 lValue)
{
    ColorChoice &c = m_colors[iChoice];
    c.Value = lValue;
    QPalette pal = c.Swatch->palette();
    pal.setColor(QPalette::Window, SettingColor(lValue));
    c.Swatch->setPalette(pal);
    c.Swatch->setProperty("SettingColor", lValue);
}

qint32 PreferencesDialog::swatchColor(const QString &sSwatchName) const
{
    for (const ColorChoice &c : m_colors)
        if (c.Swatch->objectName() == sSwatchName)
            return c.Value;
    return 0;
}

void PreferencesDialog::onShowGridClicked()
{
    const bool show = m_chkShowGrid->isChecked();
    m_cmbGridStyles->setEnabled(show);
    m_colors[LineColor].Button->setEnabled(show);
}

void PreferencesDialog::onBackGroundClicked()
{
    FileDialogArgs args;
    args.MustExist = true;
    args.HideReadOnly = true;
    args.Filter = tr("Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif");
    args.FilterIndex = 1;
    args.DefaultExt = QStringLiteral("jpg");
    args.Owner = this;
    const QFileInfo current(m_txtBackPicture->text());
    if (!m_txtBackPicture->text().isEmpty() && current.absoluteDir().exists())
        args.InitialDir = current.absolutePath();
    if (ShowOpenFileDialog(args))
        m_txtBackPicture->setText(args.FileName);
}

void PreferencesDialog::chooseColor(int iChoice)
{
    // No colour preselected; any colour chosen, black included, is taken, and only a
    // cancelled chooser leaves the swatch as it was.
    QColor color;
    if (CurrentPlatform().fileDialogs->chooseColor(this, color, m_customColors) && color.isValid())
        setSwatch(iChoice, SettingColorValue(color));
}

void PreferencesDialog::chooseFolder(QLineEdit *box)
{
    const QString start = QFileInfo(box->text()).isDir() ? box->text() : QDir::homePath();
    QString folder;
    // A cancelled chooser leaves the box as it was.
    if (CurrentPlatform().fileDialogs->chooseFolder(this, tr("Select Startup Folder"), start, folder))
        box->setText(QDir::toNativeSeparators(folder));
}

bool PreferencesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_vsColumnSettings && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        const QModelIndex current = m_vsColumnSettings->currentIndex();
        // In the "Visible" column the grid toggles the box itself.
        if (current.isValid() && current.column() != ColumnSettingsModel::ColVisible) {
            m_columns->toggleVisible(current.row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PreferencesDialog::moveCurrentRow(bool bUp)
{
    const QModelIndex current = m_vsColumnSettings->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    if (!(bUp ? m_columns->moveUp(row) : m_columns->moveDown(row)))
        return;
    const QModelIndex moved = m_columns->index(bUp ? row - 1 : row + 1, current.column());
    m_vsColumnSettings->setCurrentIndex(moved);
    m_vsColumnSettings->scrollTo(moved);
}

void PreferencesDialog::onSetDefaultClicked()
{
    const SharedSettings defaults;
    m_txtBackPicture->clear();
    m_chkShowGrid->setChecked(true);
    selectStyle(1);
    setSwatch(LineColor, defaults.GridColor);
    setSwatch(ForeColor, defaults.ForeColor);
    setSwatch(ForeColorSel, defaults.ForeColorSel);
    setSwatch(BackColor, defaults.BackColor);
    setSwatch(BackColorSel, defaults.BackColorSel);
    m_txtStartUpFolder->setText(QDir::homePath());
    m_chkShowRenameLog->setChecked(false);
    m_chkSortNumbersByValue->setChecked(true);
    m_chkCompleteChains->setChecked(true);
    m_chkPreviewAsYouType->setChecked(false);
    m_chkShowSplash->setChecked(true);
    m_chkSystemDates->setChecked(false);
    m_txtTagSlashReplacement->setText(defaults.TagSlashReplacement);
    m_txtHistoryBatches->setText(QString::number(defaults.JournalMaxBatches));
    m_txtHistoryMegabytes->setText(QString::number(defaults.JournalMaxMegabytes));
    // The grid's default columns; "Date Taken" is off by default.
    m_columns->setAllVisible(true);
    for (int r = 0; r < m_columns->rowCount(); ++r)
        if (VisibilityListColumn(r) == ColDateTaken)
            m_columns->setVisible(r, false);
}

bool PreferencesDialog::writeValues()
{
    SharedSettings s = sharedSettings();
    s.BackPicture = m_txtBackPicture->text();
    // With no item chosen (a stored code the list does not offer) the stored code stays.
    if (m_cmbGridStyles->currentIndex() >= 0)
        s.Style = static_cast<quint8>(m_cmbGridStyles->currentData().toInt());
    s.ShowHide = m_chkShowGrid->isChecked() ? 1 : 0;
    s.ForeColor = m_colors[ForeColor].Value;
    s.ForeColorSel = m_colors[ForeColorSel].Value;
    s.BackColor = m_colors[BackColor].Value;
    s.BackColorSel = m_colors[BackColorSel].Value;
    s.GridColor = m_colors[LineColor].Value;
    s.ColumnVisibility = m_columns->visibilityText();
    s.ColumnVisible = SplitColumnVisibility(s.ColumnVisibility);
    s.StartupFolder = m_txtStartUpFolder->text();
    s.ExportLocation = m_txtExportLocation->text();
    s.ShowRenameLog = m_chkShowRenameLog->isChecked() ? 1 : 0;
    s.SortNumbersByValue = m_chkSortNumbersByValue->isChecked() ? 1 : 0;
    s.CompleteChains = m_chkCompleteChains->isChecked() ? 1 : 0;
    s.PreviewAsYouType = m_chkPreviewAsYouType->isChecked() ? 1 : 0;
    s.ShowSplash = m_chkShowSplash->isChecked() ? 1 : 0;
    s.SystemDates = m_chkSystemDates->isChecked() ? 1 : 0;
    s.TagSlashReplacement = m_txtTagSlashReplacement->text().trimmed();
    // An empty box, or 0, keeps what was set.
    for (const auto &[box, value] : {std::pair{m_txtHistoryBatches, &s.JournalMaxBatches},
                                     std::pair{m_txtHistoryMegabytes, &s.JournalMaxMegabytes}}) {
        bool ok = false;
        const int typed = box->text().toInt(&ok);
        if (ok && typed > 0)
            *value = typed;
    }
    const auto num = [](qint64 v) { return QString::number(v); };
    QString error;
    if (!WriteSettings({{SettingKey::BackPicture, s.BackPicture}, {SettingKey::Style, num(s.Style)},
                        {SettingKey::ShowHide, num(s.ShowHide)}, {SettingKey::ForeColor, num(s.ForeColor)},
                        {SettingKey::ForeColorSel, num(s.ForeColorSel)}, {SettingKey::BackColor, num(s.BackColor)},
                        {SettingKey::BackColorSel, num(s.BackColorSel)}, {SettingKey::GridColor, num(s.GridColor)},
                        {SettingKey::Visibility, s.ColumnVisibility}, {SettingKey::StartupFolder, s.StartupFolder},
                        {SettingKey::ExportLocation, s.ExportLocation},
                        {SettingKey::ShowRenameLog, num(s.ShowRenameLog)},
                        {SettingKey::SortNumbersByValue, num(s.SortNumbersByValue)},
                        {SettingKey::CompleteChains, num(s.CompleteChains)},
                        {SettingKey::PreviewAsYouType, num(s.PreviewAsYouType)},
                        {SettingKey::ShowSplash, num(s.ShowSplash)},
                        {SettingKey::SystemDates, num(s.SystemDates)},
                        {SettingKey::TagSlashReplacement, s.TagSlashReplacement},
                        {SettingKey::JournalMaxBatches, num(s.JournalMaxBatches)},
                        {SettingKey::JournalMaxMegabytes, num(s.JournalMaxMegabytes)}},
                       &error)) {
        CurrentPlatform().messages->critical(this, SettingsWriteErrorText() + QStringLiteral("\r\n\r\n") + error);
        return false;
    }
    sharedSettings() = s;
    return true;
}

void PreferencesDialog::onOkClicked()
{
    if (!writeValues())
        return;
    if (m_refreshGrid)
        m_refreshGrid();
    accept();
}
