// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// A small INI ("private profile") reader and writer with the classic rules the settings
// file relies on: sections and keys are found without regard to case, a value is the
// text after "=" with the blanks around it removed, a key is updated where it stands, a
// new key goes to the end of its section and a new section to the end of the file. The
// order and spelling of everything else in the file is kept as it is.
class ProfileFile
{
public:
    // Loads a file; a missing file is an empty profile. False with a description when
    // the file exists but cannot be read.
    bool load(const QString &sPath, QString *sError = nullptr);
    // Replaces the file atomically with the profile's text, creating a missing folder.
    bool save(const QString &sPath, QString *sError = nullptr) const;

    // The value of a key, or sDefault when the section or the key is missing. At most
    // iBufferSize - 1 characters are kept, as a fixed read buffer would keep them.
    QString value(const QString &sSection, const QString &sKey, const QString &sDefault,
                  int iBufferSize) const;
    // Sets a key. Values holding a line break are refused: they would split the line and
    // could inject keys of their own.
    bool setValue(const QString &sSection, const QString &sKey, const QString &sValue,
                  QString *sError = nullptr);

    // The names of the sections in file order, and the keys of one section in its order.
    QStringList sections() const;
    QStringList keys(const QString &sSection) const;
    // Takes a section out with its header and keys; false when there is none.
    bool removeSection(const QString &sSection);

    QString text() const;
    void setText(const QString &sText);

private:
    QStringList m_lines;
    QString m_eol = QStringLiteral("\n");

    int findSection(const QString &sSection) const;
    int sectionEnd(int iHeader) const;
    int findKey(int iHeader, const QString &sKey) const;
};

// The text of a profile line "[name]", or an empty string when the line is no header.
QString ProfileSectionName(const QString &sLine);

// Reads one key of a profile file (a missing or unreadable file gives the default).
QString GetPrivateProfileString(const QString &sSection, const QString &sKey,
                                const QString &sDefault, int iBufferSize, const QString &sPath);
// Writes one key of a profile file, creating the folder and the file when missing.
bool WritePrivateProfileString(const QString &sSection, const QString &sKey, const QString &sValue,
                               const QString &sPath, QString *sError = nullptr);

// One key to write: section, key, value.
struct ProfileEntry
{
    QString Section;
    QString Key;
    QString Value;
};

// Writes several keys in the order given, in one replacement of the file: either every
// key reaches the file or the file stays as it was.
bool WritePrivateProfileStrings(const std::vector<ProfileEntry> &entries, const QString &sPath,
                                QString *sError = nullptr);
