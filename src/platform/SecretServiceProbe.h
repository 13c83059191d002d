#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>

// Asks the freedesktop Secret Service straight over D-Bus whether it holds a usable secret for
// an item, without reading the secret into the program: for the question alone, the secret
// store's library and its dependencies need not be loaded. Items are matched by the attributes
// "service" and "account" alone, as the secret store writes and finds them, so items written
// by other clients such as secret-tool count too. Nothing here ever prompts: an item in a
// locked collection counts as none, as it does when the password is read.
namespace SecretServiceProbe {

// How long one question may wait for the service in all before the answer is "none".
inline constexpr std::chrono::milliseconds timeout{2000};

// What the service said about an item.
struct Answer {
    // An unlocked item with these attributes holds a secret that is non-empty UTF-8 text (the
    // form in which passwords are written and read).
    bool holdsText = false;
    // Empty when the service answered (with an item or without one); otherwise why it could
    // not tell: "no secret store is running", "the secret store did not answer", "the secret
    // store is locked", "the secret store refused the request".
    QString problem;
};

// Asks about the item with these attributes. Never waits on the calling thread; the secret's
// bytes are looked at and dropped, never kept.
QCoro::Task<Answer> ask(QString service, QString account);

// ask()'s holdsText: false when there is none, it is empty, its collection is locked, or the
// service is missing, refuses or is too slow.
QCoro::Task<bool> holdsText(QString service, QString account);

} // namespace SecretServiceProbe
