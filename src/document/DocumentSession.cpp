/*
 * Builds node file paths in the workspace and signals changes of the modified flag and the current
 * node.
 */
#include "DocumentSession.h"

DocumentSession::DocumentSession(Prompter& prompter, Host& host, QObject* parent)
    : QObject(parent), m_prompter(prompter), m_host(host) {}

DocumentSession::~DocumentSession() = default;

QString DocumentSession::nodeFilePath(int nodeId, const QString& extension) const {
    return m_workDir + QString::number(nodeId) + extension;
}

void DocumentSession::setModified(bool modified) {
    const bool changed = m_modified != modified;
    m_modified = modified;
    if (changed)
        Q_EMIT modifiedChanged(modified);
}

void DocumentSession::setCurrentNodeId(int id) {
    // Unlike setModified, this signals even when the id stays the same.
    m_currentNodeId = id;
    Q_EMIT currentNodeChanged(id);
}
