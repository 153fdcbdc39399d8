// The parser command line, validate.sh, the profile table and the exit status; the composed
// script is run by /bin/sh with hostile names to show that every argument arrives intact.
#include "validation/logic/ParserCommand.h"

#include "validation/logic/ErrorsFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(ValidationProfile)
Q_DECLARE_METATYPE(ParserOutcome)

namespace {

std::string Std(const QString &s) { return s.toStdString(); }
QString Q(const std::string &s) { return QString::fromStdString(s); }

bool WriteFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return true;
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs validate.sh as the program does: /bin/sh with the document as its only argument.
int RunScript(const QString &script, const QString &document, const QString &workDir,
              const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.setProcessEnvironment(env);
    p.start("/bin/sh", {script, document});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

} // namespace

class TestParserCommand : public QObject {
    Q_OBJECT
private slots:
    void shellQuote_data();
    void shellQuote();
    void command_data();
    void command();
    void batchFile_data();
    void batchFile();
    void batchFileText();
    void profiles_data();
    void profiles();
    void joinInstallPath_data();
    void joinInstallPath();
    void classifyExit_data();
    void classifyExit();
    void hostileNamesArriveIntact_data();
    void hostileNamesArriveIntact();
    void realParserThroughScript_data();
    void realParserThroughScript();
};

void TestParserCommand::shellQuote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("empty") << "" << "''";
    QTest::newRow("plain") << "abc" << "'abc'";
    QTest::newRow("blank") << "a b" << "'a b'";
    QTest::newRow("quote") << "it's" << "'it'\\''s'";
    QTest::newRow("only a quote") << "'" << "''\\'''";
    QTest::newRow("dollar and backslash stay") << "$x\\n" << "'$x\\n'";
}

void TestParserCommand::shellQuote()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(Q(ShellQuote(Std(text))), quoted);
}

void TestParserCommand::command_data()
{
    QTest::addColumn<QString>("nsgmls");
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QString>("declaration");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QString>("command");
    QTest::newRow("with declaration")
        << "/opt/tw/Sp/bin/nsgmls" << "/opt/tw/Sp/pubtext/html4.cat" << "/opt/tw/Sp/pubtext/html4.dcl" << "/opt/tw/errors.txt"
        << "'/opt/tw/Sp/bin/nsgmls' -s -c '/opt/tw/Sp/pubtext/html4.cat' -c '/opt/tw/Sp/pubtext/html4.dcl' -f '/opt/tw/errors.txt' \"$1\"";
    QTest::newRow("without declaration: -f follows the catalog")
        << "/opt/tw/Sp/bin/nsgmls" << "/opt/tw/Sp/pubtext/xhtml11.cat" << "" << "/opt/tw/errors.txt"
        << "'/opt/tw/Sp/bin/nsgmls' -s -c '/opt/tw/Sp/pubtext/xhtml11.cat' -f '/opt/tw/errors.txt' \"$1\"";
    QTest::newRow("missing executable and catalog keep their places")
        << "" << "" << "/d/html4.dcl" << "/e/errors.txt"
        << "'' -s -c '' -c '/d/html4.dcl' -f '/e/errors.txt' \"$1\"";
    QTest::newRow("everything missing but the errors file")
        << "" << "" << "" << "/e/errors.txt"
        << "'' -s -c '' -f '/e/errors.txt' \"$1\"";
    QTest::newRow("blanks and quotes in paths")
        << "/home/o'neil/my tools/nsgmls" << "/a b/c.cat" << "" << "/x y/errors.txt"
        << "'/home/o'\\''neil/my tools/nsgmls' -s -c '/a b/c.cat' -f '/x y/errors.txt' \"$1\"";
}

void TestParserCommand::command()
{
    QFETCH(QString, nsgmls);
    QFETCH(QString, catalog);
    QFETCH(QString, declaration);
    QFETCH(QString, errors);
    QFETCH(QString, command);
    QCOMPARE(Q(BuildParserCommand(Std(nsgmls), Std(catalog), Std(declaration), Std(errors))), command);
}

void TestParserCommand::batchFile_data()
{
    QTest::addColumn<bool>("setCharset");
    QTest::addColumn<QString>("charset");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("encodingLine");
    QTest::newRow("chosen charset: four lines") << true << "utf-8" << 4 << "export SP_ENCODING='utf-8'";
    QTest::newRow("<Unknown charset>: three lines") << true << "<Unknown charset>" << 3 << "";
    QTest::newRow("empty text: three lines") << true << "" << 3 << "";
    QTest::newRow("switch off: three lines") << false << "utf-8" << 3 << "";
    QTest::newRow("comparison is case-sensitive") << true << "<unknown charset>" << 4 << "export SP_ENCODING='<unknown charset>'";
    QTest::newRow("comparison is exact") << true << " <Unknown charset>" << 4 << "export SP_ENCODING=' <Unknown charset>'";
    QTest::newRow("typed text passes unchanged") << true << "Big5 " << 4 << "export SP_ENCODING='Big5 '";
    QTest::newRow("quote in the charset text") << true << "a'b" << 4 << "export SP_ENCODING='a'\\''b'";
}

void TestParserCommand::batchFile()
{
    QFETCH(bool, setCharset);
    QFETCH(QString, charset);
    QFETCH(int, lines);
    QFETCH(QString, encodingLine);
    const QString command = "'/p/nsgmls' -s -c '/p/c.cat' -f '/p/errors.txt' \"$1\"";
    const QString text = Q(BatchFileText(Std(command), setCharset, Std(charset)));
    QVERIFY(!text.contains('\r'));
    QVERIFY(text.endsWith('\n'));
    QStringList got = text.split('\n');
    got.removeLast(); // after the final LF
    QCOMPARE(got.size(), lines);
    QCOMPARE(got.first(), QString("#!/bin/sh"));
    QCOMPARE(got.at(1), QString("export SP_CHARSET_FIXED=YES"));
    if (lines == 4)
        QCOMPARE(got.at(2), encodingLine);
    QCOMPARE(got.last(), command);
}

void TestParserCommand::batchFileText()
{
    QCOMPARE(Q(BatchFileText("cmd \"$1\"", true, "euc-jp")),
             QString("#!/bin/sh\nexport SP_CHARSET_FIXED=YES\nexport SP_ENCODING='euc-jp'\ncmd \"$1\"\n"));
}

void TestParserCommand::profiles_data()
{
    QTest::addColumn<ValidationProfile>("profile");
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QString>("declaration");
    QTest::newRow("by settings") << ValidationProfile::BySettings << "" << "";
    QTest::newRow("HTML 2.0") << ValidationProfile::Html20 << "Sp/pubtext/html.soc" << "Sp/pubtext/html.dcl";
    QTest::newRow("HTML 3.2") << ValidationProfile::Html32 << "Sp/pubtext/html32.soc" << "Sp/pubtext/html32.dcl";
    QTest::newRow("HTML 4.01") << ValidationProfile::Html401 << "Sp/pubtext/html4.cat" << "Sp/pubtext/html4.dcl";
    QTest::newRow("XHTML 1.0") << ValidationProfile::Xhtml10 << "Sp/pubtext/xhtml.soc" << "Sp/pubtext/xhtml1.dcl";
    QTest::newRow("XHTML 1.1") << ValidationProfile::Xhtml11 << "Sp/pubtext/xhtml11.cat" << "";
}

void TestParserCommand::profiles()
{
    QFETCH(ValidationProfile, profile);
    QFETCH(QString, catalog);
    QFETCH(QString, declaration);
    const ProfileFiles files = ProfileFilesOf(profile);
    QCOMPARE(Q(files.Catalog), catalog);
    QCOMPARE(Q(files.Declaration), declaration);
}

void TestParserCommand::joinInstallPath_data()
{
    QTest::addColumn<QString>("installDir");
    QTest::addColumn<QString>("joined");
    QTest::newRow("with trailing /") << "/opt/tw/" << "/opt/tw/Sp/pubtext/html4.cat";
    QTest::newRow("without trailing /") << "/opt/tw" << "/opt/tw/Sp/pubtext/html4.cat";
    QTest::newRow("root") << "/" << "/Sp/pubtext/html4.cat";
    QTest::newRow("empty") << "" << "Sp/pubtext/html4.cat";
}

void TestParserCommand::joinInstallPath()
{
    QFETCH(QString, installDir);
    QFETCH(QString, joined);
    QCOMPARE(Q(JoinInstallPath(Std(installDir), "Sp/pubtext/html4.cat")), joined);
}

void TestParserCommand::classifyExit_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<ParserOutcome>("outcome");
    QTest::newRow("valid") << 0 << false << ParserOutcome::Clean;
    QTest::newRow("errors reported") << 1 << false << ParserOutcome::FoundErrors;
    QTest::newRow("other status") << 2 << false << ParserOutcome::Failed;
    QTest::newRow("sh: cannot execute") << 126 << false << ParserOutcome::Failed;
    QTest::newRow("sh: not found") << 127 << false << ParserOutcome::Failed;
    QTest::newRow("negative") << -1 << false << ParserOutcome::Failed;
    QTest::newRow("crash with status 0") << 0 << true << ParserOutcome::Failed;
    QTest::newRow("crash with status 1") << 1 << true << ParserOutcome::Failed;
}

void TestParserCommand::classifyExit()
{
    QFETCH(int, exitCode);
    QFETCH(bool, crashed);
    QFETCH(ParserOutcome, outcome);
    QCOMPARE(ClassifyExit(exitCode, crashed), outcome);
}

void TestParserCommand::hostileNamesArriveIntact_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks") << "two  words";
    QTest::newRow("single quote") << "o'neil";
    QTest::newRow("double quote") << "say \"hi\"";
    QTest::newRow("command substitution") << "$(touch pwned)";
    QTest::newRow("backticks") << "`touch pwned`";
    QTest::newRow("semicolon") << "a;touch pwned;b";
    QTest::newRow("glob") << "*";
    QTest::newRow("newline") << "line\ntouch pwned";
    QTest::newRow("variable") << "$HOME${PATH}";
    QTest::newRow("backslash") << "back\\slash\\";
    QTest::newRow("pipe and ampersand") << "a|touch pwned&";
    QTest::newRow("leading dash") << "-rf";
    QTest::newRow("quote then substitution") << "'$(touch pwned)'";
}

// Every path of the command, the charset text and the document carry the name; a stand-in for
// the parser writes down the arguments and the environment it received.
void TestParserCommand::hostileNamesArriveIntact()
{
    QFETCH(QString, name);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString dir = tmp.filePath(name);
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(WriteFile(tmp.filePath("decoy"), "a file for the glob to find\n"));
    const QString nsgmls = dir + "/nsgmls " + name;
    QVERIFY(WriteFile(nsgmls,
                      "#!/bin/sh\n"
                      "printf '%s\\0' \"$@\" > \"$ARGS_OUT\"\n"
                      "printf '%s\\0' \"${SP_CHARSET_FIXED-unset}\" \"${SP_ENCODING-unset}\" > \"$ENV_OUT\"\n",
                      true));
    const QString catalog = dir + "/" + name + ".cat";
    const QString declaration = dir + "/" + name + ".dcl";
    const QString errors = dir + "/" + name + ".txt";
    const QString document = dir + "/" + name + ".html";
    const QString script = dir + "/validate.sh";
    QVERIFY(WriteFile(script, QByteArray::fromStdString(BatchFileText(
                                  BuildParserCommand(Std(nsgmls), Std(catalog), Std(declaration), Std(errors)),
                                  true, Std(name)))));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ARGS_OUT", tmp.filePath("args.out"));
    env.insert("ENV_OUT", tmp.filePath("env.out"));
    QCOMPARE(RunScript(script, document, tmp.path(), env), 0);

    QByteArrayList args = ReadAll(tmp.filePath("args.out")).split('\0');
    args.removeLast();
    const QByteArrayList expected{"-s", "-c", catalog.toUtf8(), "-c", declaration.toUtf8(), "-f", errors.toUtf8(), document.toUtf8()};
    QCOMPARE(args, expected);
    QByteArrayList vars = ReadAll(tmp.filePath("env.out")).split('\0');
    vars.removeLast();
    QCOMPARE(vars, (QByteArrayList{"YES", name.toUtf8()}));
    QVERIFY(!QFile::exists(tmp.filePath("pwned")));
    QVERIFY(!QFile::exists(dir + "/pwned"));
}

void TestParserCommand::realParserThroughScript_data()
{
    QTest::addColumn<bool>("setCharset");
    QTest::addColumn<QString>("charset");
    QTest::addColumn<bool>("withCatalog");
    QTest::addColumn<QString>("firstError");
    QTest::addColumn<int>("outcome");
    // The parser counts bytes unless told utf-8: that shows whether SP_ENCODING arrived.
    QTest::newRow("utf-8 passed") << true << "utf-8" << true << "7:9:E: element \"BAR\" undefined" << int(ParserOutcome::FoundErrors);
    QTest::newRow("switch off") << false << "utf-8" << true << "7:11:E: element \"BAR\" undefined" << int(ParserOutcome::FoundErrors);
    QTest::newRow("unknown charset") << true << "<Unknown charset>" << true << "7:11:E: element \"BAR\" undefined" << int(ParserOutcome::FoundErrors);
    QTest::newRow("missing catalog") << true << "" << false << ":(invalid location):E: invalid filename \"\"" << int(ParserOutcome::FoundErrors);
}

void TestParserCommand::realParserThroughScript()
{
    QFETCH(bool, setCharset);
    QFETCH(QString, charset);
    QFETCH(bool, withCatalog);
    QFETCH(QString, firstError);
    QFETCH(int, outcome);
    const QString onsgmls = QStandardPaths::findExecutable("onsgmls");
    QVERIFY2(!onsgmls.isEmpty(), "onsgmls is part of the build environment");
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString dir = tmp.filePath("it's a dir");
    QVERIFY(QDir().mkpath(dir));
    const QString document = dir + "/doc $1.sgml";
    QVERIFY(WriteFile(document, "<!DOCTYPE doc [\n<!ELEMENT doc - - (p)*>\n<!ELEMENT p - - (#PCDATA)>\n]>\n<doc>\n<p>ok</p>\n"
                                "<p>\xC3\xA9\xC3\xA9<bar></p>\n</doc>\n"));
    const QString catalog = dir + "/empty catalog";
    QVERIFY(WriteFile(catalog, ""));
    const QString errors = dir + "/errors.txt";
    QVERIFY(WriteFile(errors, "stale\n"));
    const QString script = dir + "/validate.sh";
    const std::string command = BuildParserCommand(Std(onsgmls), withCatalog ? Std(catalog) : "", "", Std(errors));
    QVERIFY(WriteFile(script, QByteArray::fromStdString(BatchFileText(command, setCharset, Std(charset)))));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("SP_ENCODING");
    const int status = RunScript(script, document, tmp.path(), env);
    QCOMPARE(int(ClassifyExit(status, false)), outcome);
    const std::vector<std::string> lines = SplitTextLines(DecodeErrorsFile(ReadAll(errors).toStdString(), Std(charset)));
    const QString first = Q(lines.front());
    QVERIFY2(first.startsWith(onsgmls + ":"), qPrintable(first));
    if (withCatalog)
        QCOMPARE(first, onsgmls + ":" + document + ":" + firstError);
    else
        QCOMPARE(first, onsgmls + firstError);
}

QTEST_GUILESS_MAIN(TestParserCommand)
#include "test_parsercommand.moc"
