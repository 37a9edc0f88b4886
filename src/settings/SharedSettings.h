// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The shared settings of the program: read once at start-up, changed only when a
// settings dialog is confirmed (which writes the file and these values together).
struct SharedSettings
{
    qint16 MinNumVal = 0;
    qint16 MaxNumVal = 9;
    QString MinAlphVal = QStringLiteral("a");
    QString MaxAlphVal = QStringLiteral("z");
    quint8 Style = 1;
    quint8 ShowHide = 1;
    qint32 ForeColor = static_cast<qint32>(0x80000008u);
    qint32 ForeColorSel = static_cast<qint32>(0x8000000Eu);
    qint32 BackColor = static_cast<qint32>(0x80000005u);
    qint32 BackColorSel = static_cast<qint32>(0x8000000Du);
    qint32 GridColor = static_cast<qint32>(0x8000000Fu);
    QString BackPicture;
    QString ColumnVisibility = QStringLiteral("1,1,1,1,1,1,1");
    QStringList ColumnVisible = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("1")};
    QString StartupFolder;   // the user's home folder unless the settings name another
    QString ExportLocation;  // likewise
    quint8 ShowRenameLog = 0;
    quint8 SortNumbersByValue = 1; // digit runs in names sort by their value
    quint8 CompleteChains = 1;     // Apply orders chains and completes circles of renames
    quint8 PreviewAsYouType = 0;   // the new names follow the method's boxes as they change
    // What takes the place of "/" in the tag values of an ID3 mask ("AC/DC" gives "AC-DC");
    // empty keeps the "/", which makes the name invalid for its file.
    QString TagSlashReplacement = QStringLiteral("-");
    // How much the rename history keeps (the journal reads the same keys itself).
    int JournalMaxBatches = 100;
    int JournalMaxMegabytes = 50;
    quint8 ShowSplash = 1;         // the splash window comes up at start
    quint8 SystemDates = 0;        // the grid's dates in the locale's format, not the program's
};

// The program-wide settings. The window reads them once at start-up and hands them on;
// code below the window takes the values it needs as parameters.
SharedSettings &sharedSettings();
