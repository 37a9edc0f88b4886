// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The type description of a file ("Plain text document", "MP3 audio"), from the shared
// MIME database by the name's extension alone: no file is read. Each extension is looked
// up once for the life of the program.
QString TypeDescription(const QString &sExtension);
