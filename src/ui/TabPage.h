#pragma once

#include <QWidget>

struct SharedSettings;

// One page frame `fmeTab` of the tab strip `tabFN`: the controls of one rename method.
// A page owns its controls and their enabling rules; its key names it on the strip.
class TabPage : public QWidget
{
    Q_OBJECT

public:
    TabPage(const SharedSettings &settings, QWidget *parent);

    // The tab's caption and its key.
    virtual QString Caption() const = 0;
    virtual QString Key() const = 0;

    // Sets the page back to its defaults; the enabling rules run for the options and
    // check boxes that it sets.
    virtual void reset() = 0;

protected:
    const SharedSettings &m_settings;
};
