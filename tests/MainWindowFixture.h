// A fresh main window per test function, with isolated settings and scripted prompts.
#pragma once
#include "app/Startup.h"
#include "app/TMainForm.h"
#include "documents/TMyMwCustomEdit.h"
#include "tests/TestSupport.h"
#include <QApplication>
#include <QTabWidget>
#include <memory>

struct MainWindowFixture {
    std::unique_ptr<TestEnvironment> Env;
    std::unique_ptr<ScriptedPrompts> Answers;

    // iniContent is written before the window is created, so start-up reads it.
    void Start(const QByteArray &iniContent = QByteArray())
    {
        Env = std::make_unique<TestEnvironment>();
        Answers = std::make_unique<ScriptedPrompts>();
        if (!iniContent.isNull())
            Env->WriteIni(iniContent);
        CreateApplicationWindows();
        ShowMainWindow();
        QApplication::processEvents();
    }

    void Stop()
    {
        if (MainForm) {
            // Nothing may ask anything while the test tears down.
            for (int i = 0; i < MainForm->PageCount(); ++i)
                if (auto *e = MainForm->EditorOfPage(i))
                    e->SetModified(false);
            DestroyApplicationWindows();
        }
        Answers.reset();
        Env.reset();
    }

    QString WriteFile(const QString &name, const QByteArray &bytes) const
    {
        const QString path = Env->TempDir() + "/" + name;
        WriteFileBytes(path, bytes);
        return path;
    }

    static QString Caption(int i) { return MainForm->PageControl->tabText(i); }
    static int Active() { return MainForm->PageControl->currentIndex(); }
};
