#pragma once

#include "SystemError.h"

#include <QList>
#include <QString>

#include <exception>
#include <string>

// What an upload throws when the transfer program reports a failure. The log takes
// errorDescription(), the user sees description().translated(). Problems of our own side (a
// temporary file that cannot be written, a program that cannot be started) are thrown as
// SystemError instead.
class UploadError : public std::exception {
public:
    enum class Kind {
        connectionFailed,
        uploadFailed,
        unsupportedProtocol,
        authenticationFailed,
        timeout
    };

    // A text of our own goes in translatable; one a program said (or made of what it said)
    // verbatim.
    static UploadError connectionFailed(TranslatableText text) {
        return {Kind::connectionFailed, std::move(text)};
    }
    static UploadError connectionFailed(const QString& text) {
        return connectionFailed(TranslatableText::verbatim(text));
    }
    static UploadError uploadFailed(TranslatableText text) {
        return {Kind::uploadFailed, std::move(text)};
    }
    static UploadError uploadFailed(const QString& text) {
        return uploadFailed(TranslatableText::verbatim(text));
    }
    static UploadError unsupportedProtocol() { return {Kind::unsupportedProtocol, {}}; }
    static UploadError authenticationFailed() { return {Kind::authenticationFailed, {}}; }
    static UploadError timeout() { return {Kind::timeout, {}}; }

    // What a transfer program said when an attempt failed: its exit status (-1 when a signal
    // ended it) and its output. Never shown to the user: it is what tells a failure that may
    // pass (a server that does not answer yet) from one that will not, whatever text the
    // failure shows. The failure's own attempt comes first; an earlier attempt of the same
    // upload (the key attempt before the password) follows with its own case.
    struct Transcript {
        Kind kind = Kind::uploadFailed;
        int exitStatus = -1;
        QString output;
    };

    Kind kind() const { return m_kind; }
    const QList<Transcript>& transcripts() const { return m_transcripts; }
    // This failure with what its program said.
    UploadError withTranscript(int exitStatus, QString output) const;
    // This failure with an earlier attempt's failure (and what that one's programs said).
    UploadError after(const UploadError& earlier) const;
    // The carried text of connectionFailed and uploadFailed; empty for the other cases.
    const TranslatableText& reason() const { return m_text; }
    // The same in English.
    QString text() const { return m_text.english(); }
    // The whole text of the failure, never empty.
    TranslatableText description() const;
    // The same in English, as the log has it.
    QString errorDescription() const { return description().english(); }
    const char* what() const noexcept override { return m_what.c_str(); }

    bool operator==(const UploadError& other) const {
        return m_kind == other.m_kind && m_text == other.m_text;
    }

private:
    UploadError(Kind kind, TranslatableText text);

    Kind m_kind;
    TranslatableText m_text;
    std::string m_what;
    QList<Transcript> m_transcripts;
};
