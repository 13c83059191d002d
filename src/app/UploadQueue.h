#pragma once

#include "RetryPolicy.h"
#include "TranslatableText.h"
#include "UploadSettings.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class NetworkState;
class UploadService;

// Every upload goes through here: the controller asks for one and hears how it ended. The
// queue keeps the order in which uploads were asked for, runs at most transfersPerServer of
// them against one server at a time, tries again those whose failure may pass (after the
// schedule's delays, one upload first to see whether the server answers again, the rest once
// it has), holds every attempt while the network is down, and keeps the uploads not yet done
// in a file, so that a program started again carries on with them.
class UploadQueue : public QObject {
    Q_OBJECT

public:
    // The most transfers to one server at once; more would make some servers drop the rest
    // (sshd's MaxStartups, vsftpd's max_per_ip).
    static constexpr int transfersPerServer = 4;

    enum class Kind {
        screenshot,     // a screenshot in a watched folder
        file,           // a file named on the command line (or over the bus)
        clipboardFile,  // a file copied to the clipboard
        clipboardText,  // text from the clipboard, in a file of the queue's own
        clipboardImage, // an image from the clipboard, in a file of the queue's own
    };

    struct Request {
        QString localPath;
        QString remoteFileName;
        Kind kind = Kind::screenshot;
        QDateTime askedAt;
    };

    // How an upload ended: `failure` is the description of why it did not succeed (in English,
    // as the log has it), nothing for one that did; `failureText` is the same for the user.
    // `settings` are those its last attempt went with.
    struct Outcome {
        quint64 id = 0; // as add() gave it
        Request request;
        QString displayName;
        UploadSettings settings;
        std::optional<QString> failure;
        TranslatableText failureText;
    };

    // An upload that waits for its next attempt.
    struct Waiting {
        quint64 id = 0;
        QString displayName;
        RetryPolicy::WaitReason reason = RetryPolicy::WaitReason::noAnswer;
    };

    // The settings an attempt starts with, or nothing when they are not valid.
    using SettingsSource = std::function<std::optional<UploadSettings>()>;
    // Runs an attempt's task (already started) to its end.
    using TaskRunner = std::function<void(QCoro::Task<>)>;

    struct Options {
        // The file that keeps the queue; empty: it is not kept.
        QString filePath;
        // False: the queue is this process's alone and not kept by choice (a command run on
        // its own, the settings window's program), which goes unsaid; true with no file is a
        // state folder missing, and said in the log.
        bool kept = true;
        // The private folder of the clipboard's files; empty: none can be made.
        QString clipboardFolder;
        RetryPolicy::Schedule schedule;
        // False: a failure that may pass ends the upload too (a command run on its own, which
        // reports and ends).
        bool retries = true;
        // Asked as each attempt starts: true sends a JPEG or PNG without its location and
        // camera data (a cleaned copy, made then and removed when the attempt ends, so that
        // nothing is kept for an upload that waits); unset or false sends the file as it is.
        std::function<bool()> removesMetadata;
    };
    // queue.json and the folder "clipboard" in the state folder, the full schedule.
    static Options defaultOptions();

    // Reads the kept queue (entries whose file is gone are dropped; a file that cannot be read
    // is set aside) but starts nothing until resume().
    UploadQueue(std::shared_ptr<const UploadService> service, SettingsSource settings,
                TaskRunner runner, Options options, QObject* parent = nullptr);
    ~UploadQueue() override;

    UploadQueue(const UploadQueue&) = delete;
    UploadQueue& operator=(const UploadQueue&) = delete;

    // The name the user reads for an upload: the file's name, or "clipboard text" / "clipboard
    // image" for what came from the clipboard.
    static QString displayName(const Request& request);
    // Whether the queue removes the upload's file when the upload ends.
    static bool ownsFile(Kind kind);

    // Queues an upload behind those asked for before it; its id, as its outcome carries it.
    quint64 add(Request request);
    // Lets attempts begin (the kept uploads first).
    void resume();
    // Tries every waiting upload now, the network's state notwithstanding.
    void retryNow();
    // Takes a waiting upload out of the queue, without reporting it; false when it is not
    // waiting (any more).
    bool remove(quint64 id);
    // For quitting: no attempt starts any more, and the queue is written as it is. Uploads
    // under way stay in it: when their programs are stopped they are tried at the next start.
    void shutDown();

    QList<Waiting> waiting() const;
    // "⏳ 3 uploads waiting: the server does not answer", or empty when none waits.
    QString statusText() const;
    qsizetype size() const { return m_entries.size(); }
    // The id the next add() gives.
    quint64 nextId() const { return m_nextId; }
    int running() const;
    // Whether an attempt of the upload is under way: its copy being cleaned or its transfer
    // running (false for one that waits its turn, waits to be tried again, or has ended).
    bool isUnderWay(quint64 id) const;
    bool isOffline() const;

    const UploadService& service() const { return *m_service; }
    const QString& clipboardFolder() const { return m_options.clipboardFolder; }
    const QString& filePath() const { return m_options.filePath; }

signals:
    void finished(const UploadQueue::Outcome& outcome);
    // An attempt has started the upload's transfer program (or asked for its start, when
    // another program starts in this pass or the program waits for the password): emitted
    // right after, so that what is drawn for it never holds the program back.
    void transferStarted(quint64 id);
    // The waiting uploads, or why they wait, have changed.
    void waitingChanged();
    // An upload waits for the first time; `detail` says why (the failure's description).
    void startedWaiting(quint64 id, const QString& displayName, const TranslatableText& detail);

private:
    enum class State { queued, running, waiting };

    struct Entry {
        quint64 id = 0;
        Request request;
        State state = State::queued;
        RetryPolicy::WaitReason reason = RetryPolicy::WaitReason::noAnswer;
        TranslatableText lastFailure;
        std::optional<std::chrono::steady_clock::time_point> firstFailure;
        bool announced = false;
    };

    // A server whose last attempt failed in a way that may pass: nothing goes to it before
    // `notBefore`, and then one upload at a time until one succeeds.
    struct Hold {
        int failures = 0;
        std::chrono::steady_clock::time_point notBefore;
        RetryPolicy::WaitReason reason = RetryPolicy::WaitReason::noAnswer;
    };

    static QString serverKey(const UploadSettings& settings);

    Entry* find(quint64 id);
    quint64 append(Request request);
    void load();
    void removeUnknownClipboardFiles() const;
    void scheduleSave();
    void save();
    void scheduleDispatch();
    void dispatch(bool forced = false);
    void armTimer();
    void wait(Entry& entry, RetryPolicy::WaitReason reason, const TranslatableText& detail);
    // Takes the upload out of the queue (its own file goes with it) and, when `report`, tells
    // how it ended.
    void end(quint64 id, std::optional<TranslatableText> failure, const UploadSettings& settings,
             bool report = true);
    QCoro::Task<> attempt(quint64 id, UploadSettings settings, QString server);

    // Writes the queue's file off the interface thread, the latest contents only.
    struct FileWriter;

    std::shared_ptr<const UploadService> m_service;
    SettingsSource m_settings;
    TaskRunner m_runner;
    Options m_options;
    NetworkState* m_network;
    QList<Entry> m_entries;
    QHash<QString, Hold> m_holds;
    QHash<QString, int> m_running;
    QTimer m_retryTimer;
    QTimer m_saveTimer;
    QTimer m_dispatchTimer;
    std::unique_ptr<FileWriter> m_writer;
    quint64 m_nextId = 1;
    bool m_resumed = false;
    bool m_shuttingDown = false;
    bool m_writable = true;
};
