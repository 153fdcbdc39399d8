// Program entry: the application object, its three long-lived windows, the message loop.
#include "app/Startup.h"
#include "app/TMainForm.h"
#include "platform/TApplication.h"
#include <QEvent>
#include <cstdio>

namespace {
// For the start-up benchmark only: with TAGWARDEN_EXIT_AFTER_SHOW set, the program prints
// "shown" and quits once its main window has been painted for the first time.
class ExitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !FDone) {
            FDone = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::puts("shown");
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool FDone = false;
};
} // namespace

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    CreateApplicationWindows();
    ExitAfterFirstPaint exitAfterShow;
    if (qEnvironmentVariableIsSet("TAGWARDEN_EXIT_AFTER_SHOW"))
        MainForm->installEventFilter(&exitAfterShow);
    ShowMainWindow();
    const int result = app.exec();
    DestroyApplicationWindows();
    return result;
}
