// open-20mb, type-20mb and find-20mb: the 20 MB HTML document in the real main window against a
// bare QsciScintilla holding the same text (UTF-8, as ours holds it), of the same size.
#include "app/TMainForm.h"
#include "bench/Bench.h"
#include "documents/TMyMwCustomEdit.h"
#include "documents/TfrmFind.h"
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTabWidget>
#include <Qsci/qsciscintilla.h>
#include <cstdio>
#include <memory>

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("bench: cannot read %s", qPrintable(path));
    return file.readAll();
}

void CloseActiveDocument()
{
    if (auto *editor = MainForm->ActiveEditor())
        editor->SetModified(false);
    MainForm->FileCloseExecute();
    Settle();
}

TMyMwCustomEdit *EditorOf(QObject *viewport)
{
    return viewport ? qobject_cast<TMyMwCustomEdit *>(viewport->parent()) : nullptr;
}

double OursOpen(const QString &path, QSize *editorSize)
{
    const double ms = TimeUntilPainted(
        [&](QObject *o) {
            auto *editor = EditorOf(o);
            return editor && editor->viewport() == o && editor->FileName == path;
        },
        [&] { MainForm->OpenDocument(path); });
    if (editorSize)
        *editorSize = MainForm->ActiveEditor()->size();
    CloseActiveDocument();
    return ms;
}

double BaseOpen(const QString &path, QSize size)
{
    std::unique_ptr<QsciScintilla> editor;
    const double ms = TimeUntilPainted([&](QObject *o) { return editor && o == editor->viewport(); },
                                       [&] {
                                           editor = std::make_unique<QsciScintilla>();
                                           editor->setUtf8(true);
                                           editor->resize(size);
                                           editor->setText(QString::fromUtf8(ReadAll(path)));
                                           editor->show();
                                       });
    editor.reset();
    Settle();
    return ms;
}

// One typed character, from the key press to the end of the repaint; undone outside the time.
double TypeOne(QsciScintilla *editor, const std::function<void()> &undo)
{
    const long before = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const double ms = TimeUntilPainted(editor->viewport(), [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(editor, &release);
    });
    if (editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) != before + 1)
        std::fprintf(stderr, "bench: the typed character did not arrive\n");
    undo();
    Settle();
    return ms;
}

void PlaceCaret(QsciScintilla *editor, long line)
{
    editor->SendScintilla(QsciScintillaBase::SCI_GOTOLINE, static_cast<unsigned long>(line));
    editor->SendScintilla(QsciScintillaBase::SCI_VERTICALCENTRECARET);
    Settle();
}

double OursFind(TMyMwCustomEdit *editor, long expectedStart)
{
    editor->SetCaretXY(1, 1);
    Settle();
    frmFind->SetFindText(BenchInputs::FindWord());
    MainForm->SearchOptions = 0;
    const double ms = TimeMs([] { MainForm->EditSearchAgainExecute(); });
    if (editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART) != expectedStart)
        std::fprintf(stderr, "bench: Find did not select the word at the end\n");
    return ms;
}

double BaseFind(QsciScintilla *editor, long expectedStart)
{
    const QByteArray word(BenchInputs::FindWord());
    long found = -1;
    const double ms = TimeMs([&] {
        editor->SendScintilla(QsciScintillaBase::SCI_SETSEARCHFLAGS, 0UL);
        editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, 0UL,
                              editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
        found = editor->SendScintilla(QsciScintillaBase::SCI_SEARCHINTARGET,
                                      static_cast<unsigned long>(word.size()), word.constData());
    });
    if (found != expectedStart)
        std::fprintf(stderr, "bench: SCI_SEARCHINTARGET did not find the word at the end\n");
    return ms;
}

QSize gEditorSize(800, 600);

} // namespace

void RunOpenFigure(const BenchInputs &inputs)
{
    OursOpen(inputs.Html20mb, &gEditorSize); // also learns the size the editor gets in a tab
    RunFigure({"open-20mb", [&] { return OursOpen(inputs.Html20mb, nullptr); },
               [&] { return BaseOpen(inputs.Html20mb, gEditorSize); }, 5});
}

void RunEditingFigures(const BenchInputs &inputs)
{
    const QByteArray bytes = ReadAll(inputs.Html20mb);
    const long wordAt = long(bytes.lastIndexOf(BenchInputs::FindWord()));

    MainForm->OpenDocument(inputs.Html20mb);
    TMyMwCustomEdit *ours = MainForm->ActiveEditor();
    auto base = std::make_unique<QsciScintilla>();
    base->setUtf8(true);
    base->resize(gEditorSize);
    base->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, bytes.constData());
    base->show();
    Settle();

    const long middle = ours->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) / 2;
    PlaceCaret(ours, middle);
    PlaceCaret(base.get(), middle);
    RunFigure({"type-20mb", [&] { return TypeOne(ours, [&] { ours->Undo(); }); },
               [&] { return TypeOne(base.get(), [&] { base->undo(); }); }, 9});

    RunFigure({"find-20mb", [&] { return OursFind(ours, wordAt); }, [&] { return BaseFind(base.get(), wordAt); },
               7});
    base.reset();
    CloseActiveDocument();
}
