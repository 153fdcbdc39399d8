// Fuzzes the INI file: the fuzz bytes are the settings file; keys are read, a few written and
// all read again. A written value reads back (blanks around it and matching quotes dropped,
// as for any value), every other key keeps the value it had, and the write touched no more
// than one line of the old file.
#include "platform/logic/IniFile.h"

#include "documents/logic/DocumentCodec.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string &s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

std::string LowerAscii(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string UpperAscii(std::string s)
{
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string Without(std::string s, const char *bad)
{
    std::string out;
    for (char c : s)
        if (!std::strchr(bad, c) || c == '\0')
            out += c;
    return out;
}

std::string FilePath()
{
    static std::string path;
    if (path.empty()) {
        const char *bases[] = {"/dev/shm", std::getenv("TMPDIR"), "/tmp"};
        for (const char *base : bases) {
            if (!base)
                continue;
            std::string dir = std::string(base) + "/tagwarden-fuzz-ini-XXXXXX";
            if (::mkdtemp(dir.data())) {
                path = dir + "/tagwarden.ini";
                std::atexit([] {
                    ::unlink(path.c_str());
                    ::rmdir(path.substr(0, path.rfind('/')).c_str());
                });
                break;
            }
        }
        Check(!path.empty());
    }
    return path;
}

void WriteFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Check(static_cast<bool>(out));
}

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Section and key names as a plain scan of the lines sees them, to aim reads and writes at
// names the file holds.
void CollectNames(const std::string &bytes, std::vector<std::string> &sections, std::vector<std::string> &keys)
{
    std::size_t start = 0;
    while (start <= bytes.size() && sections.size() < 8 && keys.size() < 8) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = Trim(bytes.substr(start, end - start));
        if (!line.empty() && line[0] == '[')
            sections.push_back(Trim(line.substr(1, line.find(']') == std::string::npos ? std::string::npos : line.find(']') - 1)));
        else if (line.find('=') != std::string::npos)
            keys.push_back(Trim(line.substr(0, line.find('='))));
        start = end + 1;
    }
}

std::string Pick(FuzzedDataProvider &fdp, const std::vector<std::string> &names)
{
    if (!names.empty() && fdp.ConsumeBool())
        return names[fdp.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)];
    return fdp.ConsumeRandomLengthString(40);
}

// What reading gives for a written value: it is stored up to its first line break, and like
// every value loses the blanks around it and a pair of matching quotes.
std::string ExpectedValue(const std::string &written)
{
    std::string v = Trim(written.substr(0, written.find_first_of("\r\n")));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

// The old file's bytes outside one of its lines must all be kept.
void CheckOneLineChanged(const std::string &before, const std::string &after)
{
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::string removed = before.substr(prefix, before.size() - prefix - suffix);
    Check(removed.find_first_of("\r\n") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider fdp(data, size);
    std::string bytes = fdp.ConsumeRandomLengthString(size);
    if (fdp.ConsumeBool()) {
        // Stretch the first value around the 2047-byte limit with a repeated piece, which
        // may be a multi-byte character.
        const std::string piece = fdp.ConsumeRandomLengthString(4);
        const std::size_t eq = bytes.find('=');
        if (!piece.empty() && eq != std::string::npos) {
            std::string run;
            const std::size_t count = 2047 / piece.size() + fdp.ConsumeIntegralInRange<std::size_t>(0, 4) - 2;
            for (std::size_t i = 0; i < count; ++i)
                run += piece;
            bytes.insert(eq + 1, run);
        }
    }
    const std::string path = FilePath();
    WriteFile(path, bytes);

    std::vector<std::string> sections, keys;
    CollectNames(bytes, sections, keys);
    if (sections.empty())
        sections.push_back("Settings");
    if (keys.empty())
        keys.push_back("Key");

    TIniFile ini(path);
    const std::string def = "\x01(default)";
    using Name = std::pair<std::string, std::string>; // lower-case section and key
    std::map<Name, std::pair<Name, std::string>> model; // -> names as given, expected value
    const bool utf8File = IsValidUtf8(bytes);
    auto probe = [&](const std::string &section, const std::string &key) {
        const Name name{LowerAscii(Trim(section)), LowerAscii(Trim(key))};
        if (!model.count(name)) {
            const std::string value = ini.ReadString(section, key, def);
            // At most 2047 bytes, never cut inside a character.
            Check(value.size() <= 2047);
            Check(!utf8File || IsValidUtf8(value));
            model[name] = {{section, key}, value};
        }
    };
    for (const std::string &s : sections)
        for (const std::string &k : keys)
            probe(s, k);

    const int writes = fdp.ConsumeIntegralInRange(1, 3);
    for (int w = 0; w < writes; ++w) {
        std::string section = Trim(Without(Pick(fdp, sections), "\r\n]"));
        std::string key = Trim(Without(Pick(fdp, keys), "\r\n="));
        while (!key.empty() && key[0] == '[')
            key = Trim(key.substr(1));
        if (section.empty())
            section = "Fuzz";
        if (key.empty())
            key = "Key";
        const std::string value = fdp.ConsumeRandomLengthString(2047);
        probe(section, key);

        const std::string before = ReadFile(path);
        try {
            ini.WriteString(section, key, value);
        } catch (const EIniFileException &) {
            Check(false);
        }
        CheckOneLineChanged(before, ReadFile(path));

        const Name written{LowerAscii(section), LowerAscii(key)};
        model[written].second = ExpectedValue(value);
        Check(ini.ReadString(UpperAscii(section), LowerAscii(key), def) == ExpectedValue(value));
        for (const auto &[name, entry] : model)
            Check(ini.ReadString(entry.first.first, entry.first.second, def) == entry.second);
    }
    ::unlink(path.c_str()); // libFuzzer may end without running atexit handlers
    return 0;
}
