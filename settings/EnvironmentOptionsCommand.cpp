// The "&Environment Options..." command of the main window.
#include "app/TMainForm.h"
#include "documents/TMyMwCustomEdit.h"
#include "settings/TfrmEnvOpts.h"

void TMainForm::EnvironmentOptions1Click()
{
    // OK has already applied the dialog to the highlighters and editors; what it holds now,
    // changed or not, becomes the settings file's content.
    if (frmEnvOpts->exec() == QDialog::Accepted)
        SaveSettings();
    if (TMyMwCustomEdit *editor = ActiveEditor())
        editor->Invalidate();
}
