// Shared helpers of the test programs: scripted answers to prompts, an isolated settings
// folder and program directory, and small file utilities.
#pragma once
#include "platform/Prompts.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// Answers questions and dialogs from queues, and records every notice and error shown.
class ScriptedPrompts : public Prompts {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;
    QList<TModalResult> Answers;       // for Confirm, in order; Cancel when empty
    QList<QStringList> OpenAnswers;    // for OpenFiles; empty list = cancelled
    QStringList SaveAnswers;           // for SaveFile; "" = cancelled
    QStringList OpenFileAnswers;       // for OpenFile; "" = cancelled
    QStringList Questions, Notices, Errors;

    TModalResult Confirm(QWidget *, const QString &caption, const QString &text) override;
    void Notice(QWidget *, const QString &text) override;
    void Error(QWidget *, const QString &text) override;
    QStringList OpenFiles(QWidget *, const QString &filter, int &filterIndex) override;
    QString SaveFile(QWidget *, const QString &filter, const QString &lastName) override;
    QString OpenFile(QWidget *, const QString &filter, const QString &defaultExt) override;
};

// A temporary XDG_CONFIG_HOME and a temporary program directory holding links to the real
// Sp/ tree of the build, so tests never touch the user's files or each other's.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    QString ConfigDir() const;   // holds tagwarden.ini
    QString IniPath() const;
    QString ProgramDir() const;  // with trailing "/"
    QString TempDir() const;     // free scratch space
    void WriteIni(const QByteArray &content) const;
    QByteArray ReadIni() const;

private:
    QTemporaryDir FConfig, FProgram, FScratch;
    QByteArray FOldXdg;
};

// The directory of the test executables, where the build has laid out Sp/.
QString BuildProgramDir();
QByteArray ReadFileBytes(const QString &path);
void WriteFileBytes(const QString &path, const QByteArray &bytes);
