// Reading the parser's errors file: splitting it into lines and each line into message,
// line number and column number.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TErrorMessage {
    std::string Message;
    std::int32_t Line = 0;
    std::int32_t Column = 0;
};

struct ErrorPosition {
    std::int32_t Line = 0;
    std::int32_t Column = 0;
    bool ParseFailed = false; // the line could not be read (it was empty)
};

// Splits text into lines: CR LF, a lone CR and a lone LF all end a line; a character 26 ends
// the text. An empty text gives one empty line; a final line end adds no empty line.
std::vector<std::string> SplitTextLines(const std::string &bytes);

std::string ExtractMessageText(const std::string &line);
ErrorPosition ParseErrorPosition(const std::string &line);
std::int32_t ErrorLineOf(const std::string &line);
std::int32_t ErrorColumnOf(const std::string &line);

// Decodes the errors file to UTF-8 according to the encoding the parser was given
// (SP_ENCODING, empty when none): UTF-16 with a byte-order mark, UTF-8, or byte for byte.
std::string DecodeErrorsFile(const std::string &bytes, const std::string &spEncoding);
