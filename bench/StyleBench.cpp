// style-html, style-css and style-js: our highlighters styling a whole 20 MB document against
// QScintilla's own lexers on the same text, each in a hidden editor of its own.
#include "bench/Bench.h"
#include "platform/TmwCustomEdit.h"
#include "platform/TmwCustomHighLighter.h"
#include <QFile>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qsciscintilla.h>
#include <cstdio>
#include <memory>

namespace {

// Restyles the whole text: SCI_COLOURISE marks everything unstyled first, then lexes to the end
// (a container lexer is asked through SCN_STYLENEEDED).
double StyleAll(QsciScintilla *editor)
{
    const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const double ms = TimeMs([&] { editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L); });
    if (editor->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) != length)
        std::fprintf(stderr, "bench: the text was not styled to its end\n");
    return ms;
}

void StyleFigure(const char *name, const QString &path, TmwCustomHighLighter *(*create)(QObject *),
                 QsciLexer *baseLexer)
{
    if (!FigureWanted(name)) {
        delete baseLexer;
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("bench: cannot read %s", qPrintable(path));
    const QByteArray bytes = file.readAll();

    TmwCustomEdit ours;
    TmwCustomHighLighter *highlighter = create(&ours);
    ours.SetHighLighter(highlighter);
    ours.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, bytes.constData());

    QsciScintilla base;
    base.setUtf8(true);
    baseLexer->setParent(&base);
    base.setLexer(baseLexer);
    base.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, bytes.constData());

    RunFigure({name, [&] { return StyleAll(&ours); }, [&] { return StyleAll(&base); }, 5});
    ours.SetHighLighter(nullptr);
}

} // namespace

void RunStyleFigures(const BenchInputs &inputs)
{
    StyleFigure("style-html", inputs.Html20mb, CreateHTMLHighlighter, new QsciLexerHTML);
    StyleFigure("style-css", inputs.Css20mb, CreateCSSHighlighter, new QsciLexerCSS);
    StyleFigure("style-js", inputs.Js20mb, CreateJScriptHighlighter, new QsciLexerJavaScript);
}
