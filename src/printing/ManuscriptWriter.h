#pragma once

#include "Manuscript.h"

#include <QPageSize>
#include <QString>

#include <memory>

class QTextDocument;

namespace Manuscript {

// The start of one node in the manuscript.
struct NodeStart {
    int level = 1;         // 1 for the top nodes of what is compiled
    QString title;         // the node's caption
    bool heading = true;   // whether the title is written as a heading
    NodeBreak breakBefore; // None for the first node
};

// One output format. The compiler calls start() first, then titlePage() at most once, then
// beginNode() and page() for every node in tree order, then finish().
class Writer {
public:
    virtual ~Writer() = default;
    // Before anything is written: a writer that writes as it goes opens its file here; false
    // (with a reason) when it cannot.
    virtual bool start(const QString& outPath, QString* error) {
        Q_UNUSED(outPath);
        Q_UNUSED(error);
        return true;
    }
    virtual void titlePage(const QString& title, const QString& author) = 0;
    virtual void beginNode(const NodeStart& node) = 0;
    // The node's page with its hidden text already taken out; the writer may change it.
    virtual void page(QTextDocument& page) = 0;
    // Writes the file; false (with a reason) when it could not be written.
    virtual bool finish(const QString& outPath, QString* error) = 0;
};

// The page size that goes with the system's measurement: Letter where inches rule, else A4.
QPageSize localPageSize();

std::unique_ptr<Writer> makeTextWriter();
std::unique_ptr<Writer> makeHtmlWriter();
std::unique_ptr<Writer> makeMarkdownWriter();
std::unique_ptr<Writer> makeOdtWriter();
std::unique_ptr<Writer> makePdfWriter();
std::unique_ptr<Writer> makeDocxWriter();
std::unique_ptr<Writer> makeEpubWriter();

} // namespace Manuscript
