// Tokenizer of the "HTML Document" highlighter: tags with their attributes and values,
// comments, entity references, ASP blocks, markup declarations, CDATA sections, and the
// raw content of script and style elements.
#pragma once
#include "platform/logic/Tokenizer.h"

class HtmlTokenizer : public Tokenizer {
public:
    // The elements of the highlighter, sorted by name.
    enum Style : unsigned char {
        Asp, Comment, EscapeAmpersand, Identifier, ReservedWord, Space, Symbol, Text, UnknownWord, Value
    };

    int StyleLine(const char *text, std::size_t len, int state, unsigned char *styles) const override;

    // True for an element name of HTML 2.0 to 4.01 and XHTML 1.1, in any letter case.
    static bool IsKnownElement(const char *name, std::size_t len);
    static bool ElementTableIsSorted();
};
