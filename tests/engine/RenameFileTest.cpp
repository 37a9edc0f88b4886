#include "engine/RenameFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RenameFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
};

} // namespace

TEST_F(RenameFileTest, RenamesAFileAndKeepsItsContent)
{
    WriteTestFile(path(QStringLiteral("a.txt")), "alpha");
    const RenameOutcome r = RenameFile(dir.path(), QStringLiteral("a.txt"), QStringLiteral("b.txt"));
    EXPECT_TRUE(r.ok) << r.errorText.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("a.txt"))));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("b.txt"))), QByteArray("alpha"));
}

TEST_F(RenameFileTest, NeverReplacesAnExistingItem)
{
    WriteTestFile(path(QStringLiteral("a.txt")), "alpha");
    WriteTestFile(path(QStringLiteral("b.txt")), "beta");
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    QDir(dir.path()).mkdir(QStringLiteral("other"));

    RenameOutcome r = RenameFile(dir.path(), QStringLiteral("a.txt"), QStringLiteral("b.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorText, QStringLiteral("File already exists"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a.txt"))), QByteArray("alpha"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("b.txt"))), QByteArray("beta"));

    // An empty folder would be replaced by a plain rename of a folder.
    r = RenameFile(dir.path(), QStringLiteral("folder"), QStringLiteral("other"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(QDir(path(QStringLiteral("folder"))).exists());
}

TEST_F(RenameFileTest, RefusesNamesThatAreNotPlainNames)
{
    WriteTestFile(path(QStringLiteral("a.txt")), "alpha");
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    for (const QString &bad : {QString(), QStringLiteral("."), QStringLiteral(".."),
                               QStringLiteral("sub/a.txt"), QStringLiteral("AC/DC.mp3"),
                               QStringLiteral("a") + QChar(0) + QStringLiteral("b")}) {
        const RenameOutcome r = RenameFile(dir.path(), QStringLiteral("a.txt"), bad);
        EXPECT_FALSE(r.ok) << bad.toStdString();
        EXPECT_FALSE(r.errorText.isEmpty());
    }
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("a.txt"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("sub/a.txt"))));
}

TEST_F(RenameFileTest, AnUnchangedNameCountsAsRenamedAndAMissingItemFails)
{
    WriteTestFile(path(QStringLiteral("a.txt")), "alpha");
    EXPECT_TRUE(RenameFile(dir.path(), QStringLiteral("a.txt"), QStringLiteral("a.txt")).ok);
    const RenameOutcome r = RenameFile(dir.path(), QStringLiteral("gone.txt"), QStringLiteral("x.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorText, QStringLiteral("File not found"));
}

TEST_F(RenameFileTest, RenamesAnItemWhoseNameIsNotUtf8)
{
    const QByteArray raw = QByteArray("caf\xe9.txt");
    const QByteArray full = QFile::encodeName(dir.path()) + '/' + raw;
    FILE *f = std::fopen(full.constData(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    const RenameOutcome r = RenameFile(dir.path(), QString::fromUtf8(raw), QStringLiteral("cafe.txt"), raw);
    EXPECT_TRUE(r.ok) << r.errorText.toStdString();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("cafe.txt"))));
}
