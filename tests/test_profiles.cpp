// The six validation profiles with the real parser and the build's Sp/ tree: valid documents
// pass, invalid ones get exactly the diagnostics of the W3C library's own catalogs, and every
// DTD comes from the local library, never from the network.
#include "tests/TestSupport.h"
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString W3cDir = QStringLiteral("/usr/share/xml/w3c-sgml-lib/schema/dtd/");

struct Profile {
    const char *name;
    const char *catalog;      // under Sp/pubtext/
    const char *declaration;  // under Sp/pubtext/; empty: the profile passes none
    const char *w3cCatalog;   // the library's own catalog and declaration: the reference
    const char *w3cDeclaration;
};

// "by settings" is the default of the settings: html4.soc with html4.dcl.
const Profile Profiles[] = {
    {"by settings", "html4.soc", "html4.dcl", "sgml.soc", "sgml.dcl"},
    {"HTML 2.0", "html.soc", "html.dcl", "sgml.soc", "sgml.dcl"},
    {"HTML 3.2", "html32.soc", "html32.dcl", "sgml.soc", "sgml.dcl"},
    {"HTML 4.01", "html4.cat", "html4.dcl", "sgml.soc", "sgml.dcl"},
    {"XHTML 1.0", "xhtml.soc", "xhtml1.dcl", "xml.soc", "xml.dcl"},
    {"XHTML 1.1", "xhtml11.cat", "", "xml.soc", ""},
};

const Profile &profileNamed(const QString &name)
{
    for (const Profile &p : Profiles)
        if (name == QLatin1String(p.name))
            return p;
    qFatal("no profile %s", qPrintable(name));
}

struct ParserRun {
    int exitCode = -1;
    QStringList diagnostics;  // the errors file, one line each, the parser's own name cut off
};

// Runs the parser as the validation does: PARSER -s -c CATALOG [-c DECLARATION] -f ERRORS DOC,
// with SP_CHARSET_FIXED=YES and SP_ENCODING only when an encoding is given.
ParserRun runParser(const QString &parser, const QString &catalog, const QString &declaration,
                    const QString &document, const QString &encoding)
{
    QTemporaryDir scratch;
    const QString errors = scratch.filePath("errors.txt");
    QStringList args{"-s", "-c", catalog};
    if (!declaration.isEmpty())
        args << "-c" << declaration;
    args << "-f" << errors << document;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("SP_ENCODING");
    env.remove("SP_BCTF");
    env.insert("SP_CHARSET_FIXED", "YES");
    if (!encoding.isEmpty())
        env.insert("SP_ENCODING", encoding);

    QProcess process;
    process.setProcessEnvironment(env);
    process.start(parser, args);
    ParserRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        run.diagnostics << "parser did not finish: " + parser;
        return run;
    }
    run.exitCode = process.exitCode();

    // "/path/Sp/bin/nsgmls:/path/doc.html:6:2:E: element "P" undefined": the parser names
    // itself as it was started, so only that prefix differs between two parsers.
    const QString self = parser + ":";
    const QString text = QString::fromUtf8(ReadFileBytes(errors));
    for (QString line : text.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(self))
            line = "PARSER:" + line.mid(self.size());
        run.diagnostics << line;
    }
    return run;
}

ParserRun runProfile(const Profile &p, const QString &document, const QString &encoding)
{
    const QString pubtext = BuildProgramDir() + "Sp/pubtext/";
    const QString declaration = *p.declaration ? pubtext + p.declaration : QString();
    return runParser(BuildProgramDir() + "Sp/bin/nsgmls", pubtext + p.catalog, declaration,
                     document, encoding);
}

ParserRun runW3cReference(const Profile &p, const QString &document, const QString &encoding)
{
    const QString declaration = *p.w3cDeclaration ? W3cDir + p.w3cDeclaration : QString();
    return runParser(QStandardPaths::findExecutable("onsgmls"), W3cDir + p.w3cCatalog,
                     declaration, document, encoding);
}

QString dataFile(const char *name)
{
    return QStringLiteral(TEST_DATA_DIR "/profiles/") + QLatin1String(name);
}

// A reference that reached for a web address or a file that is not there shows up as one of these.
void verifyResolvedLocally(const QStringList &diagnostics)
{
    for (const QString &line : diagnostics) {
        QVERIFY2(!line.contains("www.w3.org"), qPrintable(line));
        QVERIFY2(!line.contains("cannot open"), qPrintable(line));
        QVERIFY2(!line.contains("cannot find"), qPrintable(line));
    }
}

// The system identifier that the W3C library's own catalog maps to `file`.
QString LibrarySystemIdOf(const QString &file)
{
    QFile catalog("/usr/share/xml/w3c-sgml-lib/schema/dtd/sgml.soc");
    if (!catalog.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromLatin1(catalog.readAll());
    const QRegularExpression entry("SYSTEM\\s+\"([^\"]+)\"\\s+\"" + QRegularExpression::escape(file) + "\"");
    return entry.match(text).captured(1);
}

struct Doctype {
    const char *name;
    const char *publicId;
    const char *systemId;
    bool xml;
};

const Doctype Doctypes[] = {
    // HTML 2.0's address is the one the library's catalog maps to IETF/html.dtd.
    {"HTML 2.0", "-//IETF//DTD HTML 2.0//EN", nullptr, false},
    {"HTML 3.2", "-//W3C//DTD HTML 3.2 Final//EN", "http://www.w3.org/MarkUp/Wilbur/HTML32.dtd", false},
    {"HTML 4.01 strict", "-//W3C//DTD HTML 4.01//EN", "http://www.w3.org/TR/html4/strict.dtd", false},
    {"HTML 4.01 transitional", "-//W3C//DTD HTML 4.01 Transitional//EN",
     "http://www.w3.org/TR/html4/loose.dtd", false},
    {"HTML 4.01 frameset", "-//W3C//DTD HTML 4.01 Frameset//EN",
     "http://www.w3.org/TR/html4/frameset.dtd", false},
    {"XHTML 1.0 strict", "-//W3C//DTD XHTML 1.0 Strict//EN",
     "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd", true},
    {"XHTML 1.0 transitional", "-//W3C//DTD XHTML 1.0 Transitional//EN",
     "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd", true},
    {"XHTML 1.0 frameset", "-//W3C//DTD XHTML 1.0 Frameset//EN",
     "http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd", true},
    {"XHTML 1.1", "-//W3C//DTD XHTML 1.1//EN", "http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd", true},
};

QString SystemId(const Doctype &d)
{
    return d.systemId ? QString(d.systemId) : LibrarySystemIdOf("IETF/html.dtd");
}

} // namespace

class TestProfiles : public QObject {
    Q_OBJECT

private slots:
    void validDocumentPasses_data();
    void validDocumentPasses();
    void sameDiagnosticsAsW3cCatalogs_data();
    void sameDiagnosticsAsW3cCatalogs();
    void dtdComesFromLocalLibrary_data();
    void dtdComesFromLocalLibrary();
};

void TestProfiles::validDocumentPasses_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("encoding");

    struct Row { const char *profile, *document, *encoding; };
    const Row rows[] = {
        {"HTML 2.0", "html20-valid.html", ""},
        {"HTML 3.2", "html32-valid.html", ""},
        {"HTML 4.01", "html401-strict-valid.html", ""},
        {"HTML 4.01", "html401-transitional-valid.html", ""},
        {"HTML 4.01", "html401-frameset-valid.html", ""},
        {"HTML 4.01", "html401-utf8-valid.html", "utf-8"},
        {"by settings", "html401-strict-valid.html", ""},
        {"by settings", "html401-transitional-valid.html", ""},
        {"by settings", "html401-frameset-valid.html", ""},
        {"by settings", "html401-utf8-valid.html", "utf-8"},
        // The HTML profiles know every HTML version, as the W3C catalog does.
        {"HTML 2.0", "html401-strict-valid.html", ""},
        {"HTML 4.01", "html20-valid.html", ""},
        {"XHTML 1.0", "xhtml10-strict-valid.html", ""},
        {"XHTML 1.0", "xhtml10-transitional-valid.html", ""},
        {"XHTML 1.0", "xhtml10-frameset-valid.html", ""},
        {"XHTML 1.0", "xhtml10-utf8-valid.html", "utf-8"},
        {"XHTML 1.0", "xhtml10-utf8-valid.html", ""},
        {"XHTML 1.1", "xhtml11-valid.html", ""},
        {"XHTML 1.1", "xhtml11-utf8-valid.html", "utf-8"},
        {"XHTML 1.1", "xhtml11-utf8-valid.html", ""},
        {"XHTML 1.1", "xhtml10-strict-valid.html", ""},
    };
    for (const Row &r : rows)
        QTest::addRow("%s: %s %s", r.profile, r.document, r.encoding)
            << QString(r.profile) << dataFile(r.document) << QString(r.encoding);
}

// No diagnostics at all also shows that the declaration passed after a second -c, which
// onsgmls reads as one more catalog, is taken in silently.
void TestProfiles::validDocumentPasses()
{
    QFETCH(QString, profile);
    QFETCH(QString, document);
    QFETCH(QString, encoding);

    const ParserRun run = runProfile(profileNamed(profile), document, encoding);
    QCOMPARE(run.diagnostics, QStringList());
    QCOMPARE(run.exitCode, 0);
}

void TestProfiles::sameDiagnosticsAsW3cCatalogs_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("encoding");

    struct Row { const char *profile, *document; };
    const Row rows[] = {
        {"HTML 2.0", "html20-elements.html"},
        {"HTML 2.0", "html20-structure.html"},
        {"HTML 2.0", "html401-entities.html"},
        {"HTML 3.2", "html32-elements.html"},
        {"HTML 3.2", "html32-structure.html"},
        {"HTML 4.01", "html401-strict-elements.html"},
        {"HTML 4.01", "html401-entities.html"},
        {"HTML 4.01", "html401-attributes.html"},
        {"HTML 4.01", "html401-frameset-structure.html"},
        {"HTML 4.01", "html401-utf8-invalid.html"},
        {"HTML 4.01", "html32-structure.html"},
        {"by settings", "html401-strict-elements.html"},
        {"by settings", "html401-entities.html"},
        {"by settings", "html401-attributes.html"},
        {"by settings", "html401-utf8-invalid.html"},
        {"XHTML 1.0", "xhtml10-wellformed.html"},
        {"XHTML 1.0", "xhtml10-validity.html"},
        {"XHTML 1.0", "xhtml10-transitional-structure.html"},
        {"XHTML 1.0", "xhtml10-utf8-invalid.html"},
        {"XHTML 1.0", "xhtml11-attributes.html"},
        {"XHTML 1.1", "xhtml11-attributes.html"},
        {"XHTML 1.1", "xhtml11-elements.html"},
        {"XHTML 1.1", "xhtml11-utf8-invalid.html"},
        {"XHTML 1.1", "xhtml10-validity.html"},
        // Only a document type name: the library's fallback DTDs.
        {"HTML 2.0", "doctype-name-only.html"},
        {"by settings", "doctype-name-only.html"},
        {"XHTML 1.0", "doctype-name-only.html"},
    };
    // Without SP_ENCODING columns count bytes, with utf-8 characters: both must agree.
    for (const char *encoding : {"", "utf-8"})
        for (const Row &r : rows)
            QTest::addRow("%s: %s %s", r.profile, r.document, encoding)
                << QString(r.profile) << dataFile(r.document) << QString(encoding);
    // UTF-8 read as bytes: the HTML declaration leaves 128 to 159 unused.
    for (const char *profile : {"HTML 4.01", "by settings"})
        QTest::addRow("%s: html401-utf8-valid.html read as bytes", profile)
            << QString(profile) << dataFile("html401-utf8-valid.html") << QString();
}

void TestProfiles::sameDiagnosticsAsW3cCatalogs()
{
    QFETCH(QString, profile);
    QFETCH(QString, document);
    QFETCH(QString, encoding);

    const Profile &p = profileNamed(profile);
    const ParserRun ours = runProfile(p, document, encoding);
    const ParserRun reference = runW3cReference(p, document, encoding);
    QVERIFY2(!ours.diagnostics.isEmpty(), "the document is meant to be invalid");
    verifyResolvedLocally(ours.diagnostics);
    QCOMPARE(ours.diagnostics, reference.diagnostics);
    QCOMPARE(ours.exitCode, reference.exitCode);
}

void TestProfiles::dtdComesFromLocalLibrary_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("publicId");
    QTest::addColumn<QString>("systemId");
    QTest::addColumn<bool>("xml");

    for (const Profile &p : Profiles)
        for (const Doctype &d : Doctypes) {
            QTest::addRow("%s: %s by public id", p.name, d.name)
                << QString(p.name) << QString(d.publicId) << SystemId(d) << d.xml;
            QTest::addRow("%s: %s by web address", p.name, d.name)
                << QString(p.name) << QString() << SystemId(d) << d.xml;
        }
}

// The internal subset declares the title element first, so the DTD's own declaration of it is
// reported where it stands: the diagnostic names the file the DTD was read from.
void TestProfiles::dtdComesFromLocalLibrary()
{
    QFETCH(QString, profile);
    QFETCH(QString, publicId);
    QFETCH(QString, systemId);
    QVERIFY(!systemId.isEmpty());
    QFETCH(bool, xml);

    const QString externalId = publicId.isEmpty()
        ? QString("SYSTEM \"%1\"").arg(systemId)
        : QString("PUBLIC \"%1\" \"%2\"").arg(publicId, systemId);
    QByteArray text;
    if (xml)
        text = "<?xml version=\"1.0\"?>\n<!DOCTYPE html " + externalId.toLatin1()
            + " [ <!ELEMENT title (#PCDATA)> ]>\n"
              "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head>"
              "<body><p>x</p></body></html>\n";
    else
        text = "<!DOCTYPE HTML " + externalId.toLatin1() + " [ <!ELEMENT TITLE - - (#PCDATA)> ]>\n"
               "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY><P>x</P></BODY></HTML>\n";
    QTemporaryDir dir;
    const QString document = dir.filePath("doctype.html");
    WriteFileBytes(document, text);

    const ParserRun run = runProfile(profileNamed(profile), document, QString());
    verifyResolvedLocally(run.diagnostics);
    bool fromLibrary = false;
    for (const QString &line : run.diagnostics)
        fromLibrary = fromLibrary || line.startsWith("PARSER:" + W3cDir);
    QVERIFY2(fromLibrary, qPrintable(run.diagnostics.join('\n')));
}

QTEST_GUILESS_MAIN(TestProfiles)
#include "test_profiles.moc"
