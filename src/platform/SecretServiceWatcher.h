#pragma once

#include <QObject>

class QDBusServiceWatcher;
class QTimer;

// Tells when the Secret Service on the session bus changes hands (it starts, stops, or another
// program takes its name), and when what it holds may have changed: an item created, changed
// or deleted by any program, a collection created, deleted, locked or unlocked. Both come from
// the bus's signals, so nothing here ever waits for an answer.
class SecretServiceWatcher : public QObject {
    Q_OBJECT

public:
    explicit SecretServiceWatcher(QObject* parent = nullptr);
    ~SecretServiceWatcher() override;

signals:
    // The owner of the service's bus name is another one than before (or none now).
    void ownerChanged();
    // Items or collections changed; one signal for each burst of the service's signals.
    void contentsChanged();

private slots:
    void onServiceSignal();

private:
    QDBusServiceWatcher* m_watcher;
    // Gathers the signals the service sends for one change (an item and its collection).
    QTimer* m_burst;
};
