// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;
class QWidget;

// Names for screen readers. A box, list or spin control takes the text of the label
// beside it: the label becomes its buddy, so that the name follows a label whose text
// changes ("Increment By" / "Decrement By"). Buttons and check boxes are named by their
// captions already; controls without a label carry a name of their own.

// Gives every labelled control inside `window` its label as buddy.
void NameControlsByTheirLabels(QWidget *window);

// Does the same for every window of the program when it is first shown, the dialogs
// of every part of the program included.
void NameControlsOfEveryWindow(QApplication *app);
