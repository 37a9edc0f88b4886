// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ReplaceMethod.h"

#include "engine/CharText.h"
#include "engine/RunTime.h"

#include <optional>

namespace {

// Finds occurrences of find in one text, by code units, keeping only those that start
// and end between two characters.
class Finder
{
public:
    Finder(const QString &sText, const QString &sFind, bool bCaseSensitive)
        : m_text(sText), m_find(sFind), m_cs(bCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive)
    {
        if (!IsSimpleText(sText) || !IsSimpleText(sFind))
            m_chars.emplace(sText);
    }

    // The code-unit offset of the next occurrence at or after `from`, or -1.
    qsizetype Next(qsizetype from) const
    {
        for (;;) {
            const qsizetype at = m_text.indexOf(m_find, from, m_cs);
            if (at < 0 || !m_chars || (m_chars->IsBoundary(static_cast<int>(at))
                                       && m_chars->IsBoundary(static_cast<int>(at + m_find.size()))))
                return at;
            from = at + 1;
        }
    }

    // The 1-based character position of a code-unit offset that starts a character.
    int Position(qsizetype offset) const
    {
        return (m_chars ? m_chars->CharAt(static_cast<int>(offset)) : static_cast<int>(offset)) + 1;
    }

private:
    const QString &m_text;
    const QString &m_find;
    Qt::CaseSensitivity m_cs;
    std::optional<CharText> m_chars;
};

qsizetype NthOccurrence(const Finder &finder, qsizetype findSize, int n)
{
    qsizetype at = finder.Next(0);
    for (int k = 1; at >= 0 && k < n; ++k)
        at = finder.Next(at + findSize);
    return at;
}

} // namespace

int FindOccurrence(const QString &sText, const QString &sFind, int n, bool bCaseSensitive)
{
    if (sFind.isEmpty())
        return sText.isEmpty() ? 0 : 1;
    const Finder finder(sText, sFind, bCaseSensitive);
    const qsizetype at = NthOccurrence(finder, sFind.size(), std::max(n, 1));
    return at < 0 ? 0 : finder.Position(at);
}

QString ReplaceInBase(const QString &sBase, const QString &sFind, const QString &sReplacement,
                      qint16 iStartOccurrence, qint16 iCount, bool bCaseSensitive)
{
    if (iCount < -1)
        throw RunTimeError::InvalidCall();
    if (sFind.isEmpty())
        return sBase;
    const Finder finder(sBase, sFind, bCaseSensitive);
    qsizetype from = 0;
    if (iStartOccurrence > 1) {
        from = NthOccurrence(finder, sFind.size(), iStartOccurrence);
        if (from < 0)
            return sBase; // the wanted occurrence does not exist
    }
    QString out;
    qsizetype copied = 0;
    for (int done = 0; iCount == -1 || done < iCount; ++done) {
        const qsizetype at = finder.Next(from);
        if (at < 0)
            break;
        out += QStringView(sBase).mid(copied, at - copied);
        out += sReplacement;
        copied = from = at + sFind.size();
    }
    if (copied == 0)
        return sBase;
    out += QStringView(sBase).mid(copied);
    return out;
}

bool RenameByReplace(const QString &sFind, const QString &sReplacement, qint16 iStartOccurrence, qint16 iCount,
                     bool bCaseSensitive, RenameContext &ctx)
{
    if (sFind.isEmpty())
        return false;
    ctx.state.setLastErrorText(QString());
    ctx.state.NewRenameList();
    try {
        ctx.state.RenameList().Reserve(ctx.rows.count());
        ForEachCheckedRow(ctx.rows, [&](const GridRow &row, qint32 lRow) {
            AddRowEntry(ctx.state, row, lRow,
                        ReplaceInBase(BaseOfName(row.name, row.extension), sFind, sReplacement, iStartOccurrence,
                                      iCount, bCaseSensitive));
        });
        return true;
    } catch (const RunTimeError &e) {
        ctx.state.setLastErrorText(FailureText(e.Description()));
        return false;
    }
}
