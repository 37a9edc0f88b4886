#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// Writes a file with the given bytes, creating missing folders; fails the test on error.
void WriteTestFile(const QString &path, const QByteArray &bytes = {});

// The bytes of a file; an empty array when it cannot be read.
QByteArray ReadTestFile(const QString &path);

// The folder of the third-party sample files, or an empty string when it is not there.
QString TestDataDir();

// Lets GoogleTest print texts in its failure messages.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
