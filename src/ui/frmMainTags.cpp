// The tag panel's call points of the main window: the grid's row change, a folder
// selection while the "ID3 Tag" tab is selected and a click on that tab come here.
#include "ui/frmMain.h"

void frmMain::LoadTagPanelForCurrentRow() {}

void frmMain::ClearTagFields() {}
