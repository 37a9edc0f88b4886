#include "engine/PrefixSuffixMethod.h"

#include "engine/RunTime.h"

QString PrefixSuffixBase(const QString &sBase, const QString &sPrefix, const QString &sSuffix)
{
    QString out;
    out.reserve(sPrefix.size() + sBase.size() + sSuffix.size());
    out += sPrefix;
    out += sBase;
    out += sSuffix;
    return out;
}

bool RenamePrefixSuffix(const QString &sPrefix, const QString &sSuffix, RenameContext &ctx)
{
    ctx.state.setLastErrorText(QString());
    const QString prefix = TrimSpaces(sPrefix);
    const QString suffix = TrimSpaces(sSuffix);
    if (prefix.isEmpty() && suffix.isEmpty()) {
        ctx.state.setLastErrorText(QStringLiteral("Prefix or Suffix string must be entered."));
        return false;
    }
    ctx.state.NewRenameList();
    ctx.state.RenameList().Reserve(ctx.rows.count());
    ForEachCheckedRow(ctx.rows, [&](const GridRow &row, qint32 lRow) {
        AddRowEntry(ctx.state, row, lRow, PrefixSuffixBase(BaseOfName(row.name, row.extension), prefix, suffix));
    });
    return true;
}
