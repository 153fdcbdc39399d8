// Highlighter choice by file extension and the file dialogs' filter list.
#include "documents/logic/HighlighterFilters.h"
#include <QtTest>

namespace {
// The DefaultFilter texts of the main window's highlighters, in component order.
const std::vector<std::string> MainFormFilters = {
    "HTML Document (*.htm,*.html,*.xml)|*.htm;*.html;*.xml",
    "",
    "Javascript files (*.js)|*.js",
    "Cascading Stylesheets (*.css)|*.css",
};

// What opening a document does: the first highlighter whose filter has the file's extension.
int ChosenHighlighter(const std::string &path)
{
    const std::string ext = UpperCaseAscii(ExtractFileExt(path));
    for (std::size_t i = 0; i < MainFormFilters.size(); ++i)
        if (FilterMatchesExtension(MainFormFilters[i], ext))
            return int(i);
    return -1;
}
} // namespace

class TestFilters : public QObject {
    Q_OBJECT
private slots:
    void upperCaseAscii();
    void extractFileExt_data();
    void extractFileExt();
    void filterMatchesExtension_data();
    void filterMatchesExtension();
    void chosenHighlighter_data();
    void chosenHighlighter();
    void buildFilterList_data();
    void buildFilterList();
};

void TestFilters::upperCaseAscii()
{
    QCOMPARE(UpperCaseAscii("az.Htm~{`"), std::string("AZ.HTM~{`"));
    // Bytes above 0x7F (here "é" in UTF-8 and in ISO-8859-1) are no letters to it.
    QCOMPARE(UpperCaseAscii("\xC3\xA9\xE9x"), std::string("\xC3\xA9\xE9X"));
}

void TestFilters::extractFileExt_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("ext");
    QTest::newRow("plain") << "/home/u/page.Htm" << ".Htm";
    QTest::newRow("last dot wins") << "/home/u/archive.tar.gz" << ".gz";
    QTest::newRow("no dot") << "/home/u/README" << "";
    QTest::newRow("dot in a folder name") << "/home/u.d/README" << "";
    QTest::newRow("hidden file") << "/home/u/.bashrc" << ".bashrc";
    QTest::newRow("trailing dot") << "/home/u/name." << ".";
    QTest::newRow("bare name") << "style.css" << ".css";
    QTest::newRow("empty") << "" << "";
}

void TestFilters::extractFileExt()
{
    QFETCH(QString, path);
    QFETCH(QString, ext);
    QCOMPARE(QString::fromStdString(ExtractFileExt(path.toStdString())), ext);
}

void TestFilters::filterMatchesExtension_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("matches");
    const QString html = QString::fromStdString(MainFormFilters[0]);
    QTest::newRow(".HTM") << html << ".HTM" << true;
    QTest::newRow(".htm lower case") << html << ".htm" << true;
    QTest::newRow(".HtMl mixed case") << html << ".HtMl" << true;
    QTest::newRow("last pattern .xml") << html << ".XML" << true;
    QTest::newRow("without the dot") << html << "HTM" << true;
    QTest::newRow("prefix of a pattern") << html << ".HT" << false;
    QTest::newRow("html filter, .css") << html << ".CSS" << false;
    QTest::newRow("html filter, no extension") << html << "" << false;
    QTest::newRow("css") << QString::fromStdString(MainFormFilters[3]) << ".CSS" << true;
    QTest::newRow("js") << QString::fromStdString(MainFormFilters[2]) << ".JS" << true;
    QTest::newRow("empty filter") << "" << "" << false;
    QTest::newRow("no bar") << "*.txt" << ".TXT" << false;
    QTest::newRow("*.* matches nothing") << "All|*.*" << ".TXT" << false;
    QTest::newRow("*.* not even no extension") << "All|*.*" << "" << false;
    QTest::newRow("trailing ; gives no empty item") << "Text|*.txt;" << "" << false;
    QTest::newRow("nothing after the bar") << "Text|" << "" << false;
    QTest::newRow(";; matches no extension") << "Text|*.txt;;*.doc" << "" << true;
    QTest::newRow("item after ;;") << "Text|*.txt;;*.doc" << ".DOC" << true;
    QTest::newRow("pattern without dot") << "Make|Makefile" << "MAKEFILE" << true;
    QTest::newRow("pattern with two dots") << "Arch|*.tar.gz" << ".GZ" << false;
    QTest::newRow("two dots, first cut") << "Arch|*.tar.gz" << ".TAR.GZ" << true;
}

void TestFilters::filterMatchesExtension()
{
    QFETCH(QString, filter);
    QFETCH(QString, extension);
    QFETCH(bool, matches);
    QCOMPARE(FilterMatchesExtension(filter.toStdString(), extension.toStdString()), matches);
}

void TestFilters::chosenHighlighter_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("highlighter");
    QTest::newRow(".Htm") << "/docs/index.Htm" << 0;
    QTest::newRow(".hTML") << "/docs/index.hTML" << 0;
    QTest::newRow(".xml") << "/docs/data.xml" << 0;
    QTest::newRow(".js") << "/docs/app.js" << 2;
    QTest::newRow(".css") << "/docs/site.css" << 3;
    QTest::newRow(".txt") << "/docs/notes.txt" << -1;
    QTest::newRow("no extension") << "/docs/README" << -1;
    QTest::newRow("dotted folder") << "/docs.html/README" << -1;
}

void TestFilters::chosenHighlighter()
{
    QFETCH(QString, path);
    QFETCH(int, highlighter);
    QCOMPARE(ChosenHighlighter(path.toStdString()), highlighter);
}

void TestFilters::buildFilterList_data()
{
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("list");
    QStringList mainForm;
    for (const std::string &f : MainFormFilters)
        mainForm << QString::fromStdString(f);
    QTest::newRow("main window")
        << mainForm
        << "All known files|*.htm;*.html;*.xml;*.js;*.css;|HTML Document (*.htm,*.html,*.xml)|*.htm;*.html;*.xml|"
           "Javascript files (*.js)|*.js|Cascading Stylesheets (*.css)|*.css|All files (*.*)|*.*";
    QTest::newRow("no highlighters") << QStringList() << "All known files||All files (*.*)|*.*";
    QTest::newRow("only empty filters") << QStringList{"", ""} << "All known files||All files (*.*)|*.*";
    QTest::newRow("filter without bar") << QStringList{"*.txt"} << "All known files|*.txt;|*.txt|All files (*.*)|*.*";
}

void TestFilters::buildFilterList()
{
    QFETCH(QStringList, filters);
    QFETCH(QString, list);
    std::vector<std::string> in;
    for (const QString &f : filters)
        in.push_back(f.toStdString());
    QCOMPARE(QString::fromStdString(BuildFilterList(in)), list);
}

QTEST_APPLESS_MAIN(TestFilters)
#include "test_filters.moc"
