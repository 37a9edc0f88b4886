// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MethodTabs.h"
#include "settings/PresetFile.h"

#include <QStringList>
#include <QWidget>

struct SharedSettings;

// One page frame `fmeTab` of the tab strip `tabFN`: the controls of one rename method.
// A page owns its controls and their enabling rules; its key names it on the strip.
class MethodPage : public QWidget
{
    Q_OBJECT

public:
    MethodPage(const SharedSettings &settings, QWidget *parent);

    // The tab's key, and its caption from the table of the tabs.
    virtual QString Key() const = 0;
    QString Caption() const;
    // The caption of its tab, in the user's language (the log keeps Caption()).
    QString ShownCaption() const;

    // Sets the page back to its defaults; the enabling rules run for the options and
    // check boxes that it sets.
    virtual void reset() = 0;

    // Presets: the page's controls as saved values, and a preset loaded as far as the
    // page's controls take its values (the page's defaults first); returns the dropped ones.
    virtual PresetValues presetValues() const = 0;
    virtual QStringList loadPresetValues(const PresetValues &values) = 0;
    // Puts the preset controls ("Save Preset...", the list of saved presets) at the foot
    // of the page.
    void addPresetBar();

protected:
    const SharedSettings &m_settings;

    // The load of a preset for a page with params() and setParams().
    template <typename Page> static QStringList LoadPresetInto(Page &page, const PresetValues &values)
    {
        page.reset();
        auto params = page.params();
        const QStringList dropped = ApplyPresetValues(values, params);
        page.setParams(params);
        return dropped;
    }
};
