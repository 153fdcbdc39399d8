// The benchmark's inputs, generated afresh each run from a fixed seed: HTML 4.01 documents
// (a large one dense with markup, one with about 200 validation errors, a small one with a
// few), and large CSS and JavaScript files.
#include "bench/Bench.h"
#include <QDir>
#include <QFile>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

// A small deterministic generator, so every run measures the same bytes.
class Random {
public:
    std::uint32_t Next()
    {
        FState = FState * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(FState >> 33);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
    std::string Word()
    {
        static const char *const words[] = {
            "lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit", "sed", "do",
            "eiusmod", "tempor", "incididunt", "ut", "labore", "et", "dolore", "magna", "aliqua", "enim",
            "minim", "veniam", "quis", "nostrud", "exercitation", "ullamco", "laboris", "nisi", "aliquip",
            "commodo", "consequat", "duis", "aute", "irure", "reprehenderit", "voluptate", "velit", "esse",
            "cillum", "fugiat", "nulla", "pariatur", "excepteur", "sint", "occaecat", "cupidatat", "non",
            "proident", "sunt", "culpa", "officia", "deserunt", "mollit", "anim", "laborum",
        };
        return words[Below(int(sizeof words / sizeof words[0]))];
    }
    std::string Words(int count)
    {
        std::string s;
        for (int i = 0; i < count; ++i) {
            if (i)
                s += ' ';
            s += Word();
        }
        return s;
    }

private:
    std::uint64_t FState = 0x2545F4914F6CDD1DULL;
};

void Write(const QString &path, const std::string &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

const char kHtmlHead[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n"
    "<html>\n<head>\n<title>Generated benchmark document</title>\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
    "<style type=\"text/css\">\np.note { color: #336699; margin: 0 1em; }\n</style>\n"
    "</head>\n<body>\n";

// One section of markup-dense HTML: tags with attributes on nearly every word, entity
// references, comments, a table, a list, a script block and an unknown element.
std::string HeavySection(Random &r, int n)
{
    std::string s;
    s += "<!-- section " + std::to_string(n) + ": " + r.Words(4) + " -->\n";
    s += "<h2 id=\"s" + std::to_string(n) + "\" class=\"title\">" + r.Words(3) + " &amp; " + r.Words(2) + "</h2>\n";
    for (int p = 0; p < 3; ++p) {
        s += "<p class=\"note\" title='" + r.Words(2) + "'>" + r.Words(2) + " <em>" + r.Word() +
             "</em> <a href=\"page" + std::to_string(r.Below(1000)) + ".html#x" + std::to_string(p) + "\" title=\"" +
             r.Words(2) + "\">" +
             r.Words(2) + "</a>, &lt;" + r.Word() + "&gt; <strong>" + r.Word() + "</strong> &copy; &#169; &#x263A;\n" +
             "<span lang=\"la\" dir=ltr>" + r.Words(3) + "</span> <code>" + r.Word() + "()</code> <blink>" +
             r.Word() + "</blink> " + r.Words(2) + ".</p>\n";
    }
    s += "<table border=\"1\" summary=\"" + r.Words(2) + "\"><tr><th align=\"left\">" + r.Word() + "</th><td>" +
         std::to_string(r.Below(100000)) + "</td><td class=\"num\">" + std::to_string(r.Below(1000)) +
         "</td></tr></table>\n";
    s += "<ul>\n<li><span class=\"k\">" + r.Word() + "</span> &nbsp; " + r.Words(3) + "</li>\n<li><a href=\"#s" +
         std::to_string(r.Below(1000)) + "\">" + r.Words(2) + "</a></li>\n</ul>\n";
    if (n % 4 == 0)
        s += "<script type=\"text/javascript\">\nvar v" + std::to_string(n) + " = \"" + r.Word() +
             "\"; // <b>not markup</b>\n</script>\n";
    return s;
}

std::string HeavyHtml(std::size_t size, const char *lastWord)
{
    Random r;
    std::string s = kHtmlHead;
    for (int n = 0; s.size() < size; ++n)
        s += HeavySection(r, n);
    s += "<p>" + std::string(lastWord) + "</p>\n</body>\n</html>\n";
    return s;
}

// A valid HTML 4.01 Strict document with `errors` attributes the DTD does not know, spread
// evenly: each is one diagnostic of the parser (each name differs, since the parser reports a
// name only once; fewer than 200, where it would stop reading).
std::string DocumentWithErrors(std::size_t size, int errors)
{
    Random r;
    std::string s = kHtmlHead;
    const std::size_t per = size / std::size_t(errors);
    for (int e = 0; e < errors; ++e) {
        const std::size_t until = s.size() + per;
        s += "<h2>" + r.Words(3) + "</h2>\n<p bogus" + std::to_string(e) + "=\"1\">" + r.Words(8) + "</p>\n";
        while (s.size() < until)
            s += "<p class=\"note\">" + r.Words(6) + " <em>" + r.Word() + "</em> <a href=\"p" +
                 std::to_string(r.Below(100)) + ".html\">" + r.Words(2) + "</a> &amp; " + r.Words(5) + ".</p>\n";
    }
    s += "</body>\n</html>\n";
    return s;
}

std::string Css(std::size_t size)
{
    Random r;
    std::string s = "@charset \"utf-8\";\n";
    for (int n = 0; s.size() < size; ++n) {
        const std::string k = std::to_string(n);
        s += "/* rules " + k + ": " + r.Words(3) + " */\n";
        s += ".c" + k + " > a:hover, #id" + k + " li + p." + r.Word() + " {\n  color: #a0b1c2;\n  margin: 0 " +
             std::to_string(r.Below(40)) + "px 3.5em auto;\n  font-family: \"Helvetica Neue\", Arial, sans-serif;\n"
             "  background: url('img/bg" + k + ".png') no-repeat;\n}\n";
        if (n % 8 == 0)
            s += "@media screen and (max-width: 600px) {\n  ." + r.Word() + " { width: " +
                 std::to_string(r.Below(100)) + "%; }\n}\n";
    }
    return s;
}

std::string Js(std::size_t size)
{
    Random r;
    std::string s = "'use strict';\n";
    for (int n = 0; s.size() < size; ++n) {
        const std::string k = std::to_string(n);
        s += "// " + r.Words(5) + "\nfunction compute" + k + "(items, factor) {\n"
             "    var total = 0, name = \"item-" + k + "\", label = '" + r.Word() + "';\n"
             "    for (var i = 0; i < items.length; i++) {\n"
             "        if (items[i] > 3.14) { total += items[i] * factor; } else { total -= 0x1F; }\n"
             "    }\n    /* " + r.Words(4) + " */\n"
             "    return { total: total, label: label + ' ' + name, ok: true, none: null };\n}\n";
    }
    return s;
}

} // namespace

const char *BenchInputs::FindWord() { return "zyzzogeton"; }

BenchInputs GenerateInputs(const QString &dir)
{
    BenchInputs inputs;
    inputs.Dir = dir;
    inputs.Html20mb = QDir(dir).filePath("large.html");
    inputs.Errors2mb = QDir(dir).filePath("errors.html");
    inputs.Small5kb = QDir(dir).filePath("small.html");
    inputs.Css20mb = QDir(dir).filePath("large.css");
    inputs.Js20mb = QDir(dir).filePath("large.js");
    Write(inputs.Html20mb, HeavyHtml(20 * kMiB, BenchInputs::FindWord()));
    Write(inputs.Errors2mb, DocumentWithErrors(2 * kMiB, 190));
    Write(inputs.Small5kb, DocumentWithErrors(5 * 1024, 3));
    Write(inputs.Css20mb, Css(20 * kMiB));
    Write(inputs.Js20mb, Js(20 * kMiB));
    return inputs;
}
