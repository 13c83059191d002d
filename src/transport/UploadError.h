#pragma once

#include "SystemError.h"

#include <QString>

#include <exception>
#include <string>

// What an upload throws when the transfer program reports a failure. Callers show
// errorDescription(). Problems of our own side (a temporary file that cannot be written, a
// program that cannot be started) are thrown as SystemError instead.
class UploadError : public std::exception {
public:
    enum class Kind {
        connectionFailed,
        uploadFailed,
        unsupportedProtocol,
        authenticationFailed,
        timeout
    };

    static UploadError connectionFailed(const QString& text) {
        return {Kind::connectionFailed, text};
    }
    static UploadError uploadFailed(const QString& text) { return {Kind::uploadFailed, text}; }
    static UploadError unsupportedProtocol() { return {Kind::unsupportedProtocol, {}}; }
    static UploadError authenticationFailed() { return {Kind::authenticationFailed, {}}; }
    static UploadError timeout() { return {Kind::timeout, {}}; }

    Kind kind() const { return m_kind; }
    // The carried text of connectionFailed and uploadFailed; empty for the other cases.
    const QString& text() const { return m_text; }
    // The user-facing text, never empty.
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.c_str(); }

    bool operator==(const UploadError& other) const {
        return m_kind == other.m_kind && m_text == other.m_text;
    }

private:
    UploadError(Kind kind, QString text);

    Kind m_kind;
    QString m_text;
    std::string m_what;
};
