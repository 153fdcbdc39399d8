// Highlighter components shared by all editors of one kind of document: a language name,
// a list of elements (sorted by name without regard to case) with colours and styles, a
// DefaultFilter, and a Qt-free tokenizer that styles the text line by line.
#pragma once
#include "platform/logic/HighlightAttributes.h"
#include <Qsci/qscilexercustom.h>
#include <QList>
#include <QPointer>
#include <memory>
#include <vector>

class QsciScintilla;
class Tokenizer;

class TmwCustomHighLighter : public QsciLexerCustom {
    Q_OBJECT
public:
    TmwCustomHighLighter(const QString &languageName, std::vector<TmwHighLightAttributes> elements,
                         std::unique_ptr<Tokenizer> tokenizer, QObject *parent = nullptr);
    ~TmwCustomHighLighter() override;

    QString LanguageName() const { return FLanguageName; }
    QString DefaultFilter;

    int AttrCount() const { return static_cast<int>(FElements.size()); }
    const TmwHighLightAttributes &Attribute(int index) const { return FElements.at(index); }
    // Assigns name, colours and style of one element; editors using it repaint.
    void SetAttribute(int index, const TmwHighLightAttributes &value);

    // Struck-out text is marked with one indicator per element (Scintilla styles have no
    // strike-out): element i uses indicator StrikeIndicatorBase + i.
    static constexpr int StrikeIndicatorBase = 22;

    // QsciLexer
    const char *language() const override;
    QString description(int style) const override;
    void styleText(int start, int end) override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;
    void setEditor(QsciScintilla *editor) override;
    const Tokenizer &TheTokenizer() const { return *FTokenizer; }

private:
    void ApplyElementStyle(int index);
    void StyleNeeded(QsciScintilla *editor, int pos);
    void StyleRange(QsciScintilla *editor, long start, long end);
    void MarkStrikeOut(QsciScintilla *editor, long start, long length) const;
    void DefineStrikeIndicators(QsciScintilla *editor) const;
    QList<QsciScintilla *> Editors() const; // the live editors that use this highlighter

    QString FLanguageName;
    QByteArray FLanguageNameBytes;
    std::vector<TmwHighLightAttributes> FElements;
    std::unique_ptr<Tokenizer> FTokenizer;
    std::vector<unsigned char> FStyleBuffer;
    QList<QPointer<QsciScintilla>> FEditors;
    unsigned FStrikeStyles = 0;     // elements struck out now
    unsigned FStrikeStylesEver = 0; // elements whose indicators may be on some text
};

// The four highlighters with their design-time elements and colours.
TmwCustomHighLighter *CreateHTMLHighlighter(QObject *parent);  // "HTML Document"
TmwCustomHighLighter *CreateMultiHighlighter(QObject *parent); // "General Multi-Highlighter"
TmwCustomHighLighter *CreateJScriptHighlighter(QObject *parent); // "Javascript"
TmwCustomHighLighter *CreateCSSHighlighter(QObject *parent);   // "Cascading Stylesheets"
