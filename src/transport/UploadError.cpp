#include "UploadError.h"

UploadError::UploadError(Kind kind, QString text)
    : m_kind(kind)
    , m_text(std::move(text))
    , m_what(errorDescription().toStdString()) {}

QString UploadError::errorDescription() const {
    switch (m_kind) {
    case Kind::connectionFailed:
        return QStringLiteral("Connection failed: ") + m_text;
    case Kind::uploadFailed:
        return QStringLiteral("Upload failed: ") + m_text;
    case Kind::unsupportedProtocol:
        return QStringLiteral("Unsupported protocol");
    case Kind::authenticationFailed:
        return QStringLiteral("Authentication failed");
    case Kind::timeout:
        return QStringLiteral("Connection timed out");
    }
    Q_UNREACHABLE();
    return {};
}

UploadError UploadError::withTranscript(int exitStatus, QString output) const {
    UploadError copy = *this;
    copy.m_transcripts.prepend({m_kind, exitStatus, std::move(output)});
    return copy;
}

UploadError UploadError::after(const UploadError& earlier) const {
    UploadError copy = *this;
    if (earlier.m_transcripts.isEmpty())
        copy.m_transcripts.append({earlier.m_kind, -1, {}});
    else
        copy.m_transcripts.append(earlier.m_transcripts);
    return copy;
}
