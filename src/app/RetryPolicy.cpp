#include "RetryPolicy.h"

#include "UploadError.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

using Reason = RetryPolicy::WaitReason;

bool containsAny(const QString& text, std::initializer_list<QLatin1String> phrases) {
    return std::any_of(phrases.begin(), phrases.end(),
                       [&](QLatin1String phrase) { return text.contains(phrase); });
}

// Words of a failure that trying again will not mend: the server answered and said no.
bool saysNo(const QString& output) {
    static const QRegularExpression refusingReply(QStringLiteral("^< 5\\d\\d"),
                                                  QRegularExpression::MultilineOption);
    return containsAny(output, {QLatin1String("Permission denied"),
                                QLatin1String("No such file or directory"),
                                QLatin1String("Login incorrect"), QLatin1String("Access denied"),
                                QLatin1String("Host key verification failed"),
                                QLatin1String("REMOTE HOST IDENTIFICATION HAS CHANGED"),
                                QLatin1String("SSL certificate problem")}) ||
           refusingReply.match(output).hasMatch();
}

// Why one attempt's failure may pass, judged from its case, exit status and output.
std::optional<Reason> passingAttempt(const UploadError::Transcript& attempt) {
    const QString& output = attempt.output;
    if (attempt.kind == UploadError::Kind::authenticationFailed ||
        attempt.kind == UploadError::Kind::unsupportedProtocol || saysNo(output))
        return std::nullopt;
    // The limits of our own wait: the program said nothing before its time was up.
    if (attempt.kind == UploadError::Kind::timeout)
        return Reason::noAnswer;

    if (containsAny(output, {QLatin1String("Could not resolve host"),
                             QLatin1String("could not resolve host"),
                             QLatin1String("Temporary failure in name resolution"),
                             QLatin1String("Name or service not known")}) ||
        attempt.exitStatus == 6)
        return Reason::nameNotFound;

    // "421 Too many connections" and the like, and sshd's drop of unauthenticated connections
    // beyond its MaxStartups.
    static const QRegularExpression serviceNotAvailable(QStringLiteral("^< 421"),
                                                        QRegularExpression::MultilineOption);
    if (serviceNotAvailable.match(output).hasMatch() ||
        output.contains(QLatin1String("kex_exchange_identification")))
        return Reason::busy;

    // Once the FTP server has taken the login, a broken connection is not known to pass.
    static const QRegularExpression loggedIn(QStringLiteral("^< 230"),
                                             QRegularExpression::MultilineOption);
    if (loggedIn.match(output).hasMatch())
        return std::nullopt;
    if (containsAny(output,
                    {QLatin1String("Connection refused"),
                     QLatin1String("Couldn't connect to server"),
                     QLatin1String("Failed to connect"), QLatin1String("timed out"),
                     QLatin1String("Network is unreachable"), QLatin1String("No route to host"),
                     QLatin1String("Connection reset"), QLatin1String("Connection closed by")}))
        return Reason::noAnswer;
    // curl's exit status for these: connecting failed, time-out, and a connection closed or
    // reset while no login had been accepted yet.
    if (attempt.exitStatus == 7 || attempt.exitStatus == 28 || attempt.exitStatus == 52 ||
        attempt.exitStatus == 55 || attempt.exitStatus == 56)
        return Reason::noAnswer;
    return std::nullopt;
}

} // namespace

namespace RetryPolicy {

std::optional<WaitReason> passingFailure(const UploadError& error) {
    QList<UploadError::Transcript> attempts = error.transcripts();
    // A failure raised without a program's words (our own time limit) is judged by its case,
    // and by its text where the transfer chose one.
    if (attempts.isEmpty())
        attempts.append({error.kind(), -1, error.text()});
    // The attempt that failed last is asked first; an earlier attempt of the same upload that
    // may pass (a key attempt dropped before the login) makes the whole upload one that may.
    for (const UploadError::Transcript& attempt : attempts)
        if (const std::optional<WaitReason> reason = passingAttempt(attempt))
            return reason;
    return std::nullopt;
}

std::optional<WaitReason> passingFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const UploadError& failure) {
        return passingFailure(failure);
    } catch (...) {
    }
    return std::nullopt;
}

std::optional<std::chrono::milliseconds> nextDelay(const Schedule& schedule, int failures,
                                                   std::chrono::milliseconds sinceFirstFailure) {
    if (failures < 1 || sinceFirstFailure >= schedule.giveUpAfter)
        return std::nullopt;
    const std::chrono::milliseconds delay =
        failures <= schedule.first.size() ? schedule.first.at(failures - 1) : schedule.every;
    // The last attempt comes when the time is up, not a whole period after it.
    return std::min(delay, schedule.giveUpAfter - sinceFirstFailure);
}

QString reasonText(WaitReason reason) {
    switch (reason) {
    case WaitReason::noAnswer:
        return QCoreApplication::translate("RetryPolicy", "the server does not answer");
    case WaitReason::busy:
        return QCoreApplication::translate("RetryPolicy", "the server is busy");
    case WaitReason::nameNotFound:
        return QCoreApplication::translate("RetryPolicy", "the server's name is not found");
    case WaitReason::offline:
        return QCoreApplication::translate("RetryPolicy", "the network is down");
    }
    Q_UNREACHABLE();
    return {};
}

QString statusLine(qsizetype waiting, WaitReason reason) {
    return QCoreApplication::translate("RetryPolicy", "⏳ %n upload(s) waiting: %1", nullptr,
                                       int(waiting))
        .arg(reasonText(reason));
}

bool replacesClipboard(const QDateTime& askedAt, const QDateTime& finishedAt) {
    return askedAt.isValid() && askedAt.secsTo(finishedAt) <= clipboardWindow.count();
}

} // namespace RetryPolicy
