// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// What one run of tessaly-cli gave.
struct CliResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A temporary folder with a files folder to work on, and runs of tessaly-cli whose
// settings, configuration and state all point into the temporary folder.
class CliTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // The folder that the tests list and rename.
    QString files() const { return m_dir.path() + QStringLiteral("/files"); }
    QString temp() const { return m_dir.path(); }
    // Creates files (names relative to files()) with no content.
    void makeFiles(const QStringList &names) const;
    // The names in a folder of files(), sorted; "" for files() itself.
    QStringList namesIn(const QString &sub = {}) const;

    CliResult run(const QStringList &args) const;
    // The same with another copy of the program.
    CliResult runProgram(const QString &program, const QStringList &args) const;
    // Runs through the shell, for arguments that hold bytes no QString argument carries.
    CliResult runShell(const QString &script) const;
    // The JSON object of a run's output; fails the test when it is not one.
    static QJsonObject json(const CliResult &r);

    QTemporaryDir m_dir;
};

// The values of one key in each object of a JSON array.
QStringList Strings(const QJsonArray &rows, const char *key);

// The text of a run's standard error, for failure messages.
std::string Text(const QByteArray &bytes);
