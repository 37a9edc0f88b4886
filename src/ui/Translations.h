// SPDX-License-Identifier: GPL-3.0-or-later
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

// Installs the translations for the locale that are found, the program's own from the
// first of `folders` that has one; the files loaded (none when the program stays in
// English).
QStringList InstallTranslations(QCoreApplication *app, const QLocale &locale = QLocale(),
                                const QStringList &folders = TranslationFolders());
