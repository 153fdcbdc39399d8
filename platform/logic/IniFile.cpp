// The settings file's INI access, with the private-profile rules of the Windows original:
//  - "[name]" starts a section: the first non-blank character of the line is "[", the name runs
//    to the first "]" (or to the line end when there is none);
//  - "key=value" lines belong to the section above them; a line without "=" is no key for
//    reading (Windows gives the default for it) and is left alone by writing;
//  - section and key names are compared without regard to ASCII case; blanks around names and
//    values are dropped; a value in matching single or double quotes loses the quotes;
//  - a section name may occur more than once: like Windows, only the first such section is
//    searched and written, later ones are ignored;
//  - values are cut at 2047 bytes (the 2048-byte buffer of the Windows call), never inside a
//    UTF-8 character;
//  - lines end at CR LF, a lone CR or a lone LF; a UTF-8 byte order mark before the first line
//    is skipped.
// Writing replaces one line or inserts one, keeps every other byte, and replaces the file
// through a temporary file in the same folder, so a failed write leaves the old file intact.
#include "platform/logic/IniFile.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t MaxValueLength = 2047;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

// One line of the file: its text is [Begin, End), its line end [End, Next).
struct Line {
    std::size_t Begin, End, Next;
};

class LineReader {
public:
    explicit LineReader(std::string_view data) : FData(data)
    {
        if (FData.substr(0, 3) == "\xEF\xBB\xBF")
            FPos = 3;
    }
    bool Next(Line &line)
    {
        if (FPos >= FData.size())
            return false;
        std::size_t end = FData.find_first_of("\r\n", FPos);
        if (end == std::string_view::npos)
            end = FData.size();
        std::size_t next = end;
        if (next < FData.size())
            next += (FData[next] == '\r' && next + 1 < FData.size() && FData[next + 1] == '\n') ? 2 : 1;
        line = {FPos, end, next};
        FPos = next;
        return true;
    }

private:
    std::string_view FData;
    std::size_t FPos = 0;
};

enum class LineKind { Blank, Section, Key, Other };

struct ParsedLine {
    LineKind Kind = LineKind::Other;
    std::string_view Name;     // section or key name, trimmed
    std::size_t ValueBegin = 0; // for keys: where the trimmed value starts in the data
    std::string_view Value;    // for keys: trimmed value
};

ParsedLine Parse(std::string_view data, const Line &line)
{
    ParsedLine p;
    std::string_view text = data.substr(line.Begin, line.End - line.Begin);
    std::string_view t = Trimmed(text);
    if (t.empty()) {
        p.Kind = LineKind::Blank;
        return p;
    }
    if (t.front() == '[') {
        std::string_view inner = t.substr(1);
        std::size_t close = inner.find(']');
        p.Kind = LineKind::Section;
        p.Name = Trimmed(inner.substr(0, close));
        return p;
    }
    std::size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        return p;
    p.Kind = LineKind::Key;
    p.Name = Trimmed(text.substr(0, eq));
    std::size_t vb = eq + 1;
    while (vb < text.size() && IsBlank(text[vb]))
        ++vb;
    p.ValueBegin = line.Begin + vb;
    p.Value = Trimmed(text.substr(vb));
    return p;
}

// Where the first section named `section` is, and the key line in it, if any.
struct Location {
    bool SectionFound = false;
    bool KeyFound = false;
    Line KeyLine{};
    ParsedLine Key;
    Line LastLine{}; // the section's header or its last non-blank line
};

Location Locate(std::string_view data, std::string_view section, std::string_view key)
{
    Location loc;
    LineReader reader(data);
    Line line;
    bool inSection = false;
    while (reader.Next(line)) {
        ParsedLine p = Parse(data, line);
        if (p.Kind == LineKind::Section) {
            if (loc.SectionFound)
                break;
            inSection = SameName(p.Name, section);
            if (inSection) {
                loc.SectionFound = true;
                loc.LastLine = line;
            }
            continue;
        }
        if (!inSection || p.Kind == LineKind::Blank)
            continue;
        loc.LastLine = line;
        if (p.Kind == LineKind::Key && SameName(p.Name, key)) {
            loc.KeyFound = true;
            loc.KeyLine = line;
            loc.Key = p;
            break;
        }
    }
    return loc;
}

// Length of a prefix of at most `max` bytes that does not end inside a UTF-8 sequence.
std::size_t CutLength(std::string_view s, std::size_t max)
{
    if (s.size() <= max)
        return s.size();
    if ((static_cast<unsigned char>(s[max]) & 0xC0) != 0x80)
        return max; // the cut falls between characters
    for (std::size_t back = 1; back <= 3 && back <= max; ++back) {
        unsigned char c = static_cast<unsigned char>(s[max - back]);
        if ((c & 0xC0) == 0x80)
            continue; // continuation byte: look further back for its lead
        std::size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return (c >= 0xC0 && need > back) ? max - back : max;
    }
    return max;
}

std::string FileNamePart(const std::string &path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DirectoryPart(const std::string &path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

enum class ReadResult { Ok, Missing, Failed };

ReadResult ReadWholeFile(const std::string &path, std::string &data, struct stat *info = nullptr)
{
    data.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return (errno == ENOENT || errno == ENOTDIR) ? ReadResult::Missing : ReadResult::Failed;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::Failed;
    }
    if (info)
        *info = st;
    data.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            data.clear();
            return ReadResult::Failed;
        }
        if (n == 0)
            break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
}

// Creates the missing folders of `dir` (like mkdir -p), private to the user as the XDG base
// directory rules ask for a missing configuration folder.
void MakeFolders(const std::string &dir)
{
    struct stat st {};
    if (dir.empty() || ::stat(dir.c_str(), &st) == 0)
        return;
    std::string parent = DirectoryPart(dir);
    if (parent != dir)
        MakeFolders(parent);
    ::mkdir(dir.c_str(), 0700);
}

bool WriteAll(int fd, const std::string &data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Replaces `path` by `data` through a temporary file beside it. False when anything fails;
// the old file is then untouched and the temporary file removed.
bool ReplaceFile(const std::string &path, const std::string &data, const struct stat *old)
{
    std::string dir = DirectoryPart(path);
    std::string temp;
    int fd = -1;
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = dir + "/." + FileNamePart(path) + "." + std::to_string(::getpid()) + "-" +
               std::to_string(++counter) + ".tmp";
        // 0666 lets the umask decide for a new file, as for any file the user creates.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ok = true;
    if (old) {
        ok = ::fchmod(fd, old->st_mode & 07777) == 0;
        // Keeping the group too is a courtesy: a user outside that group cannot, and that is
        // no reason to fail the write.
        [[maybe_unused]] int kept = ::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
    }
    ok = ok && WriteAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd); // makes the rename itself durable; the data is safe without it
        ::close(dirFd);
    }
    return true;
}

// A settings file that is a link (into a dotfiles folder, say) stays a link: write its target.
std::string WriteTarget(const std::string &path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char *real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string target(real);
    ::free(real);
    return target;
}

} // namespace

TIniFile::TIniFile(std::string path) : FPath(std::move(path)) {}

std::string TIniFile::ReadString(const std::string &section, const std::string &key, const std::string &def) const
{
    std::string data;
    if (ReadWholeFile(FPath, data) != ReadResult::Ok)
        return def;
    Location loc = Locate(data, Trimmed(section), Trimmed(key));
    if (!loc.KeyFound)
        return def;
    std::string_view value = loc.Key.Value;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, CutLength(value, MaxValueLength)));
}

void TIniFile::WriteString(const std::string &section, const std::string &key, const std::string &value)
{
    const std::string failure = "Unable to write to " + FileNamePart(FPath);
    const std::string target = WriteTarget(FPath);
    // A line break would end the line and let the rest of the value pose as keys or
    // sections of its own: the value is stored up to its first line break only.
    const std::string_view stored = std::string_view(value).substr(0, value.find_first_of("\r\n"));
    const std::string_view sectionName = Trimmed(section);
    const std::string_view keyName = Trimmed(key);

    MakeFolders(DirectoryPart(target));
    std::string data;
    struct stat info {};
    ReadResult read = ReadWholeFile(target, data, &info);
    if (read == ReadResult::Failed)
        throw EIniFileException(failure); // never replace a file we could not read

    std::string out;
    out.reserve(data.size() + keyName.size() + stored.size() + sectionName.size() + 8);
    Location loc = Locate(data, sectionName, keyName);
    auto appendKeyLine = [&] {
        out.append(keyName).append("=").append(stored).append("\r\n");
    };
    if (loc.KeyFound) {
        out.append(data, 0, loc.Key.ValueBegin);
        out.append(stored);
        out.append(data, loc.KeyLine.End, std::string::npos);
    } else if (loc.SectionFound) {
        out.append(data, 0, loc.LastLine.Next);
        if (loc.LastLine.Next == loc.LastLine.End)
            out.append("\r\n"); // the section's last line was the file's unterminated last line
        appendKeyLine();
        out.append(data, loc.LastLine.Next, std::string::npos);
    } else {
        out = data;
        if (!out.empty() && out != "\xEF\xBB\xBF" && out.back() != '\n' && out.back() != '\r')
            out.append("\r\n");
        out.append("[").append(sectionName).append("]\r\n");
        appendKeyLine();
    }
    if (!ReplaceFile(target, out, read == ReadResult::Ok ? &info : nullptr))
        throw EIniFileException(failure);
}
