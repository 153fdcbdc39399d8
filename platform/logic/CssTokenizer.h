// Tokenizer of the "Cascading Stylesheets" highlighter: selectors, at-rules, property names
// and values, numbers with their units, colours, strings and comments.
#pragma once
#include "platform/logic/Tokenizer.h"

class CssTokenizer : public Tokenizer {
public:
    // The elements of the highlighter, sorted by name.
    enum Style : unsigned char { Comment, Identifier, Key, Number, Space, String, Symbol };

    int StyleLine(const char *text, std::size_t len, int state, unsigned char *styles) const override;
};
