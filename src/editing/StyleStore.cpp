/*
 * Keeps named paragraph styles in an INI store and decides which copy of that store to read and
 * which to write. Reads take the user's copy first, then the one beside the program, then a
 * shipped one. A save or removal first asks for a writable path, which may copy the store being
 * read to a new place, and only then opens, changes and closes the file there. The store is
 * reopened for each operation, so no styles are cached between calls.
 */
#include "editing/StyleStore.h"

#include "formats/IniFile.h"
#include "platform/Errors.h"
#include "platform/ProgramDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace {

const QString kStoreName = QStringLiteral("varnel.ini");
const QString kStylesSection = QStringLiteral("Styles");

// A folder of that name does not count, and neither does an empty path, which stands for a
// location that is not available.
bool exists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

QString cannotWrite(const QString& path, const QString& reason) {
    return QCoreApplication::translate("StyleStore", "The styles cannot be saved in \"%1\": %2.")
        .arg(path, reason);
}

// Closes the store, writing the changes; false with `error` when they cannot be written.
bool closeStore(IniFile& store, QString* error) {
    QString reason;
    // The error is filled in only when closing fails; on success the caller's string is left
    // untouched.
    return store.close(&reason) || Errors::fail(error, cannotWrite(store.path(), reason));
}

} // namespace

StyleStoreLocation StyleStoreLocation::standard() {
    const QString userFolder = ProgramDir::userDataPath();
    const QString shipped = ProgramDir::filePath(kStoreName);
    // When the program's folder is not the executable's own, the first path is empty. The shipped
    // store is then only read, as the last choice, and changes go to the user's file. The user
    // folder is joined without a separator, so it must already end in one.
    return StyleStoreLocation(ProgramDir::isBesideExecutable() ? shipped : QString(),
                              userFolder.isEmpty() ? QString() : userFolder + kStoreName,
                              {shipped});
}

StyleStoreLocation::StyleStoreLocation(QString programFile, QString userFile, QStringList shipped,
                                       FolderTest canWriteIn)
    : m_programFile(std::move(programFile)), m_userFile(std::move(userFile)),
      m_shipped(std::move(shipped)), m_canWriteIn(std::move(canWriteIn)) {}

bool StyleStoreLocation::folderIsWritable(const QString& folder) {
    // Asking the file system is the only sure test (read-only mounts, access lists).
    QTemporaryFile probe(folder + QStringLiteral("/.varnel-write-test-XXXXXX"));
    // Opening creates a real file, which QTemporaryFile deletes when the probe goes out of scope.
    return probe.open();
}

QString StyleStoreLocation::readPath() const {
    if (exists(m_userFile))
        return m_userFile;
    if (exists(m_programFile))
        return m_programFile;
    for (const QString& shipped : m_shipped)
        if (exists(shipped))
            return shipped;
    // Nothing exists yet, so the result may be a missing file or an empty path; callers must not
    // assume it can be opened.
    return m_programFile;
}

bool StyleStoreLocation::canWriteBesideProgram() const {
    if (m_programFile.isEmpty() || !m_canWriteIn(folderOf(m_programFile)))
        return false;
    // A writable folder is not enough: if it holds a read-only store, the answer is no and changes
    // go to the user's file.
    return !exists(m_programFile) || QFileInfo(m_programFile).isWritable();
}

// Copies the store read so far to `target` (nothing when there is none yet) and makes the copy
// writable for its owner: an installed store is often read-only.
bool StyleStoreLocation::copyInto(const QString& target, QString* error) const {
    const QString source = readPath();
    // Besides saving work, the equality test protects the store: without it, the removal below
    // would delete the very file to be copied.
    if (source == target || !exists(source))
        return true;
    // QFile::copy refuses to overwrite, so the target has to be out of the way.
    QFile::remove(target);
    if (!QFile::copy(source, target))
        return Errors::fail(
            error,
            cannotWrite(target, QCoreApplication::translate(
                                    "StyleStore", "the shipped styles could not be copied")));
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner |
                                      QFileDevice::ReadOwner);
    return true;
}

// Despite being const, this can create the user's folder and a copy of the store, so call it only
// when a change is about to be written. The copy carries the existing styles over, since later
// reads will find the new file first. An empty result means failure, with the reason in the error.
QString StyleStoreLocation::writePath(QString* error) const {
    if (exists(m_userFile))
        return m_userFile;
    if (canWriteBesideProgram())
        return copyInto(m_programFile, error) ? m_programFile : QString();
    // The folder must exist before the copy, because QFile::copy does not create one.
    if (m_userFile.isEmpty() || !QDir().mkpath(folderOf(m_userFile))) {
        Errors::fail(error, cannotWrite(m_userFile.isEmpty() ? m_programFile : m_userFile,
                                        QCoreApplication::translate(
                                            "StyleStore", "neither the program's folder nor your "
                                                          "data folder can be written")));
        return {};
    }
    return copyInto(m_userFile, error) ? m_userFile : QString();
}

StyleStore::StyleStore(StyleStoreLocation location) : m_location(std::move(location)) {}

QStringList StyleStore::ReadStyleNames() const {
    const IniFile store(m_location.readPath());
    return store.readList(kStylesSection);
}

ParagraphStyle StyleStore::style(const QString& name) const {
    const IniFile store(m_location.readPath());
    return ParagraphStyles::read(store, name);
}

// The whole list is scanned and a later match replaces an earlier one: if the second and fourth
// styles both match, the fourth is returned. Without a match the result is empty.
QString StyleStore::matchingStyle(const ParagraphStyle& text) const {
    const IniFile store(m_location.readPath());
    QString match;
    for (const QString& name : store.readList(kStylesSection))
        if (ParagraphStyles::matches(ParagraphStyles::read(store, name), text))
            match = name;
    return match;
}

// Style sections share the file with the list's own section, so a style called "styles" in any
// case would collide with it.
bool StyleStore::isReservedName(const QString& name) {
    return name.compare(kStylesSection, Qt::CaseInsensitive) == 0;
}

void StyleStore::sortNames(QStringList& names) {
    // Names that differ only in case compare as equal and keep their relative order.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
}

QString StyleStore::nameProblem(const QString& name) {
    if (name.isEmpty())
        return QCoreApplication::translate("StyleStore", "A style needs a name.");
    if (isReservedName(name))
        return QCoreApplication::translate(
                   "StyleStore", "\"%1\" is the name of the list of styles and cannot name a "
                                 "style. Please choose another name.")
            .arg(name);
    // The name must fit the store's lines whole: as an entry of the list and as a section.
    const QString listLine = QStringLiteral("9999=") + name;
    // The prefix takes five characters of the line, leaving room for a four-digit entry number. A
    // name is refused if the line would be cut at all.
    if (IniFile::cutLine(listLine) != listLine)
        return QCoreApplication::translate("StyleStore", "The style name is too long.");
    return {};
}

bool StyleStore::saveStyle(const QString& name, const ParagraphStyle& style, QString* error) {
    if (const QString problem = nameProblem(name); !problem.isEmpty())
        return Errors::fail(error, problem);
    const QString path = m_location.writePath(error);
    if (path.isEmpty())
        return false;
    IniFile store(path);
    QStringList names = store.readList(kStylesSection);
    sortNames(names);
    // Saving "body" when "Body" is listed adds no second entry, and the list keeps its old
    // spelling.
    if (!names.contains(name, Qt::CaseInsensitive)) {
        names.append(name);
        sortNames(names);
    }
    store.writeList(kStylesSection, names);
    ParagraphStyles::write(store, name, style);
    return closeStore(store, error);
}

bool StyleStore::removeStyle(const QString& name, QString* error) {
    // Checking the store being read first means that removing an unknown name succeeds without
    // creating a user copy.
    if (!IniFile(m_location.readPath())
             .readList(kStylesSection)
             .contains(name, Qt::CaseInsensitive))
        return true;
    const QString path = m_location.writePath(error);
    if (path.isEmpty())
        return false;
    IniFile store(path);
    QStringList names = store.readList(kStylesSection);
    sortNames(names);
    const auto listed = std::find_if(names.begin(), names.end(), [&name](const QString& item) {
        return item.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (listed != names.end())
        names.erase(listed);
    store.writeList(kStylesSection, names);
    // An entry with the reserved name can still be taken off the list, but erasing its section
    // would lose all the other names.
    if (!isReservedName(name)) // that section is the list itself
        store.eraseSection(name);
    return closeStore(store, error);
}
