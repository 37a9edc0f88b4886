#include "ui/MethodPage.h"

#include "ui/PresetBar.h"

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

void MethodPage::addPresetBar()
{
    auto *bar = new PresetBar(
        Key(), [this] { return presetValues(); }, [this](const PresetValues &v) { return loadPresetValues(v); },
        this);
    auto *grid = qobject_cast<QGridLayout *>(layout());
    if (grid)
        grid->addWidget(bar, grid->rowCount(), 0, 1, grid->columnCount());
}
