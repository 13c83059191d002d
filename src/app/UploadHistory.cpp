#include "UploadHistory.h"

#include "DataDirectory.h"
#include "FileKind.h"
#include "Log.h"
#include "StateDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QObject>
#include <QPromise>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace {

using Entry = UploadHistory::Entry;

const QString entriesKey = QStringLiteral("entries");
const QString urlKey = QStringLiteral("url");
const QString displayNameKey = QStringLiteral("displayName");
const QString protocolKey = QStringLiteral("protocol");
const QString timeKey = QStringLiteral("time");
const QString serverKey = QStringLiteral("server");
const QString hostKey = QStringLiteral("host");
const QString portKey = QStringLiteral("port");
const QString userKey = QStringLiteral("user");
const QString folderKey = QStringLiteral("folder");
const QString nameKey = QStringLiteral("name");

// A history.json of an earlier Pellidor held at most a hundred entries: far below this.
constexpr qint64 largestLegacyFile = 64 * 1024 * 1024;

QJsonObject locationToJson(const RemoteLocation& location) {
    return {
        {protocolKey, rawValue(location.protocol)},
        {hostKey, location.hostname},
        {portKey, static_cast<qint64>(location.port)},
        {userKey, location.username},
        {folderKey, location.remotePath},
        {nameKey, location.remoteFileName},
    };
}

// A location needs every member, the port a whole number in range, the name not empty.
std::optional<RemoteLocation> locationFrom(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue protocol = object.value(protocolKey);
    const QJsonValue host = object.value(hostKey);
    const QJsonValue port = object.value(portKey);
    const QJsonValue user = object.value(userKey);
    const QJsonValue folder = object.value(folderKey);
    const QJsonValue name = object.value(nameKey);
    if (!protocol.isString() || !host.isString() || !port.isDouble() || !user.isString() ||
        !folder.isString() || !name.isString() || name.toString().isEmpty())
        return std::nullopt;
    const auto serverType = fromRawValue<UploadSettings::ServerType>(protocol.toString());
    const double number = port.toDouble();
    if (!serverType || number < 1 || number > 65535 || number != static_cast<int>(number))
        return std::nullopt;
    return RemoteLocation{*serverType,     host.toString(),   static_cast<int>(number),
                          user.toString(), folder.toString(), name.toString()};
}

std::optional<Entry> entryFrom(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue url = object.value(urlKey);
    const QJsonValue displayName = object.value(displayNameKey);
    const QJsonValue protocol = object.value(protocolKey);
    const QJsonValue time = object.value(timeKey);
    if (!url.isString() || url.toString().isEmpty() || !displayName.isString() ||
        !protocol.isString() || !time.isString())
        return std::nullopt;
    const auto serverType = fromRawValue<UploadSettings::ServerType>(protocol.toString());
    const QDateTime when = QDateTime::fromString(time.toString(), Qt::ISODateWithMs);
    if (!serverType || !when.isValid())
        return std::nullopt;
    std::optional<RemoteLocation> location;
    if (object.contains(serverKey)) {
        // A location that is there but unreadable makes the entry unreadable: guessing where
        // the file lies could remove another one.
        location = locationFrom(object.value(serverKey));
        if (!location)
            return std::nullopt;
    }
    return Entry{url.toString(), displayName.toString(), *serverType, when.toUTC(),
                 std::move(location)};
}

// A free name beside `path` for it: `path` with `suffix` added, then the same with "-2", "-3"…
// before the suffix, so that an earlier one is never replaced.
bool moveToFreeName(const QString& path, const QString& suffix, QString* moved) {
    for (int number = 1; number <= 1000; ++number) {
        *moved = FileNaming::numbered(path + suffix, number);
        // QFile::rename never replaces an existing file.
        if (QFile::rename(path, *moved))
            return true;
        if (!QFileInfo::exists(*moved) && !QFileInfo(*moved).isSymLink())
            return false;
    }
    return false;
}

// The first few numbers of what was left out, enough to find them.
QString someOf(const QList<qint64>& numbers) {
    QStringList shown;
    for (const qint64 number : numbers.first(std::min<qsizetype>(numbers.size(), 10)))
        shown.append(QString::number(number));
    if (numbers.size() > 10)
        shown.append(QStringLiteral("…"));
    return shown.join(QStringLiteral(", "));
}

// The primary result codes of SQLite that say the file is no database of ours.
bool isUnreadable(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    // SQLITE_ERROR (a table without our columns), SQLITE_CORRUPT, SQLITE_NOTADB.
    return code == QLatin1String("1") || code == QLatin1String("11") || code == QLatin1String("26");
}

QString describe(const QSqlError& error) {
    const QString text = error.databaseText();
    return text.isEmpty() ? error.text() : text;
}

// The columns every query of entries selects, in this order.
const QString entryColumns = QStringLiteral("id, url, name, protocol, time, server");

// One row of the store, or nothing when it is not an upload: it was written by hand, by a
// later Pellidor or by no Pellidor at all.
std::optional<Entry> entryFrom(const QSqlQuery& row) {
    const QVariant url = row.value(1);
    const QVariant name = row.value(2);
    const QVariant protocol = row.value(3);
    const QVariant time = row.value(4);
    const QVariant server = row.value(5);
    const auto isText = [](const QVariant& value) {
        return !value.isNull() && value.typeId() == QMetaType::QString;
    };
    if (!isText(url) || url.toString().isEmpty() || !isText(name) || !isText(protocol) ||
        time.isNull() || time.typeId() != QMetaType::LongLong)
        return std::nullopt;
    const auto serverType = fromRawValue<UploadSettings::ServerType>(protocol.toString());
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(time.toLongLong(), Qt::UTC);
    if (!serverType || !when.isValid())
        return std::nullopt;
    std::optional<RemoteLocation> location;
    if (!server.isNull()) {
        // As in the JSON form: a location that is there but unreadable makes the row unreadable.
        if (!isText(server))
            return std::nullopt;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(server.toString().toUtf8(), &error);
        location = error.error == QJsonParseError::NoError ? locationFrom(document.object())
                                                           : std::nullopt;
        if (!location)
            return std::nullopt;
    }
    return Entry{url.toString(), name.toString(), *serverType, when, std::move(location)};
}

std::atomic<quint64> connectionNumber{0};

// A future that holds `value` already.
template <typename T> QFuture<T> ready(T value) {
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

} // namespace

// The store itself, used on one thread only (the worker's), as Qt's SQL connections must be.
// Opened on the first need: a history that was never written makes no file.
class UploadHistory::Store {
public:
    explicit Store(QString path)
        : m_path(std::move(path))
        , m_connection(QStringLiteral("pellidor-history-%1").arg(++connectionNumber)) {}

    ~Store() {
        if (!QSqlDatabase::contains(m_connection))
            return;
        database().close();
        QSqlDatabase::removeDatabase(m_connection);
    }

    // What start-up does: an unreadable store moved aside, a history.json taken over, and
    // the newest entries.
    QList<Entry> start() {
        const FileKind::Entry kind = FileKind::of(m_path);
        if (kind.kind != FileKind::Kind::missing && kind.kind != FileKind::Kind::regular)
            setAside(FileKind::describe(kind.kind));
        takeOverLegacy();
        return newest(recentEntries);
    }

    void add(const Entry& entry) {
        if (!open(true)) {
            m_failed = true;
            return;
        }
        QSqlQuery insert(database());
        insert.prepare(QStringLiteral(
            "INSERT INTO uploads (url, name, protocol, time, server) VALUES (?, ?, ?, ?, ?)"));
        bind(insert, entry);
        if (!insert.exec())
            saveFailed(insert.lastError());
    }

    void remove(const QString& url) {
        if (!open(false)) {
            Log::write(
                QStringLiteral("⚠️ No upload with the address %1 in the history").arg(url));
            return;
        }
        QSqlQuery removal(database());
        removal.prepare(QStringLiteral("DELETE FROM uploads WHERE url = ?"));
        removal.addBindValue(url);
        if (!removal.exec())
            saveFailed(removal.lastError());
        else if (removal.numRowsAffected() == 0)
            Log::write(
                QStringLiteral("⚠️ No upload with the address %1 in the history").arg(url));
    }

    void clear() {
        if (!open(false))
            return;
        QSqlQuery removal(database());
        if (!removal.exec(QStringLiteral("DELETE FROM uploads"))) {
            saveFailed(removal.lastError());
            return;
        }
        // What was cleared leaves the journal too, not only the table (whose freed pages
        // secure_delete has overwritten).
        QSqlQuery checkpoint(database());
        checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }

    std::optional<Entry> find(const QString& url) {
        if (!open(false))
            return std::nullopt;
        QSqlQuery query(database());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT %1 FROM uploads WHERE url = ? ORDER BY id DESC")
                          .arg(entryColumns));
        query.addBindValue(url);
        const QList<Entry> found = read(query, 1, {});
        return found.isEmpty() ? std::nullopt : std::optional<Entry>(found.constFirst());
    }

    QList<Entry> newest(qsizetype count) {
        if (!open(false))
            return {};
        QSqlQuery query(database());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT %1 FROM uploads ORDER BY id DESC").arg(entryColumns));
        return read(query, count, {});
    }

    QList<Entry> search(const QString& text, qsizetype limit) {
        if (!open(false))
            return {};
        QSqlQuery query(database());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT %1 FROM uploads ORDER BY id DESC").arg(entryColumns));
        if (text.isEmpty())
            return read(query, limit, {});
        // Matched here rather than in SQL: SQLite folds the case of ASCII letters only.
        return read(query, limit, [&text](const QSqlQuery& row) {
            return row.value(1).toString().contains(text, Qt::CaseInsensitive) ||
                   row.value(2).toString().contains(text, Qt::CaseInsensitive);
        });
    }

    // Whether every change since the last question reached the store.
    bool takeSaved() { return !std::exchange(m_failed, false); }

private:
    QSqlDatabase database() const { return QSqlDatabase::database(m_connection, false); }

    // The connection, opened and the table made if need be; false when there is no store
    // (and `create` is false) or it cannot be used.
    bool open(bool create) {
        if (m_opened)
            return true;
        if (!m_usable)
            return false;
        if (!create && !QFileInfo::exists(m_path))
            return false;
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
            m_usable = false;
            Log::write(
                QStringLiteral("⚠️ No SQLite driver for Qt: recent uploads are not kept"));
            return false;
        }
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QString problem;
        if (connect(&problem))
            return true;
        if (!m_unreadable) {
            m_usable = false;
            Log::write(QStringLiteral("❌ Could not open the upload history %1: %2: recent "
                                      "uploads are not kept")
                           .arg(m_path, problem));
            return false;
        }
        // No database of ours: kept for the user to look at, the history starts afresh.
        setAside(problem);
        return m_usable && (create || QFileInfo::exists(m_path)) && connect(&problem);
    }

    bool connect(QString* problem) {
        m_unreadable = false;
        {
            QSqlDatabase database =
                QSqlDatabase::contains(m_connection)
                    ? QSqlDatabase::database(m_connection, false)
                    : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
            database.setDatabaseName(m_path);
            database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            if (!database.open()) {
                *problem = describe(database.lastError());
                m_unreadable = isUnreadable(database.lastError());
                return false;
            }
        }
        // The write-ahead log keeps every committed upload across a crash, synced on each
        // commit; a removal overwrites what it removes.
        for (const QString& statement :
             {QStringLiteral("PRAGMA journal_mode = WAL"),
              QStringLiteral("PRAGMA synchronous = FULL"),
              QStringLiteral("PRAGMA secure_delete = ON"),
              QStringLiteral("CREATE TABLE IF NOT EXISTS uploads (id INTEGER PRIMARY KEY, url TEXT "
                             "NOT NULL, name TEXT NOT NULL, protocol TEXT NOT NULL, time INTEGER "
                             "NOT NULL, server TEXT)"),
              QStringLiteral("CREATE INDEX IF NOT EXISTS uploads_by_url ON uploads (url)"),
              QStringLiteral("SELECT %1 FROM uploads LIMIT 0").arg(entryColumns)}) {
            QSqlQuery query(database());
            if (!query.exec(statement)) {
                *problem = describe(query.lastError());
                m_unreadable = isUnreadable(query.lastError());
                database().close();
                return false;
            }
        }
        m_opened = true;
        return true;
    }

    // Moves the store out of the way with its journal; the history goes on without it.
    void setAside(const QString& problem) {
        QString aside;
        if (moveToFreeName(m_path, QStringLiteral(".bad"), &aside)) {
            // The journal belongs to the database beside it, not to the new one.
            QFile::rename(m_path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
            QFile::remove(m_path + QStringLiteral("-shm"));
            Log::write(
                QStringLiteral("⚠️ Could not read the upload history (%1): moved it to %2")
                    .arg(problem, aside));
        } else {
            m_usable = false;
            Log::write(
                QStringLiteral("⚠️ Could not read the upload history (%1) nor move it to %2: "
                               "recent uploads are not kept")
                    .arg(problem, aside));
        }
    }

    // The history.json of an earlier Pellidor, added to the store once and then renamed; one
    // that cannot be read is moved aside as that Pellidor did.
    void takeOverLegacy() {
        const QString legacy = legacyFilePath(m_path);
        QString problem;
        const std::optional<QByteArray> bytes =
            StateDirectory::readRegularFile(legacy, largestLegacyFile, &problem);
        if (!bytes && problem.isEmpty())
            return;
        QList<qsizetype> skipped;
        std::optional<QList<Entry>> entries;
        if (bytes)
            entries = fromJson(*bytes, &problem, &skipped);
        if (!skipped.isEmpty())
            Log::write(QStringLiteral("⚠️ Left out %1 unreadable entries of the upload history "
                                      "(entry %2); kept the other %3")
                           .arg(skipped.size())
                           .arg(someOf(QList<qint64>(skipped.cbegin(), skipped.cend())))
                           .arg(entries ? entries->size() : 0));
        if (!entries) {
            QString aside;
            if (moveToFreeName(legacy, QStringLiteral(".bad"), &aside))
                Log::write(
                    QStringLiteral("⚠️ Could not read the upload history (%1): moved it to %2")
                        .arg(problem, aside));
            else
                Log::write(QStringLiteral("⚠️ Could not read the upload history (%1) nor move "
                                          "it to %2")
                               .arg(problem, aside));
            return;
        }
        if (!open(true) || !insertMissing(*entries))
            return; // said why; the file stays to be taken over next time
        QString migrated;
        if (moveToFreeName(legacy, QStringLiteral(".migrated"), &migrated))
            Log::write(QStringLiteral("📦 Took over %1 uploads from %2, kept as %3")
                           .arg(entries->size())
                           .arg(legacy, migrated));
        else
            Log::write(QStringLiteral("⚠️ Took over %1 uploads from %2 but could not rename it")
                           .arg(entries->size())
                           .arg(legacy));
    }

    // Adds, oldest first and in one transaction, the entries that are not in the store yet
    // (same address, same time): a file taken over before a crash kept it from being
    // renamed is not added twice.
    bool insertMissing(const QList<Entry>& entries) {
        QSqlDatabase db = database();
        if (!db.transaction()) {
            saveFailed(db.lastError());
            return false;
        }
        QSqlQuery known(db);
        known.prepare(QStringLiteral("SELECT 1 FROM uploads WHERE url = ? AND time = ? LIMIT 1"));
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO uploads (url, name, protocol, time, server) VALUES (?, ?, ?, ?, ?)"));
        for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
            known.addBindValue(entry->url);
            known.addBindValue(entry->time.toMSecsSinceEpoch());
            if (!known.exec()) {
                saveFailed(known.lastError());
                db.rollback();
                return false;
            }
            const bool there = known.next();
            known.finish();
            if (there)
                continue;
            bind(insert, *entry);
            if (!insert.exec()) {
                saveFailed(insert.lastError());
                db.rollback();
                return false;
            }
        }
        if (!db.commit()) {
            saveFailed(db.lastError());
            db.rollback();
            return false;
        }
        return true;
    }

    static void bind(QSqlQuery& insert, const Entry& entry) {
        insert.addBindValue(entry.url);
        insert.addBindValue(entry.displayName);
        insert.addBindValue(rawValue(entry.protocol));
        insert.addBindValue(entry.time.toMSecsSinceEpoch());
        insert.addBindValue(entry.location ? QVariant(QString::fromUtf8(
                                                 QJsonDocument(locationToJson(*entry.location))
                                                     .toJson(QJsonDocument::Compact)))
                                           : QVariant(QMetaType::fromType<QString>()));
    }

    // The rows of `query` that are uploads (and `wanted`, when given), at most `limit` (all
    // when 0); the others are left out with one line.
    QList<Entry> read(QSqlQuery& query, qsizetype limit,
                      const std::function<bool(const QSqlQuery&)>& wanted) {
        QList<Entry> entries;
        QList<qint64> skipped;
        if (!query.exec()) {
            Log::write(QStringLiteral("❌ Could not read the upload history %1: %2")
                           .arg(m_path, describe(query.lastError())));
            return entries;
        }
        while ((limit == 0 || entries.size() < limit) && query.next()) {
            if (wanted && !wanted(query))
                continue;
            if (std::optional<Entry> entry = entryFrom(query))
                entries.append(std::move(*entry));
            else
                skipped.append(query.value(0).toLongLong());
        }
        if (query.lastError().isValid())
            Log::write(QStringLiteral("❌ Could not read all of the upload history %1: %2")
                           .arg(m_path, describe(query.lastError())));
        query.finish();
        if (!skipped.isEmpty())
            Log::write(
                QStringLiteral("⚠️ Left out %1 unreadable rows of the upload history (row %2)")
                    .arg(skipped.size())
                    .arg(someOf(skipped)));
        return entries;
    }

    void saveFailed(const QSqlError& error) {
        m_failed = true;
        Log::write(QStringLiteral("❌ Could not save the upload history to %1: %2")
                       .arg(m_path, describe(error)));
    }

    const QString m_path;
    const QString m_connection;
    bool m_opened = false;
    // False once the store cannot be used at all: nothing is tried again.
    bool m_usable = true;
    // Set by connect(): what failed says the file is no database of ours.
    bool m_unreadable = false;
    bool m_failed = false;
};

// One thread for the store, running what is asked of it in order. Ends once everything asked
// for is done.
class UploadHistory::Worker {
public:
    explicit Worker(const QString& path) {
        m_thread = std::thread([this, path] { run(path); });
    }

    ~Worker() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void post(std::function<void(Store&)> job) {
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

    template <typename T, typename Job> QFuture<T> ask(Job job) {
        auto promise = std::make_shared<QPromise<T>>();
        QFuture<T> future = promise->future();
        promise->start();
        post([promise, job = std::move(job)](Store& store) mutable {
            promise->addResult(job(store));
            promise->finish();
        });
        return future;
    }

private:
    void run(const QString& path) {
        Store store(path);
        for (;;) {
            std::function<void(Store&)> job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job(store);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void(Store&)>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

UploadHistory::UploadHistory(QString filePath)
    : m_filePath(std::move(filePath))
    , m_receiver(std::make_unique<QObject>()) {
    if (m_filePath.isEmpty()) {
        Log::write(QStringLiteral("⚠️ No data folder: recent uploads are not kept"));
        return;
    }
    m_worker = std::make_unique<Worker>(m_filePath);
    m_recent = m_worker->ask<QList<Entry>>([](Store& store) { return store.start(); }).result();
}

UploadHistory::~UploadHistory() = default;

QString UploadHistory::defaultFilePath() {
    const QString folder = DataDirectory::platformPath();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("history.sqlite"));
}

QString UploadHistory::legacyFilePath(const QString& filePath) {
    return QFileInfo(filePath).dir().filePath(QStringLiteral("history.json"));
}

void UploadHistory::add(Entry entry) {
    ++m_changes;
    m_recent.prepend(entry);
    if (m_recent.size() > recentEntries)
        m_recent.resize(recentEntries);
    if (m_worker)
        m_worker->post([entry = std::move(entry)](Store& store) { store.add(entry); });
}

QFuture<std::optional<UploadHistory::Entry>> UploadHistory::find(const QString& url) const {
    // The newest entries are all here: one with this address among them is the newest.
    for (const Entry& entry : m_recent)
        if (entry.url == url)
            return ready(std::optional<Entry>(entry));
    if (!m_worker)
        return ready(std::optional<Entry>());
    return m_worker->ask<std::optional<Entry>>([url](Store& store) { return store.find(url); });
}

void UploadHistory::remove(const QString& url) {
    ++m_changes;
    const qsizetype dropped =
        m_recent.removeIf([&url](const Entry& entry) { return entry.url == url; });
    if (!m_worker) {
        if (dropped == 0)
            Log::write(
                QStringLiteral("⚠️ No upload with the address %1 in the history").arg(url));
        return;
    }
    m_worker->post([url](Store& store) { store.remove(url); });
    if (dropped > 0)
        refill();
}

void UploadHistory::clear() {
    ++m_changes;
    m_recent.clear();
    if (m_worker)
        m_worker->post([](Store& store) { store.clear(); });
}

QFuture<QList<UploadHistory::Entry>> UploadHistory::search(const QString& text,
                                                           qsizetype limit) const {
    if (m_worker)
        return m_worker->ask<QList<Entry>>(
            [text, limit](Store& store) { return store.search(text, limit); });
    QList<Entry> found;
    for (const Entry& entry : m_recent)
        if ((limit == 0 || found.size() < limit) &&
            (entry.url.contains(text, Qt::CaseInsensitive) ||
             entry.displayName.contains(text, Qt::CaseInsensitive)))
            found.append(entry);
    return ready(std::move(found));
}

bool UploadHistory::flush() const {
    if (!m_worker)
        return false;
    return m_worker->ask<bool>([](Store& store) { return store.takeSaved(); }).result();
}

// The newest entries again from the store, after a removal took one of them away. A change
// made meanwhile makes the answer old: it is dropped (a later removal asks again).
void UploadHistory::refill() {
    const quint64 asked = m_changes;
    m_worker->ask<QList<Entry>>([](Store& store) { return store.newest(recentEntries); })
        .then(m_receiver.get(), [this, asked](const QList<Entry>& newest) {
            if (asked != m_changes || newest == m_recent)
                return;
            m_recent = newest;
            if (m_recentChanged)
                m_recentChanged();
        });
}

std::optional<QList<UploadHistory::Entry>>
UploadHistory::fromJson(const QByteArray& bytes, QString* problem, QList<qsizetype>* skipped) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        *problem = error.errorString();
        return std::nullopt;
    }
    const QJsonValue entries =
        document.isObject() ? document.object().value(entriesKey) : QJsonValue();
    if (!entries.isArray()) {
        *problem = QStringLiteral("no list of entries");
        return std::nullopt;
    }
    QList<Entry> result;
    qsizetype number = 0;
    for (const QJsonValue& value : entries.toArray()) {
        ++number;
        if (std::optional<Entry> entry = entryFrom(value))
            result.append(std::move(*entry));
        else
            skipped->append(number);
    }
    return result;
}

QByteArray UploadHistory::toJson(const QList<Entry>& entries) {
    QJsonArray list;
    for (const Entry& entry : entries) {
        QJsonObject object{
            {urlKey, entry.url},
            {displayNameKey, entry.displayName},
            {protocolKey, rawValue(entry.protocol)},
            {timeKey, entry.time.toUTC().toString(Qt::ISODateWithMs)},
        };
        if (entry.location)
            object.insert(serverKey, locationToJson(*entry.location));
        list.append(object);
    }
    return QJsonDocument(QJsonObject{{entriesKey, list}}).toJson();
}
