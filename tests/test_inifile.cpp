// The settings file's INI access: reading with defaults, writing one key, failed writes.
#include "platform/logic/IniFile.h"
#include <QtTest>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {
template <std::size_t N> QByteArray B(const char (&s)[N]) { return QByteArray(s, int(N - 1)); }

QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QString Read(const QString &path, const QString &section, const QString &key, const QString &def = "<default>")
{
    return QString::fromStdString(TIniFile(path.toStdString()).ReadString(section.toStdString(), key.toStdString(), def.toStdString()));
}

// The write must fail with the file's name, and leave the folder as it was.
void ExpectWriteFailure(const QString &path)
{
    const QString dir = QFileInfo(path).absolutePath();
    const QStringList before = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    try {
        TIniFile(path.toStdString()).WriteString("Paths", "soc", "/x.soc");
        QFAIL("no exception");
    } catch (const EIniFileException &e) {
        QCOMPARE(QString(e.what()), QString("Unable to write to tagwarden.ini"));
    }
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}
} // namespace

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readMissing();
    void read_data();
    void read();
    void valueCut_data();
    void valueCut();
    void write_data();
    void write();
    void roundTrip_data();
    void roundTrip();
    void randomBytes();
    void createsFolders();
    void keepsPermissions();
    void keepsSymlink();
    void directoryInPlace();
    void parentIsAFile();
    void unwritableFolder();
    void unreadableFile();

private:
    std::unique_ptr<QTemporaryDir> FDir;
    QString FPath;
};

void TestIniFile::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    FPath = FDir->filePath("tagwarden.ini");
}

void TestIniFile::readMissing()
{
    QCOMPARE(Read(FPath, "Paths", "soc"), QString("<default>"));
    QDir().mkdir(FPath); // a folder where the file should be
    QCOMPARE(Read(FPath, "Paths", "soc"), QString("<default>"));
    QCOMPARE(Read(FDir->filePath("no/such/tagwarden.ini"), "Paths", "soc"), QString("<default>"));
}

void TestIniFile::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const QByteArray paths = "[Paths]\r\nsoc=/a.soc\r\ndcl=/a.dcl\r\n[Editor]\r\nAutoIndent=0\r\n";
    QTest::newRow("plain") << paths << "Paths" << "dcl" << "/a.dcl";
    QTest::newRow("second section") << paths << "Editor" << "AutoIndent" << "0";
    QTest::newRow("section case") << paths << "pATHS" << "soc" << "/a.soc";
    QTest::newRow("key case") << paths << "Paths" << "SOC" << "/a.soc";
    QTest::newRow("key of another section") << paths << "Editor" << "soc" << "<default>";
    QTest::newRow("missing section") << paths << "Gutter" << "soc" << "<default>";
    QTest::newRow("missing key") << paths << "Paths" << "install" << "<default>";
    QTest::newRow("empty value is no default") << B("[Paths]\nsoc=\n") << "Paths" << "soc" << "";
    QTest::newRow("blanks around everything") << B("  [ Paths ]  \n\t soc \t=  /a b.soc \t\n") << "Paths" << "soc" << "/a b.soc";
    QTest::newRow("blanks in the asked names") << paths << " Paths " << " soc " << "/a.soc";
    QTest::newRow("names with blanks") << B("[HTML Document]\nEscape ampersand=1:2\n") << "html document" << "ESCAPE AMPERSAND" << "1:2";
    QTest::newRow("double quotes") << B("[S]\nk=\" x \"\n") << "S" << "k" << " x ";
    QTest::newRow("single quotes") << B("[S]\nk='x'\n") << "S" << "k" << "x";
    QTest::newRow("mixed quotes stay") << B("[S]\nk=\"x'\n") << "S" << "k" << "\"x'";
    QTest::newRow("one quote stays") << B("[S]\nk=\"\n") << "S" << "k" << "\"";
    QTest::newRow("inner quotes stay") << B("[S]\nk=a \"b\"\n") << "S" << "k" << "a \"b\"";
    QTest::newRow("value with =") << B("[S]\nk=a=b\n") << "S" << "k" << "a=b";
    QTest::newRow("LF") << B("[S]\na=1\nk=2\n") << "S" << "k" << "2";
    QTest::newRow("CR") << B("[S]\ra=1\rk=2\r") << "S" << "k" << "2";
    QTest::newRow("CR LF") << B("[S]\r\na=1\r\nk=2\r\n") << "S" << "k" << "2";
    QTest::newRow("no final line end") << B("[S]\nk=2") << "S" << "k" << "2";
    QTest::newRow("first key wins") << B("[S]\nk=1\nk=2\n") << "S" << "k" << "1";
    QTest::newRow("repeated section: first wins") << B("[S]\nk=1\n[T]\n[S]\nk=2\n") << "S" << "k" << "1";
    QTest::newRow("repeated section: only the first searched") << B("[S]\na=1\n[s]\nk=2\n") << "S" << "k" << "<default>";
    QTest::newRow("key without = is ignored") << B("[S]\nk\nk=2\n") << "S" << "k" << "2";
    QTest::newRow("only a key without =") << B("[S]\nk\n") << "S" << "k" << "<default>";
    QTest::newRow("key before any section") << B("k=1\n[S]\n") << "S" << "k" << "<default>";
    QTest::newRow("text after ]") << B("[S] ; note\nk=1\n") << "S" << "k" << "1";
    QTest::newRow("header without ]") << B("[S\nk=1\n") << "S" << "k" << "1";
    QTest::newRow("byte order mark") << B("\xEF\xBB\xBF[S]\nk=1\n") << "S" << "k" << "1";
    QTest::newRow("NUL in a value") << B("[S]\nk=a\0b\n") << "S" << "k" << QString::fromLatin1("a\0b", 3);
    QTest::newRow("UTF-8 value") << B("[S]\nk=/home/J\xC3\xBCrgen\n") << "S" << "k" << QString::fromUtf8("/home/J\xC3\xBCrgen");
}

void TestIniFile::read()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    WriteBytes(FPath, content);
    QCOMPARE(Read(FPath, section, key), value);
}

void TestIniFile::valueCut_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("read");
    QTest::newRow("2047 kept") << QByteArray(2047, 'x') << QByteArray(2047, 'x');
    QTest::newRow("2048 cut") << QByteArray(2048, 'x') << QByteArray(2047, 'x');
    QTest::newRow("5000 cut") << QByteArray(5000, 'x') << QByteArray(2047, 'x');
    QTest::newRow("quotes removed before the cut") << "\"" + QByteArray(2047, 'x') + "\"" << QByteArray(2047, 'x');
    QTest::newRow("no UTF-8 character split") << QByteArray(2046, 'x') + "\xC3\xBC" << QByteArray(2046, 'x');
    QTest::newRow("Latin-1 byte at the cut") << QByteArray(2046, 'x') + "\xFCyz" << QByteArray(2046, 'x') + "\xFC";
}

void TestIniFile::valueCut()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, read);
    WriteBytes(FPath, "[S]\r\nk=" + value + "\r\n");
    const std::string got = TIniFile(FPath.toStdString()).ReadString("S", "k", "");
    QCOMPARE(QByteArray::fromStdString(got), read);
}

void TestIniFile::write_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("new file") << false << QByteArray() << "Paths" << "soc" << "/a.soc" << B("[Paths]\r\nsoc=/a.soc\r\n");
    QTest::newRow("empty file") << true << QByteArray() << "Paths" << "soc" << "/a.soc" << B("[Paths]\r\nsoc=/a.soc\r\n");
    QTest::newRow("in place, other lines kept")
        << true << B("; mine\n[Paths]\rsoc=/old.soc\r\ndcl=/a.dcl\n\n[Other]\nx = 1 \n") << "Paths" << "soc" << "/new.soc"
        << B("; mine\n[Paths]\rsoc=/new.soc\r\ndcl=/a.dcl\n\n[Other]\nx = 1 \n");
    QTest::newRow("in place keeps the key's spelling and blanks")
        << true << B("[paths]\n  SOC  =  /old  \n") << "Paths" << "soc" << "/new" << B("[paths]\n  SOC  =  /new\n");
    QTest::newRow("in place, last line without end")
        << true << B("[S]\nk=1") << "S" << "k" << "2" << B("[S]\nk=2");
    QTest::newRow("in place, empty old value")
        << true << B("[S]\nk=\nz=9\n") << "S" << "k" << "2" << B("[S]\nk=2\nz=9\n");
    QTest::newRow("append after the section's last key")
        << true << B("[S]\na=1\n\n[T]\nb=2\n") << "S" << "k" << "v" << B("[S]\na=1\nk=v\r\n\n[T]\nb=2\n");
    QTest::newRow("append to an empty section")
        << true << B("[S]\n\n[T]\n") << "S" << "k" << "v" << B("[S]\nk=v\r\n\n[T]\n");
    QTest::newRow("append at an unterminated end")
        << true << B("[T]\n[S]\na=1") << "S" << "k" << "v" << B("[T]\n[S]\na=1\r\nk=v\r\n");
    QTest::newRow("append keeps a key without =")
        << true << B("[S]\nk\n") << "S" << "k" << "v" << B("[S]\nk\nk=v\r\n");
    QTest::newRow("new section at the end")
        << true << B("[T]\nb=2\n") << "S" << "k" << "v" << B("[T]\nb=2\n[S]\r\nk=v\r\n");
    QTest::newRow("new section after an unterminated line")
        << true << B("[T]\nb=2") << "S" << "k" << "v" << B("[T]\nb=2\r\n[S]\r\nk=v\r\n");
    QTest::newRow("new section after a CR line end")
        << true << B("[T]\rb=2\r") << "S" << "k" << "v" << B("[T]\rb=2\r[S]\r\nk=v\r\n");
    QTest::newRow("repeated section: first one written")
        << true << B("[S]\na=1\n[S]\nk=old\n") << "S" << "k" << "v" << B("[S]\na=1\nk=v\r\n[S]\nk=old\n");
    QTest::newRow("line break cut from the value")
        << true << B("[S]\nk=1\n") << "S" << "k" << "two\r\n[Evil]\nx=1" << B("[S]\nk=two\n");
    QTest::newRow("lone LF cut from a new key")
        << true << B("") << "S" << "k" << "a\nb=c" << B("[S]\r\nk=a\r\n");
    QTest::newRow("byte order mark kept")
        << true << B("\xEF\xBB\xBF") << "S" << "k" << "v" << B("\xEF\xBB\xBF[S]\r\nk=v\r\n");
    QTest::newRow("NUL and high bytes kept")
        << true << B("\xFF\0\x80\n[S]\nk=1\n\0") << "S" << "k" << "2" << B("\xFF\0\x80\n[S]\nk=2\n\0");
}

void TestIniFile::write()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    if (exists)
        WriteBytes(FPath, before);
    TIniFile(FPath.toStdString()).WriteString(section.toStdString(), key.toStdString(), value.toStdString());
    QCOMPARE(ReadBytes(FPath), after);
    QCOMPARE(QDir(FDir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tagwarden.ini"});
}

void TestIniFile::roundTrip_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("path") << B("") << B("/usr/share/sgml/html4.soc");
    QTest::newRow("blanks inside") << B("[HTML Document]\r\nEscape ampersand=0\r\n") << B("/My Documents/a b.soc");
    QTest::newRow("empty") << B("[HTML Document]\r\n") << B("");
    QTest::newRow("colour value") << B("[Editor]\nx=1\n") << B("1FFFFFFF:00808080:0:0:0:0");
    QTest::newRow("UTF-8") << B("") << B("/home/J\xC3\xBCrgen/\xE2\x82\xAC.soc");
    QTest::newRow("longest value") << B("") << QByteArray(2047, 'v');
    QTest::newRow("= and ; and [") << B("") << B("a=b;[c]");
}

// Write, read back; write again in place and read the new value; other keys unharmed.
void TestIniFile::roundTrip()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, value);
    WriteBytes(FPath, before);
    TIniFile ini(FPath.toStdString());
    ini.WriteString("HTML Document", "Escape ampersand", value.toStdString());
    ini.WriteString("Editor", "AutoIndent", "1");
    QCOMPARE(QByteArray::fromStdString(ini.ReadString("html document", "escape ampersand", "<default>")), value);
    ini.WriteString("HTML Document", "Escape ampersand", "second");
    QCOMPARE(ini.ReadString("HTML Document", "Escape ampersand", ""), std::string("second"));
    QCOMPARE(ini.ReadString("Editor", "AutoIndent", ""), std::string("1"));
    const QByteArray bytes = ReadBytes(FPath);
    QCOMPARE(bytes.count("Escape ampersand="), 1);
    QCOMPARE(bytes.count("AutoIndent="), 1);
}

// Arbitrary bytes, rich in the characters the format cares about: reading never fails, and
// a written key is always found again with everything before it untouched.
void TestIniFile::randomBytes()
{
    const char alphabet[] = "[]=;\"' \t\r\n\0kKsS\xEF\xBB\xBF\x80\xFF";
    std::mt19937 random(20240611);
    for (int round = 0; round < 40; ++round) {
        QByteArray bytes;
        const int size = round == 0 ? 10 * 1024 * 1024 : int(random() % 400);
        bytes.resize(size);
        for (int i = 0; i < size; ++i)
            bytes[i] = round == 0 ? char(random()) : alphabet[random() % (sizeof alphabet - 1)];
        WriteBytes(FPath, bytes);
        TIniFile ini(FPath.toStdString());
        for (const char *section : {"s", "S", "k", ""})
            for (const char *key : {"k", "s", ""})
                QVERIFY(ini.ReadString(section, key, "").size() <= 2047);
        ini.WriteString("s", "k", "written");
        QCOMPARE(ini.ReadString("S", "K", "<default>"), std::string("written"));
        // What differs lies within one line of the old file: no old line end was lost.
        const QByteArray after = ReadBytes(FPath);
        qsizetype prefix = 0, suffix = 0;
        while (prefix < bytes.size() && prefix < after.size() && bytes[prefix] == after[prefix])
            ++prefix;
        while (suffix < bytes.size() - prefix && suffix < after.size() - prefix &&
               bytes[bytes.size() - 1 - suffix] == after[after.size() - 1 - suffix])
            ++suffix;
        const QByteArray replaced = bytes.mid(prefix, bytes.size() - prefix - suffix);
        QVERIFY2(!replaced.contains('\r') && !replaced.contains('\n'), qPrintable("round " + QString::number(round)));
    }
}

void TestIniFile::createsFolders()
{
    const QString path = FDir->filePath("config/tagwarden/tagwarden.ini");
    TIniFile(path.toStdString()).WriteString("Editor", "DropFiles", "1");
    QCOMPARE(ReadBytes(path), B("[Editor]\r\nDropFiles=1\r\n"));
    QCOMPARE(QFileInfo(FDir->filePath("config")).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

void TestIniFile::keepsPermissions()
{
    WriteBytes(FPath, "[S]\nk=1\n");
    QVERIFY(::chmod(FPath.toLocal8Bit().constData(), 0640) == 0);
    TIniFile(FPath.toStdString()).WriteString("S", "k", "2");
    struct stat st {};
    QVERIFY(::stat(FPath.toLocal8Bit().constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 07777), 0640);

    // A new file gets what the umask leaves of rw-rw-rw-.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const QString fresh = FDir->filePath("sub/tagwarden.ini");
    TIniFile(fresh.toStdString()).WriteString("S", "k", "1");
    QVERIFY(::stat(fresh.toLocal8Bit().constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 07777), int(0666 & ~mask));
}

void TestIniFile::keepsSymlink()
{
    const QString target = FDir->filePath("dotfiles/tagwarden.ini");
    QDir().mkpath(FDir->filePath("dotfiles"));
    WriteBytes(target, "[S]\nk=1\n");
    QVERIFY(QFile::link(target, FPath));
    TIniFile(FPath.toStdString()).WriteString("S", "k", "2");
    QVERIFY(QFileInfo(FPath).isSymLink());
    QCOMPARE(ReadBytes(target), B("[S]\nk=2\n"));
}

void TestIniFile::directoryInPlace()
{
    QVERIFY(QDir().mkdir(FPath));
    ExpectWriteFailure(FPath);
    QVERIFY(QFileInfo(FPath).isDir());
    QVERIFY(QDir(FPath).isEmpty());
}

// Root-proof: no permission bits can make a regular file hold a folder.
void TestIniFile::parentIsAFile()
{
    const QString parent = FDir->filePath("config");
    WriteBytes(parent, "not a folder");
    ExpectWriteFailure(parent + "/tagwarden.ini");
    QCOMPARE(ReadBytes(parent), QByteArray("not a folder"));
}

void TestIniFile::unwritableFolder()
{
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders; parentIsAFile covers the failure");
    WriteBytes(FPath, "[Paths]\nsoc=/old\n");
    QVERIFY(::chmod(FDir->path().toLocal8Bit().constData(), 0555) == 0);
    ExpectWriteFailure(FPath);
    ::chmod(FDir->path().toLocal8Bit().constData(), 0755);
    QCOMPARE(ReadBytes(FPath), B("[Paths]\nsoc=/old\n"));
}

// A file that exists but cannot be read must not be replaced by a file holding one key.
void TestIniFile::unreadableFile()
{
    if (::geteuid() == 0)
        QSKIP("root reads files without read permission");
    WriteBytes(FPath, "[Paths]\nsoc=/old\ndcl=/old\n");
    QVERIFY(::chmod(FPath.toLocal8Bit().constData(), 0200) == 0);
    ExpectWriteFailure(FPath);
    ::chmod(FPath.toLocal8Bit().constData(), 0600);
    QCOMPARE(ReadBytes(FPath), B("[Paths]\nsoc=/old\ndcl=/old\n"));
}

QTEST_APPLESS_MAIN(TestIniFile)
#include "test_inifile.moc"
