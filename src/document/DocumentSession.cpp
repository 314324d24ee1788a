#include "DocumentSession.h"

DocumentSession::DocumentSession(Prompter& prompter, Host& host, QObject* parent)
    : QObject(parent), m_prompter(prompter), m_host(host) {}

DocumentSession::~DocumentSession() = default;

QString DocumentSession::nodeFilePath(int nodeId, const QString& extension) const {
    return FWorkDir + QString::number(nodeId) + extension;
}

void DocumentSession::setModified(bool modified) {
    const bool changed = FModified != modified;
    FModified = modified;
    if (changed)
        Q_EMIT modifiedChanged(modified);
}
