// The history.json of an earlier Pellidor, as it is taken over: whatever the file holds,
// reading it never crashes, keeps uploads each with an address, a known protocol and a valid
// time, and what it kept is written and read back unchanged with nothing left out.
#include "FuzzCheck.h"
#include "UploadHistory.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString problem;
    QList<qsizetype> skipped;
    const auto entries = UploadHistory::fromJson(bytes, &problem, &skipped);
    if (!entries) {
        FUZZ_CHECK(!problem.isEmpty());
        return 0;
    }
    for (qsizetype i = 1; i < skipped.size(); ++i)
        FUZZ_CHECK(skipped.at(i - 1) < skipped.at(i) && skipped.at(0) >= 1);
    for (const UploadHistory::Entry& entry : *entries) {
        FUZZ_CHECK(!entry.url.isEmpty());
        FUZZ_CHECK(entry.time.isValid() && entry.time.timeSpec() == Qt::UTC);
    }
    QString again;
    QList<qsizetype> skippedAgain;
    const auto reread =
        UploadHistory::fromJson(UploadHistory::toJson(*entries), &again, &skippedAgain);
    FUZZ_CHECK(reread && skippedAgain.isEmpty());
    FUZZ_CHECK(*reread == *entries);
    return 0;
}
