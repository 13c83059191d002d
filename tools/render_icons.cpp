// Renders SVG pictures into raw pixels at fixed sizes, at build time, with the same icon engine
// the program would render them with: render_icons SIZES OUTPUT_FOLDER SVG... writes
// OUTPUT_FOLDER/<SVG's name without .svg>/<size>.rgba for each size of SIZES (comma-separated,
// in pixels): size x size pixels, row by row, each as the bytes R, G, B, A with premultiplied
// alpha, exactly as drawn (the resource compiler compresses them). The program then draws its
// tray icon, menu symbols and window icon from these and loads no SVG renderer, and no image
// decoder, while it idles in the tray.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fputs("usage: render_icons SIZES OUTPUT_FOLDER SVG...\n", stderr);
        return 2;
    }
    // No display is needed for pictures drawn in memory.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QList<int> sizes;
    for (const QString& size : QString::fromLocal8Bit(argv[1]).split(u',')) {
        bool ok = false;
        sizes << size.toInt(&ok);
        if (!ok || sizes.last() <= 0) {
            std::fprintf(stderr, "render_icons: not a size: %s\n", qPrintable(size));
            return 2;
        }
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const QString svg = QString::fromLocal8Bit(argv[i]);
        const QIcon icon(svg);
        const QString folder = QFileInfo(svg).completeBaseName();
        if (!output.mkpath(folder)) {
            std::fprintf(stderr, "render_icons: cannot make %s\n",
                         qPrintable(output.filePath(folder)));
            return 1;
        }
        for (const int size : sizes) {
            const QImage image = icon.pixmap(QSize(size, size), 1.0)
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
            const QString path =
                output.filePath(folder + u'/' + QString::number(size) + QStringLiteral(".rgba"));
            QSaveFile file(path);
            bool written = image.size() == QSize(size, size) && file.open(QIODevice::WriteOnly);
            for (int y = 0; written && y < size; ++y)
                written = file.write(reinterpret_cast<const char*>(image.constScanLine(y)),
                                     qint64(size) * 4) == qint64(size) * 4;
            if (!written || !file.commit()) {
                std::fprintf(stderr, "render_icons: cannot render %s at %d pixels into %s\n",
                             qPrintable(svg), size, qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
