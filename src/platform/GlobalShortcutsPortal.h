#pragma once

#include <QCoro/QCoroTask>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <cstdint>

class QDBusServiceWatcher;

// One global shortcut held by the desktop through its portal (org.freedesktop.portal.
// GlobalShortcuts), as Wayland sessions offer it to applications: a session is made, the
// shortcut bound with the trigger we would like, and the desktop says which trigger it
// assigned; a press of it arrives as activated(). Every call is asynchronous (each answer is a
// Request object's Response signal). When the portal's process is replaced, the shortcut is
// bound again with the new one.
class GlobalShortcutsPortal : public QObject {
    Q_OBJECT

public:
    enum class State {
        binding,     // asked, no answer yet
        bound,       // the desktop holds it; assignedTrigger() says with which keys
        unavailable, // no portal with global shortcuts in this session
        cancelled,   // the desktop (or the user) declined it (Response 1)
        failed,      // the portal failed it (Response 2, or a failed call)
        noAnswer,    // the portal did not answer in time
    };

    // `id` and `description` name the shortcut to the desktop.
    GlobalShortcutsPortal(QString id, QString description, QObject* parent = nullptr);
    ~GlobalShortcutsPortal() override;

    // Binds the shortcut with `preferredTrigger` in the portal's notation ("SHIFT+LOGO+u"),
    // in a new session (the one before is closed). Returns at once.
    void bind(const QString& preferredTrigger);

    State state() const { return m_state; }
    // The desktop's own description of the keys it assigned; empty unless bound.
    const QString& assignedTrigger() const { return m_assigned; }
    // Why the state is what it is, for the log.
    const QString& detail() const { return m_detail; }

signals:
    void activated();
    void stateChanged();

private slots:
    void onActivated(const QDBusMessage& message);
    void onShortcutsChanged(const QDBusMessage& message);

private:
    QCoro::Task<> run(std::uint64_t attempt, QString trigger);
    void setState(State state, QString assigned = {}, QString detail = {});
    void closeSession();
    // Takes our shortcut's trigger description from a list of shortcuts (a(sa{sv})); false
    // when it is not in it.
    bool takeAssigned(const QVariant& shortcuts);

    QString m_id;
    QString m_description;
    QString m_trigger;
    QString m_session;
    State m_state = State::binding;
    QString m_assigned;
    QString m_detail;
    // Counts bind() calls; a run that is not the latest stops at its next answer.
    std::uint64_t m_attempts = 0;
    QDBusServiceWatcher* m_watcher;
};
