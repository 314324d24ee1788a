#pragma once

// The checks the document harnesses run on one input. The fuzz harnesses call them, and the
// ordinary tests replay the kept inputs through them. A failed check traps.

#include "conversion/HtmlParser.h"
#include "document/DocumentFile.h"
#include "document/MatrixFile.h"
#include "document/NodeTreeModel.h"
#include "document/TreeFile.h"
#include "document/Workspace.h"
#include "document/ZipDocument.h"
#include "document/ZlbArchive.h"
#include "formats/IniFile.h"
#include "platform/TextEncoding.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>

namespace DocumentFuzzTargets {

inline void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

// A private folder for one input, removed afterwards.
class Scratch {
public:
    Scratch() : m_dir(QDir::tempPath() + QStringLiteral("/varnel-fuzz-XXXXXX")) {}
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString folder(const QString& name) const {
        QDir().mkpath(m_dir.filePath(name));
        return m_dir.filePath(name) + u'/';
    }
    bool put(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private:
    QTemporaryDir m_dir;
};

// The tree file reader: whatever it reads writes and reads again to the same tree.
inline void treeFile(const QByteArray& input) {
    const auto captions = !input.isEmpty() && (input.at(0) & 1) ? TreeFile::Captions::Utf8
                                                                : TreeFile::Captions::Cp1252OrGuess;
    NodeTreeModel tree;
    TreeFile::StreamContents contents;
    TreeFile::applyTreeStream(input.mid(1), captions, tree, &contents);
    check(contents.nodesRead >= tree.nodeCount());
    const TreeFile::Captions again = TreeFile::captionEncodingFor(tree);
    NodeTreeModel back;
    TreeFile::StreamContents backContents;
    const bool reread = TreeFile::applyTreeStream(TreeFile::encodeTreeStream(tree, {}, again),
                                                  again, back, &backContents);
    check(reread || tree.rowCount() == 0);
    if (tree.rowCount() > 0)
        check(back.nodeCount() == tree.nodeCount());
}

// The legacy archive reader: opening and extracting end without a crash, within the budget.
inline void legacyArchive(const QByteArray& input) {
    Scratch scratch;
    if (!scratch.put(QStringLiteral("in.vrl"), input))
        return;
    const QString out = scratch.folder(QStringLiteral("out"));
    TZLBArchive archive;
    if (archive.Open(scratch.path(QStringLiteral("in.vrl")))) {
        archive.Count();
        archive.GetEntry(0);
        archive.ExtractAll(out);
    }
    archive.Close();
    // Nothing lands outside the target folder.
    check(QDir(scratch.path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) ==
          QStringList({QStringLiteral("in.vrl"), QStringLiteral("out")}));
}

// The HTML tokenizer on its own: every input cuts into tags and texts.
inline void htmlParser(const QByteArray& input) {
    const QString text = TextEncoding::decode(input);
    qsizetype items = 0;
    TvelmHTMLParser::Tokenize(text, [&](const THTMLItem&) { ++items; });
    check(items <= text.size() + 1);
    TvelmHTMLParser parser;
    parser.Lines = TextEncoding::splitLines(text.left(4096));
    parser.Execute();
}

// The INI reader: what it reads writes and reads again to the same sections and values.
inline void iniFile(const QByteArray& input) {
    Scratch scratch;
    if (!scratch.put(QStringLiteral("in.ini"), input))
        return;
    QByteArray written;
    QStringList sections;
    {
        IniFile ini(scratch.path(QStringLiteral("in.ini")));
        sections = ini.sectionNames();
        for (const QString& section : std::as_const(sections)) {
            ini.readList(section);
            for (const QString& key : ini.keys(section))
                ini.readInteger(section, key, 0);
        }
        // A list written back reads as it was written, whatever count the file claimed.
        for (const QString& section : std::as_const(sections)) {
            const QStringList items = ini.readList(section);
            ini.writeList(section, items);
            check(ini.readList(section) == items);
        }
        ini.writeString(QStringLiteral("Fuzz"), QStringLiteral("Key"), QStringLiteral("value"));
        written = ini.toBytes();
        ini.close();
    }
    scratch.put(QStringLiteral("again.ini"), written);
    IniFile again(scratch.path(QStringLiteral("again.ini")));
    check(again.readString(QStringLiteral("Fuzz"), QStringLiteral("Key"), QString()) ==
          QStringLiteral("value"));
}

// The matrix reader: a grid within the bounds writes and reads again to the same cells.
inline void matrixFile(const QByteArray& input) {
    QList<QStringList> rows;
    if (!MatrixFile::parseBounded(TextEncoding::decode(input), rows))
        return;
    QStandardItemModel grid;
    MatrixFile::fill(grid, rows);
    const QString text = MatrixFile::format(grid);
    QList<QStringList> back;
    check(MatrixFile::parseBounded(TextEncoding::decode(TextEncoding::encode(text)), back));
    QStandardItemModel again;
    MatrixFile::fill(again, back);
    check(MatrixFile::format(again) == text);
}

// Opening a ZIP document: member names, sizes, duplicate and hostile entries.
inline void zipDocument(const QByteArray& input) {
    Scratch scratch;
    if (!scratch.put(QStringLiteral("in.bnl"), input))
        return;
    const QString work = scratch.folder(QStringLiteral("work"));
    ZipDocument::ExtractedMembers members;
    ZipDocument::extractAll(scratch.path(QStringLiteral("in.bnl")), work, {}, &members);
    for (const QString& name : std::as_const(members.written))
        check(!name.contains(u'/') && QFile::exists(work + name));
    QString error;
    DocumentFile::holdsTree(work, &error);
    check(QDir(scratch.path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) ==
          QStringList({QStringLiteral("in.bnl"), QStringLiteral("work")}));
}

} // namespace DocumentFuzzTargets
