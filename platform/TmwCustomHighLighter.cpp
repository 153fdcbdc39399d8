// The highlighter components over QScintilla: element styles, styling through the
// tokenizer with one line state per line, strike-out by indicators, and the four factories.
#include "platform/TmwCustomHighLighter.h"
#include "platform/QtColors.h"
#include "platform/logic/CssTokenizer.h"
#include "platform/logic/HtmlTokenizer.h"
#include "platform/logic/JsTokenizer.h"
#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <Qsci/qsciscintilla.h>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Indicators 8..31 belong to the container; the last of ours must stay below the IME ones.
constexpr int kLastStrikeIndicator = 31;

QColor DefaultText() { return QApplication::palette().color(QPalette::Active, QPalette::Text); }
QColor DefaultPaper() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }

// The multi-highlighter is never attached to an editor; its one element covers everything.
class MarkerTokenizer : public Tokenizer {
public:
    int StyleLine(const char *, std::size_t len, int state, unsigned char *styles) const override
    {
        std::memset(styles, 0, len);
        return state;
    }
};

TmwCustomHighLighter *Make(const char *componentName, const QString &language, const QString &filter,
                           std::vector<TmwHighLightAttributes> elements, std::unique_ptr<Tokenizer> tokenizer,
                           QObject *parent)
{
    auto *highlighter = new TmwCustomHighLighter(language, std::move(elements), std::move(tokenizer), parent);
    highlighter->setObjectName(QString::fromLatin1(componentName));
    highlighter->DefaultFilter = filter;
    return highlighter;
}

} // namespace

TmwCustomHighLighter::TmwCustomHighLighter(const QString &languageName, std::vector<TmwHighLightAttributes> elements,
                                           std::unique_ptr<Tokenizer> tokenizer, QObject *parent)
    : QsciLexerCustom(parent), FLanguageName(languageName), FLanguageNameBytes(languageName.toUtf8()),
      FElements(std::move(elements)), FTokenizer(std::move(tokenizer))
{
    setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setDefaultColor(DefaultText());
    setDefaultPaper(DefaultPaper());
    for (int i = 0; i < AttrCount(); ++i)
        ApplyElementStyle(i);
}

TmwCustomHighLighter::~TmwCustomHighLighter() = default;

const char *TmwCustomHighLighter::language() const { return FLanguageNameBytes.constData(); }

QString TmwCustomHighLighter::description(int style) const
{
    if (style < 0 || style >= AttrCount())
        return QString();
    return QString::fromStdString(FElements[style].Name);
}

QColor TmwCustomHighLighter::defaultColor(int style) const
{
    if (style < 0 || style >= AttrCount())
        return DefaultText();
    return ToQColor(FElements[style].Foreground, DefaultText());
}

QColor TmwCustomHighLighter::defaultPaper(int style) const
{
    if (style < 0 || style >= AttrCount())
        return DefaultPaper();
    return ToQColor(FElements[style].Background, DefaultPaper());
}

QFont TmwCustomHighLighter::defaultFont(int style) const
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (style >= 0 && style < AttrCount()) {
        const unsigned s = FElements[style].Style;
        font.setBold(s & fsBold);
        font.setItalic(s & fsItalic);
        font.setUnderline(s & fsUnderline);
        font.setStrikeOut(s & fsStrikeOut);
    }
    return font;
}

void TmwCustomHighLighter::SetAttribute(int index, const TmwHighLightAttributes &value)
{
    TmwHighLightAttributes &element = FElements.at(index);
    const bool strikeChanged = (element.Style ^ value.Style) & fsStrikeOut;
    element = value;
    ApplyElementStyle(index);
    if (!strikeChanged)
        return;
    // The indicators follow the styling: let every editor restyle (lazily, from the top).
    for (QsciScintilla *editor : Editors()) {
        editor->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0L);
        editor->viewport()->update();
    }
}

// The colour and font signals reach every editor that uses this highlighter.
void TmwCustomHighLighter::ApplyElementStyle(int index)
{
    setColor(defaultColor(index), index);
    setPaper(defaultPaper(index), index);
    setFont(defaultFont(index), index);
    const unsigned bit = 1u << index;
    if ((FElements[index].Style & fsStrikeOut) && StrikeIndicatorBase + index <= kLastStrikeIndicator) {
        FStrikeStyles |= bit;
        FStrikeStylesEver |= bit;
    } else {
        FStrikeStyles &= ~bit;
    }
    for (QsciScintilla *editor : Editors())
        DefineStrikeIndicators(editor);
}

void TmwCustomHighLighter::setEditor(QsciScintilla *editor)
{
    // QsciLexerCustom::setEditor serves one editor at a time, but a highlighter is shared by
    // every editor of its kind: each editor gets its own connection instead, which stays
    // harmless after the editor has changed its highlighter (StyleNeeded checks).
    QsciLexer::setEditor(editor);
    if (!editor)
        return;
    FEditors.removeAll(QPointer<QsciScintilla>());
    if (!FEditors.contains(QPointer<QsciScintilla>(editor))) {
        FEditors.append(QPointer<QsciScintilla>(editor));
        connect(editor, &QsciScintillaBase::SCN_STYLENEEDED, this,
                [this, guarded = QPointer<QsciScintilla>(editor)](int pos) {
                    if (guarded)
                        StyleNeeded(guarded, pos);
                });
    }
    DefineStrikeIndicators(editor);
}

QList<QsciScintilla *> TmwCustomHighLighter::Editors() const
{
    QList<QsciScintilla *> editors;
    for (const QPointer<QsciScintilla> &editor : FEditors)
        if (editor && editor->lexer() == this)
            editors.append(editor);
    return editors;
}

void TmwCustomHighLighter::DefineStrikeIndicators(QsciScintilla *editor) const
{
    for (int i = 0; i < AttrCount() && StrikeIndicatorBase + i <= kLastStrikeIndicator; ++i) {
        const unsigned long indicator = static_cast<unsigned long>(StrikeIndicatorBase + i);
        editor->SendScintilla(QsciScintillaBase::SCI_INDICSETSTYLE, indicator, long(QsciScintillaBase::INDIC_STRIKE));
        editor->SendScintilla(QsciScintillaBase::SCI_INDICSETFORE, indicator, defaultColor(i));
    }
}

void TmwCustomHighLighter::styleText(int start, int end)
{
    if (editor())
        StyleRange(editor(), start, end);
}

void TmwCustomHighLighter::StyleNeeded(QsciScintilla *editor, int pos)
{
    if (editor->lexer() != this)
        return;
    StyleRange(editor, editor->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED), pos);
}

// Styles whole lines from the line of `start` to the line holding `end` - 1, starting in the
// state stored at the end of the line before. Lines whose end state changes (a comment
// opened above them) need no extra work here: they lie beyond the end of the styled text,
// so Scintilla asks for them again before it shows them, and a changed line state makes it
// repaint the window. A long range goes in blocks of about kStyleBlock bytes, so the style
// buffer stays small when a jump to the end of a large document styles all of it.
void TmwCustomHighLighter::StyleRange(QsciScintilla *editor, long start, long end)
{
    using Sci = QsciScintillaBase;
    constexpr long kStyleBlock = 1L << 20;
    const long length = editor->SendScintilla(Sci::SCI_GETLENGTH);
    start = std::max(0L, std::min(start, editor->SendScintilla(Sci::SCI_GETENDSTYLED)));
    end = std::min(end, length);
    if (start >= end)
        return;
    const long lineCount = editor->SendScintilla(Sci::SCI_GETLINECOUNT);
    const long firstLine = editor->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    const long lastLine = editor->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end - 1));
    auto lineStart = [&](long line) {
        return line < lineCount ? editor->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line))
                                : length;
    };
    int state = firstLine > 0
                    ? static_cast<int>(editor->SendScintilla(Sci::SCI_GETLINESTATE, static_cast<unsigned long>(firstLine - 1)))
                    : FTokenizer->InitialState();
    std::vector<long> starts; // of the block's lines, and the end of its last line
    for (long line = firstLine; line <= lastLine;) {
        starts.assign(1, lineStart(line));
        do
            starts.push_back(lineStart(line + long(starts.size())));
        while (line + long(starts.size()) - 2 < lastLine && starts.back() - starts.front() < kStyleBlock);
        const long from = starts.front();
        const long total = starts.back() - from;
        if (total <= 0)
            return;
        const char *text = reinterpret_cast<const char *>(static_cast<std::intptr_t>(
            editor->SendScintilla(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), total)));
        if (!text)
            return;
        if (FStyleBuffer.size() < static_cast<std::size_t>(total))
            FStyleBuffer.resize(static_cast<std::size_t>(total));
        unsigned char *styles = FStyleBuffer.data();
        for (std::size_t k = 0; k + 1 < starts.size(); ++k, ++line) {
            const long pos = starts[k];
            state = FTokenizer->StyleLine(text + (pos - from), static_cast<std::size_t>(starts[k + 1] - pos), state,
                                          styles + (pos - from));
            // Scintilla notifies (and repaints) only when the stored state really changes.
            editor->SendScintilla(Sci::SCI_SETLINESTATE, static_cast<unsigned long>(line), static_cast<long>(state));
        }
        editor->SendScintilla(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(from), 0L);
        editor->SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<unsigned long>(total),
                              static_cast<const char *>(static_cast<const void *>(styles)));
        MarkStrikeOut(editor, from, total);
    }
}

void TmwCustomHighLighter::MarkStrikeOut(QsciScintilla *editor, long start, long length) const
{
    using Sci = QsciScintillaBase;
    if (!FStrikeStylesEver)
        return;
    const long current = editor->SendScintilla(Sci::SCI_GETINDICATORCURRENT);
    for (int i = 0; i < AttrCount(); ++i) {
        if (FStrikeStylesEver & (1u << i)) {
            editor->SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(StrikeIndicatorBase + i));
            editor->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(start), length);
        }
    }
    const unsigned char *styles = FStyleBuffer.data();
    for (int i = 0; i < AttrCount(); ++i) {
        if (!(FStrikeStyles & (1u << i)))
            continue;
        editor->SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(StrikeIndicatorBase + i));
        for (long k = 0; k < length;) {
            if (styles[k] != i) {
                ++k;
                continue;
            }
            long runEnd = k + 1;
            while (runEnd < length && styles[runEnd] == i)
                ++runEnd;
            editor->SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start + k), runEnd - k);
            k = runEnd;
        }
    }
    editor->SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(current));
}

TmwCustomHighLighter *CreateHTMLHighlighter(QObject *parent)
{
    return Make("hkHTMLSyn1", QStringLiteral("HTML Document"),
                QStringLiteral("HTML Document (*.htm,*.html,*.xml)|*.htm;*.html;*.xml"),
                {
                    {"Asp", clYellow, clBlack, 0},
                    {"Comment", clNone, clGray, 0},
                    {"Escape ampersand", clNone, clLime, fsBold},
                    {"Identifier", clNone, clNone, fsBold},
                    {"Reserved word", clNone, 0x00FF0080, fsBold},
                    {"Space", clNone, clNone, 0},
                    {"Symbol", clNone, clNone, fsBold},
                    {"Text", clNone, clNone, 0},
                    {"Unknown word", clNone, clRed, fsBold},
                    {"Value", clNone, 0x00FF8000, 0},
                },
                std::make_unique<HtmlTokenizer>(), parent);
}

TmwCustomHighLighter *CreateMultiHighlighter(QObject *parent)
{
    return Make("wmMultiSyn1", QStringLiteral("General Multi-Highlighter"), QString(),
                {{"Marker", clYellow, clNone, fsBold}}, std::make_unique<MarkerTokenizer>(), parent);
}

TmwCustomHighLighter *CreateJScriptHighlighter(QObject *parent)
{
    return Make("mwJScriptSyn1", QStringLiteral("Javascript"), QStringLiteral("Javascript files (*.js)|*.js"),
                {
                    {"Comment", clNone, clNone, fsItalic},
                    {"Identifier", clNone, clNone, 0},
                    {"Number", clNone, clNone, 0},
                    {"Reserved word", clNone, clNone, fsBold},
                    {"Space", clNone, clNone, 0},
                    {"String", clNone, clNone, 0},
                    {"Symbol", clNone, clNone, 0},
                },
                std::make_unique<JsTokenizer>(), parent);
}

TmwCustomHighLighter *CreateCSSHighlighter(QObject *parent)
{
    return Make("mwCSSSyn1", QStringLiteral("Cascading Stylesheets"),
                QStringLiteral("Cascading Stylesheets (*.css)|*.css"),
                {
                    {"Comment", clNone, clNone, fsItalic},
                    {"Identifier", clNone, clNone, 0},
                    {"Key", clNone, clNone, fsBold},
                    {"Number", clNone, clNone, 0},
                    {"Space", clNone, clNone, 0},
                    {"String", clNone, clNone, 0},
                    {"Symbol", clNone, clNone, 0},
                },
                std::make_unique<CssTokenizer>(), parent);
}
