#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The window in the user's language: the program's own translation (tessaly_LANG.qm) and
// Qt's (qtbase_LANG.qm, the texts of the standard dialogs and context menus), chosen by the
// locale's languages in the order of preference. English needs neither.

// Where the program looks for its .qm files: beside the program (a build folder), then in
// the data folder.
QStringList TranslationFolders();

// Installs the translations for the locale that are found; the languages they are in
// (empty when the program stays in English).
QStringList InstallTranslations(QCoreApplication *app, const QLocale &locale = QLocale());
