#include "FilenamePreview.h"

#include <QTextBoundaryFinder>
#include <QUrl>

namespace FilenamePreview {

QString previewName(const UploadSettings& settings) {
    const QString name =
        generateFilename(settings.filenameStyle, QUrl::fromLocalFile(u'/' + sampleName),
                         settings.randomFilenameConfig);
    return settings.addDateToFilename ? addDate(name) : name;
}

QString randomExample(const UploadSettings::RandomFilenameConfig& config) {
    return config.generateRandomString() + QStringLiteral(".png");
}

QString poolDisplay(const UploadSettings::RandomFilenameConfig& config) {
    constexpr int shown = 40;
    const QString pool = config.characterPool();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, pool);
    int count = 0;
    while (graphemes.toNextBoundary() >= 0) {
        if (++count == shown) {
            const qsizetype end = graphemes.position();
            return end < pool.size() ? pool.left(end) + QStringLiteral("...") : pool;
        }
    }
    return pool;
}

} // namespace FilenamePreview
