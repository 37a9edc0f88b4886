// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

// "About": the program's picture, name and version, and a button that starts the
// desktop's system information program.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // Shows the box without making it modal (mnuAbout); a box already open comes to the front.
    static AboutDialog *ShowAbout(QWidget *parent);

    // Starts the first installed system information program, else tells the user there is none.
    void StartSysInfo();
};

// The system information programs tried, in order: program name and its arguments.
struct SysInfoProgram
{
    const char *Program;
    QStringList Arguments;
};
const std::vector<SysInfoProgram> &SysInfoPrograms();
