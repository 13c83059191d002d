#include "PreferenceDomain.h"

#include "ApplicationIdentity.h"
#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QSettings>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace {

std::unique_ptr<QSettings> open(const QString& name) {
    auto settings =
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, name);
    settings->setFallbacksEnabled(false);
    return settings;
}

// Removes the files it names when it goes.
class Scratch {
public:
    explicit Scratch(QStringList paths)
        : m_paths(std::move(paths)) {}
    ~Scratch() {
        for (const QString& path : m_paths)
            QFile::remove(path);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const QString& at(qsizetype index) const { return m_paths.at(index); }

private:
    QStringList m_paths;
};

// The file with `key` set to `bytes`, laid out by QSettings so that every version reads it.
// QSettings replaces a file by a renamed temporary one even when its last bytes never reached
// the disk, so it works on a copy: the copy is read back whole by a second QSettings under
// another name (one it has never cached) before anything takes the real file's place.
std::optional<QByteArray> withValue(const QString& folder, const QByteArray& current,
                                    const QString& key, const QByteArray& bytes, QString* problem) {
    const QString stem =
        folder + QStringLiteral("/.preferences-") + QUuid::createUuid().toString(QUuid::Id128);
    const Scratch scratch({stem + QStringLiteral(".edit"), stem + QStringLiteral(".check")});
    if (const QString failed = AtomicFile::write(scratch.at(0), current, 0600); !failed.isEmpty()) {
        *problem = failed;
        return std::nullopt;
    }
    std::map<QString, QVariant> expected;
    {
        QSettings edit(scratch.at(0), QSettings::IniFormat);
        if (edit.status() != QSettings::NoError) {
            *problem = QStringLiteral("is not in a readable format");
            return std::nullopt;
        }
        for (const QString& other : edit.allKeys())
            expected.emplace(other, edit.value(other));
        expected.insert_or_assign(key, QVariant(bytes));
        edit.setValue(key, bytes);
        edit.sync();
        if (edit.status() != QSettings::NoError) {
            *problem = QStringLiteral("could not be written");
            return std::nullopt;
        }
    }
    if (::rename(QFile::encodeName(scratch.at(0)).constData(),
                 QFile::encodeName(scratch.at(1)).constData()) != 0) {
        *problem = QStringLiteral("could not be written: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    QFile written(scratch.at(1));
    if (!written.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("could not be written: %1").arg(written.errorString());
        return std::nullopt;
    }
    const QByteArray result = written.readAll();
    const QSettings check(scratch.at(1), QSettings::IniFormat);
    const QStringList keys = check.allKeys();
    const bool whole =
        check.status() == QSettings::NoError && keys.size() == qsizetype(expected.size()) &&
        std::all_of(expected.begin(), expected.end(),
                    [&](const auto& entry) { return check.value(entry.first) == entry.second; });
    if (!whole) {
        *problem = QStringLiteral("could not be written: the copy read back is incomplete (is "
                                  "the disk full?)");
        return std::nullopt;
    }
    return result;
}

// Sets `key` in the file at `path` and replaces the file whole; the empty text on success,
// otherwise what went wrong. The old file stays as it was on any failure.
QString replaceValue(const QString& path, const QString& key, const QByteArray& bytes) {
    const auto fail = [&](const QString& what) {
        return QStringLiteral("the preferences file %1 %2").arg(path, what);
    };
    // A file kept elsewhere behind a link (a dotfile folder) is written where it lives.
    const QFileInfo entry(path);
    const QString target = entry.isSymLink() ? entry.canonicalFilePath() : path;
    if (target.isEmpty())
        return fail(QStringLiteral("is a link to nowhere"));

    struct stat before {};
    const bool exists = ::lstat(QFile::encodeName(target).constData(), &before) == 0;
    QByteArray current;
    if (exists) {
        if (!S_ISREG(before.st_mode))
            return fail(QStringLiteral("could not be written: it is not a regular file"));
        QFile file(target);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("could not be read: %1").arg(file.errorString()));
        current = file.readAll();
    }
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return fail(QStringLiteral("could not be written: cannot make its folder"));

    QString problem;
    const std::optional<QByteArray> contents =
        withValue(QFileInfo(target).absolutePath(), current, key, bytes, &problem);
    if (!contents)
        return fail(problem);
    const unsigned mode = exists ? unsigned(before.st_mode & 07777) : 0666u;
    if (const QString failed = AtomicFile::write(target, *contents, mode); !failed.isEmpty())
        return fail(QStringLiteral("could not be written: %1").arg(failed));

    // QSettings takes a file of the size and modification time (to the millisecond) it read
    // last for unchanged, and would go on answering from what it read then. A replacement
    // within the same millisecond gets the next one.
    struct stat after {};
    const QByteArray encoded = QFile::encodeName(target);
    if (exists && ::stat(encoded.constData(), &after) == 0 && after.st_size == before.st_size) {
        const auto millis = [](const timespec& time) {
            return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
        };
        if (millis(after.st_mtim) <= millis(before.st_mtim)) {
            const qint64 next = millis(before.st_mtim) + 1;
            const timespec times[2] = {{0, UTIME_OMIT}, {next / 1000, (next % 1000) * 1000000}};
            ::utimensat(AT_FDCWD, encoded.constData(), times, 0);
        }
    }
    return {};
}

} // namespace

PreferenceDomain::PreferenceDomain(QString name)
    : m_name(std::move(name)) {}

PreferenceDomain PreferenceDomain::settingsSuite() {
    return PreferenceDomain(ApplicationIdentity::identifier + QStringLiteral(".settings"));
}

PreferenceDomain PreferenceDomain::standard() {
    return PreferenceDomain(ApplicationIdentity::identifier);
}

QString PreferenceDomain::filePath() const {
    return open(m_name)->fileName();
}

std::optional<QByteArray> PreferenceDomain::data(const QString& key) const {
    const auto settings = open(m_name);
    const QVariant value = settings->value(key);
    if (value.metaType().id() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

bool PreferenceDomain::setData(const QString& key, const QByteArray& bytes, QString* error) const {
    QString problem = replaceValue(filePath(), key, bytes);
    if (problem.isEmpty())
        return true;
    if (error)
        *error = std::move(problem);
    return false;
}

bool PreferenceDomain::restrictToOwner() const {
    return QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::WriteOwner);
}
