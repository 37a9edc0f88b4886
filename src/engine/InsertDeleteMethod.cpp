// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/InsertDeleteMethod.h"

#include "engine/CharText.h"
#include "engine/RunTime.h"

namespace {

// A 16-bit sum, as the classic integer arithmetic made it.
qint16 Add16(qint32 a, qint32 b)
{
    const qint32 sum = a + b;
    if (sum < -32768 || sum > 32767)
        throw RunTimeError::Overflow();
    return static_cast<qint16>(sum);
}

} // namespace

QString InsertIntoBase(const QString &sBase, const QString &sText, qint16 iPosition)
{
    if (IsSimpleText(sBase)) {
        QString out = sBase;
        return out.insert(std::min<qsizetype>(iPosition - 1, sBase.size()), sText);
    }
    const CharText base(sBase);
    return base.Left(iPosition - 1) + sText + base.Mid(iPosition);
}

QString DeleteFromBase(const QString &sBase, qint16 iFrom, qint16 iCount)
{
    const qint16 keep = Add16(iFrom, -1);
    if (keep < 0) // the first part cannot have a negative length
        throw RunTimeError::InvalidCall();
    const qint16 rest = Add16(iFrom, iCount);
    if (rest < 1) // nor can the rest start before the first character
        throw RunTimeError::InvalidCall();
    const CharText base(sBase);
    return base.Left(keep) + base.Mid(rest);
}

bool RenameInsert(const QString &sText, qint16 iPosition, RenameContext &ctx)
{
    if (sText.isEmpty() || iPosition < 1)
        return false;
    ctx.state.setLastErrorText(QString());
    ctx.state.NewRenameList();
    ctx.state.RenameList().Reserve(ctx.rows.count());
    ForEachCheckedRow(ctx.rows, [&](const GridRow &row, qint32 lRow) {
        AddRowEntry(ctx.state, row, lRow, InsertIntoBase(BaseOfName(row.name, row.extension), sText, iPosition));
    });
    return true;
}

bool RenameDelete(qint16 iFrom, qint16 iCount, RenameContext &ctx)
{
    ctx.state.setLastErrorText(QString());
    ctx.state.NewRenameList();
    try {
        ctx.state.RenameList().Reserve(ctx.rows.count());
        ForEachCheckedRow(ctx.rows, [&](const GridRow &row, qint32 lRow) {
            AddRowEntry(ctx.state, row, lRow, DeleteFromBase(BaseOfName(row.name, row.extension), iFrom, iCount));
        });
        return true;
    } catch (const RunTimeError &e) {
        ctx.state.setLastErrorText(FailureText(e.Description()));
        return false;
    }
}
