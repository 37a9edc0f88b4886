// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SearchController.h"

#include "platform/FileNames.h"
#include "platform/QtPaths.h"
#include "search/FolderSearch.h"
#include "settings/SharedSettings.h"
#include "ui/FileGridView.h"
#include "ui/FolderTreeView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <sys/stat.h>

SearchController::SearchController(SearchControls controls, const SharedSettings &settings, QObject *parent)
    : QObject(parent)
    , m_c(std::move(controls))
    , m_settings(settings)
{
    if (m_c.ftv)
        connect(m_c.ftv, &FolderTreeView::folderSelected, this, &SearchController::FolderSelected);
    if (m_c.cmdSearch)
        connect(m_c.cmdSearch, &QAbstractButton::clicked, this, &SearchController::SearchClicked);
}

bool SearchController::SelectStartupFolder(const QString &path)
{
    if (m_c.ftv && m_c.ftv->SelectFolder(path))
        return true;
    // The tree (Qt's own file model) cannot reach a folder whose bytes are not UTF-8;
    // such a folder is listed all the same, as a selection in the tree would list it.
    const QString folder = FileNameFromQtPath(path);
    struct stat st = {};
    if (!HasEscapedBytes(folder) || ::stat(EncodeFileName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    FolderSelected(folder);
    return true;
}

void SearchController::CancelRunningSearch()
{
    if (m_searching) {
        m_cancelSearch = true;
        m_pending = {};
    }
}

bool SearchController::deferWhileSearching(std::function<void()> request)
{
    // A request that arrives while a search yields to events ends that search first and
    // runs once it has returned: two listings never fill the grid at once.
    if (!m_searching)
        return false;
    m_cancelSearch = true;
    m_pending = std::move(request);
    return true;
}

void SearchController::FolderSelected(const QString &path)
{
    if (m_showingItemsFolder)
        return;
    if (deferWhileSearching([this, path] { FolderSelected(path); }))
        return;
    m_items.clear();
    // The tree reports the path as Qt decoded it; the search needs the folder's bytes.
    m_currentFolder = FileNameFromQtPath(path);
    if (!m_currentFolder.endsWith(QLatin1Char('/')))
        m_currentFolder += QLatin1Char('/');
    if (m_c.txtAddress)
        m_c.txtAddress->setText(ShownFileName(m_currentFolder));
    m_allowSubfolders = false;
    runSearch();
    if (m_c.cmdApply)
        m_c.cmdApply->setEnabled(false);
    if (m_c.cmdUndo)
        m_c.cmdUndo->setEnabled(false);
    updateTagPanel();
    emit searchFinished();
}

void SearchController::showPatterns(const QStringList &patterns, const QString &listedWith)
{
    // The list is rebuilt from the extensions met; the box keeps showing the pattern the
    // grid was listed with, so that what it says is what the grid holds. An empty text
    // lists every item, as "*.*" does, and shows as that.
    QComboBox *box = m_c.cmbFilterPattern;
    box->clear();
    box->addItems(patterns);
    const int listed = listedWith.trimmed().isEmpty()
        ? 0
        : box->findText(listedWith, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (listed >= 0)
        box->setCurrentIndex(listed);
    else
        box->setEditText(listedWith);
}

void SearchController::updateTagPanel()
{
    // A new listing replaces the rows under the grid's current position without moving
    // it, so the panel would keep the values of a file that is no longer listed, and Set
    // Tag would write them into the new folder's files. Whatever tab is selected, the
    // panel follows the current row as the listing left it: empty without a current data
    // row or for a row that is no MP3, that row's tags for an MP3.
    if (!m_c.vsFiles)
        return;
    if (m_c.ClearTagFields)
        m_c.ClearTagFields();
    const int row = m_c.vsFiles->currentGridRow();
    if (row < 1)
        return;
    const GridRow &item = m_c.vsFiles->gridModel()->row(row - 1);
    if (item.extension.text().toUpper() == QLatin1String("MP3") && m_c.ReadTags)
        m_c.ReadTags(m_c.vsFiles->CurrentItemPath());
}

void SearchController::SearchClicked()
{
    if (m_c.cmdSearch && m_c.cmdSearch->property("tessalyCancels").toBool()) {
        m_cancelSearch = true;
        return;
    }
    if (deferWhileSearching([this] { SearchClicked(); }))
        return;
    m_items.clear();
    m_allowSubfolders = true;
    if (m_c.cmdSearch) {
        m_c.cmdSearch->setText(tr("&Cancel"));
        m_c.cmdSearch->setProperty("tessalyCancels", true);
    }
    runSearch();
    if (m_c.cmdSearch) {
        m_c.cmdSearch->setText(tr("&Search"));
        m_c.cmdSearch->setProperty("tessalyCancels", false);
    }
    updateTagPanel();
    emit searchFinished();
}

void SearchController::OpenItems(const QStringList &items, const QString &sCommonFolder)
{
    if (deferWhileSearching([this, items, sCommonFolder] { OpenItems(items, sCommonFolder); }))
        return;
    m_items = items;
    m_currentFolder = sCommonFolder.endsWith(QLatin1Char('/')) ? sCommonFolder : sCommonFolder + QLatin1Char('/');
    if (m_c.txtAddress)
        m_c.txtAddress->setText(ShownFileName(m_currentFolder));
    if (m_c.ftv) {
        m_showingItemsFolder = true;
        m_c.ftv->SelectFolder(sCommonFolder);
        m_showingItemsFolder = false;
    }
    m_allowSubfolders = false;
    runSearch();
    if (m_c.cmdApply)
        m_c.cmdApply->setEnabled(false);
    if (m_c.cmdUndo)
        m_c.cmdUndo->setEnabled(false);
    updateTagPanel();
    emit searchFinished();
}

void SearchController::Relist()
{
    if (deferWhileSearching([this] { Relist(); }))
        return;
    // The items in the grid's order, under the names that an Apply or an Undo gave them,
    // or that they have been given since outside the grid.
    if (!m_items.isEmpty() && m_c.vsFiles->gridModel()->count() > 0) {
        const FileGridModel &grid = *m_c.vsFiles->gridModel();
        std::vector<KnownItem> known;
        known.reserve(static_cast<size_t>(grid.count()));
        for (int i = 0; i < grid.count(); ++i) {
            KnownItem item = m_knownRows.value(grid.row(i).id);
            item.path = RowPath(grid.row(i));
            known.push_back(std::move(item));
        }
        m_items = FindItemsAgain(known);
    }
    runSearch();
    updateTagPanel();
    emit searchFinished();
}

void SearchController::runSearch()
{
    SearchOptions options;
    options.searchFolders = m_c.optSearchFiles && !m_c.optSearchFiles->isChecked();
    options.showHidden = m_c.chkShowHidden && m_c.chkShowHidden->isChecked();
    options.includeSubfolders = m_c.chkSearchIncSubFlder && m_c.chkSearchIncSubFlder->isChecked();
    options.allowSubfolders = m_allowSubfolders;
    options.filterPattern = m_c.cmbFilterPattern ? m_c.cmbFilterPattern->currentText() : QString();
    options.locale = QLocale();
    options.numbersByValue = m_settings.SortNumbersByValue != 0;
    m_cancelSearch = false;
    m_searching = true;
    // Each folder adds rows, and new rows lay the grid out and paint it again. The search
    // yields to events after every folder, so that Cancel and the window answer at once,
    // but the grid is painted at most every 100 ms: a search through 1,000 small folders
    // would otherwise spend most of its time painting the same visible rows.
    QWidget *gridPicture = m_c.vsFiles->viewport();
    QElapsedTimer sincePaint;
    sincePaint.start();
    gridPicture->setUpdatesEnabled(false);
    FolderSearch search(*m_c.vsFiles->gridModel(), options,
                        [this, gridPicture, &sincePaint] {
                            const bool paint = sincePaint.elapsed() >= 100;
                            if (paint) {
                                gridPicture->setUpdatesEnabled(true);
                                sincePaint.restart();
                            }
                            QCoreApplication::processEvents();
                            if (paint)
                                gridPicture->setUpdatesEnabled(false);
                            return m_cancelSearch;
                        },
                        m_c.SetStatusText);
    const QStringList patterns = !m_items.isEmpty()       ? search.ListItems(m_items)
                                 : options.searchFolders ? search.SearchFolders(m_currentFolder, true)
                                                         : search.SearchFiles(m_currentFolder, true);
    gridPicture->setUpdatesEnabled(true);
    m_searching = false;
    m_knownRows.clear();
    if (!m_items.isEmpty()) {
        const FileGridModel &grid = *m_c.vsFiles->gridModel();
        for (int i = 0; i < grid.count(); ++i)
            m_knownRows.insert(grid.row(i).id, KnowItem(RowPath(grid.row(i))));
    }
    m_c.vsFiles->FitColumnsToContents();
    if (m_c.cmbFilterPattern)
        showPatterns(patterns, options.filterPattern);
    if (m_pending) {
        // Queued, so that the search that was cancelled finishes its own steps first.
        QMetaObject::invokeMethod(this, [this, request = std::exchange(m_pending, {})] { request(); },
                                  Qt::QueuedConnection);
    }
}

SelectionStepsController::SelectionStepsController(QLineEdit *txtSteps, QLineEdit *txtStartStepsFrom,
                                                   FileGridView *vsFiles, QObject *parent)
    : QObject(parent)
    , m_steps(txtSteps)
    , m_start(txtStartStepsFrom)
    , m_grid(vsFiles)
{
    connect(m_steps, &QLineEdit::textChanged, this, &SelectionStepsController::ApplyRule);
    connect(m_start, &QLineEdit::textChanged, this, &SelectionStepsController::ApplyRule);
}

int SelectionStepsController::StepValue(const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok)
        return digits.size() > 5 && digits.front().isDigit() ? 32767 : 0;
    return static_cast<int>(std::clamp<qlonglong>(value, 0, 32767));
}

void SelectionStepsController::ApplyRule()
{
    FileGridModel *model = m_grid->gridModel();
    model->DeselectAllRows();
    const int step = StepValue(m_steps->text());
    if (step == 0)
        return;
    const QString start = m_start->text().trimmed();
    if (start.isEmpty() || StepValue(start) == 0) {
        m_start->setText(QStringLiteral("1")); // runs this rule again
        return;
    }
    model->SelectSteps(StepValue(start), step);
}
