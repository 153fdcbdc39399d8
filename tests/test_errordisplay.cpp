// The default error display: an exception leaving an event handler is shown, headed by the
// program's title, and the program goes on.
#include "platform/TApplication.h"
#include "tests/TestSupport.h"
#include <QTimer>
#include <QtTest>
#include <stdexcept>

class TestErrorDisplay : public QObject {
    Q_OBJECT
private slots:
    void exceptionFromAHandlerIsShown()
    {
        ScriptedPrompts answers;
        int after = 0;
        QTimer::singleShot(0, [] { throw std::runtime_error("Unable to write to tagwarden.ini"); });
        QTRY_COMPARE(answers.Errors, QStringList{"Unable to write to tagwarden.ini"});
        QTimer::singleShot(0, [&after] { ++after; });
        QTRY_COMPARE(after, 1); // the event loop still runs
    }

    void titleHeadsTheMessages() { QCOMPARE(QApplication::applicationDisplayName(), QString("Tagwarden v1.0")); }
};

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    TestErrorDisplay test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_errordisplay.moc"
