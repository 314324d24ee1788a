#pragma once

#include <QString>

// Readers and writers report failure one way: they return false and, when the caller passes a
// `QString* error` (always the last parameter), leave a message there for the user.
namespace Errors {

// Sets `*error` when the caller asked for it and returns false, so a reader can end with
// `return Errors::fail(error, message);`.
inline bool fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}

} // namespace Errors
