// The application object: catches an exception that leaves an event handler and shows its
// text, headed by the program's title; the command stops where it failed.
#pragma once
#include <QApplication>

class TApplication : public QApplication {
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Shows the text of the current exception (call inside a catch block).
void ShowException(const std::exception &e);
