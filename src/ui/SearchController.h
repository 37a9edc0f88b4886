// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/ItemsAgain.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class FileGridView;
class FolderTreeView;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;
struct SharedSettings;

// The controls that take part in a search. The main window owns them; the controller
// only reads and writes them.
struct SearchControls
{
    FileGridView *vsFiles = nullptr;
    FolderTreeView *ftv = nullptr;
    QLineEdit *txtAddress = nullptr;
    QComboBox *cmbFilterPattern = nullptr;
    QAbstractButton *optSearchFiles = nullptr;
    QAbstractButton *chkShowHidden = nullptr;
    QAbstractButton *chkSearchIncSubFlder = nullptr;
    QAbstractButton *cmdSearch = nullptr;
    QWidget *cmdApply = nullptr;
    QWidget *cmdUndo = nullptr;
    // `SetStatusText` (text, panel key "Message" or "Files").
    std::function<void(const QString &text, const QString &panelKey)> SetStatusText;
    // The tag panel's part of every listing: it follows the current row the listing left.
    std::function<void(const QString &path)> ReadTags;
    std::function<void()> ClearTagFields;
};

// The main window's search: a folder selection in the tree and the Search button, with
// the state `CurrentFolder`, `AllowSubfolders` and `CancelSearch`. It connects itself to
// the tree and the button.
class SearchController : public QObject
{
    Q_OBJECT

public:
    SearchController(SearchControls controls, const SharedSettings &settings, QObject *parent = nullptr);

    QString CurrentFolder() const { return m_currentFolder; }
    bool AllowSubfolders() const { return m_allowSubfolders; }
    bool CancelSearch() const { return m_cancelSearch; }
    bool isSearching() const { return m_searching; }
    // Whether the grid holds items handed over from outside rather than a folder's listing.
    bool listsItems() const { return !m_items.isEmpty(); }

public slots:
    // The seven steps of a folder selection.
    void FolderSelected(const QString &path);
    // The Search button: starts a search through the subfolders, or cancels it.
    void SearchClicked();
    // Selects the start folder in the tree, which lists it; a folder that does not
    // exist leaves the tree as it is, without a message.
    bool SelectStartupFolder(const QString &path);
    // Lists exactly these items (clean absolute paths, each once) as the grid's rows, in
    // this order, and shows the folder they share in the tree and the address box without
    // listing that folder. A folder selection or a search lists a folder again.
    void OpenItems(const QStringList &items, const QString &sCommonFolder);
    // Re&fresh: lists `CurrentFolder` again, files or folders as the options say, with
    // `AllowSubfolders` as it stands (or the items of OpenItems again, in the grid's order,
    // under the names they have now: an Apply's, or those that an undo of the history or
    // another program gave them); the Apply and Undo buttons keep their state.
    void Relist();
    // Ends a running search at its next folder (the window is closing); nothing when
    // no search runs.
    void CancelRunningSearch();

signals:
    void searchFinished();

private:
    SearchControls m_c;
    const SharedSettings &m_settings; // the window's: the order of names in a listing
    QString m_currentFolder;
    bool m_allowSubfolders = false;
    bool m_cancelSearch = false;
    bool m_searching = false;
    bool m_showingItemsFolder = false; // the tree is being moved to the items' folder
    QStringList m_items; // the items of OpenItems; empty for a folder's listing
    QHash<quint64, KnownItem> m_knownRows; // the listed items by the grid's row identity
    std::function<void()> m_pending;

    void runSearch();
    void showPatterns(const QStringList &patterns, const QString &listedWith);
    void updateTagPanel();
    bool deferWhileSearching(std::function<void()> request);
};

// The "Selection Steps" rule on `txtSteps` and `txtStartStepsFrom`: any change of either
// text checks rows start, start + step, ... of the grid.
class SelectionStepsController : public QObject
{
    Q_OBJECT

public:
    SelectionStepsController(QLineEdit *txtSteps, QLineEdit *txtStartStepsFrom, FileGridView *vsFiles,
                             QObject *parent = nullptr);

    // A step box's text as a whole number: empty is 0, above 32767 is 32767.
    static int StepValue(const QString &text);

public slots:
    void ApplyRule();

private:
    QLineEdit *m_steps;
    QLineEdit *m_start;
    FileGridView *m_grid;
};
