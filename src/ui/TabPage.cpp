#include "ui/TabPage.h"

TabPage::TabPage(const SharedSettings &settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("fmeTab"));
}
