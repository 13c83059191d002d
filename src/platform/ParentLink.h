#pragma once

#include <QObject>

class QSocketNotifier;

// The settings program's side of the pipe from the tray program (its standard input): a
// "show" line asks for the window to be raised, and the end of the pipe says that the tray
// program has gone, however it ended.
class ParentLink : public QObject {
    Q_OBJECT

public:
    explicit ParentLink(QObject* parent = nullptr);
    ~ParentLink() override;

signals:
    void showAsked();
    void parentGone();

private:
    void readAvailable();

    QSocketNotifier* m_notifier;
    QByteArray m_pending;
};
