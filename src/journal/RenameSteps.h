// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalBatch.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

// folder + "/" + name, with a doubled "/" reduced to one.
QByteArray JoinPath(const QByteArray &folder, const QByteArray &name);

// Reads each step's item identity (device, inode, whether it is a folder) from the disk
// before the batch starts. A step whose item is missing keeps 0. With ChainsOnly, only
// the steps that need it get one: those of a chain or a circle (a name that another step
// of the batch gives or takes) and folders; the others are told done or not by their
// names alone, which saves a look-up per file on a large batch. With Unread, the steps
// whose identity the caller has read already (a non-zero inode) keep it.
enum class IdentityNeed { All, ChainsOnly, Unread };
void IdentifySteps(std::vector<RenameRecord> &steps, IdentityNeed need = IdentityNeed::All);

// For each step, the earlier step of the batch that gave its item the name it starts
// from (-1 when none did): a chain, or the way out of a temporary name.
std::vector<qsizetype> EarlierSteps(const std::vector<RenameRecord> &steps);
// The name the step's item had when the batch started.
QByteArray StartName(const std::vector<RenameRecord> &steps, const std::vector<qsizetype> &earlier, size_t index);
