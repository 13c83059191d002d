#pragma once

#include <QObject>

class QDBusServiceWatcher;

// Tells when the Secret Service on the session bus changes hands: it starts, stops, or another
// program takes its name. Watched through the bus's NameOwnerChanged signal, so nothing here
// ever waits for an answer.
class SecretServiceWatcher : public QObject {
    Q_OBJECT

public:
    explicit SecretServiceWatcher(QObject* parent = nullptr);
    ~SecretServiceWatcher() override;

signals:
    // The owner of the service's bus name is another one than before (or none now).
    void ownerChanged();

private:
    QDBusServiceWatcher* m_watcher;
};
