// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TagPanel.h"

#include "engine/RunTime.h"
#include "journal/TagWriteBatch.h"
#include "journal/WithoutJournal.h"
#include "platform/FileNames.h"
#include "search/FileGridModel.h"
#include "tags/BothTags.h"
#include "tags/GenreList.h"
#include "tags/GenreTable.h"
#include "tagnames/Id3Mask.h"
#include "ui/BackgroundWork.h"
#include "ui/BusyPointer.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLocale>
#include <QLineEdit>
#include <QRadioButton>

#include <exception>
#include <memory>

namespace {

// The data of the empty entry: no genre number, so that it never stands for Blues (0).
constexpr int kNoGenreChosen = -1;

// A text box shows a tag value up to its first U+0000, from its beginning.
void ShowValue(QLineEdit *box, const QString &sValue)
{
    const qsizetype nul = sValue.indexOf(QChar(0));
    box->setText(nul < 0 ? sValue : sValue.left(nul));
    box->setCursorPosition(0);
}

} // namespace

TagPanel::TagPanel(const TagPanelControls &controls, FileGridModel &grid, std::function<int()> currentGridRow,
                   QObject *parent)
    : QObject(parent), m_c(controls), m_grid(grid), m_currentGridRow(std::move(currentGridRow))
{
    // Switching the kind shows the other reader's tag of the same file, without reading it again.
    for (QRadioButton *option : {m_c.optID3V1, m_c.optID3V2}) {
        connect(option, &QRadioButton::toggled, this, [this](bool bChecked) {
            if (bChecked)
                ShowTagInPanel(m_currentGridRow());
        });
    }
    // A field the user typed in is his change even when it ends with the text shown.
    for (int f = 0; f < FieldCount; ++f) {
        if (QLineEdit *edit = box(Field(f)))
            connect(edit, &QLineEdit::textEdited, this, [this, f] { m_edited[f] = true; });
    }
    connect(m_c.cmbGenre, &QComboBox::activated, this, [this] { m_edited[Genre] = true; });
}

QLineEdit *TagPanel::box(Field field) const
{
    switch (field) {
    case Artist: return m_c.txtArtist;
    case Title: return m_c.txtTitle;
    case Album: return m_c.txtAlbum;
    case Year: return m_c.txtYear;
    case Comments: return m_c.txtComments;
    case Track: return m_c.txtTrack;
    default: return nullptr;
    }
}

bool TagPanel::changed(Field field) const
{
    if (m_edited[field])
        return true;
    if (field == Genre)
        return m_c.cmbGenre->currentIndex() != m_shownGenre;
    const QLineEdit *edit = box(field);
    return edit && edit->text() != m_shown[field];
}

void TagPanel::rememberShown()
{
    for (int f = 0; f < FieldCount; ++f) {
        const QLineEdit *edit = box(Field(f));
        m_shown[f] = edit ? edit->text() : QString();
        m_edited[f] = false;
    }
    m_shownGenre = m_c.cmbGenre->currentIndex();
}

void TagPanel::FillGenreList()
{
    QComboBox *genres = m_c.cmbGenre;
    genres->clear();
    genres->addItem(QString(), kNoGenreChosen);
    for (quint8 genre : GenreListOrder())
        genres->addItem(GenreName(genre), int(genre));
    genres->setCurrentIndex(0);
    m_shownGenre = 0;
    m_edited[Genre] = false;
}

qint16 TagPanel::FindGenreIndex(qint16 Genre) const
{
    for (int i = 0; i < m_c.cmbGenre->count(); ++i) {
        if (m_c.cmbGenre->itemData(i).toInt() == Genre)
            return qint16(i);
    }
    return -1;
}

void TagPanel::ClearTagFields()
{
    for (QLineEdit *box : {m_c.txtArtist, m_c.txtAlbum, m_c.txtTitle, m_c.txtYear, m_c.txtComments, m_c.txtTrack})
        if (box)
            box->clear();
    m_c.cmbGenre->setCurrentIndex(0);
    rememberShown();
}

bool TagPanel::isMp3Row(int iGridRow) const
{
    if (iGridRow < 1 || iGridRow > m_grid.count())
        return false;
    return m_grid.row(iGridRow - 1).extension.text().toUpper() == QLatin1String("MP3");
}

void TagPanel::ShowTagInPanel(int iGridRow)
{
    if (!isMp3Row(iGridRow))
        return;
    if (m_c.optID3V1->isChecked()) {
        const Id3v1Tag &t = m_CurrentTagV1;
        showFields(t.Artist(), t.Title(), t.Album(), t.Genre(), t.Year(), t.Comment(),
                   t.Track() == 0 ? QString() : QString::number(t.Track()));
    } else if (m_c.optID3V2->isChecked()) {
        const Id3v2Tag &t = m_CurrentTagV2;
        // Most taggers write the genre in words ("Ambient"): the entry of that name shows it.
        const int named = t.Genre() == 255 ? GenreNumberOfName(t.OtherGenreName()) : -1;
        showFields(t.Artist(), t.Title(), t.Album(), named >= 0 ? quint8(named) : t.Genre(), t.Year(),
                   t.ReadableComment(), Id3TrackNumber(t.Track()));
    }
}

void TagPanel::showFields(const QString &sArtist, const QString &sTitle, const QString &sAlbum, quint8 iGenre,
                          const QString &sYear, const QString &sComment, const QString &sTrack)
{
    ShowValue(m_c.txtArtist, sArtist);
    ShowValue(m_c.txtTitle, sTitle);
    ShowValue(m_c.txtAlbum, sAlbum);
    // A genre that the list lacks (123, 148 to 255) leaves the selection as it was.
    const qint16 index = FindGenreIndex(iGenre);
    if (index >= 0)
        m_c.cmbGenre->setCurrentIndex(index);
    ShowValue(m_c.txtYear, sYear);
    ShowValue(m_c.txtComments, sComment);
    // The number only: Set Tag keeps the "/total" that each file holds.
    if (m_c.txtTrack)
        ShowValue(m_c.txtTrack, sTrack);
    rememberShown();
}

void TagPanel::LoadTagPanelFor(int iGridRow)
{
    if (iGridRow < 1 || iGridRow > m_grid.count())
        return;
    const QString path = RowPath(m_grid.row(iGridRow - 1));
    ReadBothTags(path, m_CurrentTagV1, m_CurrentTagV2);
    ShowTagInPanel(iGridRow);
}

QString TagPanel::SelectedKind() const
{
    return m_c.optID3V1->isChecked() ? TagKindV1() : TagKindV2();
}

TagWriteFields TagPanel::FieldsToWrite() const
{
    TagWriteFields f;
    f.artist = m_c.txtArtist->text();
    f.year = m_c.txtYear->text();
    // The empty entry, or no entry at all, chooses no genre.
    const int index = m_c.cmbGenre->currentIndex();
    const int genre = index < 0 ? kNoGenreChosen : m_c.cmbGenre->itemData(index).toInt();
    f.genreChosen = genre != kNoGenreChosen;
    f.genre = f.genreChosen ? qint16(genre) : qint16(0);
    f.title = m_c.txtTitle->text();
    f.album = m_c.txtAlbum->text();
    f.comment = m_c.txtComments->text();
    if (m_c.txtTrack)
        f.track = m_c.txtTrack->text();
    return f;
}

TagFieldChanges TagPanel::ChangesToWrite() const
{
    const TagWriteFields fields = FieldsToWrite();
    TagFieldChanges changes;
    if (changed(Artist))
        changes.artist = fields.artist;
    if (changed(Title))
        changes.title = fields.title;
    if (changed(Album))
        changes.album = fields.album;
    if (changed(Year))
        changes.year = fields.year;
    if (changed(Genre)) {
        if (fields.genreChosen)
            changes.genre = fields.genre;
        else
            changes.noGenre = true;
    }
    if (changed(Comments))
        changes.comment = fields.comment;
    if (m_c.txtTrack && changed(Track))
        changes.track = fields.track;
    return changes;
}

QStringList TagPanel::ChangedFieldNames() const
{
    static const char *const captions[FieldCount] = {QT_TR_NOOP("Artist"), QT_TR_NOOP("Title"),   QT_TR_NOOP("Album"),
                                                     QT_TR_NOOP("Year"),   QT_TR_NOOP("Genre"),   QT_TR_NOOP("Comments"),
                                                     QT_TR_NOOP("Track")};
    QStringList names;
    for (int f = 0; f < FieldCount; ++f)
        if ((f != Track || m_c.txtTrack) && changed(Field(f)))
            names << tr(captions[f]);
    return names;
}

namespace {

// "Album", "Album and Genre", "Artist, Album and Genre".
QString JoinedFieldNames(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    return QCoreApplication::translate("TagPanel", "%1 and %2")
        .arg(names.mid(0, names.size() - 1).join(QCoreApplication::translate("TagPanel", ", ")), names.last());
}

} // namespace

void TagPanel::SetTag(const SetTagCallbacks &callbacks)
{
    // Only what the user changed is written: a field left as the current row showed it
    // would otherwise put that row's title or track into every other file.
    const QStringList fieldNames = ChangedFieldNames();
    if (fieldNames.isEmpty()) {
        callbacks.failure(tr("No field of the tag has been changed. Set Tag writes only the fields "
                                         "that you change."));
        return;
    }
    qsizetype files = 0;
    for (int i = 0; i < m_grid.count(); ++i) {
        const GridRow &row = m_grid.row(i);
        files += row.checked && row.extension.text().compare(QLatin1String("MP3"), Qt::CaseInsensitive) == 0 ? 1 : 0;
    }
    const QString question = files > 1
        ? tr("Set %1 in %2 files?").arg(JoinedFieldNames(fieldNames), QLocale().toString(files))
        : tr("Are you sure to set tag information to all the selected files.");
    if (!callbacks.ask(question))
        return;
    std::vector<TagTarget> targets;
    try {
        BusyPointer busy;
        if (m_grid.count() > 0)
            m_grid.clearNewNames();
        callbacks.status(tr("Setting Tag information..."));
        const GatheredChanges marks(m_grid);
        targets = checkedMp3Rows();
    } catch (const std::exception &e) {
        setTagFailed(callbacks, QString::fromLocal8Bit(e.what()));
        return;
    }
    const TagWriteFields fields = FieldsToWrite();
    std::vector<TagFieldChanges> changes(targets.size(), ChangesToWrite());
    TagWriteBatch::Writer writer;
    if (m_writer) {
        writer = [writer = m_writer, fields, kind = SelectedKind()](qsizetype, const TagWriteBatch::File &file) {
            return writer(file.path, kind, fields);
        };
    }
    writeTagBatch(std::move(targets), QStringLiteral("Set Tag %1").arg(SelectedKind()), SelectedKind(), std::move(changes),
                  std::move(writer), callbacks);
}

void TagPanel::SetTagsFromNames(const std::vector<NameTagsRow> &rows, const QString &sKind,
                                const SetTagCallbacks &callbacks)
{
    std::vector<TagTarget> targets;
    std::vector<TagFieldChanges> changes;
    {
        BusyPointer busy;
        // As Set Tag: column 2 starts empty and shows each written file's outcome.
        if (m_grid.count() > 0)
            m_grid.clearNewNames();
        callbacks.status(tr("Setting Tag information..."));
        for (const NameTagsRow &r : rows) {
            if (!r.match.matched || r.gridRow >= m_grid.count())
                continue;
            const GridRow &row = m_grid.row(r.gridRow);
            targets.push_back({row.id, RowPath(row), QString(), false});
            changes.push_back(r.match.changes);
        }
    }
    if (targets.empty()) {
        callbacks.status(tr("Set Tag information done."));
        return;
    }
    TagWriteBatch::Writer writer;
    if (m_changesWriter) {
        writer = [writer = m_changesWriter, sKind](qsizetype, const TagWriteBatch::File &file) {
            return writer(file.path, sKind, file.changes);
        };
    }
    writeTagBatch(std::move(targets), QStringLiteral("Tags From Names %1").arg(sKind), sKind, std::move(changes),
                  std::move(writer), callbacks);
}

void TagPanel::writeFiles(TagWriteRun &run, const std::function<void(qsizetype, qsizetype)> &progress,
                          const std::atomic_bool &cancel)
{
    std::vector<TagWriteBatch::File> files;
    files.reserve(run.targets.size());
    for (size_t k = 0; k < run.targets.size(); ++k)
        files.push_back({run.targets[k].path, run.changes[k], false, QString(), QString()});
    // Every file's old tags reach the journal before it is written; when the journal
    // cannot be written, no file (or no further file) is.
    TagWriteBatch batch(run.method, run.kind == TagKindV1(), run.kind == TagKindV2());
    batch.setWriter(run.writer);
    batch.setWithoutJournal(run.withoutJournal);
    QString reason;
    run.failure.clear();
    if (!batch.Run(files, reason, progress, &cancel))
        run.failure = reason;
    run.journalProblem = batch.journalProblem();
    for (size_t k = 0; k < run.targets.size(); ++k) {
        run.targets[k].written = files[k].tried;
        run.targets[k].error = files[k].error;
    }
    batch.Finish();
}

void TagPanel::writeTagBatch(std::vector<TagTarget> targets, const QString &sMethod, const QString &sKind,
                             std::vector<TagFieldChanges> changes, TagWriteBatch::Writer writer,
                             const SetTagCallbacks &callbacks)
{
    auto run = std::make_shared<TagWriteRun>();
    run->targets = std::move(targets);
    run->method = sMethod;
    run->kind = sKind;
    run->changes = std::move(changes);
    run->writer = std::move(writer);
    runTagBatch(run, callbacks);
}

void TagPanel::runTagBatch(const std::shared_ptr<TagWriteRun> &run, const SetTagCallbacks &callbacks)
{
    // The files are written off the window's thread from plain values; the rows are
    // marked on the window's thread once the work has ended (or was cancelled).
    BackgroundWork::Work write = [run](const BackgroundWork::Progress &progress, const std::atomic_bool &cancel) {
        writeFiles(*run, progress, cancel);
    };
    auto finished = [this, run, callbacks] {
        if (!run->journalProblem.isEmpty()) {
            // No file was written: the journal cannot be. The user may write the tags all
            // the same, without their old tags kept.
            if (callbacks.ask(WithoutJournalQuestion(JournaledWork::SetTag, run->journalProblem))) {
                run->withoutJournal = true;
                runTagBatch(run, callbacks);
            } else {
                callbacks.status(QString());
            }
            return;
        }
        markWritten(run->targets);
        if (!run->failure.isEmpty())
            setTagFailed(callbacks, run->failure);
        else
            callbacks.status(tr("Set Tag information done."));
    };
    if (callbacks.work) {
        callbacks.work->run(tr("Writing tags"), static_cast<qsizetype>(run->targets.size()), std::move(write),
                            std::move(finished));
    } else {
        write([](qsizetype, qsizetype) {}, std::atomic_bool(false));
        finished();
    }
}

void TagPanel::setTagFailed(const SetTagCallbacks &callbacks, const QString &sDescription)
{
    // Rows already written keep their marks; the rows after the failure are left alone.
    callbacks.status(tr("Set Tag information with error."));
    callbacks.failure(tr("Error occured while setting tag information.") + QStringLiteral("\r\n\r\n") + sDescription);
}

std::vector<TagPanel::TagTarget> TagPanel::checkedMp3Rows()
{
    std::vector<TagTarget> targets;
    for (int i = 0; i < m_grid.count(); ++i) {
        const GridRow &row = m_grid.row(i);
        if (!row.checked)
            continue;
        // As isMp3Row, without a new text for each of 100,000 rows.
        if (row.extension.text().compare(QLatin1String("MP3"), Qt::CaseInsensitive) != 0) {
            m_grid.setOutcome(i, RowOutcome::NotMp3);
            continue;
        }
        targets.push_back({row.id, RowPath(row), QString(), false});
    }
    return targets;
}

void TagPanel::markWritten(const std::vector<TagTarget> &targets)
{
    // Rows are found by identity: the grid may have been sorted meanwhile.
    const GatheredChanges marks(m_grid);
    QHash<quint64, int> positions;
    positions.reserve(m_grid.count());
    for (int i = 0; i < m_grid.count(); ++i)
        positions.insert(m_grid.row(i).id, i);
    for (const TagTarget &target : targets) {
        if (!target.written)
            continue;
        const auto found = positions.constFind(target.rowId);
        if (found != positions.constEnd())
            m_grid.setOutcome(*found, target.error.trimmed().isEmpty() ? RowOutcome::TagSet : RowOutcome::TagError);
    }
}
