// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The text for a system error number in the program's wording: the classic run-time
// texts for an item that exists, is missing or may not be touched, else the system's
// own description.
QString SystemErrorText(int errorNumber);
