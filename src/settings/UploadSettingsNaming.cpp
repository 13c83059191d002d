// Naming of uploaded files: the local name, a random string or the Unix time, with the local
// extension carried over and, when asked for, the local date added before it. Nothing here
// sanitises the name; whoever puts it into a URL or a command line escapes it there.
#include "UploadSettings.h"

#include <QRandomGenerator>
#include <QTextBoundaryFinder>

#include <chrono>
#include <cmath>

namespace FileNaming {

QString lastPathComponent(const QString& path) {
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == u'/')
        --end;
    if (end == 1 && path.at(0) == u'/')
        return QStringLiteral("/");
    const QString trimmed = path.left(end);
    return trimmed.mid(trimmed.lastIndexOf(u'/') + 1);
}

QString extension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= 0 || dot == fileName.size() - 1)
        return {};
    return fileName.mid(dot + 1);
}

QString stem(const QString& fileName) {
    const QString ext = extension(fileName);
    return ext.isEmpty() ? fileName : fileName.chopped(ext.size() + 1);
}

QString numbered(const QString& fileName, int number) {
    if (number <= 1)
        return fileName;
    const QString ext = extension(fileName);
    const QString suffix = u'-' + QString::number(number);
    return ext.isEmpty() ? fileName + suffix : stem(fileName) + suffix + u'.' + ext;
}

QString firstFree(const QString& fileName, const std::function<bool(const QString&)>& isTaken) {
    QString name = fileName;
    for (int number = 2; isTaken(name); ++number)
        name = numbered(fileName, number);
    return name;
}

QString formatSeconds(double secondsSince1970) {
    // nearbyint rounds in the current rounding mode, which is to nearest with halves to
    // even, as printf's "%.0f" does.
    return QString::number(static_cast<qlonglong>(std::nearbyint(secondsSince1970)));
}

} // namespace FileNaming

namespace {

QString fileNameOf(const QUrl& fileUrl) {
    return FileNaming::lastPathComponent(fileUrl.path(QUrl::FullyDecoded));
}

double secondsSince1970() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

// The high 64 bits of the 128-bit product of a and b, and its low 64 bits in *low.
std::uint64_t multiplyHigh(std::uint64_t a, std::uint64_t b, std::uint64_t* low) {
    const std::uint64_t aLow = a & 0xffffffffu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xffffffffu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xffffffffu) + lowHigh;
    *low = (middle << 32) | (lowLow & 0xffffffffu);
    return highHigh + (highLow >> 32) + (middle >> 32);
}

// A uniform index in [0, count) from the system's cryptographically secure generator:
// r * count as a 128-bit product, drawn again while its low half falls below
// 2^64 mod count, so that every index has the same number of values of r.
std::uint64_t uniformIndex(std::uint64_t count) {
    const std::uint64_t threshold = (0 - count) % count;
    for (;;) {
        std::uint64_t low = 0;
        const std::uint64_t high =
            multiplyHigh(QRandomGenerator::system()->generate64(), count, &low);
        if (low >= threshold)
            return high;
    }
}

// The user-perceived characters (extended grapheme clusters) of a text.
QStringList graphemeClusters(const QString& text) {
    QStringList clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        if (end > start)
            clusters.append(text.mid(start, end - start));
        start = end;
    }
    return clusters;
}

} // namespace

QString UploadSettings::RandomFilenameConfig::characterPool() const {
    QString pool;
    if (useLowercase)
        pool += QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    if (useUppercase)
        pool += QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (useNumbers)
        pool += QStringLiteral("0123456789");
    // A "/" would make the name a path into another folder on the server.
    if (useSymbols)
        pool += QString(customSymbols).remove(u'/');
    return pool.isEmpty() ? QStringLiteral("abcdefghijklmnopqrstuvwxyz") : pool;
}

QString UploadSettings::RandomFilenameConfig::generateRandomString() const {
    // A stored record may hold any length. None at all would leave a remote name that is empty,
    // only an extension or only a date (sftp then stores the file under its local name while
    // the copied URL is the bare base), so zero and below stand for the default length; a huge
    // one is held to a size that still makes a name rather than exhausting memory.
    const std::int64_t count = length <= 0 ? RandomFilenameConfig().length
                                           : std::min(length, FileNaming::maximumRandomLength);
    const QStringList characters = graphemeClusters(characterPool());
    QString text;
    for (std::int64_t i = 0; i < count; ++i)
        text += characters.at(
            static_cast<qsizetype>(uniformIndex(static_cast<std::uint64_t>(characters.size()))));
    return text;
}

QString generateFilename(UploadSettings::FilenameStyle style, const QUrl& fileUrl,
                         const UploadSettings::RandomFilenameConfig& config) {
    const QString name = fileNameOf(fileUrl);
    QString base;
    switch (style) {
    case UploadSettings::FilenameStyle::original:
        return name;
    case UploadSettings::FilenameStyle::random:
        base = config.generateRandomString();
        break;
    case UploadSettings::FilenameStyle::timestamp:
        base = FileNaming::formatSeconds(secondsSince1970());
        break;
    }
    const QString ext = FileNaming::extension(name);
    return ext.isEmpty() ? base : base + u'.' + ext;
}

QString addDate(const QString& name, QDate date) {
    const QString fileName = FileNaming::lastPathComponent(name);
    const QString stamp = date.toString(u"yyyy-MM-dd");
    const QString ext = FileNaming::extension(fileName);
    if (ext.isEmpty())
        return fileName + u'_' + stamp;
    return FileNaming::stem(fileName) + u'_' + stamp + u'.' + ext;
}

QString addDate(const QString& name) {
    return addDate(name, QDate::currentDate());
}

QString generateRemoteFilename(const UploadSettings& settings, const QUrl& fileUrl) {
    const QString name =
        generateFilename(settings.filenameStyle, fileUrl, settings.randomFilenameConfig);
    const QString full = settings.addDateToFilename ? addDate(name) : name;
    // "", "." and ".." name no file but a folder on the server (a random name drawn from
    // nothing but dots, a path that ends in one): such a name gives way to the time.
    if (full.isEmpty() || full == u"." || full == u"..")
        return FileNaming::formatSeconds(secondsSince1970());
    return full;
}
