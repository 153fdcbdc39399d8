// Tokenizer of the "Javascript" highlighter: comments, strings and template literals,
// regular expression literals (styled as strings), numbers, keywords and identifiers.
#pragma once
#include "platform/logic/Tokenizer.h"

class JsTokenizer : public Tokenizer {
public:
    // The elements of the highlighter, sorted by name.
    enum Style : unsigned char { Comment, Identifier, Number, ReservedWord, Space, String, Symbol };

    int StyleLine(const char *text, std::size_t len, int state, unsigned char *styles) const override;

    // True for a reserved word of the language (case-sensitive, as the language is).
    static bool IsKeyword(const char *word, std::size_t len);
    static bool KeywordTableIsSorted();
};
