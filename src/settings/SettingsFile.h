// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct SharedSettings;

// The settings file `Settings.ini`: its path, its keys, the start-up read and the writers.

// `Settings/Settings.ini` beside the program when that `Settings` folder exists (a
// portable install), otherwise `Settings.ini` in the user's configuration folder
// (`$XDG_CONFIG_HOME/tessaly`, by default `~/.config/tessaly`).
QString SettingsFilePath();
// Points the settings at another file (tests); an empty path restores the usual one.
void SetSettingsPath(const QString &sPath);

// Every key of the file, in the order in which ReadSettings reads them.
enum class SettingKey {
    MinNumVal,
    MaxNumVal,
    MinAlphVal,
    MaxAlphVal,
    Style,
    ShowHide,
    ForeColor,
    ForeColorSel,
    BackColor,
    BackColorSel,
    GridColor,
    BackPicture,
    Visibility,
    StartupFolder,
    ExportLocation,
    ShowRenameLog,
    SortNumbersByValue,
    CompleteChains,
    PreviewAsYouType,
    ShowSplash,
    SystemDates,
    TagSlashReplacement,
    JournalMaxBatches,
    JournalMaxMegabytes
};

struct SettingKeyInfo
{
    SettingKey Key;
    const char *Section;
    const char *Name;
    int BufferSize;   // the read keeps BufferSize - 1 characters
};

// The row of the key table for a key.
const SettingKeyInfo &SettingInfo(SettingKey key);
// All keys in their reading order.
const std::vector<SettingKeyInfo> &AllSettingKeys();

// The fixed first sentence of the message shown when the settings cannot be read.
inline QString SettingsReadErrorText()
{
    return QStringLiteral("Error occured while reading setting parameters.");
}

// Reads every key into the settings, in table order, each stored as soon as it is
// converted. A missing file, section or key gives the key's default. On the first value
// that cannot be converted the read stops and returns false; sFailureMessage then holds
// the whole text of the message box: SettingsReadErrorText(), CR LF CR LF and the
// description of the conversion error ("Type mismatch", "Overflow").
bool ReadSettings(SharedSettings &settings, QString *sFailureMessage = nullptr);
// The start-up read: the same, into sharedSettings().
bool ReadSettings(QString *sFailureMessage = nullptr);

// Conversions of the read, with their classic failure descriptions.
bool ConvertInt16(const QString &sText, qint16 &iValue, QString &sError);
bool ConvertUInt8(const QString &sText, quint8 &iValue, QString &sError);
bool ConvertInt32(const QString &sText, qint32 &iValue, QString &sError);

// `ColumnVisibility` split at ","; an empty text gives an empty list.
QStringList SplitColumnVisibility(const QString &sVisibility);

// Writes one key (value text as the writers format it). The folder and the file are
// created when missing, and the file is replaced atomically.
bool WriteSetting(SettingKey key, const QString &sValue, QString *sError = nullptr);
// Writes several keys in the order given, all in one replacement of the file.
bool WriteSettings(const std::vector<std::pair<SettingKey, QString>> &values,
                   QString *sError = nullptr);

// The first sentence of the message shown when a settings dialog cannot write the file;
// the dialog then stays open and the shared settings keep their values.
inline QString SettingsWriteErrorText() { return QStringLiteral("Unable to save the settings."); }
