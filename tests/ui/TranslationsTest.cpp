// SPDX-License-Identifier: GPL-3.0-or-later
// The translations as the program loads them: every text of the window translated, the
// placeholders and access keys kept, and the .qm files current with their .ts sources.
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

std::vector<Message> ReadTs(const QString &path)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            current = Message{context, xml.readElementText(), {}, true};
        else if (xml.name() == u"translation") {
            const QStringView type = xml.attributes().value(QStringLiteral("type"));
            current.finished = type.isEmpty();
            current.translation = xml.readElementText();
            messages.push_back(current);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The placeholders %1 ... %99 of a text, sorted (a translation may reorder them).
QStringList Placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// How many access keys a caption marks ("&&" is a plain "&").
int AccessKeys(const QString &text)
{
    return int(QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

QString TsPath(const char *language)
{
    return QStringLiteral(TESSALY_TS_DIR "/tessaly_") + QLatin1String(language) + QStringLiteral(".ts");
}

QString QmPath(const char *language)
{
    return QStringLiteral(TESSALY_QM_DIR "/tessaly_") + QLatin1String(language) + QStringLiteral(".qm");
}

class TranslationTest : public ::testing::TestWithParam<const char *>
{
};

TEST_P(TranslationTest, EveryTextIsTranslatedWithItsPlaceholdersAndItsAccessKey)
{
    const std::vector<Message> messages = ReadTs(TsPath(GetParam()));
    ASSERT_GT(messages.size(), 300u);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QmPath(GetParam())));
    for (const Message &m : messages) {
        const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
        EXPECT_TRUE(m.finished) << where;
        EXPECT_FALSE(m.translation.isEmpty()) << where;
        EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where;
        EXPECT_EQ(AccessKeys(m.translation), AccessKeys(m.source)) << where;
        EXPECT_EQ(m.source.endsWith(QStringLiteral("...")), m.translation.endsWith(QStringLiteral("..."))) << where;
        // The compiled file says the same.
        EXPECT_EQ(translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()), m.translation)
            << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, ::testing::Values("de", "fr", "es"));

TEST(InstallTranslationsTest, TheSystemsLanguageLoadsTheProgramsAndQtsTranslationsAndEnglishNone)
{
    QCoreApplication *app = QCoreApplication::instance();
    const QStringList folders = {QStringLiteral(TESSALY_QM_DIR)};
    EXPECT_EQ(InstallTranslations(app, QLocale(QLocale::English, QLocale::UnitedKingdom), folders), QStringList());
    EXPECT_EQ(InstallTranslations(app, QLocale::c(), folders), QStringList());
    const QString before = QCoreApplication::translate("MainWindow", "&Apply");
    // A language the program has no translation for keeps its texts English.
    for (const QString &file : InstallTranslations(app, QLocale(QLocale::Japanese), folders))
        EXPECT_FALSE(file.contains(QStringLiteral("tessaly_"))) << file.toStdString();
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "&Apply"), before);
    const QStringList loaded = InstallTranslations(app, QLocale(QLocale::German, QLocale::Austria), folders);
    ASSERT_FALSE(loaded.isEmpty());
    EXPECT_TRUE(loaded.first().endsWith(QStringLiteral("/tessaly_de.qm"))) << loaded.first().toStdString();
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "&Apply"), QStringLiteral("&Anwenden"));
    // Qt's own texts come along where the system has them.
    if (loaded.size() > 1) {
        EXPECT_TRUE(loaded.last().endsWith(QStringLiteral("/qtbase_de.qm"))) << loaded.last().toStdString();
    }
    // Take them out again, so that the other tests of this program read English.
    for (QTranslator *translator : app->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "&Apply"), before);
}

} // namespace
