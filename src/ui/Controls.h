// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <utility>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class UpDown;

// Small builders for the controls of the windows: each control carries its program name
// as its objectName, so that the windows' code and their tests find it by that name.

QLineEdit *MakeBox(QWidget *parent, const char *name);
QLabel *MakeLabel(QWidget *parent, const QString &caption, const char *name = nullptr);
QCheckBox *MakeCheck(QWidget *parent, const char *name, const QString &caption);
QRadioButton *MakeOption(QWidget *parent, QButtonGroup *group, const char *name, const QString &caption);
QComboBox *MakeCombo(QWidget *parent, const char *name);
// A combo's items as (key, caption) pairs: the caption is shown, in the user's language,
// and the key, the program's own English word, is what the method reads and stores.
void AddKeyedItems(QComboBox *combo, const QList<std::pair<QString, QString>> &items);
// The key of the combo's current item (its text when the item has none).
QString CurrentKey(const QComboBox *combo);
// Selects the item with that key; nothing changes when no item has it.
void SelectKey(QComboBox *combo, const QString &key);
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, const QString &toolTip);
// A spin with its buddy box, a range, and the box's label pointing at the box.
UpDown *MakeSpin(QWidget *parent, const char *name, QLineEdit *buddy, int iMin, int iMax);

// A box with its spin right beside it, as one unit of a layout.
QHBoxLayout *BoxWithSpin(QLineEdit *box, UpDown *spin);

// The background of a text box as an RGB value 0x00BBGGRR (red in the low byte). It also
// holds while the box is disabled, so that a grey box reads as inactive in every style.
void SetBackColor(QLineEdit *box, quint32 lRgb);
// The background last set by SetBackColor, as 0x00BBGGRR.
quint32 BackColor(const QLineEdit *box);

inline constexpr quint32 ColorWhite = 0xFFFFFF;
inline constexpr quint32 ColorGrey = 0xE0E0E0;

// Sets the box's text unless it already holds it, so that an unchanged box keeps its
// cursor and its undo history.
void SetTextWhenChanged(QLineEdit *box, const QString &text);

// The key filters of the text boxes.
void UseFileNameFilter(QLineEdit *box);
void UseDigitFilter(QLineEdit *box);
void UseDigitFilterWithLimit(QLineEdit *box, int iLimit);
