#include "WaylandClipboard.h"

#include <QCoreApplication>
#include <QCoro/QCoroProcess>
#include <QCoro/QCoroSignal>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace WaylandClipboard {

namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

QString program(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The one wl-copy serving our text. It runs in the foreground, so that it is ours to end; it
// ends by itself when another program takes the clipboard.
QPointer<QProcess>& server() {
    static QPointer<QProcess> process;
    return process;
}

// The text it serves.
QString& served() {
    static QString text;
    return text;
}

void endServer() {
    QProcess* process = server().data();
    if (!process)
        return;
    server().clear();
    process->terminate();
    // A wl-copy that ignores the request is not left behind.
    QTimer::singleShot(1000, process, [process] { process->kill(); });
}

struct Output {
    bool answered = false; // finished within its time
    int exitCode = -1;
    QByteArray bytes;
};

// Runs wl-paste with `arguments` until it exits or `deadline` passes.
QCoro::Task<Output> paste(QString wlPaste, QStringList arguments, Clock::time_point deadline) {
    QProcess process;
    process.setProgram(wlPaste);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    bool finished = false;
    QObject::connect(&process, &QProcess::finished, &process, [&finished] { finished = true; });
    Output output;
    if (!co_await qCoro(process).start())
        co_return output;
    const auto left = std::max(std::chrono::duration_cast<milliseconds>(deadline - Clock::now()),
                               milliseconds(0));
    if (!finished)
        co_await qCoro(&process, &QProcess::finished, left);
    if (!finished) {
        process.kill();
        process.waitForFinished(500);
        co_return output;
    }
    output.answered = true;
    output.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    output.bytes = process.readAllStandardOutput();
    co_return output;
}

// The data of one offered type; nothing when it failed or gave no answer (then *noAnswer).
QCoro::Task<std::optional<QByteArray>> fetch(QString wlPaste, QString type,
                                             Clock::time_point deadline, bool* noAnswer) {
    QStringList arguments;
    arguments << QStringLiteral("--no-newline") << QStringLiteral("--type") << type;
    const Output data = co_await paste(wlPaste, arguments, deadline);
    if (!data.answered)
        *noAnswer = true;
    if (!data.answered || data.exitCode != 0)
        co_return std::nullopt;
    co_return data.bytes;
}

const QStringList textTypes{QStringLiteral("text/plain;charset=utf-8"),
                            QStringLiteral("text/plain"), QStringLiteral("UTF8_STRING"),
                            QStringLiteral("STRING"), QStringLiteral("TEXT")};

// The lines of a text/uri-list that are not comments.
QStringList uriLines(const QByteArray& bytes) {
    QStringList lines;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith('#'))
            lines.append(QString::fromUtf8(trimmed));
    }
    return lines;
}

} // namespace

bool canSet() {
    return !program("wl-copy").isEmpty();
}

bool canRead() {
    return !program("wl-paste").isEmpty();
}

bool setText(const QString& text) {
    endServer();
    const QString wlCopy = program("wl-copy");
    if (wlCopy.isEmpty() || !QCoreApplication::instance())
        return false;
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(wlCopy);
    process->setArguments({QStringLiteral("--foreground"), QStringLiteral("--type"),
                           QStringLiteral("text/plain;charset=utf-8")});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError e) {
                         if (e == QProcess::FailedToStart)
                             process->deleteLater();
                     });
    // Written once it runs; the text is on its standard input, never on its command line.
    process->start();
    process->write(text.toUtf8());
    process->closeWriteChannel();
    server() = process;
    served() = text;
    return true;
}

void withdraw(const QString& text) {
    if (server() && server()->state() != QProcess::NotRunning && served() == text)
        endServer();
}

QCoro::Task<Content> read(bool* stalled) {
    if (stalled)
        *stalled = false;
    const QString wlPaste = program("wl-paste");
    if (wlPaste.isEmpty())
        co_return Content{};
    const Clock::time_point deadline = Clock::now() + readLimit;

    const QStringList listTypes{QStringLiteral("--list-types")};
    const Output listed = co_await paste(wlPaste, listTypes, deadline);
    if (!listed.answered) {
        if (stalled)
            *stalled = true;
        co_return Content{};
    }
    if (listed.exitCode != 0)
        co_return Content{};
    QStringList types;
    for (const QByteArray& line : listed.bytes.split('\n'))
        if (!line.trimmed().isEmpty())
            types.append(QString::fromUtf8(line.trimmed()));

    // Each read of one type, bounded by what is left of the whole read's time.
    bool noAnswer = false;
    auto stalledOut = [&] {
        if (stalled)
            *stalled = true;
        return Content{};
    };

    QStringList uris;
    if (types.contains(QStringLiteral("text/uri-list"))) {
        const std::optional<QByteArray> list =
            co_await fetch(wlPaste, QStringLiteral("text/uri-list"), deadline, &noAnswer);
        if (noAnswer)
            co_return stalledOut();
        if (list) {
            uris = uriLines(*list);
            for (const QString& line : uris) {
                const QUrl url(line);
                if (url.isLocalFile())
                    co_return Content{Content::Kind::file, url.toLocalFile(), {}, {}};
            }
        }
    }

    // A copied link that is no local file counts as its text, as on X11 (the list's own text
    // form would carry its line ends).
    if (!uris.isEmpty())
        co_return Content{Content::Kind::text, {}, uris.join(u'\n'), {}};
    const auto textType =
        std::find_if(textTypes.begin(), textTypes.end(),
                     [&types](const QString& type) { return types.contains(type); });
    if (textType != textTypes.end()) {
        const std::optional<QByteArray> text =
            co_await fetch(wlPaste, *textType, deadline, &noAnswer);
        if (noAnswer)
            co_return stalledOut();
        if (text && !text->isEmpty())
            co_return Content{Content::Kind::text, {}, QString::fromUtf8(*text), {}};
    }

    QString imageType;
    if (types.contains(QStringLiteral("image/png")))
        imageType = QStringLiteral("image/png");
    else if (const auto any = std::find_if(
                 types.begin(), types.end(),
                 [](const QString& type) { return type.startsWith(QStringLiteral("image/")); });
             any != types.end())
        imageType = *any;
    if (!imageType.isEmpty()) {
        const std::optional<QByteArray> bytes =
            co_await fetch(wlPaste, imageType, deadline, &noAnswer);
        if (noAnswer)
            co_return stalledOut();
        if (bytes)
            co_return Content{Content::Kind::image, {}, {}, QImage::fromData(*bytes)};
    }
    co_return Content{};
}

void readText(QObject* context, std::function<void(const std::optional<QString>&)> done) {
    const QString wlPaste = program("wl-paste");
    if (wlPaste.isEmpty()) {
        done(std::nullopt);
        return;
    }
    auto* process = new QProcess(context);
    process->setProgram(wlPaste);
    process->setArguments(
        {QStringLiteral("--no-newline"), QStringLiteral("--type"), QStringLiteral("text/plain")});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto answer =
        std::make_shared<std::function<void(const std::optional<QString>&)>>(std::move(done));
    const auto finish = [process, answer](const std::optional<QString>& text) {
        if (!*answer)
            return;
        const auto call = std::move(*answer);
        *answer = nullptr;
        process->deleteLater();
        call(text);
    };
    QObject::connect(
        process, &QProcess::finished, process,
        [process, finish](int code, QProcess::ExitStatus status) {
            finish(status == QProcess::NormalExit && code == 0
                       ? std::optional(QString::fromUtf8(process->readAllStandardOutput()))
                       : std::nullopt);
        });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [finish](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             finish(std::nullopt);
                     });
    QTimer::singleShot(readLimit, process, [process, finish] {
        process->kill();
        finish(std::nullopt);
    });
    process->start();
}

} // namespace WaylandClipboard
