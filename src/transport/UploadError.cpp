#include "UploadError.h"

#include <QCoreApplication>

UploadError::UploadError(Kind kind, TranslatableText text)
    : m_kind(kind)
    , m_text(std::move(text))
    , m_what(errorDescription().toStdString()) {}

TranslatableText UploadError::description() const {
    switch (m_kind) {
    case Kind::connectionFailed:
        return TranslatableText("UploadError",
                                QT_TRANSLATE_NOOP("UploadError", "Connection failed: %1"))
            .arg(m_text);
    case Kind::uploadFailed:
        return TranslatableText("UploadError",
                                QT_TRANSLATE_NOOP("UploadError", "Upload failed: %1"))
            .arg(m_text);
    case Kind::unsupportedProtocol:
        return {"UploadError", QT_TRANSLATE_NOOP("UploadError", "Unsupported protocol")};
    case Kind::authenticationFailed:
        return {"UploadError", QT_TRANSLATE_NOOP("UploadError", "Authentication failed")};
    case Kind::timeout:
        return {"UploadError", QT_TRANSLATE_NOOP("UploadError", "Connection timed out")};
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
