// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PreviewWork.h"

#include "engine/PreviewStatus.h"
#include "engine/RunTime.h"
#include "search/FileGridModel.h"

#include <exception>

PreviewWork::PreviewWork(const FileGridModel &grid, QString key, PreviewInputs inputs, const SharedSettings &settings,
                         RenameListState state)
    : key(std::move(key)), inputs(std::move(inputs)), settings(settings), rows(grid.rows()), state(std::move(state))
{
}

void PreviewWork::run(const Id3MaskMethod &mask)
{
    try {
        RenameContext ctx{rows, state, settings, locale, inputs.chkResetOnEachFolder};
        result = RunPreviewMethod(key, inputs, ctx, mask);
        // What Apply would do with each entry reads the folders: here too, not on the
        // window's thread.
        if (result.ok)
            statuses = PreviewStatusesOf(state.RenameList(), rows, settings.CompleteChains != 0);
    } catch (const std::exception &e) {
        result = PreviewRunResult{};
        result.errorMessage = FailureText(QString::fromLocal8Bit(e.what()));
    }
    // The copy is freed here, off the window's thread.
    rows = GridRows();
}
