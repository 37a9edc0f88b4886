// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MethodPresets.h"
#include "ui/MethodPage.h"
#include "ui/TagPanel.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The "ID3 Tag" page: the mask of the mask method and the tag panel.
class Id3Page : public MethodPage
{
    Q_OBJECT

public:
    Id3Page(const SharedSettings &settings, QWidget *parent);

    QString Key() const override { return TabKey::Id3Tag; }
    // The page keeps its mask and the tag fields: a reset changes nothing here.
    void reset() override {}

    // The start-up state of the tag panel: ID3V1 chosen.
    void LoadDefaults();

    // The text of `txtMaskPreview`, the mask of the mask method.
    QString maskText() const;
    Id3MaskParams params() const { return Id3MaskParams{maskText()}; }
    void setParams(const Id3MaskParams &p);
    PresetValues presetValues() const override { return PresetValuesOf(params()); }
    QStringList loadPresetValues(const PresetValues &values) override { return LoadPresetInto(*this, values); }

    QPushButton *maskEditorButton() const { return m_cmdMaskEditor; }
    QPushButton *setTagButton() const { return m_cmdSetTag; }
    QPushButton *tagsFromNamesButton() const { return m_cmdTagsFromNames; }
    QComboBox *genreList() const { return m_cmbGenre; }
    QLineEdit *maskBox() const { return m_txtMaskPreview; }
    // The controls of the tag panel, for the panel's logic.
    TagPanelControls tagControls() const;

private:
    QLineEdit *m_txtMaskPreview;
    QPushButton *m_cmdMaskEditor;
    QRadioButton *m_optID3V1;
    QRadioButton *m_optID3V2;
    QLineEdit *m_txtArtist;
    QLineEdit *m_txtTitle;
    QLineEdit *m_txtAlbum;
    QLineEdit *m_txtYear;
    QLineEdit *m_txtTrack;
    QComboBox *m_cmbGenre;
    QLineEdit *m_txtComments;
    QPushButton *m_cmdSetTag;
    QPushButton *m_cmdTagsFromNames;

    void buildControls();
    void layOut();
};
