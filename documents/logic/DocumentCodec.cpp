// Bytes of a document file to the editor's UTF-8 text and back. Each direction is one pass
// over the data into a buffer sized beforehand, so large files load and save quickly.
#include "documents/logic/DocumentCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

bool AllAscii8(const unsigned char *p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080ull) == 0;
}

// Strict UTF-8: no overlong forms, no surrogates (U+D800..U+DFFF), nothing above U+10FFFF.
bool ValidUtf8(const unsigned char *p, std::size_t n)
{
    std::size_t i = 0;
    while (i < n) {
        if (i + 8 <= n && AllAscii8(p + i)) {
            i += 8;
            continue;
        }
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
        } else if (c < 0xC2) {
            return false; // a stray continuation byte, or an overlong two-byte form
        } else if (c < 0xE0) {
            if (i + 1 >= n || !IsContinuation(p[i + 1]))
                return false;
            i += 2;
        } else if (c < 0xF0) {
            if (i + 2 >= n || !IsContinuation(p[i + 1]) || !IsContinuation(p[i + 2]))
                return false;
            if ((c == 0xE0 && p[i + 1] < 0xA0) || (c == 0xED && p[i + 1] >= 0xA0))
                return false; // overlong, or a surrogate
            i += 3;
        } else if (c < 0xF5) {
            if (i + 3 >= n || !IsContinuation(p[i + 1]) || !IsContinuation(p[i + 2]) || !IsContinuation(p[i + 3]))
                return false;
            if ((c == 0xF0 && p[i + 1] < 0x90) || (c == 0xF4 && p[i + 1] >= 0x90))
                return false; // overlong, or above U+10FFFF
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

// Both joiners turn every line end (CR LF, CR, LF) into '\n' and drop the last line's end.
void DropLastLineEnd(std::string &out, char *o)
{
    if (o != out.data() && o[-1] == '\n')
        --o;
    out.resize(static_cast<std::size_t>(o - out.data()));
}

// The bytes are kept; only CR needs work, so whole runs up to the next CR are copied at once.
std::string JoinUtf8Lines(const unsigned char *p, std::size_t n)
{
    std::string out(n, '\0');
    char *o = out.data();
    std::size_t i = 0;
    while (i < n) {
        const void *cr = std::memchr(p + i, '\r', n - i);
        const std::size_t runEnd = cr ? static_cast<std::size_t>(static_cast<const unsigned char *>(cr) - p) : n;
        std::memcpy(o, p + i, runEnd - i);
        o += runEnd - i;
        i = runEnd;
        if (i < n) {
            *o++ = '\n';
            i += (i + 1 < n && p[i + 1] == '\n') ? 2 : 1;
        }
    }
    DropLastLineEnd(out, o);
    return out;
}

// Each byte is the ISO-8859-1 character of the same number, two bytes in UTF-8 from 0x80 on.
std::string JoinLatin1Lines(const unsigned char *p, std::size_t n)
{
    const auto high = static_cast<std::size_t>(std::count_if(p, p + n, [](unsigned char c) { return c >= 0x80; }));
    std::string out(n + high, '\0');
    char *o = out.data();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        if (c == '\r') {
            *o++ = '\n';
            if (i + 1 < n && p[i + 1] == '\n')
                ++i;
        } else if (c < 0x80) {
            *o++ = static_cast<char>(c);
        } else {
            *o++ = static_cast<char>(0xC0 | (c >> 6));
            *o++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    DropLastLineEnd(out, o);
    return out;
}

std::string EncodeUtf8(const std::string &text)
{
    if (text.empty())
        return std::string();
    const std::size_t n = text.size();
    std::string out(n + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 2, '\0');
    char *o = out.data();
    std::size_t i = 0;
    for (;;) {
        const void *lf = std::memchr(text.data() + i, '\n', n - i);
        const std::size_t lineEnd = lf ? static_cast<std::size_t>(static_cast<const char *>(lf) - text.data()) : n;
        std::memcpy(o, text.data() + i, lineEnd - i);
        o += lineEnd - i;
        *o++ = '\r';
        *o++ = '\n';
        if (!lf)
            break;
        i = lineEnd + 1;
    }
    return out;
}

// False when the text holds a character that ISO-8859-1 cannot hold (or bytes that are no
// UTF-8 at all, which only UTF-8 output keeps as they are).
bool EncodeLatin1(const std::string &text, std::string &out)
{
    if (text.empty())
        return true;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t n = text.size();
    out.assign(n + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 2, '\0');
    char *o = out.data();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        if (c == '\n') {
            *o++ = '\r';
            *o++ = '\n';
        } else if (c < 0x80) {
            *o++ = static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < n && IsContinuation(p[i + 1])) {
            *o++ = static_cast<char>(((c & 0x1F) << 6) | (p[i + 1] & 0x3F));
            ++i;
        } else {
            return false;
        }
    }
    *o++ = '\r';
    *o++ = '\n';
    out.resize(static_cast<std::size_t>(o - out.data()));
    return true;
}

} // namespace

bool IsValidUtf8(const std::string &bytes)
{
    return ValidUtf8(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
}

DecodedDocument DecodeDocument(const std::string &bytes)
{
    DecodedDocument doc;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t n = bytes.size();
    if (const void *nul = std::memchr(p, 0, n)) {
        n = static_cast<std::size_t>(static_cast<const unsigned char *>(nul) - p);
        doc.EndedAtNul = true;
    }
    doc.Encoding = ValidUtf8(p, n) ? TextEncoding::Utf8 : TextEncoding::Latin1;
    doc.Utf8Text = doc.Encoding == TextEncoding::Utf8 ? JoinUtf8Lines(p, n) : JoinLatin1Lines(p, n);
    return doc;
}

std::string EncodeDocument(const std::string &utf8Text, TextEncoding encoding, TextEncoding *encodingOut)
{
    if (encoding == TextEncoding::Latin1) {
        std::string out;
        if (EncodeLatin1(utf8Text, out)) {
            if (encodingOut)
                *encodingOut = TextEncoding::Latin1;
            return out;
        }
    }
    if (encodingOut)
        *encodingOut = TextEncoding::Utf8;
    return EncodeUtf8(utf8Text);
}
