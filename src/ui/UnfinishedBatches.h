// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalStore.h"

class QWidget;

// At start-up: asks about every batch that did not finish (newest first) whether to undo
// what it did or keep it, and does so; tells what could not be put back.
void AskAboutUnfinishedBatches(QWidget *parent, const JournalStore &store);
