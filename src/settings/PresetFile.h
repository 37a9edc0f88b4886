// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The saved presets of the method tabs: `Presets.ini` beside the settings file, in the
// same profile format. Each preset is one section named by the tab's key and the
// preset's name ("[ReplaceRemove:Underscores]"); its keys are the names of the tab's
// controls and its values their texts ("0" or "1" for options and check boxes). Texts are
// kept in double quotes, so that blanks at either end survive the profile's trimming.

// (control name, value text), in the tab's order.
using PresetValues = std::vector<std::pair<QString, QString>>;

// `Presets.ini` in the folder of the settings file.
QString PresetsFilePath();

// Empty when the name can be used for a preset; otherwise why not.
QString PresetNameProblem(const QString &sName);

class PresetFile
{
public:
    explicit PresetFile(QString sPath = PresetsFilePath());

    const QString &Path() const { return m_path; }
    // The names of the tab's presets, in the order they were first saved. A missing or
    // unreadable file has none.
    QStringList Names(const QString &sTabKey) const;
    // True when the tab has a preset of this name (names are told apart without regard to case).
    bool Contains(const QString &sTabKey, const QString &sName) const;
    // The values of one preset; false when the file cannot be read or holds no such preset.
    bool Read(const QString &sTabKey, const QString &sName, PresetValues &values, QString *sError = nullptr) const;
    // Saves a preset, replacing one of the same name, in one atomic replacement of the file.
    bool Write(const QString &sTabKey, const QString &sName, const PresetValues &values,
               QString *sError = nullptr) const;
    // Deletes a preset; false with a description when the file cannot be written.
    bool Remove(const QString &sTabKey, const QString &sName, QString *sError = nullptr) const;

private:
    QString m_path;
};
