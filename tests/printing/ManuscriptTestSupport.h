#pragma once

#include "document/NodeTreeModel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A small document for the manuscript tests: nested nodes, text outside ASCII, formatting, a
// picture, a list and hidden text, unpacked into a workspace folder.
namespace ManuscriptTestSupport {

struct SampleDocument {
    std::unique_ptr<NodeTreeModel> tree;
    QString workDir;
};

// Nodes: "Prolog" (0) with "Kapitel Eins" (1) below it, which has "Szene äöü" (2); then
// "Zwei 竜" (3) at the top. `titlePage` adds document properties naming a title and author.
SampleDocument makeSample(bool titlePage = false);

// The members of a ZIP file in archive order.
struct ZipMember {
    QString name;
    QByteArray bytes;
    bool stored = false; // kept without compression
};
std::vector<ZipMember> readZip(const QString& path);
QByteArray member(const std::vector<ZipMember>& members, const QString& name);

// The character data of an XML text, its elements' text joined by `separator` after each
// block-level element; empty with `wellFormed` false when the XML does not parse.
QString xmlText(const QByteArray& xml, bool* wellFormed = nullptr);

} // namespace ManuscriptTestSupport
