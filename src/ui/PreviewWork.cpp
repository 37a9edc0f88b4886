#include "ui/PreviewWork.h"

#include "engine/ApplyUndo.h"
#include "engine/RunTime.h"
#include "search/FileGridModel.h"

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

PreviewWork::PreviewWork(const FileGridModel &grid, QString key, PreviewInputs inputs, const SharedSettings &settings,
                         RenameListState state)
    : key(std::move(key)), inputs(std::move(inputs)), settings(settings), state(std::move(state))
{
    rows.reserve(static_cast<size_t>(grid.count()));
    for (int i = 0; i < grid.count(); ++i)
        rows.push_back(grid.row(i));
}

void PreviewWork::run(const Id3MaskMethod &mask)
{
    try {
        GridSnapshot grid(std::move(rows));
        rows = std::vector<GridRow>();
        RenameContext ctx{grid, state, settings, locale, inputs.chkResetOnEachFolder};
        result = RunPreviewMethod(key, inputs, ctx, mask);
        // What Apply would do with each entry reads the folders: here too, not on the
        // window's thread.
        if (result.ok)
            statuses = WorkOutStatuses(StatusQueriesOf(state.RenameList(), grid), settings.CompleteChains != 0);
    } catch (const std::exception &e) {
        result = PreviewRunResult{};
        result.errorMessage = FailureText(QString::fromLocal8Bit(e.what()));
    }
}
