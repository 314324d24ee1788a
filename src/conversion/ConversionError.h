#pragma once

#include <QString>

#include <stdexcept>

// An error that ends a conversion: a file that cannot be read or written, or input that breaks a
// rule of the format. The message is meant for the person who asked for the conversion.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message)
        : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString& message() const { return FMessage; }

private:
    QString FMessage;
};
