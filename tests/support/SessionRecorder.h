#pragma once

#include "document/DocumentSession.h"

#include <QObject>
#include <QString>

// Remembers what the core told the window through the session's signals, for tests to check.
struct SessionRecorder {
    explicit SessionRecorder(DocumentSession& session) {
        QObject::connect(&session, &DocumentSession::captionChanged,
                         [this](const QString& text) { caption = text; });
        QObject::connect(&session, &DocumentSession::focusEditorRequested,
                         [this] { ++focusRequests; });
        QObject::connect(&session, &DocumentSession::commandStatesChanged,
                         [this] { ++commandStateRefreshes; });
    }

    QString caption;
    int focusRequests = 0;
    int commandStateRefreshes = 0;
};
