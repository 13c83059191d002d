#include "ServerRules.h"

#include <QUrl>

namespace ServerRules {

std::int64_t defaultPort(UploadSettings::ServerType type) {
    switch (type) {
    case UploadSettings::ServerType::ftp:
        return 21;
    case UploadSettings::ServerType::ftps:
        return 990;
    case UploadSettings::ServerType::sftp:
        break;
    }
    return 22;
}

std::optional<QString> hostOfAddress(const QString& text) {
    if (!text.contains(QStringLiteral("://")))
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url.host();
}

UploadSettings applyChangeRules(const UploadSettings& before, UploadSettings after,
                                bool* portEdited) {
    if (after.serverType != before.serverType && !*portEdited)
        after.port = defaultPort(after.serverType);
    if (after.port != before.port)
        *portEdited = true;
    return after;
}

UploadSettings applyHostRule(UploadSettings settings) {
    if (const std::optional<QString> host = hostOfAddress(settings.hostname))
        settings.hostname = *host;
    return settings;
}

} // namespace ServerRules
