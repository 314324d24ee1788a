// Who may write the document file: the lock beside it, read-only documents, and the check that
// nobody changed the file on disk since it was opened.
#include "DocumentFile.h"

#include "document/DocumentSession.h"
#include "platform/Errors.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

// A missing file gives size -1 and no time. The path is kept as spelled and equality compares it
// too, so states taken through "a.bnl" and "./a.bnl" differ even when the file is the same.
DocumentFile::DiskState DocumentFile::diskStateOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {path, -1, {}};
    return {path, info.size(), info.lastModified()};
}

// Nothing of the open document changes here. A new lock goes into `candidate`, so m_lock stays in
// force until settleAccess; when the opening is given up before that, the destructor of
// `candidate` removes the new lock file again.
DocumentFile::Access DocumentFile::accessForOpening(const QString& path, DocumentLock& candidate) {
    Prompter& prompter = m_session.prompter();
    if (!QFileInfo(path).isWritable()) {
        prompter.information(
            QCoreApplication::translate("DocumentFileAccess",
                                        "%1 is read-only, so it opens read-only. To keep "
                                        "changes, save it under a new name.")
                .arg(fileName(path)));
        return Access::ReadOnly;
    }
    // `candidate` stays empty in this case, which settleAccess reads as "keep the lock we have".
    if (m_lock.holds(path))
        return Access::Write;
    DocumentLock::Holder holder;
    QString error;
    switch (candidate.take(path, &holder, &error)) {
    case DocumentLock::Outcome::Taken:
        return Access::Write;
    case DocumentLock::Outcome::HeldByOther:
        return prompter.confirm(
                   QCoreApplication::translate("DocumentFileAccess",
                                               "%1 is open for editing by %2.\nOpen it read-only? "
                                               "Saving then asks for a new name.")
                       .arg(fileName(path), DocumentLock::describe(holder)))
                   ? Access::ReadOnly
                   : Access::None;
    // Falls out of the switch to the message below: without a lock file other programs could not
    // be kept off, so the document opens without the right to write.
    case DocumentLock::Outcome::NotPossible:
        break;
    }
    prompter.information(
        QCoreApplication::translate("DocumentFileAccess",
                                    "%1 opens read-only: no lock file can be made in its "
                                    "folder (%2). To keep changes, save it under a new name.")
            .arg(fileName(path), error));
    return Access::ReadOnly;
}

// Write access with an empty `candidate` means that m_lock already covers `path`, so it is left
// alone. Otherwise takeOver empties `candidate`, and its destructor then cannot delete the lock
// file that is now in use.
void DocumentFile::settleAccess(const QString& path, Access access, DocumentLock& candidate) {
    m_readOnly = access == Access::ReadOnly;
    if (m_readOnly)
        m_lock.release();
    else if (!candidate.documentPath().isEmpty())
        m_lock.takeOver(candidate);
    // This snapshot is what mayAutoSave and changedOnDiskIsOverwritten later compare the file
    // with.
    m_diskState = diskStateOf(path);
    Q_EMIT fileAccessChanged();
}

bool DocumentFile::mayAutoSave(QString* reason) const {
    // The texts arrive here as variables, so each literal is marked with QT_TRANSLATE_NOOP at its
    // call for the translation tools to find it.
    const auto why = [reason](const char* text) {
        return Errors::fail(reason, QCoreApplication::translate("DocumentFileAccess", text));
    };
    const QString path = m_session.documentPath();
    if (path.isEmpty())
        return why(QT_TRANSLATE_NOOP("DocumentFileAccess", "The document has no file yet."));
    if (m_readOnly)
        return why(QT_TRANSLATE_NOOP("DocumentFileAccess", "The document is open read-only."));
    if (m_session.isSaving())
        return why(QT_TRANSLATE_NOOP("DocumentFileAccess", "A save is running."));
    // A document that is not read-only may still lack a lock, because mayWriteTo lets a save pass
    // where no lock file can be made. Writing unasked needs the lock itself.
    if (!m_lock.holds(path))
        return why(QT_TRANSLATE_NOOP("DocumentFileAccess",
                                     "This program holds no lock on the document file."));
    // Existence, write permission and the temporary file are checked for the file a save really
    // replaces, which differs from `path` when that is a symbolic link.
    const QFileInfo target(saveTargetFor(path));
    // Must come before the permission check: isWritable() is false for a missing file too and
    // would give the wrong reason.
    if (!target.exists())
        return why(
            QT_TRANSLATE_NOOP("DocumentFileAccess", "The document file is gone from its folder."));
    if (!target.isWritable())
        return why(QT_TRANSLATE_NOOP("DocumentFileAccess", "The document file is read-only."));
    // The remembered state must belong to this very file before it can prove anything. With 5000
    // bytes remembered and 5200 found, or the same size with another time, the automatic save is
    // refused.
    if (m_diskState.path.isEmpty() ||
        QFileInfo(m_diskState.path).absoluteFilePath() != QFileInfo(path).absoluteFilePath() ||
        diskStateOf(path) != m_diskState)
        return why(QT_TRANSLATE_NOOP("DocumentFileAccess",
                                     "The document file was changed on disk by another program."));
    if (QFileInfo::exists(temporaryPathFor(target.filePath())))
        return why(QT_TRANSLATE_NOOP(
            "DocumentFileAccess", "A temporary file of an earlier save lies beside the document."));
    return true;
}

// `reason` is filled only when mayAutoSave refuses; a save that starts and then fails returns
// false without setting it.
bool DocumentFile::autoSave(QString* reason) {
    if (!mayAutoSave(reason))
        return false;
    if (!saveDocumentTo(m_session.documentPath(), SaveKind::Automatic))
        return false;
    Q_EMIT autoSaved();
    return true;
}

void DocumentFile::forgetDocumentFile() {
    m_lock.release();
    m_readOnly = false;
    m_diskState = {};
    Q_EMIT fileAccessChanged();
}

// The question about overwriting comes last, so nobody is asked about a file that is then refused
// as read-only or locked.
bool DocumentFile::mayWriteTo(const QString& path, DocumentLock& candidate) {
    Prompter& prompter = m_session.prompter();
    const QFileInfo target(path);
    // isWritable() is false for a file that does not exist, yet a save may create one, hence the
    // test for existence first.
    if (target.exists() && !target.isWritable()) {
        prompter.error(
            QCoreApplication::translate("DocumentFileAccess",
                                        "%1 is read-only. Save the document under another name.")
                .arg(nativePath(path)));
        return false;
    }
    if (!m_lock.holds(path)) {
        DocumentLock::Holder holder;
        // A folder without room for a lock file is left to the write itself to report.
        if (candidate.take(path, &holder, nullptr) == DocumentLock::Outcome::HeldByOther) {
            prompter.error(
                QCoreApplication::translate("DocumentFileAccess",
                                            "%1 is open for editing by %2. Save the document "
                                            "under another name.")
                    .arg(nativePath(path), DocumentLock::describe(holder)));
            return false;
        }
    }
    return changedOnDiskIsOverwritten(path);
}

QString DocumentFile::replaceOtherFileQuestion(const QString& path) {
    return QCoreApplication::translate(
               "DocumentFileAccess",
               "%1 already exists, and this document was not opened from it nor saved to it.\n"
               "Replace it?")
        .arg(fileName(path));
}

// True means "go ahead", also when there was nothing to ask.
bool DocumentFile::changedOnDiskIsOverwritten(const QString& path) {
    if (m_diskState.path.isEmpty() ||
        QFileInfo(m_diskState.path).absoluteFilePath() != QFileInfo(path).absoluteFilePath()) {
        // A file the document is named after without ever having been read from or written
        // to (an imported archive's ".bnl" name) may be other work: Save asks before it goes.
        // Save As has its own question in the file dialog.
        const bool ownNameTakenByAnother =
            path == m_session.documentPath() && QFileInfo::exists(path);
        return !ownNameTakenByAnother ||
               m_session.prompter().confirm(replaceOtherFileQuestion(path));
    }
    // A state remembered while the file was missing has size -1, so a file of 5000 bytes that has
    // appeared since counts as changed and is asked about.
    const DiskState now = diskStateOf(path);
    // A file that went away is simply written again.
    if (now.size < 0 || now == m_diskState)
        return true;
    return m_session.prompter().confirm(
        QCoreApplication::translate(
            "DocumentFileAccess",
            "%1 was changed on disk by another program since it was opened or last "
            "saved.\nOverwrite those changes?")
            .arg(fileName(path)));
}

void DocumentFile::reportMissingFile(const QString& path) {
    m_session.prompter().error(
        QCoreApplication::translate(
            "DocumentFileAccess",
            "%1 cannot be found. Its folder may have gone away (a removed disk), or "
            "its name holds characters this system cannot read: rename the file and "
            "open it again.")
            .arg(nativePath(path)));
}

void DocumentFile::adoptRecoveredWorkspace(const QString& workDir, const QString& documentPath,
                                           const DiskState& diskState) {
    DocumentLock candidate;
    // Read-only unless the lock is had. A missing document file does not prevent write access,
    // since a save can create it again.
    Access access = Access::ReadOnly;
    if (!documentPath.isEmpty() &&
        (!QFileInfo::exists(documentPath) || QFileInfo(documentPath).isWritable())) {
        if (m_lock.holds(documentPath) ||
            candidate.take(documentPath, nullptr, nullptr) == DocumentLock::Outcome::Taken)
            access = Access::Write;
    }
    const QString caption = documentPath.isEmpty()
                                ? QStringLiteral("Varnel")
                                : fileName(documentPath) + QStringLiteral(" - Varnel");
    adoptWorkspace(workDir, documentPath, caption);
    if (documentPath.isEmpty()) {
        forgetDocumentFile();
    } else {
        settleAccess(documentPath, access, candidate);
        // settleAccess has just recorded the file as it is now, which would hide changes made
        // since the earlier program knew it. With 4000 bytes known then and 4600 now, Save asks
        // and an automatic save refuses.
        if (!diskState.path.isEmpty()) {
            m_diskState = diskState;
            Q_EMIT fileAccessChanged();
        }
        if (m_readOnly)
            m_session.prompter().information(
                QCoreApplication::translate(
                    "DocumentFileAccess",
                    "%1 is read-only or open for editing elsewhere, so the recovered "
                    "changes open read-only. To keep them, save them under a new name.")
                    .arg(fileName(documentPath)));
    }
    // The recovered changes are in the workspace and not yet in the document file, so the document
    // counts as modified before any edit.
    m_session.setModified(true);
    Q_EMIT m_session.commandStatesChanged();
}
