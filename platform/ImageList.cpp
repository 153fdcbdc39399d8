// The pictures of the main window's image list: theme icons where the desktop has a standard
// one, else the drawings bundled in the resources (":/icons/<name>.svg").
#include "platform/ImageList.h"
#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <algorithm>
#include <map>
#include <tuple>

// The resources are compiled into the static tagwarden_core library, whose registration the
// linker drops unless something refers to it.
static void RegisterResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

struct TPicture {
    const char *File;         // bundled drawing, without ".svg"
    const char *ThemeName;    // freedesktop icon name, or nullptr when the picture is ours only
    const char *ThemeName2;   // second choice in the theme
};

// In image-number order.
const TPicture Pictures[imgCount] = {
    {"new", "document-new", nullptr},
    {"open", "document-open", nullptr},
    {"save", "document-save", nullptr},
    {"cut", "edit-cut", nullptr},
    {"copy", "edit-copy", nullptr},
    {"paste", "edit-paste", nullptr},
    {"undo", "edit-undo", nullptr},
    {"redo", "edit-redo", nullptr},
    {"find", "edit-find", nullptr},
    {"close", "document-close", "window-close"},
    {"validate-settings", nullptr, nullptr},
    {"error-mark", nullptr, nullptr},
    {"next-error", "go-next", nullptr},
    {"previous-error", "go-previous", nullptr},
    {"first-error", "go-first", nullptr},
    {"last-error", "go-last", nullptr},
    {"validate-html20", nullptr, nullptr},
    {"validate-html32", nullptr, nullptr},
    {"validate-html401", nullptr, nullptr},
    {"validate-xhtml10", nullptr, nullptr},
    {"validate-xhtml11", nullptr, nullptr},
};

// Menus and tool bars at normal and double pixel density.
const int RenderedSizes[] = {16, 24, 32, 48};

// Every picture is drawn on a 16 px grid; those with tiny labels also on a 24 px grid
// ("<name>-24.svg"). A size that is a multiple of a grid keeps its pixels sharp, so that
// grid wins; otherwise the largest grid not above the size.
QString DrawingFor(const QString &file, int size)
{
    const QString small = QStringLiteral(":/icons/%1.svg").arg(file);
    const QString large = QStringLiteral(":/icons/%1-24.svg").arg(file);
    if (!QFile::exists(large))
        return small;
    if (size % 24 == 0)
        return large;
    if (size % 16 == 0 || size < 24)
        return small;
    return large;
}

QImage Render(const QString &file, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(DrawingFor(file, size));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size, size));
    return image;
}

// A bundled picture drawn at one of its sizes the first time that size is asked for: parsing
// and rendering every drawing at every size up front was a good part of the start-up time. It
// answers as an icon holding those pixmaps would: the smallest size not below the one asked
// for (else the largest), scaled down to fit, with the style's disabled and selected forms.
class BundledIconEngine : public QIconEngine {
public:
    BundledIconEngine(QString file, QList<int> sizes) : FFile(std::move(file)), FSizes(std::move(sizes)) {}
    QIconEngine *clone() const override { return new BundledIconEngine(*this); }
    bool isNull() override { return false; }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int size : FSizes)
                sizes << QSize(size, size);
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int drawn = DrawnSize(size);
        QSize actual(drawn, drawn);
        if (drawn > size.width() || drawn > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize actual = actualSize(size, mode, state);
        const auto key =
            std::make_tuple(actual.width(), actual.height(), int(mode), QGuiApplication::palette().cacheKey());
        QPixmap &pm = FPixmaps[key];
        if (!pm.isNull())
            return pm;
        const int drawn = DrawnSize(size);
        QPixmap &picture = FDrawn[drawn];
        if (picture.isNull())
            picture = QPixmap::fromImage(Render(FFile, drawn));
        pm = picture;
        if (pm.size() != actual)
            pm = pm.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull())
                pm = generated;
        }
        return pm;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap pm = pixmap(rect.size() * dpr, mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, pm);
    }

private:
    int DrawnSize(const QSize &size) const
    {
        const int wanted = size.width() * size.height();
        int best = -1;
        for (int s : FSizes)
            if (s * s >= wanted && (best < 0 || s < best))
                best = s;
        return best >= 0 ? best : *std::max_element(FSizes.begin(), FSizes.end());
    }

    QString FFile;
    QList<int> FSizes;
    std::map<int, QPixmap> FDrawn; // by drawn size
    std::map<std::tuple<int, int, int, qint64>, QPixmap> FPixmaps; // by size, mode and palette
};

template <size_t N>
QIcon BundledIcon(const QString &file, const int (&sizes)[N])
{
    return QIcon(new BundledIconEngine(file, QList<int>(std::begin(sizes), std::end(sizes))));
}

QIcon MakePicture(const TPicture &picture)
{
    QIcon icon = BundledIcon(QString::fromLatin1(picture.File), RenderedSizes);
    if (picture.ThemeName2)
        icon = QIcon::fromTheme(QString::fromLatin1(picture.ThemeName2), icon);
    if (picture.ThemeName)
        icon = QIcon::fromTheme(QString::fromLatin1(picture.ThemeName), icon);
    return icon;
}

} // namespace

const std::vector<QIcon> &ImageList()
{
    static const std::vector<QIcon> pictures = [] {
        RegisterResources();
        std::vector<QIcon> list;
        list.reserve(imgCount);
        for (const TPicture &picture : Pictures)
            list.push_back(MakePicture(picture));
        return list;
    }();
    return pictures;
}

QPixmap ErrorMarkPixmap(int size)
{
    RegisterResources();
    if (size < 1)
        size = 1;
    return QPixmap::fromImage(Render(QString::fromLatin1(Pictures[imgErrorMark].File), size));
}

QIcon ApplicationIcon()
{
    RegisterResources();
    static const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    return BundledIcon(QStringLiteral("tagwarden"), sizes);
}
