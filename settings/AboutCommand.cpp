// The "&About..." command of the main window: a fresh About box for each opening.
#include "app/TMainForm.h"
#include "settings/TAboutForm.h"
#include <memory>

void TMainForm::About1Click()
{
    const auto box = std::make_unique<TAboutForm>(this);
    box->exec();
}
