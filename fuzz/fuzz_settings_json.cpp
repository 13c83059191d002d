// The stored settings form: any bytes either fail to read or read as a record that writes and
// reads back as the same record and the same bytes.
#include "FuzzCheck.h"
#include "UploadSettings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const std::optional<UploadSettings> read = UploadSettings::fromJson(input, &error);
    if (!read) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    const QByteArray written = read->toJson();
    const std::optional<UploadSettings> again = UploadSettings::fromJson(written, &error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == *read);
    FUZZ_CHECK(again->toJson() == written);
    return 0;
}
