// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include "engine/DateMethod.h"
#include "engine/GeneralMethod.h"
#include "engine/InsertDeleteMethod.h"
#include "engine/NumberingMethod.h"
#include "engine/PrefixSuffixMethod.h"
#include "engine/RenameList.h"
#include "engine/ReplaceMethod.h"

#include <QString>

#include <functional>

// The core of the Preview button: the check of the selected tab's entries, the choice of
// the method by the tab's key with the conversions of the boxes' texts, and the rename
// list with the new names. The window reads its controls into PreviewInputs, shows the messages and
// the status texts, and sets the busy pointer and the buttons.

// The tab keys of `tabFN`.
namespace TabKey {
inline const QString AlphaNumeric = QStringLiteral("AlphaNumeric");
inline const QString InsertDelete = QStringLiteral("InsertDelete");
inline const QString ReplaceRemove = QStringLiteral("ReplaceRemove");
inline const QString PrefixSuffix = QStringLiteral("PrefixSuffix");
inline const QString Date = QStringLiteral("Date");
inline const QString General = QStringLiteral("General");
inline const QString Id3Tag = QStringLiteral("ID3 Tag");
inline const QString Metadata = QStringLiteral("Metadata");
} // namespace TabKey

// The status texts of a preview, for the status panel "Message".
inline QString GeneratingPreviewText() { return QCoreApplication::translate("Preview", "Generating Preview..."); }
inline QString PreviewDoneText() { return QCoreApplication::translate("Preview", "Done."); }

// Every method page's controls, plus the main window's `chkResetOnEachFolder`.
struct PreviewInputs
{
    NumberingParams alphaNumeric;
    InsertDeleteParams insertDelete;
    ReplaceParams replaceRemove;
    PrefixSuffixParams prefixSuffix;
    DateParams date;
    GeneralParams general;
    QString txtMaskPreview;          // the ID3 mask of the "ID3 Tag" tab
    QString txtMetaMask;             // the mask of the "Metadata" tab
    bool chkResetOnEachFolder = false;
};

// The outcome of ValidateInput. On refusal the window shows `message` with the
// information icon and puts the focus into the control named `focusControl` (an
// objectName). The numbering check may cut `txtStartWith` and `txtIncrement` in the
// inputs; the window writes them back into its boxes when `numberingBoxesCut` is set.
struct ValidationResult
{
    bool ok = true;
    QString message;
    QString focusControl;
    bool numberingBoxesCut = false;
};

// Checks the entries of the tab with the given key. For "AlphaNumeric" it also refuses
// numbering limits of the settings that admit no value, naming them and the Settings
// dialog, so that a run can never loop without end.
ValidationResult ValidateInput(const QString &sTabKey, PreviewInputs &inputs, const SharedSettings &settings);

// The mask methods of the "ID3 Tag" and "Metadata" tabs, supplied by the tag and metadata
// code: given the tab's key and its mask, it fills the rename list of the context as
// every method does and returns true when the list is complete.
using Id3MaskMethod = std::function<bool(const QString &sTabKey, const QString &sMask, RenameContext &ctx)>;

// What a preview run came to. On failure, `errorMessage` is the text to show with the
// error icon; `LastErrorText` or the generic failure sentence with the description.
struct PreviewRunResult
{
    bool ok = false;
    QString errorMessage;
    bool enableApply = false; // on success: the list holds at least one entry
};

// Runs the method of the tab with the given key on the checked rows of the context's
// grid, converting the boxes' texts (trimmed, defaults for empty boxes, 16-bit and
// 28-digit conversions) as the dispatch table of Preview says. A conversion that fails
// ends the run before any method is called. The "ID3 Tag" key is forwarded to the mask
// method, and so is the "Metadata" key; without one the run fails.
PreviewRunResult RunPreviewMethod(const QString &sTabKey, const PreviewInputs &inputs, RenameContext &ctx,
                                  const Id3MaskMethod &id3MaskMethod = {});
