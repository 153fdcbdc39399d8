// Program entry: the application object, its three long-lived windows, the message loop.
#include "app/Startup.h"
#include "platform/TApplication.h"

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    CreateApplicationWindows();
    ShowMainWindow();
    const int result = app.exec();
    DestroyApplicationWindows();
    return result;
}
