// The image list's pictures on a desktop without an icon theme: every picture must still show,
// and the pictures that only differ by profile must be told apart at a glance.
#include "platform/ImageList.h"
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Share of pixels that are not (nearly) transparent.
double Coverage(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int covered = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            covered += qAlpha(argb.pixel(x, y)) > 32;
    return double(covered) / (argb.width() * argb.height());
}

// Pixels whose colour differs clearly between two pictures of the same size.
int DifferingPixels(const QImage &a, const QImage &b)
{
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < pa.height(); ++y)
        for (int x = 0; x < pa.width(); ++x) {
            const QRgb ca = pa.pixel(x, y), cb = pb.pixel(x, y);
            const int d = qMax(qMax(qAbs(qRed(ca) - qRed(cb)), qAbs(qGreen(ca) - qGreen(cb))),
                               qMax(qAbs(qBlue(ca) - qBlue(cb)), qAbs(qAlpha(ca) - qAlpha(cb))));
            count += d > 64;
        }
    return count;
}

const char *const PictureNames[imgCount] = {
    "New", "Open", "Save", "Cut", "Copy", "Paste", "Undo", "Redo", "Find", "Close",
    "Validate by settings", "error mark", "Next error", "Previous error", "First error",
    "Last error", "HTML 2.0", "HTML 3.2", "HTML 4.01", "XHTML 1.0", "XHTML 1.1"};

} // namespace

class TestImageList : public QObject {
    Q_OBJECT
    QTemporaryDir FNoThemes;

private slots:
    void initTestCase()
    {
        // No theme can answer: every picture comes from our own drawings.
        QIcon::setThemeSearchPaths({FNoThemes.path()});
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName(QStringLiteral("no-such-theme"));
        QCOMPARE(int(ImageList().size()), int(imgCount));
    }

    void everyPictureShows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("size");
        for (int size : {16, 24})
            for (int i = 0; i < imgCount; ++i)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 px").arg(PictureNames[i]).arg(size)))
                    << i << size;
    }
    void everyPictureShows()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        const QIcon &icon = ImageList().at(index);
        QVERIFY(!icon.isNull());
        const QImage normal = icon.pixmap(size).toImage();
        QCOMPARE(normal.size(), QSize(size, size));
        QVERIFY2(Coverage(normal) > 0.2, qPrintable(QString::number(Coverage(normal))));
        // The error navigation buttons start disabled: their greyed form must show too.
        const QImage disabled = icon.pixmap(QSize(size, size), QIcon::Disabled).toImage();
        QVERIFY(Coverage(disabled) > 0.2);
    }

    void profilePicturesDiffer_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16 px") << 16;
        QTest::newRow("24 px") << 24;
    }
    void profilePicturesDiffer()
    {
        QFETCH(int, size);
        const int own[] = {imgValidateSettings, imgValidateHtml20, imgValidateHtml32, imgValidateHtml401,
                           imgValidateXhtml10, imgValidateXhtml11, imgErrorMark};
        for (int a : own)
            for (int b : own) {
                if (a >= b)
                    continue;
                const int differing = DifferingPixels(ImageList().at(a).pixmap(size).toImage(),
                                                      ImageList().at(b).pixmap(size).toImage());
                // "X1.0" and "X1.1" differ by one small glyph: that is the closest pair.
                QVERIFY2(differing >= 4, qPrintable(QStringLiteral("%1 and %2: %3 pixels")
                                                        .arg(PictureNames[a], PictureNames[b])
                                                        .arg(differing)));
            }
    }

    void errorMarkFitsGutterLine_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {8, 11, 13, 16, 20, 32})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
    }
    void errorMarkFitsGutterLine()
    {
        QFETCH(int, size);
        const QImage mark = ErrorMarkPixmap(size).toImage();
        QCOMPARE(mark.size(), QSize(size, size));
        QVERIFY(Coverage(mark) > 0.4);
        // The mark is red: most covered pixels are clearly red.
        const QImage argb = mark.convertToFormat(QImage::Format_ARGB32);
        int red = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb c = argb.pixel(x, y);
                red += qAlpha(c) > 200 && qRed(c) > 160 && qGreen(c) < 110 && qBlue(c) < 110;
            }
        QVERIFY2(red > size * size / 4, qPrintable(QString::number(red)));
    }

    void applicationIconShows()
    {
        for (int size : {16, 48, 128}) {
            const QImage image = ApplicationIcon().pixmap(size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(Coverage(image) > 0.3);
        }
    }

    void errorMarkIsPictureEleven()
    {
        for (int size : {16, 24})
            QCOMPARE(ErrorMarkPixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                     ImageList().at(imgErrorMark).pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(TestImageList)
#include "test_imagelist.moc"
