#pragma once

#include <QString>

#include <exception>
#include <string>

// A failure of the platform on our side of an upload, passed on unchanged to the caller.
class SystemError : public std::exception {
public:
    explicit SystemError(QString description)
        : m_description(std::move(description))
        , m_what(m_description.toStdString()) {}

    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_description;
    std::string m_what;
};
