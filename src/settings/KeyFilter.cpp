// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/KeyFilter.h"

bool IsInvalidFileNameChar(quint16 iKeyAscii)
{
    return iKeyAscii == '/' || iKeyAscii == 0;
}

quint16 FilterFileNameKey(quint16 iKeyAscii)
{
    return IsInvalidFileNameChar(iKeyAscii) ? 0 : iKeyAscii;
}

quint16 FilterRegexKey(quint16 iKeyAscii, bool bReplacement)
{
    return bReplacement && iKeyAscii == '/' ? 0 : iKeyAscii;
}

quint16 FilterDigitKey(quint16 iKeyAscii)
{
    const bool digit = iKeyAscii >= '0' && iKeyAscii <= '9';
    return digit || iKeyAscii == KeyBackspace || iKeyAscii == KeyEnter ? iKeyAscii : 0;
}

quint16 FilterDigitKeyWithLimit(quint16 iKeyAscii, const QString &sCombined, int iLimit)
{
    const quint16 key = FilterDigitKey(iKeyAscii);
    if (key == 0 || key == KeyBackspace || key == KeyEnter)
        return key;
    return IsWithinLimit(sCombined, iLimit) ? key : 0;
}

quint16 FilterAlphabeticKey(quint16 iKeyAscii)
{
    if (iKeyAscii >= 'A' && iKeyAscii <= 'Z')
        return static_cast<quint16>(iKeyAscii - 'A' + 'a');
    const bool small = iKeyAscii >= 'a' && iKeyAscii <= 'z';
    return small || iKeyAscii == KeyBackspace || iKeyAscii == KeyEnter ? iKeyAscii : 0;
}

bool IsWithinLimit(const QString &sText, int iLimit)
{
    bool ok = false;
    const short value = sText.toShort(&ok);
    return ok && value <= iLimit;
}
