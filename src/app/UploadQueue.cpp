#include "UploadQueue.h"

#include "AtomicFile.h"
#include "CleanCopy.h"
#include "Log.h"
#include "NetworkState.h"
#include "StateDirectory.h"
#include "SystemError.h"
#include "UploadError.h"
#include "UploadService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

const QString uploadsKey = QStringLiteral("uploads");
const QString pathKey = QStringLiteral("path");
const QString remoteNameKey = QStringLiteral("remoteName");
const QString kindKey = QStringLiteral("kind");
const QString timeKey = QStringLiteral("time");

// A queue file larger than this was not written by us.
constexpr qint64 largestQueueFile = 4 * 1024 * 1024;

constexpr std::array<std::pair<UploadQueue::Kind, const char*>, 5> kindNames{{
    {UploadQueue::Kind::screenshot, "screenshot"},
    {UploadQueue::Kind::file, "file"},
    {UploadQueue::Kind::clipboardFile, "clipboardFile"},
    {UploadQueue::Kind::clipboardText, "clipboardText"},
    {UploadQueue::Kind::clipboardImage, "clipboardImage"},
}};

QString kindName(UploadQueue::Kind kind) {
    for (const auto& [value, name] : kindNames)
        if (value == kind)
            return QLatin1String(name);
    return {};
}

std::optional<UploadQueue::Kind> kindFrom(const QString& name) {
    for (const auto& [value, known] : kindNames)
        if (name == QLatin1String(known))
            return value;
    return std::nullopt;
}

TranslatableText describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const UploadError& failure) {
        return failure.description();
    } catch (const SystemError& failure) {
        return failure.text();
    } catch (const std::exception& failure) {
        return TranslatableText::verbatim(QString::fromUtf8(failure.what()));
    } catch (...) {
    }
    return {"UploadQueue", QT_TRANSLATE_NOOP("UploadQueue", "Unknown error")};
}

// A remote name as our naming makes it: one file name, which a queue file from elsewhere must
// not turn into a path on the server.
bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           std::none_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20; });
}

// One kept upload, or why it is not one (problem empty: the entry is sound but its file has
// gone, which `gone` tells).
std::optional<UploadQueue::Request> requestFrom(const QJsonValue& value,
                                                const QString& clipboardFolder, QString* problem) {
    const QJsonObject object = value.toObject();
    const QJsonValue path = object.value(pathKey);
    const QJsonValue remoteName = object.value(remoteNameKey);
    const QJsonValue kind = object.value(kindKey);
    const QJsonValue time = object.value(timeKey);
    if (!value.isObject() || !path.isString() || !remoteName.isString() || !kind.isString() ||
        !time.isString()) {
        *problem = QStringLiteral("not an upload");
        return std::nullopt;
    }
    UploadQueue::Request request;
    request.localPath = path.toString();
    request.remoteFileName = remoteName.toString();
    request.askedAt = QDateTime::fromString(time.toString(), Qt::ISODateWithMs);
    const std::optional<UploadQueue::Kind> parsedKind = kindFrom(kind.toString());
    if (!parsedKind || !request.askedAt.isValid() || !QDir::isAbsolutePath(request.localPath) ||
        !isPlainFileName(request.remoteFileName)) {
        *problem = QStringLiteral("not an upload");
        return std::nullopt;
    }
    request.kind = *parsedKind;
    // The queue removes the clipboard's files when their uploads end: only files of its own
    // folder may be named so.
    if (UploadQueue::ownsFile(request.kind) &&
        (clipboardFolder.isEmpty() ||
         QFileInfo(request.localPath).absolutePath() != QDir(clipboardFolder).absolutePath())) {
        *problem = QStringLiteral("a clipboard upload outside the clipboard folder");
        return std::nullopt;
    }
    problem->clear();
    return request;
}

} // namespace

// A file write waits for the disk (fsync): done on a thread of its own so the interface never
// waits for it, one write at a time, and of several asked for meanwhile only the latest.
struct UploadQueue::FileWriter {
    explicit FileWriter(QString target)
        : path(std::move(target)) {
        pool.setMaxThreadCount(1);
    }
    ~FileWriter() { pool.waitForDone(); }

    void write(QByteArray bytes) {
        const std::lock_guard lock(mutex);
        next = std::move(bytes);
        if (running)
            return;
        running = true;
        pool.start([this] { drain(); });
    }

    // Until what was asked for is on the disk.
    void flush() { pool.waitForDone(); }

private:
    void drain() {
        for (;;) {
            QByteArray bytes;
            {
                const std::lock_guard lock(mutex);
                if (!next) {
                    running = false;
                    return;
                }
                bytes = std::move(*next);
                next.reset();
            }
            const QString error = AtomicFile::write(path, bytes, 0600);
            if (!error.isEmpty())
                Log::write(
                    QStringLiteral("❌ Could not save the upload queue to %1: %2").arg(path, error));
        }
    }

    const QString path;
    QThreadPool pool;
    std::mutex mutex;
    std::optional<QByteArray> next;
    bool running = false;
};

UploadQueue::Options UploadQueue::defaultOptions() {
    Options options;
    const QString folder = StateDirectory::platformPath();
    if (!folder.isEmpty())
        options.filePath = QDir(folder).filePath(QStringLiteral("queue.json"));
    QString error;
    options.clipboardFolder =
        StateDirectory::privateFolder(QStringLiteral("clipboard"), &error).value_or(QString());
    if (options.clipboardFolder.isEmpty())
        Log::write(QStringLiteral("⚠️ No folder for the clipboard's uploads: %1").arg(error));
    return options;
}

UploadQueue::UploadQueue(std::shared_ptr<const UploadService> service, SettingsSource settings,
                         TaskRunner runner, Options options, QObject* parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_settings(std::move(settings))
    , m_runner(std::move(runner))
    , m_options(std::move(options))
    , m_network(new NetworkState(this))
    , m_writer(std::make_unique<FileWriter>(m_options.filePath)) {
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] { dispatch(); });
    // A burst of changes in one pass of the event loop is written and looked at once.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(0);
    connect(&m_saveTimer, &QTimer::timeout, this, &UploadQueue::save);
    m_dispatchTimer.setSingleShot(true);
    m_dispatchTimer.setInterval(0);
    connect(&m_dispatchTimer, &QTimer::timeout, this, [this] { dispatch(); });
    connect(m_network, &NetworkState::offlineChanged, this, [this](bool offline) {
        // Back: whatever waits goes now, in its order.
        if (!offline)
            for (Hold& hold : m_holds)
                hold.notBefore = Clock::now();
        scheduleDispatch();
    });
    load();
}

UploadQueue::~UploadQueue() {
    if (m_saveTimer.isActive())
        save();
}

QString UploadQueue::displayName(const Request& request) {
    switch (request.kind) {
    case Kind::clipboardText:
        return QStringLiteral("clipboard text");
    case Kind::clipboardImage:
        return QStringLiteral("clipboard image");
    case Kind::screenshot:
    case Kind::file:
    case Kind::clipboardFile:
        break;
    }
    return QFileInfo(request.localPath).fileName();
}

bool UploadQueue::ownsFile(Kind kind) {
    return kind == Kind::clipboardText || kind == Kind::clipboardImage;
}

QString UploadQueue::serverKey(const UploadSettings& settings) {
    return QStringLiteral("%1://%2:%3")
        .arg(rawValue(settings.serverType), settings.hostname.trimmed().toLower())
        .arg(settings.port);
}

UploadQueue::Entry* UploadQueue::find(quint64 id) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [id](const Entry& entry) { return entry.id == id; });
    return found == m_entries.end() ? nullptr : &*found;
}

bool UploadQueue::isOffline() const {
    return m_network->isOffline();
}

int UploadQueue::running() const {
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [](const Entry& entry) { return entry.state == State::running; }));
}

bool UploadQueue::isUnderWay(quint64 id) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [id](const Entry& entry) {
        return entry.id == id && entry.state == State::running;
    });
}

QList<UploadQueue::Waiting> UploadQueue::waiting() const {
    QList<Waiting> result;
    for (const Entry& entry : m_entries)
        if (entry.state == State::waiting)
            result.append({entry.id, displayName(entry.request), entry.reason});
    return result;
}

QString UploadQueue::statusText() const {
    const QList<Waiting> all = waiting();
    return all.isEmpty() ? QString() : RetryPolicy::statusLine(all.size(), all.first().reason);
}

// Keeping the queue.

void UploadQueue::load() {
    if (!m_options.kept) {
        m_writable = false;
        return;
    }
    if (m_options.filePath.isEmpty()) {
        m_writable = false;
        Log::write(QStringLiteral("⚠️ No state folder: waiting uploads are not kept"));
        return;
    }
    QString problem;
    const std::optional<QByteArray> bytes =
        StateDirectory::readRegularFile(m_options.filePath, largestQueueFile, &problem);
    QList<Request> requests;
    if (bytes) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
        const QJsonValue uploads =
            document.isObject() ? document.object().value(uploadsKey) : QJsonValue();
        if (error.error != QJsonParseError::NoError)
            problem = error.errorString();
        else if (!uploads.isArray())
            problem = QStringLiteral("no list of uploads");
        for (const QJsonValue& value : uploads.toArray()) {
            QString entryProblem;
            std::optional<Request> request =
                requestFrom(value, m_options.clipboardFolder, &entryProblem);
            if (!request) {
                problem =
                    QStringLiteral("upload %1 is %2").arg(requests.size() + 1).arg(entryProblem);
                break;
            }
            requests.append(std::move(*request));
        }
    }
    if (!problem.isEmpty()) {
        // Kept for the user to look at; the queue starts empty beside it.
        const QString aside = m_options.filePath + QStringLiteral(".bad");
        QFile::remove(aside);
        if (QFile::rename(m_options.filePath, aside)) {
            Log::write(QStringLiteral("⚠️ Could not read the upload queue (%1): moved it to %2")
                           .arg(problem, aside));
        } else {
            m_writable = false;
            Log::write(
                QStringLiteral("⚠️ Could not read the upload queue (%1) nor move it to %2: "
                               "waiting uploads are not kept")
                    .arg(problem, aside));
        }
        requests.clear();
    }
    for (Request& request : requests) {
        if (!StateDirectory::isRegularFile(request.localPath)) {
            Log::write(QStringLiteral("⚠️ Dropped a waiting upload: %1 is gone")
                           .arg(request.localPath));
            continue;
        }
        append(std::move(request));
    }
    if (!m_entries.isEmpty())
        Log::write(
            QStringLiteral("⏳ %1 uploads carried over from the last run").arg(m_entries.size()));
    removeUnknownClipboardFiles();
    if (m_entries.size() != requests.size())
        scheduleSave();
}

void UploadQueue::removeUnknownClipboardFiles() const {
    if (m_options.clipboardFolder.isEmpty())
        return;
    QSet<QString> kept;
    for (const Entry& entry : m_entries)
        if (ownsFile(entry.request.kind))
            kept.insert(QFileInfo(entry.request.localPath).fileName());
    const QDir folder(m_options.clipboardFolder);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (kept.contains(name))
            continue;
        // Left by a run that ended before its upload did, and named by no upload now.
        QFile::remove(folder.filePath(name));
        Log::write(QStringLiteral("🗑️ Removed %1: no upload names it").arg(name));
    }
}

void UploadQueue::scheduleSave() {
    if (m_writable)
        m_saveTimer.start();
}

void UploadQueue::save() {
    m_saveTimer.stop();
    if (!m_writable)
        return;
    QJsonArray uploads;
    for (const Entry& entry : m_entries) {
        uploads.append(QJsonObject{
            {pathKey, entry.request.localPath},
            {remoteNameKey, entry.request.remoteFileName},
            {kindKey, kindName(entry.request.kind)},
            {timeKey, entry.request.askedAt.toUTC().toString(Qt::ISODateWithMs)},
        });
    }
    m_writer->write(QJsonDocument(QJsonObject{{uploadsKey, uploads}}).toJson());
}

// Running uploads.

quint64 UploadQueue::append(Request request) {
    Entry entry;
    entry.id = m_nextId++;
    entry.request = std::move(request);
    m_entries.append(std::move(entry));
    return m_entries.last().id;
}

quint64 UploadQueue::add(Request request) {
    if (!request.askedAt.isValid())
        request.askedAt = QDateTime::currentDateTimeUtc();
    const quint64 id = append(std::move(request));
    scheduleSave();
    // At once, so that an upload which may start does so before the caller goes on.
    dispatch();
    return id;
}

void UploadQueue::resume() {
    if (m_resumed)
        return;
    m_resumed = true;
    dispatch();
}

void UploadQueue::retryNow() {
    for (Hold& hold : m_holds)
        hold.notBefore = Clock::now();
    dispatch(true);
}

bool UploadQueue::remove(quint64 id) {
    Entry* entry = find(id);
    if (!entry || entry->state != State::waiting)
        return false;
    Log::write(
        QStringLiteral("🗑️ Removed from the queue: %1").arg(displayName(entry->request)));
    end(id, std::nullopt, {}, false);
    return true;
}

void UploadQueue::shutDown() {
    m_shuttingDown = true;
    m_retryTimer.stop();
    m_dispatchTimer.stop();
    save();
    m_writer->flush();
}

void UploadQueue::scheduleDispatch() {
    if (!m_shuttingDown)
        m_dispatchTimer.start();
}

void UploadQueue::dispatch(bool forced) {
    m_dispatchTimer.stop();
    if (!m_resumed || m_shuttingDown)
        return;
    const std::optional<UploadSettings> settings = m_settings();
    if (!settings) {
        // Settings made invalid while uploads waited: those not under way cannot go.
        QList<quint64> refused;
        for (const Entry& entry : m_entries)
            if (entry.state != State::running)
                refused.append(entry.id);
        for (const quint64 id : refused)
            end(id,
                TranslatableText("UploadQueue",
                                 QT_TRANSLATE_NOOP("UploadQueue", "Settings not configured")),
                {});
        return;
    }

    const auto now = Clock::now();
    // Tried for long enough: these are reported as failed.
    QList<quint64> expired;
    for (const Entry& entry : m_entries)
        if (entry.state == State::waiting && entry.firstFailure &&
            now - *entry.firstFailure >= m_options.schedule.giveUpAfter)
            expired.append(entry.id);
    for (const quint64 id : expired)
        if (Entry* entry = find(id))
            end(id, entry->lastFailure, *settings);

    const QString server = serverKey(*settings);
    const auto hold = m_holds.constFind(server);
    const bool held = hold != m_holds.constEnd();
    // A queue that does not retry tries at once: its caller reports whatever comes of it.
    const bool offline = isOffline() && !forced && m_options.retries;
    int busy = m_running.value(server);
    QList<quint64> starting;
    bool changed = false;
    for (Entry& entry : m_entries) {
        if (entry.state == State::running)
            continue;
        if (offline) {
            if (entry.state != State::waiting || entry.reason != RetryPolicy::WaitReason::offline) {
                wait(entry, RetryPolicy::WaitReason::offline,
                     TranslatableText::verbatim(
                         RetryPolicy::reasonText(RetryPolicy::WaitReason::offline)));
                changed = true;
            }
            continue;
        }
        // A server that failed answers one upload at a time until it takes one again.
        if (held && (hold->notBefore > now || busy > 0)) {
            if (entry.state != State::waiting) {
                wait(entry, hold->reason,
                     TranslatableText::verbatim(RetryPolicy::reasonText(hold->reason)));
                changed = true;
            }
            continue;
        }
        // The rest keep their turn.
        if (busy >= transfersPerServer)
            break;
        ++busy;
        starting.append(entry.id);
    }
    for (const quint64 id : starting) {
        Entry* entry = find(id);
        if (!entry)
            continue;
        changed = changed || entry->state == State::waiting;
        entry->state = State::running;
        ++m_running[server];
        m_runner(attempt(id, *settings, server));
    }
    armTimer();
    if (changed)
        emit waitingChanged();
}

void UploadQueue::armTimer() {
    std::optional<Clock::time_point> next;
    for (const Hold& hold : std::as_const(m_holds))
        if (!next || hold.notBefore < *next)
            next = hold.notBefore;
    if (!next || m_shuttingDown) {
        m_retryTimer.stop();
        return;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
    m_retryTimer.start(std::max(left, std::chrono::milliseconds(0)));
}

void UploadQueue::wait(Entry& entry, RetryPolicy::WaitReason reason,
                       const TranslatableText& detail) {
    entry.state = State::waiting;
    entry.reason = reason;
    if (entry.announced)
        return;
    entry.announced = true;
    emit startedWaiting(entry.id, displayName(entry.request), detail);
}

void UploadQueue::end(quint64 id, std::optional<TranslatableText> failure,
                      const UploadSettings& settings, bool report) {
    Entry* entry = find(id);
    if (!entry)
        return;
    const bool wasWaiting = entry->state == State::waiting;
    const Request request = entry->request;
    m_entries.erase(m_entries.begin() + (entry - m_entries.data()));
    if (m_entries.isEmpty())
        m_holds.clear();
    scheduleSave();
    if (ownsFile(request.kind))
        QFile::remove(request.localPath);
    if (wasWaiting)
        emit waitingChanged();
    if (failure)
        Log::write(QStringLiteral("❌ %1: %2").arg(displayName(request), failure->english()));
    if (!report)
        return;
    if (!failure) {
        emit finished({id, request, displayName(request), settings, std::nullopt, {}});
        return;
    }
    emit finished(
        {id, request, displayName(request), settings, failure->english(), std::move(*failure)});
}

QCoro::Task<> UploadQueue::attempt(quint64 id, UploadSettings settings, QString server) {
    const QPointer<UploadQueue> self(this);
    // The service stays with this attempt even if the queue goes meanwhile.
    const std::shared_ptr<const UploadService> service = m_service;
    const Request request = find(id)->request;
    // Text from the clipboard is never a picture, whatever bytes it begins with.
    const bool cleaning = request.kind != Kind::clipboardText && m_options.removesMetadata &&
                          m_options.removesMetadata();
    std::exception_ptr failure;
    // Why the file may not go, when cleaning it failed.
    QString refusal;
    try {
        // The copy, when one is made, lives until this attempt ends.
        CleanCopy::Prepared cleaned;
        if (cleaning)
            cleaned = co_await CleanCopy::prepare(request.localPath);
        refusal = cleaned.problem;
        if (refusal.isEmpty() && self && !self->m_shuttingDown) {
            if (!cleaned.removed.isEmpty())
                Log::write(
                    QStringLiteral("🧹 Removed from %1 before upload: %2")
                        .arg(displayName(request), cleaned.removed.join(QStringLiteral(", "))));
            // Runs until the program has been started; a refusal before that (a name the
            // program cannot take) has already ended it, and is no start to tell of.
            QCoro::Task<> transfer =
                service->upload(cleaned.copy ? cleaned.copy->path() : request.localPath, settings,
                                request.remoteFileName);
            if (!transfer.isReady())
                emit self->transferStarted(id);
            co_await std::move(transfer);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    --m_running[server];
    // Stopped for quitting: the upload stays in the queue for the next start.
    if (m_shuttingDown) {
        if (Entry* entry = find(id))
            entry->state = State::queued;
        co_return;
    }
    if (!find(id))
        co_return;
    scheduleDispatch();
    if (!refusal.isEmpty()) {
        // Nothing reached the server; trying again would find the same file.
        end(id, TranslatableText::verbatim(refusal), settings);
        co_return;
    }
    if (!failure) {
        m_holds.remove(server);
        end(id, std::nullopt, settings);
        co_return;
    }
    const TranslatableText description = describe(failure);
    const std::optional<RetryPolicy::WaitReason> reason = RetryPolicy::passingFailure(failure);
    if (!reason || !m_options.retries) {
        // The server answered, and said no: that ends this upload, and the server's wait.
        m_holds.remove(server);
        end(id, description, settings);
        co_return;
    }

    Entry& entry = *find(id);
    const auto now = Clock::now();
    entry.lastFailure = description;
    if (!entry.firstFailure)
        entry.firstFailure = now;
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - *entry.firstFailure);
    Hold& hold = m_holds[server];
    // Uploads that were under way together fail together: one back-off for all of them.
    if (hold.failures == 0 || hold.notBefore <= now) {
        const std::optional<std::chrono::milliseconds> delay =
            RetryPolicy::nextDelay(m_options.schedule, hold.failures + 1, since);
        if (!delay) {
            end(id, description, settings);
            co_return;
        }
        ++hold.failures;
        hold.notBefore = now + *delay;
        hold.reason = *reason;
        Log::write(QStringLiteral("⏳ %1 waits %2 s: %3")
                       .arg(displayName(request))
                       .arg(double(delay->count()) / 1000.0)
                       .arg(description.english()));
    } else if (since >= m_options.schedule.giveUpAfter) {
        end(id, description, settings);
        co_return;
    }
    wait(entry, *reason, description);
    armTimer();
    emit waitingChanged();
}
