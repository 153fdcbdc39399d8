// Fuzzes the shell quoting of validate.sh. A small POSIX shell word reader stands in for
// /bin/sh: it refuses anything unquoted that the shell would expand or treat as an operator,
// so a quoted string that it reads back unchanged is safe. Checked: ShellQuote(s) reads back
// as the one word s for any bytes, the parser command is exactly the words it was made of
// (the document being the only expansion, "$1"), and validate.sh is its three or four commands.
#include "validation/logic/Charset.h"
#include "validation/logic/ParserCommand.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

struct Word {
    std::string Text;
    bool Expansion = false; // "$1": a parameter expansion inside double quotes
    bool operator==(const Word &o) const { return Text == o.Text && Expansion == o.Expansion; }
};
using Command = std::vector<Word>;

// Reads a script into commands (lists of words); false for anything the reader refuses.
bool ReadScript(const std::string &s, std::vector<Command> &commands)
{
    commands.clear();
    Command command;
    Word word;
    bool inWord = false;
    auto endWord = [&] {
        if (inWord)
            command.push_back(word);
        word = Word();
        inWord = false;
    };
    auto endCommand = [&] {
        endWord();
        if (!command.empty())
            commands.push_back(command);
        command.clear();
    };
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == ' ' || c == '\t') {
            endWord();
            ++i;
        } else if (c == '\n') {
            endCommand();
            ++i;
        } else if (c == '#' && !inWord) {
            while (i < s.size() && s[i] != '\n')
                ++i; // a comment, or the shebang
        } else if (c == '\'') {
            const std::size_t close = s.find('\'', i + 1);
            if (close == std::string::npos)
                return false;
            word.Text.append(s, i + 1, close - i - 1);
            inWord = true;
            i = close + 1;
        } else if (c == '"') {
            inWord = true;
            for (++i;; ++i) {
                if (i >= s.size())
                    return false;
                if (s[i] == '"')
                    break;
                if (s[i] == '`')
                    return false;
                if (s[i] == '\\' && i + 1 < s.size() && std::strchr("$`\"\\\n", s[i + 1]) && s[i + 1]) {
                    word.Text += s[++i];
                } else if (s[i] == '$') {
                    if (s.compare(i, 2, "$1") != 0 || word.Expansion)
                        return false;
                    word.Text += "$1";
                    word.Expansion = true;
                    ++i;
                } else {
                    word.Text += s[i];
                }
            }
            ++i;
        } else if (c == '\\') {
            if (i + 1 >= s.size())
                return false;
            if (s[i + 1] != '\n') {
                word.Text += s[i + 1];
                inWord = true;
            }
            i += 2;
        } else if (std::strchr("|&;<>()$`*?[~", c) || c == '\0') {
            return false; // an operator, expansion or pattern: never unquoted in our scripts
        } else {
            word.Text += c;
            inWord = true;
            ++i;
        }
    }
    endCommand();
    return true;
}

Word Plain(const std::string &text) { return Word{text, false}; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Any bytes, quoted, read back as themselves and as one word.
    const std::string all(reinterpret_cast<const char *>(data), size);
    std::vector<Command> commands;
    const std::string quoted = ShellQuote(all);
    Check(ReadScript("x " + quoted, commands));
    Check(commands.size() == 1 && commands[0].size() == 2 && commands[0][1] == Plain(all));

    FuzzedDataProvider fdp(data, size);
    const std::string nsgmls = fdp.ConsumeRandomLengthString(64);
    const std::string catalog = fdp.ConsumeRandomLengthString(64);
    const std::string declaration = fdp.ConsumeRandomLengthString(64);
    const std::string errors = fdp.ConsumeRandomLengthString(64);
    const std::string charset = fdp.ConsumeBool() ? fdp.ConsumeRandomLengthString(32)
                                                  : CharsetEntries()[fdp.ConsumeIntegralInRange<std::size_t>(0, 37)];

    const std::string command = BuildParserCommand(nsgmls, catalog, declaration, errors);
    Command expected{Plain(nsgmls), Plain("-s"), Plain("-c"), Plain(catalog)};
    if (!declaration.empty())
        expected.insert(expected.end(), {Plain("-c"), Plain(declaration)});
    expected.insert(expected.end(), {Plain("-f"), Plain(errors), Word{"$1", true}});
    Check(ReadScript(command, commands));
    Check(commands.size() == 1 && commands[0] == expected);

    const bool setCharset = fdp.ConsumeBool();
    const std::string script = BatchFileText(command, setCharset, charset);
    Check(script.compare(0, 10, "#!/bin/sh\n") == 0);
    Check(ReadScript(script, commands));
    std::vector<Command> expectedScript{{Plain("export"), Plain("SP_CHARSET_FIXED=YES")}};
    if (setCharset && !charset.empty() && charset != UnknownCharset())
        expectedScript.push_back({Plain("export"), Plain("SP_ENCODING=" + charset)});
    expectedScript.push_back(expected);
    Check(commands == expectedScript);
    return 0;
}
