#pragma once

#include <QString>

#include <functional>

// Walks a directory, optionally with all its sub-directories, and reports every file matching a
// mask and every directory it enters through events. It only reports: what happens to a file is
// up to the handler, which may even delete the file it is given (each directory is listed in full
// before its first event fires).
//
// Order of events for a directory D: OnDirectoryFound(D), OnFileFound for each matching file,
// then per sub-directory either its whole walk (Recursive) or one OnDirectoryFound, and finally
// OnDirectoryDone. Files and sub-directories come sorted by full path in the user locale's order
// (LocaleOrder: without case, accents with their letters, numbers as numbers). Hidden directories
// (a leading dot) are never entered nor reported; hidden files are reported. Symbolic links to
// directories are not followed.
class TTreeScanner {
public:
    using Event = std::function<void(TTreeScanner& sender)>;

    Event OnDirectoryFound;
    Event OnDirectoryDone;
    Event OnFileFound;
    // Called once per directory so a window can let pending events through.
    std::function<void()> OnProcessEvents;

    // Full path of the item being reported (directories end with '/').
    const QString& FileFound() const { return m_fileFound; }
    // Size in bytes (low 32 bits) of the file being reported; 0 outside file reports.
    qint32 FileSize() const { return m_fileSize; }
    bool SearchInProgress() const { return m_searchInProgress; }

    // Where the scan starts; the current directory when empty. A scan leaves it normalised to
    // its directory form with a trailing '/'.
    const QString& InitialDirectory() const { return m_initialDirectory; }
    void setInitialDirectory(const QString& directory) { m_initialDirectory = directory; }
    // File-name pattern with the wildcards * and ?, matched without regard to case. "*.*" also
    // matches names without an extension. An empty mask matches nothing.
    const QString& FileMask() const { return m_fileMask; }
    void setFileMask(const QString& mask) { m_fileMask = mask; }
    bool Recursive() const { return m_recursive; }
    void setRecursive(bool recursive) { m_recursive = recursive; }

    // Runs one complete walk. Errors thrown by handlers end the scan and reach the caller.
    void Scan();

    // Whether `name` matches the wildcard `mask` the way the scanner matches file names.
    static bool matchesMask(const QString& name, const QString& mask);

private:
    void walk(const QString& directory);
    void reportDirectory(const QString& path);

    QString m_fileFound;
    qint32 m_fileSize = 0;
    bool m_searchInProgress = false;
    QString m_initialDirectory;
    QString m_fileMask;
    bool m_recursive = true;
};
