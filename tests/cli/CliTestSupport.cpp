// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliTestSupport.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>

void CliTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    QDir(m_dir.path()).mkpath(QStringLiteral("files"));
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    QDir(m_dir.path()).mkpath(QStringLiteral("state"));
}

void CliTest::makeFiles(const QStringList &names) const
{
    for (const QString &name : names)
        WriteTestFile(files() + QLatin1Char('/') + name);
}

QStringList CliTest::namesIn(const QString &sub) const
{
    QStringList names = QDir(sub.isEmpty() ? files() : files() + QLatin1Char('/') + sub)
                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

namespace {

QProcessEnvironment CliEnvironment(const QString &temp)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), temp + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), temp + QStringLiteral("/state"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), temp + QStringLiteral("/data"));
    env.insert(QStringLiteral("HOME"), temp);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

CliResult Finish(QProcess &p)
{
    CliResult r;
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << "tessaly-cli did not finish";
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace

CliResult CliTest::run(const QStringList &args) const
{
    return runProgram(QStringLiteral(TESSALY_CLI_PATH), args);
}

CliResult CliTest::runProgram(const QString &program, const QStringList &args) const
{
    QProcess p;
    p.setProcessEnvironment(CliEnvironment(temp()));
    p.setWorkingDirectory(files());
    p.start(program, args);
    return Finish(p);
}

CliResult CliTest::runShell(const QString &script) const
{
    QProcess p;
    QProcessEnvironment env = CliEnvironment(temp());
    env.insert(QStringLiteral("CLI"), QStringLiteral(TESSALY_CLI_PATH));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(files());
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    return Finish(p);
}

QJsonObject CliTest::json(const CliResult &r)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(r.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << Text(r.out);
    EXPECT_TRUE(doc.isObject());
    return doc.object();
}

std::string Text(const QByteArray &bytes)
{
    return bytes.toStdString();
}

QStringList Strings(const QJsonArray &rows, const char *key)
{
    QStringList values;
    for (const QJsonValue &row : rows)
        values.append(row.toObject().value(QLatin1String(key)).toString());
    return values;
}
