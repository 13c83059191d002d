#pragma once

#include "NotificationCenter.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// What the user sees of the uploads in notifications. An upload on its own shows "Uploading…"
// and then its result in the place of that same notification (its own id, never another
// upload's), so a server that shows one at a time never holds the result back behind it.
// While several uploads are under way at once, one summary notification stands for them all
// and is updated as they go ("Uploading 12 of 50…", then "✅ 50 screenshots uploaded" or
// "❌ 3 of 50 failed" with what failed), so a burst never floods the server. A failure's
// notice that the server refuses (too many waiting, or any other error) is posted again a few
// times, later, rather than lost; what still cannot be posted is logged.
class UploadNotifications : public QObject {
    Q_OBJECT

public:
    using Action = NotificationCenter::Action;

    // One upload, from its start to its result.
    struct Upload;
    using Ticket = std::shared_ptr<Upload>;

    // `track` runs each notification task to its end (the controller counts them, so that it
    // can wait for them when it quits).
    UploadNotifications(NotificationCenter& center, std::function<void(QCoro::Task<>)> track,
                        QObject* parent = nullptr);
    ~UploadNotifications() override;

    UploadNotifications(const UploadNotifications&) = delete;
    UploadNotifications& operator=(const UploadNotifications&) = delete;

    // Whether an upload's beginning is shown: `shown` posts its "Uploading…" notification (or
    // the burst's summary with its name); `unseen` posts nothing, for an upload that waits or
    // has ended before its transfer could start, whose own notice (the wait, the refusal) is
    // the first the user sees of it. Either way it counts in a burst, whose summary stands for
    // its result.
    enum class Start { shown, unseen };

    // An upload begins: `title` and `name` are its "Uploading…" notification; `screenshot`
    // says whether a summary may count it as a screenshot.
    Ticket started(const QString& title, const QString& name, bool screenshot,
                   Start start = Start::shown);
    // The upload's result, shown in the place of its progress notification, or counted into
    // the summary while a burst is under way. `ownActions` are offered only on a notification
    // of this upload alone, never on a summary that stands for others too (a "Delete" there
    // would read as deleting them all).
    void succeeded(const Ticket& upload, const QString& title, const QString& body,
                   QList<Action> actions, QList<Action> ownActions = {});
    void failed(const Ticket& upload, const QString& title, const QString& body,
                QList<Action> actions);

    // How often a failure's notice is posted again when the server refuses it, and the wait
    // before the first repetition (doubled each time).
    static constexpr int failureRetries = 5;
    static constexpr int firstRetryDelayMs = 1000;

private:
    struct Burst;
    struct Notice {
        QString title;
        QString body;
        bool isError = false;
        QList<Action> actions;
    };

    void finished(const Ticket& upload, bool ok, Notice result);
    // Posts `notice` in the place of the notification whose id `previous` gives; the id it got
    // (or `previous`'s, when it could not be posted) is what `posted` gives.
    void replace(QFuture<std::optional<quint32>> previous, Notice notice,
                 std::shared_ptr<QPromise<std::optional<quint32>>> posted = {});
    QCoro::Task<> replaceTask(QFuture<std::optional<quint32>> previous, Notice notice,
                              std::shared_ptr<QPromise<std::optional<quint32>>> posted);
    // The burst's summary, posted anew whenever it changed, one post at a time.
    void refreshSummary(const std::shared_ptr<Burst>& burst);
    QCoro::Task<> summaryTask(std::shared_ptr<Burst> burst);
    static Notice summaryNotice(const Burst& burst);
    // Posts `notice` in the place of `replaces` (0: as a new one), a failure's again after a
    // refusal; its id, or nothing when it could not be posted (logged).
    QCoro::Task<std::optional<quint32>> post(Notice notice, quint32 replaces);

    NotificationCenter& m_center;
    const std::function<void(QCoro::Task<>)> m_track;
    // Uploads under way, and the one that is alone (no burst).
    int m_active = 0;
    Ticket m_alone;
    std::shared_ptr<Burst> m_burst;
};
