// Default error display.
#include "platform/TApplication.h"
#include "platform/Prompts.h"
#include <exception>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName("Tagwarden");
    setApplicationDisplayName("Tagwarden v1.0");
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ShowException(e);
    } catch (...) {
        ThePrompts().Error(activeWindow(), "Unknown error");
    }
    return false;
}

void ShowException(const std::exception &e)
{
    ThePrompts().Error(QApplication::activeWindow(), QString::fromUtf8(e.what()));
}
