// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MethodPage.h"

#include "ui/PresetBar.h"

#include <QCoreApplication>
#include <QGridLayout>

MethodPage::MethodPage(const SharedSettings &settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("fmeTab"));
}

QString MethodPage::Caption() const
{
    return TabCaption(Key());
}

QString MethodPage::ShownCaption() const
{
    // The captions of the tabs, for the translations to find.
    static const char *const captions[] = {
        QT_TRANSLATE_NOOP("MethodPage", "AlphaNumeric"), QT_TRANSLATE_NOOP("MethodPage", "Insert/Delete"),
        QT_TRANSLATE_NOOP("MethodPage", "Replace/Remove"), QT_TRANSLATE_NOOP("MethodPage", "Prefix/Suffix"),
        QT_TRANSLATE_NOOP("MethodPage", "Date"),           QT_TRANSLATE_NOOP("MethodPage", "General"),
        QT_TRANSLATE_NOOP("MethodPage", "ID3 Tag"),        QT_TRANSLATE_NOOP("MethodPage", "Metadata")};
    Q_UNUSED(captions);
    return QCoreApplication::translate("MethodPage", Caption().toUtf8().constData());
}

void MethodPage::addPresetBar()
{
    auto *bar = new PresetBar(
        Key(), [this] { return presetValues(); }, [this](const PresetValues &v) { return loadPresetValues(v); },
        this);
    auto *grid = qobject_cast<QGridLayout *>(layout());
    if (grid)
        grid->addWidget(bar, grid->rowCount(), 0, 1, grid->columnCount());
}
