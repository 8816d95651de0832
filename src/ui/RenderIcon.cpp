// Build tool: renders the program's SVG icon to PNG files of fixed sizes.
// The window uses those: with an SVG icon, Qt would load the SVG plugin and
// render the icon at half a dozen sizes while the window first opens.
//
// Usage: stuk_render_icon <icon.svg> <output prefix> <size>...
// writes <output prefix>-<size>.png for every size.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <icon.svg> <output prefix> <size>...\n", argv[0]);
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        QImageReader reader(svg);
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        const QString out = prefix + '-' + QString::number(size) + ".png";
        if (image.isNull() || !image.save(out)) {
            std::fprintf(stderr, "cannot render %s at %d px to %s: %s\n", argv[1], size, qPrintable(out),
                         qPrintable(reader.errorString()));
            return 1;
        }
    }
    return 0;
}
