// Qt-free tokenizers of the highlighters. A tokenizer styles one line at a time and carries
// its state from one line end to the next, so an edit restyles from its line on.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

class Tokenizer {
public:
    virtual ~Tokenizer() = default;
    // State at the start of the document.
    virtual int InitialState() const { return 0; }
    // Styles the bytes [text, text + len) of one line (its line end included, if any),
    // starting in `state`. Writes one style number per byte into `styles` (the index of the
    // highlighter's element) and returns the state at the end of the line.
    virtual int StyleLine(const char *text, std::size_t len, int state, unsigned char *styles) const = 0;
};

// Styles a whole text line by line (lines end after '\n'); for tests and fuzzing.
std::vector<unsigned char> StyleWholeText(const Tokenizer &tokenizer, const std::string &text);
