#pragma once

#include <QString>

#include <stdexcept>

// Input that breaks a rule of the format ends a conversion with this error. It stays inside the
// converters: their entry points catch it and report failure through a QString* error. The
// message is meant for the person who asked for the conversion.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
