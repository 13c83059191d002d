// Remote names and their URL form: whatever the local name and the naming settings, the name
// is a name (not empty, no "/", neither "." nor ".."), and its encoded form holds only URL-path
// characters and percent escapes, and decodes back.
#include "FuzzCheck.h"
#include "UploadSettings.h"
#include "UrlPathEncoding.h"

#include <QUrl>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

QString text(FuzzedDataProvider& input, std::size_t maxBytes) {
    const std::string bytes = input.ConsumeRandomLengthString(maxBytes);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

bool isUrlPathCharacter(QChar c) {
    constexpr std::string_view kept = "@!$&'()*+,-./:;=_~%";
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
           (u < 0x80 && kept.find(char(u)) != std::string_view::npos);
}

void checkEncoding(const QString& name) {
    const QString encoded = encodeUrlPath(name);
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        FUZZ_CHECK(isUrlPathCharacter(encoded.at(i)));
        if (encoded.at(i) == u'%') {
            FUZZ_CHECK(i + 2 < encoded.size());
            for (const QChar digit : {encoded.at(i + 1), encoded.at(i + 2)})
                FUZZ_CHECK(digit.isDigit() || (digit >= u'A' && digit <= u'F'));
        }
    }
    const QByteArray decoded = QByteArray::fromPercentEncoding(encoded.toLatin1());
    FUZZ_CHECK(QString::fromUtf8(decoded) == name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    UploadSettings settings;
    settings.filenameStyle = input.PickValueInArray({UploadSettings::FilenameStyle::original,
                                                     UploadSettings::FilenameStyle::random,
                                                     UploadSettings::FilenameStyle::timestamp});
    settings.addDateToFilename = input.ConsumeBool();
    auto& config = settings.randomFilenameConfig;
    config.length = input.ConsumeIntegralInRange<std::int64_t>(-2, 40);
    config.useLowercase = input.ConsumeBool();
    config.useUppercase = input.ConsumeBool();
    config.useNumbers = input.ConsumeBool();
    config.useSymbols = input.ConsumeBool();
    config.customSymbols = text(input, 32);
    const QString folder = text(input, 64);
    const QString localName = text(input, 256);

    checkEncoding(localName);
    checkEncoding(folder);
    const QUrl fileUrl = QUrl::fromLocalFile(QStringLiteral("/tmp/shots/") + localName);
    const QString remoteName = generateRemoteFilename(settings, fileUrl);
    checkEncoding(remoteName);
    // A name, never a path: it is put into the remote folder as it is.
    FUZZ_CHECK(!remoteName.isEmpty() && !remoteName.contains(u'/'));
    FUZZ_CHECK(remoteName != u"." && remoteName != u"..");
    return 0;
}
