// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSharedData>
#include <QString>

// A text that many rows hold at once, such as the folder of a listing's items or an
// extension: each copy is one pointer to the same shared text, where a QString is three
// words. It reads as a const QString wherever one is wanted.
class SharedText
{
public:
    SharedText() = default;
    SharedText(const QString &text) // NOLINT: a drop-in for a QString field
        : d(text.isNull() ? nullptr : new Node(text))
    {
    }
    SharedText &operator=(const QString &text)
    {
        d = text.isNull() ? nullptr : new Node(text);
        return *this;
    }

    const QString &text() const { return d ? d->text : empty(); }
    operator const QString &() const { return text(); } // NOLINT
    bool isEmpty() const { return text().isEmpty(); }

    friend bool operator==(const SharedText &a, const SharedText &b) { return a.d == b.d || a.text() == b.text(); }
    friend bool operator!=(const SharedText &a, const SharedText &b) { return !(a == b); }
    friend bool operator==(const SharedText &a, const QString &b) { return a.text() == b; }
    friend bool operator!=(const SharedText &a, const QString &b) { return a.text() != b; }
    friend bool operator==(const QString &a, const SharedText &b) { return a == b.text(); }
    friend bool operator!=(const QString &a, const SharedText &b) { return a != b.text(); }

private:
    struct Node : QSharedData
    {
        explicit Node(const QString &t) : text(t) {}
        QString text;
    };
    QExplicitlySharedDataPointer<Node> d;

    static const QString &empty()
    {
        static const QString none;
        return none;
    }
};
