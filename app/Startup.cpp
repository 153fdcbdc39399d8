// Start-up order: the main window first (its creation sets the paths), then the Environment
// Options dialog, whose Editor page every new editor reads, then the Find Text dialog.
#include "app/Startup.h"
#include "app/TMainForm.h"
#include "documents/TfrmFind.h"
#include "settings/TfrmEnvOpts.h"

void CreateApplicationWindows()
{
    MainForm = new TMainForm;
    frmEnvOpts = new TfrmEnvOpts(MainForm);
    frmFind = new TfrmFind(MainForm);
    QObject::connect(frmFind, &TfrmFind::FindTextChanged, MainForm, &TMainForm::UpdateActions);
}

void ShowMainWindow() { MainForm->show(); }

void DestroyApplicationWindows()
{
    delete MainForm; // owns the two dialogs
    MainForm = nullptr;
    frmEnvOpts = nullptr;
    frmFind = nullptr;
}
