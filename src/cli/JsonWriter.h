// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A streaming writer of one JSON document, so that a listing of 100,000 rows is written
// as it is walked instead of being built as a tree first.
//
// Strings are written as UTF-8 with the usual escapes. A name whose bytes are not valid
// UTF-8 carries each such byte as a lone surrogate U+DC80..U+DCFF (see FileNames.h); the
// writer keeps it as the escape "\udcXX", which Python's json module and
// os.fsencode() turn back into the same byte.
class JsonWriter
{
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    // The key of the next member of the current object.
    JsonWriter &key(const char *name);

    void value(const QString &text);
    void value(const char *text);
    void value(qint64 number);
    void value(int number) { value(static_cast<qint64>(number)); }
    void value(bool flag);
    void null();
    // A complete value written by another writer (one made on another thread); the line
    // feed that ended that writer's document is dropped.
    void rawValue(const QByteArray &json);

    // A member in one call: key and value.
    template <typename T> void member(const char *name, const T &v)
    {
        key(name);
        value(v);
    }
    void nullMember(const char *name)
    {
        key(name);
        null();
    }

    const QByteArray &bytes() const { return m_out; }
    // Hands over what has been written so far and starts an empty buffer (for writing
    // a long document out in pieces).
    QByteArray take();

    // The text as a JSON string literal, quotes included.
    static QByteArray Quote(const QString &text);

private:
    void beforeValue();
    static void appendQuoted(QByteArray &out, const QString &text);

    QByteArray m_out;
    // One entry per open object or array: whether it already holds a member.
    std::vector<bool> m_hasMember;
    bool m_afterKey = false;
};
