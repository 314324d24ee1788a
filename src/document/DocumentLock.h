#pragma once

#include "platform/ProcessIdentity.h"

#include <QDateTime>
#include <QString>

// One writer per document: while a program has a document open for writing, a small lock file
// beside it names the user, host and process. The lock file of "story.bnl" is
// ".~lock.story.bnl#" in the same folder. A lock left by a program on this host that no longer
// runs is taken over.
class DocumentLock {
public:
    // Who holds a lock, and since when.
    struct Holder {
        ProcessIdentity process;
        QDateTime since;
    };
    enum class Outcome {
        Taken,       // the lock is ours now
        HeldByOther, // another program holds it (see holder)
        NotPossible, // no lock file can be made there (a read-only folder ...; see error)
    };

    DocumentLock() = default;
    ~DocumentLock();
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

    // The lock file of `documentPath`.
    static QString lockPathFor(const QString& documentPath);
    // Reads the lock file of `documentPath`; false when there is none or it cannot be read.
    static bool readHolder(const QString& documentPath, Holder* holder);

    // Takes the lock of `documentPath`, giving up any lock held before when it succeeds. A lock
    // this object holds already is kept.
    Outcome take(const QString& documentPath, Holder* holder, QString* error);
    // Removes the lock file, when it still names this process.
    void release();
    // Moves the lock held by `other` into this object (this one's lock is released first).
    void takeOver(DocumentLock& other);

    // The document whose lock is held; empty when none.
    const QString& documentPath() const { return m_documentPath; }
    bool holds(const QString& documentPath) const;

    // "user on host (process 123) since 14:02": for the messages.
    static QString describe(const Holder& holder);

private:
    QString m_documentPath;
};
