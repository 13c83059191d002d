// The autostart entry's Exec value: whatever the program's path, the value stays on its line
// (no line break or tab), is one double-quoted argument in which no "%" starts a field code,
// and reading it back gives the path exactly.
#include "FuzzCheck.h"
#include "LaunchAtLogin.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString program =
        QStringLiteral("/") +
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).remove(QChar(0));
    const QString value = LaunchAtLogin::execValue(program);
    FUZZ_CHECK(!value.contains(u'\n') && !value.contains(u'\r') && !value.contains(u'\t'));
    FUZZ_CHECK(value.startsWith(u'"') && value.endsWith(u'"'));
    // Within the quotes a single % is always part of "%%": no field code is ever read.
    const QString inner = value.mid(1, value.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner.at(i) == u'%') {
            FUZZ_CHECK(i + 1 < inner.size() && inner.at(i + 1) == u'%');
            ++i;
        }
    }
    FUZZ_CHECK(LaunchAtLogin::programOfExecValue(value) == program);
    return 0;
}
