#include "KeychainHelper.h"

#include "ApplicationIdentity.h"
#include "SecretServiceProbe.h"
#include "SecretStore.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const QString account = QStringLiteral("serverPassword");
const QString label = QStringLiteral("Pellidor server password");

} // namespace

namespace KeychainHelper {

bool savePassword(const QString& password) {
    // Text that is not valid UTF-16 (a lone surrogate) has no exact UTF-8 form.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder.encode(password);
    if (encoder.hasError())
        return false;
    return SecretStore::system().store(ApplicationIdentity::identifier, account, label, bytes);
}

std::optional<QString> loadPassword() {
    const std::optional<QByteArray> bytes =
        SecretStore::system().lookup(ApplicationIdentity::identifier, account);
    if (!bytes)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(*bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QCoro::Task<bool> hasPassword() {
    return SecretServiceProbe::holdsText(ApplicationIdentity::identifier, account);
}

} // namespace KeychainHelper
