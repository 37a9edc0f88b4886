// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

QStringList TranslationFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QStringLiteral(TESSALY_DATA_DIR "/translations")};
}

namespace {

// Loads the best file "NAME_LANG.qm" for the locale from the first folder that has one.
QTranslator *loaded(QCoreApplication *app, const QLocale &locale, const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        auto *translator = new QTranslator(app);
        if (translator->load(locale, name, QStringLiteral("_"), folder, QStringLiteral(".qm")))
            return translator;
        delete translator;
    }
    return nullptr;
}

} // namespace

QStringList InstallTranslations(QCoreApplication *app, const QLocale &locale, const QStringList &folders)
{
    QStringList files;
    // The program's texts are English: an English locale loads nothing, not even Qt's.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return files;
    if (QTranslator *own = loaded(app, locale, QStringLiteral("tessaly"), folders)) {
        QCoreApplication::installTranslator(own);
        files << own->filePath();
    }
    if (QTranslator *qt = loaded(app, locale, QStringLiteral("qtbase"),
                                 {QLibraryInfo::path(QLibraryInfo::TranslationsPath)})) {
        QCoreApplication::installTranslator(qt);
        files << qt->filePath();
    }
    return files;
}
