#pragma once

#include "editing/ParagraphStyle.h"

#include <QString>
#include <QStringList>

#include <functional>

// Where the style store lies. It ships beside the program ("varnel.ini"; an installed program
// finds it in <prefix>/share/varnel instead). A build tree or portable copy writes it there when
// that folder is writable, so the copy keeps its styles. An installed program never writes into
// its install: the first change copies the store into the per-user data folder, and from then on
// that copy is read and written.
class StyleStoreLocation {
public:
    // Whether new files can be made in a folder.
    using FolderTest = std::function<bool(const QString& folder)>;

    // The notebook's own store: in the program directory, with the per-user copy in the
    // application's data folder; written in the program directory only when that lies beside the
    // executable.
    static StyleStoreLocation standard();

    // `programFile`: the store beside the program; `userFile`: the per-user copy; `shipped`:
    // further places of the shipped store, read when there is none beside the program.
    StyleStoreLocation(QString programFile, QString userFile, QStringList shipped = {},
                       FolderTest canWriteIn = folderIsWritable);

    // The file to read: the per-user copy once it exists, else the store beside the program,
    // else a shipped one (a missing file reads as an empty store).
    QString readPath() const;
    // The file to write, made ready: the per-user copy when it exists or when the program's
    // folder cannot be written (copying the store there first). Empty, with `error` set, when
    // there is no place to write.
    QString writePath(QString* error) const;

    const QString& programFile() const { return m_programFile; }
    const QString& userFile() const { return m_userFile; }

    static bool folderIsWritable(const QString& folder);

private:
    bool canWriteBesideProgram() const;
    bool copyInto(const QString& target, QString* error) const;

    QString m_programFile;
    QString m_userFile;
    QStringList m_shipped;
    FolderTest m_canWriteIn;
};

// The style store: an INI file with the numbered list "Styles" of the style names and one
// section per style. It keeps nothing in memory: every call reads the file afresh, so changes
// made from outside are seen at once, and every change is written back before the call returns.
class StyleStore {
public:
    explicit StyleStore(StyleStoreLocation location = StyleStoreLocation::standard());

    // The style names in stored order.
    QStringList ReadStyleNames() const;
    // A stored style; a name without a section gives the defaults.
    ParagraphStyle style(const QString& name) const;
    // The style that text with `text`'s attributes shows: the last name in the list whose style
    // matches; empty when none does.
    QString matchingStyle(const ParagraphStyle& text) const;

    // Stores a style under `name`: the name joins the list (kept sorted without regard to letter
    // case, never twice), and the style's keys are written. False with `error` when the name is
    // empty or reserved or the store cannot be written.
    bool saveStyle(const QString& name, const ParagraphStyle& style, QString* error);
    // Removes a listed name and its section (the list is written back sorted). A name that is
    // not listed removes nothing. False with `error` when the store cannot be written.
    bool removeStyle(const QString& name, QString* error);

    // "Styles" in any letter case: that section holds the list of names.
    static bool isReservedName(const QString& name);
    // Why `name` cannot name a style (empty, reserved, too long for the store's lines); empty
    // when it can.
    static QString nameProblem(const QString& name);
    // Sorts names without regard to letter case.
    static void sortNames(QStringList& names);

    const StyleStoreLocation& location() const { return m_location; }

private:
    StyleStoreLocation m_location;
};
