// Keeps the command table's keys for the main window whichever of its controls has the focus.
#pragma once
#include <QObject>

class QWidget;

// Text fields and lists of the window (the command log, the charset box, the error list) would
// take Ctrl+C, Ctrl+V, Ctrl+A, Ctrl+Z ... for themselves. The guard hands these keys to the
// window's shortcuts instead, and swallows them when their command is disabled. The editors
// guard their own keys (TmwCustomEdit).
class CommandKeyGuard : public QObject {
public:
    explicit CommandKeyGuard(QWidget *window); // watches the whole application; owned by window
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *FWindow;
};
