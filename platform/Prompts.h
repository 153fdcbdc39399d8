// Questions, notices and file dialogs go through one replaceable interface, so that tests
// can answer them without a modal dialog.
#pragma once
#include <QString>
#include <QStringList>

class QWidget;

enum class TModalResult { Yes, No, Cancel, Ok };

class Prompts {
public:
    virtual ~Prompts() = default;
    // Yes/No/Cancel question.
    virtual TModalResult Confirm(QWidget *parent, const QString &caption, const QString &text) = 0;
    // Notice with an OK button, headed by the program's title.
    virtual void Notice(QWidget *parent, const QString &text) = 0;
    // An error shown by the default error display.
    virtual void Error(QWidget *parent, const QString &text) = 0;
    // Filters use the "description|patterns|description|patterns" form. Return empty when cancelled.
    virtual QStringList OpenFiles(QWidget *parent, const QString &filter, int &filterIndex) = 0;
    virtual QString SaveFile(QWidget *parent, const QString &filter, const QString &lastName) = 0;
    virtual QString OpenFile(QWidget *parent, const QString &filter, const QString &defaultExt) = 0;
};

Prompts &ThePrompts();
// Replaces the prompts (tests); nullptr restores the real dialogs. Does not take ownership.
void SetPrompts(Prompts *prompts);

// Converts a "desc|patterns|desc|patterns" filter into Qt's ";;"-separated form.
QString ToQtFilter(const QString &filter);
