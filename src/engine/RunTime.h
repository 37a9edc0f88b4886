// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include <QString>

#include <stdexcept>

// The engine's run-time failures, worded as the classic run time worded them. A helper
// raises one; the rename method or Preview step that called it catches it at its own
// boundary and turns it into a failure text, so no exception ever leaves an operation.
class RunTimeError
{
public:
    explicit RunTimeError(QString description) : m_description(std::move(description)) {}
    const QString &Description() const { return m_description; }

    static RunTimeError Overflow() { return RunTimeError(QCoreApplication::translate("RunTime", "Overflow")); }
    static RunTimeError TypeMismatch() { return RunTimeError(QCoreApplication::translate("RunTime", "Type mismatch")); }
    static RunTimeError InvalidCall()
    {
        return RunTimeError(QCoreApplication::translate("RunTime", "Invalid procedure call or argument"));
    }

private:
    QString m_description;
};

// The fixed sentence that starts every failure text of a rename method.
inline QString UnableToGenerateText()
{
    return QCoreApplication::translate("RunTime", "Unable to generate new file name.");
}

// "Unable to generate new file name.", two line breaks (CR LF twice) and the description.
QString FailureText(const QString &sDescription);

// The text with leading and trailing blanks (U+0020 only) removed, as the program trims
// the texts of its boxes.
QString TrimSpaces(const QString &sText);

// A conversion of a box's text to a 16-bit signed integer, as the classic run time made
// it: blanks around the number, a sign and a fraction (rounded half to even) are allowed.
// Throws RunTimeError "Type mismatch" for a text that is not a number (the empty text
// included) and "Overflow" for a number outside -32768..32767.
qint16 ToInt16(const QString &sText);

// An exact whole number of up to 28 decimal digits: the numbering method's counter.
// Arithmetic beyond 28 digits throws RunTimeError "Overflow".
class Decimal28
{
public:
    Decimal28() = default;
    Decimal28(qint64 value); // NOLINT: plain numbers convert freely

    // Reads a whole number with an optional sign and blanks around it. Throws "Type
    // mismatch" for any other text and "Overflow" beyond 28 digits.
    static Decimal28 Parse(const QString &sText);

    // Plain decimal digits with a leading "-" when negative; no grouping, no leading zeros.
    QString ToString() const;

    Decimal28 operator+(const Decimal28 &other) const;
    Decimal28 operator-(const Decimal28 &other) const;
    auto operator<=>(const Decimal28 &other) const = default;
    bool IsNegative() const { return m_value < 0; }

    __extension__ typedef __int128 Wide;
    Wide Value() const { return m_value; }
    static Decimal28 FromWide(Wide value); // throws "Overflow" beyond 28 digits

private:
    Wide m_value = 0;
};
