// Styling a whole text with a line tokenizer, the way an editor does it line after line.
#include "platform/logic/Tokenizer.h"
#include <cstring>

std::vector<unsigned char> StyleWholeText(const Tokenizer &tokenizer, const std::string &text)
{
    std::vector<unsigned char> styles(text.size());
    int state = tokenizer.InitialState();
    std::size_t pos = 0;
    while (pos < text.size()) {
        const void *lf = std::memchr(text.data() + pos, '\n', text.size() - pos);
        const std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char *>(lf) - text.data()) + 1
                                   : text.size();
        state = tokenizer.StyleLine(text.data() + pos, end - pos, state, styles.data() + pos);
        pos = end;
    }
    return styles;
}
