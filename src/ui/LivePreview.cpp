// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LivePreview.h"

#include "engine/ApplyUndo.h"
#include "engine/RunTime.h"
#include "search/FileGridModel.h"
#include "ui/WorkThread.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>

struct LivePreview::Run : PreviewWork
{
    using PreviewWork::PreviewWork;
};

LivePreview::LivePreview(FileGridModel &grid, const SharedSettings &settings, Id3MaskMethod mask, Window window,
                         QObject *parent)
    : QObject(parent)
    , m_grid(grid)
    , m_settings(settings)
    , m_mask(std::move(mask))
    , m_window(std::move(window))
    , m_pause(new QTimer(this))
    , m_thread(new WorkThread(this))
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
    m_thread->wait();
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
    return m_pause->isActive() || m_thread->isRunning();
}

void LivePreview::start()
{
    if (!m_enabled || (m_window.paused && m_window.paused()))
        return;
    if (m_thread->isRunning()) {
        m_again = true;
        return;
    }
    const QString key = m_window.tabKey();
    PreviewInputs inputs = m_window.inputs();
    const SharedSettings &settings = m_settings;
    // The check of the entries is quick and shows no message: a refusal says why on the
    // status panel and leaves the new names empty.
    const ValidationResult check = ValidateInput(key, inputs, settings);
    if (!check.ok) {
        PreviewRunResult refused;
        refused.errorMessage = check.message;
        m_window.show(RenameListState(), refused, {});
        emit shown();
        return;
    }
    auto run = std::make_shared<Run>(m_grid, key, std::move(inputs), settings);
    const quint64 generation = m_generation;
    // With no thread to spare, this preview runs here, as a short list's does.
    m_thread->start([run, mask = m_mask] { run->run(mask); }, [this, run, generation] { finish(generation, run); });
}

void LivePreview::finish(quint64 generation, const std::shared_ptr<Run> &run)
{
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
