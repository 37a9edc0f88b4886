// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/TagWriteBatch.h"
#include "tagnames/TagsFromNames.h"
#include "tags/WriteTag.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

class FileGridModel;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The controls of the tag panel on the "ID3 Tag" page.
struct TagPanelControls
{
    QLineEdit *txtArtist = nullptr;
    QLineEdit *txtTitle = nullptr;
    QLineEdit *txtAlbum = nullptr;
    QLineEdit *txtYear = nullptr;
    QComboBox *cmbGenre = nullptr;
    QLineEdit *txtComments = nullptr;
    QRadioButton *optID3V1 = nullptr;
    QRadioButton *optID3V2 = nullptr;
    QLineEdit *txtTrack = nullptr;
};

// What Set Tag needs of the window around it.
class BackgroundWork;

struct SetTagCallbacks
{
    std::function<bool(const QString &)> ask;      // a Yes/No question; true for Yes
    std::function<void(const QString &)> status;   // a text for the status panel "Message"
    std::function<void(const QString &)> failure;  // a message box with the information icon
    BackgroundWork *work = nullptr;                // writes many files off the window's thread
};

// The tag panel: the two readers of the current row's file, the fields that show their
// tags, and Set Tag, which writes the fields into every checked MP3 file of the grid.
class TagPanel : public QObject
{
    Q_OBJECT

public:
    // currentGridRow gives the grid's current row (1-based; 0 when no data row is current).
    TagPanel(const TagPanelControls &controls, FileGridModel &grid, std::function<int()> currentGridRow,
             QObject *parent = nullptr);

    Id3v1Tag &CurrentTagV1() { return m_CurrentTagV1; }
    Id3v2Tag &CurrentTagV2() { return m_CurrentTagV2; }

    // Entry 0 is an empty text that chooses no genre; the named genres follow in the
    // list's order, each carrying its number. Entry 0 is selected, so that Set Tag always
    // writes what the box shows.
    void FillGenreList();
    // The index of the first entry carrying the genre, -1 when none does.
    qint16 FindGenreIndex(qint16 Genre) const;
    // Empties the five text fields and selects the empty genre entry.
    void ClearTagFields();
    // Shows the tag that CurrentTagV1 or CurrentTagV2 holds (by the chosen option) when the
    // grid row is an MP3 row; reads no file.
    void ShowTagInPanel(int iGridRow);
    // Reads both tags of the row's file into the readers and shows them.
    void LoadTagPanelFor(int iGridRow);

    // The kind that the chosen option names, "ID3V1" or "ID3V2".
    QString SelectedKind() const;
    // The panel's fields as the boxes hold them: the texts untrimmed and the genre
    // number carried by the selected entry (none chosen for the empty entry).
    TagWriteFields FieldsToWrite() const;
    // What Set Tag writes: only the fields that the user changed since the panel was
    // last loaded (a box typed in, or one that no longer holds what was shown). A box
    // the user emptied writes an empty value; the empty genre entry chooses no genre.
    TagFieldChanges ChangesToWrite() const;
    // The captions of those fields in the panel's order ("Album", "Genre").
    QStringList ChangedFieldNames() const;

    // Set Tag over every checked row of the grid, with its question, marks and status texts.
    void SetTag(const SetTagCallbacks &callbacks);

    // Tags From Names' write: the fields found in each matched row's name go into its file
    // as Set Tag writes, with the same journal, worker, progress, Cancel and marks.
    void SetTagsFromNames(const std::vector<NameTagsRow> &rows, const QString &sKind,
                          const SetTagCallbacks &callbacks);

    // The writer of one file's tag, for tests. The panel's writes always go through a tag
    // batch of the journal (TagWriteBatch), which opens each file once and writes several
    // at a time; a writer put in its place is handed to that batch, which calls it file by
    // file and keeps each file's old tags with a hash of its audio, as for any writer it
    // cannot foresee.
    using Writer = std::function<QString(const QString &sPath, const QString &sKind, const TagWriteFields &)>;
    void setWriter(Writer writer) { m_writer = std::move(writer); }
    // Likewise for the fields that Tags From Names found.
    void setChangesWriter(NameTagWriter writer) { m_changesWriter = std::move(writer); }

private:
    TagPanelControls m_c;
    FileGridModel &m_grid;
    std::function<int()> m_currentGridRow;
    Id3v1Tag m_CurrentTagV1;
    Id3v2Tag m_CurrentTagV2;
    Writer m_writer;               // empty: the batch's own
    NameTagWriter m_changesWriter; // empty: the batch's own

    // The fields of the panel, in its order.
    enum Field { Artist, Title, Album, Year, Genre, Comments, Track, FieldCount };
    // What each field showed when the panel was last loaded or emptied, and the fields
    // that the user has typed in or chosen since.
    QString m_shown[FieldCount];
    int m_shownGenre = 0;
    bool m_edited[FieldCount] = {};

    QLineEdit *box(Field field) const;
    bool changed(Field field) const;
    // Takes what the fields now show as loaded: nothing is changed.
    void rememberShown();
    bool isMp3Row(int iGridRow) const;
    void showFields(const QString &sArtist, const QString &sTitle, const QString &sAlbum, quint8 iGenre,
                    const QString &sYear, const QString &sComment, const QString &sTrack);
    // Marks the checked rows that are no MP3 file and returns the rest, to be written.
    struct TagTarget
    {
        quint64 rowId;
        QString path;
        QString error;    // the writer's answer, once written
        bool written = false;
    };
    std::vector<TagTarget> checkedMp3Rows();
    // One tag batch of the panel: what it writes (changes[k] into the tag of kind `kind`
    // of target k, or by the test's writer when given), and what came of it.
    struct TagWriteRun
    {
        std::vector<TagTarget> targets;
        QString method; // the batch's text in the journal
        QString kind;
        std::vector<TagFieldChanges> changes;
        TagWriteBatch::Writer writer;
        bool withoutJournal = false; // the user agreed to write without the journal
        QString failure;             // what stopped the batch
        QString journalProblem;      // the journal cannot be written, and no file was
    };
    // Writes the targets' files off the window's thread through a tag batch journaled
    // under `sMethod`, and marks the written rows at the end.
    void writeTagBatch(std::vector<TagTarget> targets, const QString &sMethod, const QString &sKind,
                       std::vector<TagFieldChanges> changes, TagWriteBatch::Writer writer,
                       const SetTagCallbacks &callbacks);
    void runTagBatch(const std::shared_ptr<TagWriteRun> &run, const SetTagCallbacks &callbacks);
    // runTagBatch's work: fills the targets' outcomes, or the failure that stopped it.
    static void writeFiles(TagWriteRun &run, const std::function<void(qsizetype, qsizetype)> &progress,
                           const std::atomic_bool &cancel);
    void markWritten(const std::vector<TagTarget> &targets);
    static void setTagFailed(const SetTagCallbacks &callbacks, const QString &sDescription);
};
