// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GridUpdates.h"

#include "engine/PreviewStatus.h"
#include "engine/RenameList.h"
#include "search/FileGridModel.h"
#include "platform/Paths.h"

void ClearPreviewColumn(FileGridModel &grid)
{
    grid.clearNewNames();
}

void ShowNewNames(const CFiles &list, FileGridModel &grid)
{
    std::vector<std::pair<int, QString>> names;
    names.reserve(static_cast<size_t>(list.Count()));
    for (const CFile &entry : list)
        names.emplace_back(entry.RowLocation() - 1, entry.NewFile());
    grid.setNewNames(names);
}

StatusCounts ShowStatuses(const CFiles &list, const std::vector<StatusOfEntry> &statuses, FileGridModel &grid)
{
    grid.setNewNameMarks(StatusMarks(list, statuses, grid.rows()));
    return CountStatuses(statuses);
}

PreviewRunResult GeneratePreview(const QString &sTabKey, const PreviewInputs &inputs, RenameContext &ctx,
                                 FileGridModel &grid, const Id3MaskMethod &id3MaskMethod)
{
    ClearPreviewColumn(grid);
    PreviewRunResult result = RunPreviewMethod(sTabKey, inputs, ctx, id3MaskMethod);
    if (result.ok)
        ShowNewNames(ctx.state.RenameList(), grid);
    return result;
}

void StartBatchMarks(FileGridModel &grid)
{
    grid.resetNewNameColours();
}

void ShowBatchMarks(FileGridModel &grid, const RowMarks &marks)
{
    const GatheredChanges gathered(grid);
    for (const RowMark &m : marks.rows) {
        if (m.pos < 0 || m.pos >= grid.count())
            continue;
        // The extension and type follow the new name, so that a later rename method
        // keeps the item's real extension.
        if (!m.name.isEmpty())
            grid.setName(m.pos, m.name, GetExtension(m.name));
        grid.setOutcome(m.pos, m.outcome, m.tip);
    }
    for (const auto &[pos, location] : marks.locations) {
        if (pos >= 0 && pos < grid.count())
            grid.setLocation(pos, location);
    }
}
