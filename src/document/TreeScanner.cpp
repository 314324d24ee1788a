/*
 * Walks a directory tree depth first and reports what it finds through the scanner's event
 * handlers. Scan() normalises the start directory and hands it to walk(), which reports one
 * directory, lists and sorts its contents, fires the file events and then either recurses into
 * each sub-directory or just reports it. Paths are built by plain concatenation, so a directory
 * string must end with '/' before it is passed on. Handlers receive only the scanner: the current
 * path and size are members that later reports overwrite, so a handler must copy what it wants to
 * keep.
 */
#include "TreeScanner.h"

#include "platform/LocaleOrder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

struct Entry {
    QString path;
    qint64 size = 0;
};

// Sorts by full path in the user locale's order (numbers as numbers, without case).
void sortByPath(std::vector<Entry>& entries) {
    const QCollator collator = LocaleOrder::collator();
    // Names the collator holds equal, such as two that differ only in case, keep the order of the
    // directory listing because the sort is stable.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        return collator.compare(a.path, b.path) < 0;
    });
}

// Only * and ? are wildcards; every other character stands for itself.
QRegularExpression wildcardExpression(const QString& mask) {
    // The anchors make the mask cover the whole name: "a?.txt" becomes "^a.\.txt$", which takes
    // "ab.txt" but not "ab.txt.bak".
    QString pattern = QStringLiteral("^");
    for (QChar c : mask) {
        if (c == u'*')
            pattern += QLatin1String(".*");
        else if (c == u'?')
            pattern += u'.';
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    pattern += u'$';
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
}

// A file mask compiled once per directory.
class MaskMatcher {
public:
    explicit MaskMatcher(const QString& mask) : m_full(wildcardExpression(mask)) {
        // As on the system the masks come from, "name.*" also matches "name" without an
        // extension.
        if (mask.endsWith(QLatin1String(".*")))
            m_withoutExtension = wildcardExpression(mask.chopped(2));
    }
    bool matches(const QString& name) const {
        if (m_full.match(name).hasMatch())
            return true;
        // The test for a dot limits the second pattern to names without an extension: "a.b.*" does
        // not match "a.b", while "*.*" does match "Makefile".
        return m_withoutExtension && !name.contains(u'.') &&
               m_withoutExtension->match(name).hasMatch();
    }

private:
    QRegularExpression m_full;
    // Set only when the mask ends with ".*".
    std::optional<QRegularExpression> m_withoutExtension;
};

// Sub-directories of `directory`, hidden ones and symbolic links left out.
std::vector<Entry> listDirectories(const QString& directory) {
    std::vector<Entry> result;
    const QFileInfoList infos =
        QDir(directory).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& info : infos) {
        if (!info.fileName().startsWith(u'.'))
            result.push_back({directory + info.fileName() + u'/', 0});
    }
    return result;
}

// Files of `directory` matching `mask`, hidden ones included.
std::vector<Entry> listFiles(const QString& directory, const QString& mask) {
    std::vector<Entry> result;
    if (mask.isEmpty())
        return result;
    const MaskMatcher matcher(mask);
    const QFileInfoList infos =
        QDir(directory).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : infos) {
        if (matcher.matches(info.fileName()))
            result.push_back({directory + info.fileName(), info.size()});
    }
    return result;
}

QString withTrailingSlash(QString path) {
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

// The directory form of a start directory: up to and including its last '/'.
QString normalisedDirectory(const QString& directory) {
    QString path = withTrailingSlash(directory);
    path.truncate(path.lastIndexOf(u'/') + 1);
    return withTrailingSlash(path);
}

} // namespace

bool TTreeScanner::matchesMask(const QString& name, const QString& mask) {
    return !mask.isEmpty() && MaskMatcher(mask).matches(name);
}

void TTreeScanner::Scan() {
    m_searchInProgress = true;
    m_fileFound.clear();
    m_fileSize = 0;
    // Resets the flag on every way out of Scan(), including an exception thrown by a handler.
    struct ClearProgress {
        bool& flag;
        ~ClearProgress() { flag = false; }
    } clearProgress{m_searchInProgress};

    if (m_initialDirectory.isEmpty())
        m_initialDirectory = QDir::currentPath();
    m_initialDirectory = normalisedDirectory(m_initialDirectory);
    walk(m_initialDirectory);
}

void TTreeScanner::reportDirectory(const QString& path) {
    m_fileFound = path;
    if (OnDirectoryFound)
        OnDirectoryFound(*this);
}

void TTreeScanner::walk(const QString& directory) {
    if (OnProcessEvents)
        OnProcessEvents();
    m_fileSize = 0;
    reportDirectory(directory);

    // Both lists are complete before the first OnFileFound, so a file handler may delete or add
    // files without disturbing the loops below.
    std::vector<Entry> directories = listDirectories(directory);
    std::vector<Entry> files = listFiles(directory, m_fileMask);
    sortByPath(directories);
    sortByPath(files);

    for (const Entry& file : files) {
        m_fileFound = file.path;
        // Keeps the low 32 bits and reads them as signed: a 5 GiB file reports 1073741824, a 3 GiB
        // file -1073741824.
        m_fileSize = static_cast<qint32>(static_cast<quint32>(file.size & 0xFFFFFFFF));
        if (OnFileFound)
            OnFileFound(*this);
    }
    m_fileSize = 0;

    // Without recursion a sub-directory gets its OnDirectoryFound but no OnDirectoryDone, as that
    // event belongs to a full walk().
    for (const Entry& sub : directories) {
        if (m_recursive)
            walk(sub.path);
        else
            reportDirectory(sub.path);
    }
    if (OnDirectoryDone)
        OnDirectoryDone(*this);
}
