#pragma once

#include "UploadSettings.h"

#include <QList>
#include <QWidget>

class QAbstractButton;

// The protocol picker: the caption "Protocol" over three segments, FTP, FTPS and SFTP, the
// selected one on the accent colour. A click shows the clicked type as selected and reports
// it through selected(), also when it was selected already; what follows is the owner's
// business.
class ProtocolSelector : public QWidget {
    Q_OBJECT

public:
    explicit ProtocolSelector(QWidget* parent = nullptr);

    UploadSettings::ServerType selection() const { return m_selection; }
    // Shows `type` as selected; not a click.
    void setSelection(UploadSettings::ServerType type);

    // The segments in their order, and the short text each shows.
    QList<QAbstractButton*> segments() const { return m_segments; }
    static QString segmentText(UploadSettings::ServerType type);

signals:
    void selected(UploadSettings::ServerType type);

private:
    UploadSettings::ServerType m_selection = UploadSettings::ServerType::sftp;
    QList<QAbstractButton*> m_segments;
};
