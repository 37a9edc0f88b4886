// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Preview.h"

#include <QCoreApplication>

#include "engine/CharText.h"
#include "engine/RegexReplace.h"
#include "engine/RunTime.h"

namespace {

// T(x) with a default for an empty box.
QString Trimmed(const QString &sText, const QString &sDefault = {})
{
    const QString t = TrimSpaces(sText);
    return t.isEmpty() ? sDefault : t;
}

ValidationResult Refuse(const QString &sMessage, const QString &sFocus)
{
    ValidationResult r;
    r.ok = false;
    r.message = sMessage;
    r.focusControl = sFocus;
    return r;
}

// The padding mask limits the start and step boxes to its length.
ValidationResult ValidateNumbering(NumberingParams &p, const SharedSettings &settings)
{
    ValidationResult r;
    if (!p.txtPadding.isEmpty()) {
        const int len = CharText(p.txtPadding).Count();
        const CharText start(p.txtStartWith);
        const CharText step(p.txtIncrement);
        if (start.Count() > len) {
            p.txtStartWith = start.Left(len);
            r.numberingBoxesCut = true;
        }
        if (step.Count() > len) {
            p.txtIncrement = step.Left(len);
            r.numberingBoxesCut = true;
        }
    }
    const QString problem = NumberingLimitsProblem(settings, p.optNumeric);
    if (!problem.isEmpty()) {
        const bool cut = r.numberingBoxesCut;
        r = Refuse(problem, QStringLiteral("cmdSettings"));
        r.numberingBoxesCut = cut;
    }
    return r;
}

bool RunNumbering(const NumberingParams &p, RenameContext &ctx)
{
    const NumberPlacement placement{p.chkInsertBefore, p.chkInsertAfter};
    const bool decrement = !p.optIncrement;
    if (p.optNumeric) {
        const Decimal28 start = Decimal28::Parse(Trimmed(p.txtStartWith, QStringLiteral("1")));
        const Decimal28 step = Decimal28::Parse(Trimmed(p.txtIncrement, QStringLiteral("1")));
        return RenameNumeric(start, step, p.txtPadding, decrement, placement, ctx);
    }
    const qint16 step = ToInt16(Trimmed(p.txtIncrement, QStringLiteral("1")));
    return RenameAlphabetic(Trimmed(p.txtStartWith), step, p.txtPadding, decrement, placement, ctx);
}

bool RunInsertDelete(const InsertDeleteParams &p, RenameContext &ctx)
{
    if (p.optInsert)
        return RenameInsert(p.txtInsText, ToInt16(Trimmed(p.txtInsCharPos, QStringLiteral("1"))), ctx);
    const qint16 from = ToInt16(Trimmed(p.txtDelFromChar, QStringLiteral("1")));
    const qint16 count = ToInt16(Trimmed(p.txtDelNoOfChars, QStringLiteral("256")));
    return RenameDelete(from, count, ctx);
}

bool RunReplace(const ReplaceParams &p, RenameContext &ctx)
{
    const QString replacement = p.optReplace ? p.txtReplaceWith : QString();
    qint16 start = 1;
    qint16 count = -1;
    if (!p.chkAllOccurance) {
        start = ToInt16(Trimmed(p.txtStartOnOccurance, QStringLiteral("1")));
        count = ToInt16(Trimmed(p.txtOccuranceCount, QStringLiteral("1")));
    }
    if (p.chkRegularExpression)
        return RenameByRegex(p.txtReplaceThis, replacement, start, count, p.chkCaseSensitive, ctx);
    return RenameByReplace(p.txtReplaceThis, replacement, start, count, p.chkCaseSensitive, ctx);
}

// A pattern that does not compile, or a With text that names a group the pattern lacks,
// is refused before any name is made.
ValidationResult ValidateRegex(const ReplaceParams &p)
{
    const QRegularExpression re = MakeReplacePattern(p.txtReplaceThis, p.chkCaseSensitive);
    if (const QString problem = RegexPatternProblem(re); !problem.isEmpty())
        return Refuse(problem, QStringLiteral("txtReplaceThis"));
    if (p.optReplace) {
        if (const QString problem = RegexReplacementProblem(p.txtReplaceWith, re); !problem.isEmpty())
            return Refuse(problem, QStringLiteral("txtReplaceWith"));
    }
    return {};
}

bool RunDate(const DateParams &p, RenameContext &ctx)
{
    // The step box has no default: an empty box is a conversion failure.
    const qint16 step = ToInt16(p.txtDtIncrementBy);
    return RenameDate(p.dtpStartDate, step, p.cmbPeriod.left(1), p.txtDtPrefix, p.txtDtSuffix, !p.optDtIncrement,
                      p.format, ctx);
}

bool Dispatch(const QString &sTabKey, const PreviewInputs &in, RenameContext &ctx, const Id3MaskMethod &id3)
{
    if (sTabKey == TabKey::AlphaNumeric)
        return RunNumbering(in.alphaNumeric, ctx);
    if (sTabKey == TabKey::InsertDelete)
        return RunInsertDelete(in.insertDelete, ctx);
    if (sTabKey == TabKey::ReplaceRemove)
        return RunReplace(in.replaceRemove, ctx);
    if (sTabKey == TabKey::PrefixSuffix)
        return RenamePrefixSuffix(in.prefixSuffix.txtPrefix, in.prefixSuffix.txtSuffix, ctx);
    if (sTabKey == TabKey::Date)
        return RunDate(in.date, ctx);
    if (sTabKey == TabKey::General)
        return RenameGeneral(in.general, ctx);
    if (sTabKey == TabKey::Id3Tag && id3)
        return id3(sTabKey, in.txtMaskPreview, ctx);
    if (sTabKey == TabKey::Metadata && id3)
        return id3(sTabKey, in.txtMetaMask, ctx);
    return false; // no method for this key
}

} // namespace

ValidationResult ValidateInput(const QString &sTabKey, PreviewInputs &inputs, const SharedSettings &settings)
{
    if (sTabKey == TabKey::AlphaNumeric)
        return ValidateNumbering(inputs.alphaNumeric, settings);
    if (sTabKey == TabKey::InsertDelete && inputs.insertDelete.optInsert && inputs.insertDelete.txtInsText.isEmpty())
        return Refuse(QCoreApplication::translate("Preview", "Insert String must be entered."), QStringLiteral("txtInsCharPos"));
    if (sTabKey == TabKey::ReplaceRemove && inputs.replaceRemove.txtReplaceThis.isEmpty())
        return Refuse(QCoreApplication::translate("Preview", "Replace this text must be entered."), QStringLiteral("txtReplaceThis"));
    if (sTabKey == TabKey::ReplaceRemove && inputs.replaceRemove.chkRegularExpression)
        return ValidateRegex(inputs.replaceRemove);
    if (sTabKey == TabKey::General && inputs.general.chkAddChangeExtension
        && TrimSpaces(inputs.general.txtAddChangeExtension).isEmpty())
        return Refuse(QCoreApplication::translate("Preview", "Extension must be entered."), QStringLiteral("txtAddChangeExtension"));
    return {};
}

PreviewRunResult RunPreviewMethod(const QString &sTabKey, const PreviewInputs &inputs, RenameContext &ctx,
                                  const Id3MaskMethod &id3MaskMethod)
{
    PreviewRunResult result;
    ctx.chkResetOnEachFolder = inputs.chkResetOnEachFolder;
    // A method that refuses its arguments leaves the failure text alone; clearing it here
    // keeps the text of an older, unrelated failure from being shown for this run.
    ctx.state.setLastErrorText(QString());
    try {
        result.ok = Dispatch(sTabKey, inputs, ctx, id3MaskMethod);
    } catch (const RunTimeError &e) {
        // A box's text that cannot be converted: no method has run.
        result.errorMessage = FailureText(e.Description());
        return result;
    }
    if (!result.ok) {
        const QString &last = ctx.state.LastErrorText();
        result.errorMessage = last.isEmpty() ? FailureText(QString()) : last;
        return result;
    }
    result.enableApply = ctx.state.RenameList().Count() > 0;
    return result;
}
