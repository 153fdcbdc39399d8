// The "&Directories..." command of the main window: a fresh dialog for each opening.
#include "app/TMainForm.h"
#include "settings/TForm2.h"
#include <memory>

void TMainForm::Directories1Click()
{
    // Destroyed when it closes, also when showing it fails; the result is not used.
    const auto dialog = std::make_unique<TForm2>(this);
    dialog->exec();
}
