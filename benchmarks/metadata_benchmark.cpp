// Prints what keeping location and camera data off the server costs an upload: the cleaned
// copy of a photo or screenshot (CleanCopy: read, cleaned, written to the private temporary
// folder) against the rawest copy of the same file to the same folder (read whole, written
// whole, nothing looked at), in paired alternating rounds, with the spread of the pairs' ratios.
// The files: a camera photo of 12 megapixels with EXIF (GPS, camera), XMP, IPTC and a comment
// written by exiv2, and a screenshot PNG of 2560×1440 with text chunks.
//
//   metadata_benchmark FOLDER   (run through benchmarks/metadata.sh)
#include "CleanCopy.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int rounds = 41;

void report(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::size_t(q * double(values.size() - 1) + 0.5)];
}

double millisecondsOf(const std::function<bool()>& run) {
    QElapsedTimer timer;
    timer.start();
    if (!run())
        report(QStringLiteral("  a run failed"));
    return double(timer.nsecsElapsed()) / 1e6;
}

// A picture with detail everywhere, as a camera's sensor gives it: JPEG cannot squeeze it much.
QImage noisyPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x + int(random.bounded(40))) & 0xff,
                           (y + int(random.bounded(40))) & 0xff, int(random.bounded(256)));
    }
    return image;
}

// A screenshot: flat areas, text-like stripes, a little noise.
QImage screenshotPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = (y / 18) % 3 == 0 && (x / 7) % 5 != 0
                          ? qRgb(30, 30, 30 + int(random.bounded(8)))
                          : qRgb(240, 240, 245);
    }
    return image;
}

// The floor: the file read whole and written whole into the private temporary folder.
bool rawCopy(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const TemporaryFile copy(QStringLiteral("raw-") + TemporaryFile::freshUuid(), bytes, 0644);
    return !copy.path().isEmpty();
}

bool cleanedCopy(const QString& path) {
    const CleanCopy::Prepared prepared = CleanCopy::prepareNow(path);
    return prepared.problem.isEmpty() && prepared.copy;
}

void compare(const QString& label, const QString& path) {
    std::vector<double> cleaned;
    std::vector<double> raw;
    std::vector<double> ratios;
    cleanedCopy(path); // warm the page cache
    rawCopy(path);
    for (int i = 0; i < rounds; ++i) {
        if (i % 2 == 0) {
            raw.push_back(millisecondsOf([&] { return rawCopy(path); }));
            cleaned.push_back(millisecondsOf([&] { return cleanedCopy(path); }));
        } else {
            cleaned.push_back(millisecondsOf([&] { return cleanedCopy(path); }));
            raw.push_back(millisecondsOf([&] { return rawCopy(path); }));
        }
        ratios.push_back(cleaned.back() / raw.back());
    }
    report(QStringLiteral("%1 %2 %3   %4 [%5, %6, %7, %8]")
               .arg(label, -34)
               .arg(quantile(cleaned, 0.5), 9, 'f', 2)
               .arg(quantile(raw, 0.5), 9, 'f', 2)
               .arg(quantile(ratios, 0.5), 0, 'f', 3)
               .arg(quantile(ratios, 0), 0, 'f', 3)
               .arg(quantile(ratios, 0.1), 0, 'f', 3)
               .arg(quantile(ratios, 0.9), 0, 'f', 3)
               .arg(quantile(ratios, 1), 0, 'f', 3));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        report(QStringLiteral("usage: metadata_benchmark FOLDER"));
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());

    const QString photo = folder.filePath(QStringLiteral("photo.jpg"));
    QImageWriter jpeg(photo, "jpeg");
    jpeg.setQuality(92);
    if (!jpeg.write(noisyPicture(4000, 3000)))
        return 1;
    const int tagged = TestSupport::runProgram(
        QStringLiteral("/usr/bin/exiv2"),
        {QStringLiteral("-Mset Exif.GPSInfo.GPSLatitude 52/1 31/1 1234/100"),
         QStringLiteral("-Mset Exif.Image.Make Pellicam"),
         QStringLiteral("-Mset Exif.Image.Orientation 6"),
         QStringLiteral("-Mset Xmp.dc.creator Ada Example"),
         QStringLiteral("-Mset Iptc.Application2.City Berlin"), photo});
    if (tagged != 0)
        report(QStringLiteral("(exiv2 missing: the photo carries no metadata)"));

    const QString screenshot = folder.filePath(QStringLiteral("screenshot.png"));
    QImage shot = screenshotPicture(2560, 1440);
    shot.setText(QStringLiteral("Software"), QStringLiteral("a screenshot tool"));
    shot.setText(QStringLiteral("Creation Time"), QStringLiteral("2026-05-01 10:11:12"));
    if (!QImageWriter(screenshot, "png").write(shot))
        return 1;

    report(QStringLiteral("Cleaned copy (CleanCopy::prepareNow) against a raw copy to the same "
                          "folder, %1 paired alternating rounds; medians in ms, and the ratio of "
                          "each round's pair: median [min, 10 %, 90 %, max]")
               .arg(rounds));
    report(QStringLiteral("%1 %2 %3   %4")
               .arg(QStringLiteral("file, size"), -34)
               .arg(QStringLiteral("cleaned"), 9)
               .arg(QStringLiteral("raw"), 9)
               .arg(QStringLiteral("cleaned/raw")));
    for (const QString& path : {photo, screenshot})
        compare(QStringLiteral("%1, %2 MB")
                    .arg(QFileInfo(path).fileName())
                    .arg(double(QFileInfo(path).size()) / 1e6, 0, 'f', 1),
                path);
    return 0;
}
