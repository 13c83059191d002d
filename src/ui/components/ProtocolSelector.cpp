#include "ProtocolSelector.h"

#include "SegmentedControl.h"
#include "SettingsTheme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

ProtocolSelector::ProtocolSelector(QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(SettingsTheme::captionSpacing);
    layout->addWidget(SettingsTheme::makeCaption(tr("Protocol"), this));

    const QList<UploadSettings::ServerType> types = allCases<UploadSettings::ServerType>();
    QStringList texts;
    for (const UploadSettings::ServerType type : types)
        texts << segmentText(type);
    auto* row = new SegmentedControl(texts, this);
    m_segments = row->segments();
    connect(row, &SegmentedControl::selected, this, [this, types](int index) {
        setSelection(types[index]);
        emit selected(types[index]);
    });
    layout->addWidget(row, 0, Qt::AlignLeft);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setSelection(m_selection);
}

void ProtocolSelector::setSelection(UploadSettings::ServerType type) {
    m_selection = type;
    const QList<UploadSettings::ServerType> types = allCases<UploadSettings::ServerType>();
    for (qsizetype i = 0; i < m_segments.size(); ++i)
        m_segments[i]->setChecked(types[i] == type);
}

QString ProtocolSelector::segmentText(UploadSettings::ServerType type) {
    switch (type) {
    case UploadSettings::ServerType::ftp:
        return QStringLiteral("FTP");
    case UploadSettings::ServerType::ftps:
        return QStringLiteral("FTPS");
    case UploadSettings::ServerType::sftp:
        return QStringLiteral("SFTP");
    }
    return {};
}
