// The stored watched folders: whatever the stored text, reading it never crashes; every folder
// kept is an absolute, clean path; the entries left out are counted; and what was kept is
// written and read back unchanged with nothing left out.
#include "FuzzCheck.h"
#include "WatchedFolders.h"

#include <QDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    int leftOut = -1;
    const std::optional<WatchedFolders> folders = WatchedFolders::fromJson(json, &leftOut);
    if (!folders)
        return 0;
    FUZZ_CHECK(leftOut >= 0);
    for (const WatchedFolders::Folder& folder : folders->folders) {
        FUZZ_CHECK(QDir::isAbsolutePath(folder.path));
        FUZZ_CHECK(QDir::cleanPath(folder.path) == folder.path);
    }
    int leftOutAgain = -1;
    const std::optional<WatchedFolders> again =
        WatchedFolders::fromJson(folders->toJson(), &leftOutAgain);
    FUZZ_CHECK(again && leftOutAgain == 0);
    FUZZ_CHECK(*again == *folders);
    return 0;
}
