#include "ui/LivePreview.h"

#include "engine/ApplyUndo.h"
#include "engine/RunTime.h"
#include "search/FileGridModel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>

#include <exception>

namespace {

// The rows of the grid as they stood when a run began, with their identities, so that
// the entries of the run point at the same rows as those of a Preview.
class GridSnapshot : public FileGridModel
{
public:
    explicit GridSnapshot(std::vector<GridRow> rows)
    {
        for (GridRow &row : rows)
            m_rows.push_back(std::move(row));
    }
};

} // namespace

struct LivePreview::Run
{
    QString key;
    PreviewInputs inputs;
    SharedSettings settings;
    QLocale locale;
    std::vector<GridRow> rows;
    RenameListState state;
    PreviewRunResult result;
    std::vector<StatusOfEntry> statuses;
};

LivePreview::LivePreview(FileGridModel &grid, Id3MaskMethod mask, Window window, QObject *parent)
    : QObject(parent)
    , m_grid(grid)
    , m_mask(std::move(mask))
    , m_window(std::move(window))
    , m_pause(new QTimer(this))
{
    m_pause->setSingleShot(true);
    m_pause->setInterval(PauseMs);
    connect(m_pause, &QTimer::timeout, this, &LivePreview::start);
    // Other rows, or other checks, make another preview; a run under way is overtaken.
    connect(&m_grid, &QAbstractItemModel::modelReset, this, &LivePreview::changed);
    connect(&m_grid, &QAbstractItemModel::layoutChanged, this, &LivePreview::changed);
    connect(&m_grid, &QAbstractItemModel::rowsInserted, this, &LivePreview::changed);
    connect(&m_grid, &QAbstractItemModel::rowsRemoved, this, &LivePreview::changed);
    connect(&m_grid, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        if (from.column() <= ColCheck && ColCheck <= to.column())
            changed();
    });
}

LivePreview::~LivePreview()
{
    join();
}

void LivePreview::join()
{
    if (m_worker.joinable())
        m_worker.join();
}

void LivePreview::setEnabled(bool on)
{
    m_enabled = on;
    ++m_generation;
    if (on)
        changed();
    else
        m_pause->stop();
}

void LivePreview::watch(QWidget *controls)
{
    for (QLineEdit *box : controls->findChildren<QLineEdit *>())
        connect(box, &QLineEdit::textChanged, this, &LivePreview::changed);
    for (QAbstractButton *button : controls->findChildren<QAbstractButton *>())
        if (button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, &LivePreview::changed);
    for (QComboBox *list : controls->findChildren<QComboBox *>())
        connect(list, &QComboBox::currentTextChanged, this, &LivePreview::changed);
    for (QDateTimeEdit *date : controls->findChildren<QDateTimeEdit *>())
        connect(date, &QDateTimeEdit::dateTimeChanged, this, &LivePreview::changed);
}

void LivePreview::changed()
{
    if (!m_enabled)
        return;
    ++m_generation;
    m_pause->start();
}

bool LivePreview::isBusy() const
{
    return m_pause->isActive() || m_running;
}

void LivePreview::start()
{
    if (!m_enabled || (m_window.paused && m_window.paused()))
        return;
    if (m_running) {
        m_again = true;
        return;
    }
    auto run = std::make_shared<Run>();
    run->key = m_window.tabKey();
    run->inputs = m_window.inputs();
    run->settings = modGlobal::Settings();
    run->locale = QLocale();
    // The check of the entries is quick and shows no message: a refusal says why on the
    // status panel and leaves the new names empty.
    const ValidationResult check = ValidateInput(run->key, run->inputs, run->settings);
    if (!check.ok) {
        PreviewRunResult refused;
        refused.errorMessage = check.message;
        m_window.show(RenameListState(), refused, {});
        emit shown();
        return;
    }
    run->rows.reserve(static_cast<size_t>(m_grid.count()));
    for (int i = 0; i < m_grid.count(); ++i)
        run->rows.push_back(m_grid.row(i));
    join();
    m_running = true;
    const quint64 generation = m_generation;
    m_worker = std::thread([this, run, generation, mask = m_mask] {
        try {
            GridSnapshot rows(std::move(run->rows));
            RenameContext ctx{rows, run->state, run->settings, run->locale, run->inputs.chkResetOnEachFolder};
            run->result = RunPreviewMethod(run->key, run->inputs, ctx, mask);
            // What Apply would do with each entry reads the folders: here too, not on
            // the window's thread.
            if (run->result.ok)
                run->statuses = WorkOutStatuses(StatusQueriesOf(run->state.RenameList(), rows),
                                                run->settings.CompleteChains != 0);
        } catch (const std::exception &e) {
            run->result = PreviewRunResult{};
            run->result.errorMessage = FailureText(QString::fromLocal8Bit(e.what()));
        }
        // The object waits for this thread before it goes, so it is still there.
        QMetaObject::invokeMethod(this, [this, run, generation] { finish(generation, run); }, Qt::QueuedConnection);
    });
}

void LivePreview::finish(quint64 generation, std::shared_ptr<Run> run)
{
    join();
    m_running = false;
    const bool current = generation == m_generation && m_enabled && !(m_window.paused && m_window.paused());
    if (current) {
        m_window.show(std::move(run->state), run->result, run->statuses);
        emit shown();
    }
    // A change that came during the run asks for the next one.
    const bool again = m_again || generation != m_generation;
    m_again = false;
    if (again && m_enabled && !m_pause->isActive())
        m_pause->start();
}
