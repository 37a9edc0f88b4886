// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The one mapping between the file system's bytes and the program's text.
//
// Linux names are bytes; most are UTF-8, some are not (old archives, Windows shares,
// cameras). Every name or path that enters the program from the system goes through
// DecodeFileName, and every one that goes back to the system through EncodeFileName,
// so that no byte is ever lost on the way:
//
// - valid UTF-8 decodes as usual;
// - each byte of an invalid sequence becomes a lone surrogate U+DC80..U+DCFF (the byte
//   plus 0xDC00) and encodes back to that same byte.
//
// So EncodeFileName(DecodeFileName(b)) == b for every byte string b. Text that a user
// types holds no lone surrogates and encodes to plain UTF-8. A lone surrogate outside
// U+DC80..U+DCFF cannot come from a name; it encodes as U+FFFD.

QString DecodeFileName(QByteArrayView bytes);
QByteArray EncodeFileName(QStringView text);
// The same bytes as EncodeFileName, added at the end of out (for lines of output made by
// the hundred thousand, without a buffer of their own each).
void AppendEncodedFileName(QByteArray &out, QStringView text);

// The text to show a person: every escaped byte becomes the replacement character
// U+FFFD, so that the display and text tools never meet a lone surrogate.
QString ShownFileName(const QString &name);

// True when the name holds escaped bytes (it is not valid UTF-8 on disk).
bool HasEscapedBytes(QStringView name);
