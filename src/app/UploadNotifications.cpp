#include "UploadNotifications.h"

#include "Log.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QPointer>
#include <QPromise>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// How many failures a burst's summary names; the rest are counted.
constexpr qsizetype failuresNamed = 5;

QFuture<std::optional<quint32>> noNotification() {
    return QtFuture::makeReadyFuture(std::optional<quint32>());
}

} // namespace

struct UploadNotifications::Upload {
    QString name;
    bool screenshot = false;
    // The id of its "Uploading…" notification, once the server has answered.
    QFuture<std::optional<quint32>> id;
    // The burst it is counted in, if any.
    std::shared_ptr<Burst> burst;
};

struct UploadNotifications::Burst {
    int total = 0;
    int finished = 0;
    bool allScreenshots = true;
    QString latestName;
    QStringList failures;
    QList<Action> failureActions;
    std::optional<Notice> lastSuccess;
    // The summary's id: it takes the place of the first upload's "Uploading…" notification.
    QFuture<std::optional<quint32>> id;
    // Whether the summary changed since it was last posted, and whether a post is under way.
    bool changed = false;
    bool posting = false;

    bool over() const { return finished == total; }
};

UploadNotifications::UploadNotifications(NotificationCenter& center,
                                         std::function<void(QCoro::Task<>)> track, QObject* parent)
    : QObject(parent)
    , m_center(center)
    , m_track(std::move(track)) {}

UploadNotifications::~UploadNotifications() = default;

UploadNotifications::Ticket UploadNotifications::started(const QString& title, const QString& name,
                                                         bool screenshot, Start start) {
    auto upload = std::make_shared<Upload>();
    upload->name = name;
    upload->screenshot = screenshot;
    upload->id = noNotification();
    ++m_active;
    if (!m_burst && m_alone) {
        // A second upload while one is under way: a burst begins, its summary in the place of
        // the first one's notification.
        m_burst = std::make_shared<Burst>();
        m_burst->total = 1;
        m_burst->allScreenshots = m_alone->screenshot;
        m_burst->latestName = m_alone->name;
        m_burst->id = m_alone->id;
        m_alone->burst = m_burst;
        m_alone.reset();
    }
    if (m_burst) {
        ++m_burst->total;
        m_burst->allScreenshots = m_burst->allScreenshots && screenshot;
        upload->burst = m_burst;
        // Counted; the summary changes for it once it has ended.
        if (start == Start::unseen)
            return upload;
        m_burst->latestName = name;
        refreshSummary(m_burst);
        return upload;
    }
    m_alone = upload;
    // Its result is posted as a new notification, or a burst's summary is.
    if (start == Start::unseen)
        return upload;
    auto posted = std::make_shared<QPromise<std::optional<quint32>>>();
    posted->start();
    upload->id = posted->future();
    replace(noNotification(), Notice{title, name, false, {}}, posted);
    return upload;
}

void UploadNotifications::succeeded(const Ticket& upload, const QString& title, const QString& body,
                                    QList<Action> actions, QList<Action> ownActions) {
    if (upload && !upload->burst)
        actions.append(ownActions);
    finished(upload, true, Notice{title, body, false, std::move(actions)});
}

void UploadNotifications::failed(const Ticket& upload, const QString& title, const QString& body,
                                 QList<Action> actions) {
    finished(upload, false, Notice{title, body, true, std::move(actions)});
}

void UploadNotifications::finished(const Ticket& upload, bool ok, Notice result) {
    if (!upload)
        return;
    m_active = std::max(0, m_active - 1);
    if (m_alone == upload)
        m_alone.reset();
    const std::shared_ptr<Burst> burst = upload->burst;
    if (!burst) {
        replace(upload->id, std::move(result));
        return;
    }
    ++burst->finished;
    if (ok) {
        burst->lastSuccess = std::move(result);
    } else {
        burst->failures.append(upload->name + QStringLiteral(": ") + result.body);
        burst->failureActions = std::move(result.actions);
    }
    if (burst->over() && m_burst == burst)
        m_burst.reset();
    refreshSummary(burst);
}

void UploadNotifications::replace(QFuture<std::optional<quint32>> previous, Notice notice,
                                  std::shared_ptr<QPromise<std::optional<quint32>>> posted) {
    m_track(replaceTask(std::move(previous), std::move(notice), std::move(posted)));
}

QCoro::Task<>
UploadNotifications::replaceTask(QFuture<std::optional<quint32>> previous, Notice notice,
                                 std::shared_ptr<QPromise<std::optional<quint32>>> posted) {
    const QPointer<UploadNotifications> self(this);
    const std::optional<quint32> before = co_await previous;
    std::optional<quint32> id;
    if (self)
        id = co_await post(std::move(notice), before.value_or(0));
    if (posted) {
        posted->addResult(id ? id : before);
        posted->finish();
    }
}

void UploadNotifications::refreshSummary(const std::shared_ptr<Burst>& burst) {
    burst->changed = true;
    if (burst->posting)
        return;
    burst->posting = true;
    m_track(summaryTask(burst));
}

QCoro::Task<> UploadNotifications::summaryTask(std::shared_ptr<Burst> burst) {
    const QPointer<UploadNotifications> self(this);
    // One post at a time, always of the summary as it is now: updates that came meanwhile
    // are folded into the next one.
    while (burst->changed) {
        burst->changed = false;
        const Notice notice = summaryNotice(*burst);
        const std::optional<quint32> before = co_await burst->id;
        if (!self)
            co_return;
        const std::optional<quint32> id = co_await post(notice, before.value_or(0));
        if (!self)
            co_return;
        if (id)
            burst->id = QtFuture::makeReadyFuture(id);
    }
    burst->posting = false;
}

UploadNotifications::Notice UploadNotifications::summaryNotice(const Burst& burst) {
    if (!burst.over()) {
        return {tr("Uploading %1 of %2...")
                    .arg(std::min(burst.finished + 1, burst.total))
                    .arg(burst.total),
                burst.latestName,
                false,
                {}};
    }
    if (burst.failures.isEmpty()) {
        Notice done{burst.allScreenshots ? tr("✅ %n screenshot(s) uploaded", nullptr, burst.total)
                                         : tr("✅ %n file(s) uploaded", nullptr, burst.total),
                    {},
                    false,
                    {}};
        if (burst.lastSuccess) {
            done.body = burst.lastSuccess->body;
            done.actions = burst.lastSuccess->actions;
        }
        return done;
    }
    QStringList lines = burst.failures.mid(0, failuresNamed);
    if (burst.failures.size() > failuresNamed)
        lines.append(tr("…and %n more", nullptr, int(burst.failures.size() - failuresNamed)));
    return {tr("❌ %1 of %n failed", nullptr, burst.total).arg(burst.failures.size()),
            lines.join(u'\n'), true, burst.failureActions};
}

QCoro::Task<std::optional<quint32>> UploadNotifications::post(Notice notice, quint32 replaces) {
    const QPointer<UploadNotifications> self(this);
    std::chrono::milliseconds delay(firstRetryDelayMs);
    for (int attempt = 0;; ++attempt) {
        const NotificationCenter::Posted posted = co_await m_center.post(
            notice.title, notice.body, notice.isError, notice.actions, replaces);
        if (!self)
            co_return std::nullopt;
        if (posted.id)
            co_return posted.id;
        // A failure's notice is not given up on the first refusal (a server with too many
        // waiting takes it later); the others are only news of the moment.
        if (!notice.isError || attempt >= failureRetries) {
            Log::write(QStringLiteral("❌ Failed to send notification: %1").arg(posted.error));
            co_return std::nullopt;
        }
        co_await QCoro::sleepFor(delay);
        if (!self)
            co_return std::nullopt;
        delay *= 2;
    }
}
