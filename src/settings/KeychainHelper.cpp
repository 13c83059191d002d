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

PasswordRead readPassword() {
    const SecretStore::Lookup found =
        SecretStore::system().read(ApplicationIdentity::identifier, account);
    switch (found.outcome) {
    case SecretStore::Lookup::Outcome::none:
        return {};
    case SecretStore::Lookup::Outcome::unavailable:
        return {std::nullopt, found.problem};
    case SecretStore::Lookup::Outcome::found:
        break;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(found.secret);
    if (decoder.hasError())
        return {std::nullopt, QStringLiteral("the stored password is not valid text")};
    return {std::move(text), {}};
}

std::optional<QString> loadPassword() {
    return readPassword().password;
}

QCoro::Task<PasswordPresence> askForPassword() {
    const SecretServiceProbe::Answer answer =
        co_await SecretServiceProbe::ask(ApplicationIdentity::identifier, account);
    co_return PasswordPresence{answer.holdsText, answer.problem};
}

QCoro::Task<bool> hasPassword() {
    return SecretServiceProbe::holdsText(ApplicationIdentity::identifier, account);
}

} // namespace KeychainHelper
