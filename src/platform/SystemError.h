#pragma once

#include "TranslatableText.h"

#include <QString>

#include <exception>
#include <string>

// A failure of the platform on our side of an upload, passed on unchanged to the caller. The
// log takes description(), the user sees text().translated().
class SystemError : public std::exception {
public:
    explicit SystemError(TranslatableText text)
        : m_text(std::move(text))
        , m_description(m_text.english())
        , m_what(m_description.toStdString()) {}
    // A text of its own, which no translation has.
    explicit SystemError(QString description)
        : SystemError(TranslatableText::verbatim(std::move(description))) {}

    const TranslatableText& text() const { return m_text; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    TranslatableText m_text;
    QString m_description;
    std::string m_what;
};
