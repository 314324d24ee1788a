#pragma once

#include "Manuscript.h"

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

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
    // After finish(): what the file could not hold, for the person to read.
    virtual QStringList warnings() const { return {}; }
};

// The page size that goes with the system's measurement: Letter where inches rule, else A4.
QPageSize localPageSize();

// The page a laid-out manuscript (ODT, DOCX) is set on: paper, margins, the footer with the page
// number, and the font of text that names none.
struct PageSetup {
    QPageSize pageSize;
    QMarginsF margins;        // millimetres
    qreal footerDistance = 5; // millimetres between the text and the footer
    QString bodyFont;
    qreal bodyPoints = 12;
    QString language; // BCP 47

    // The width and height of the paper, and of the text between the margins, in millimetres.
    QSizeF paperMm() const { return pageSize.size(QPageSize::Millimeter); }
    qreal textWidthMm() const { return paperMm().width() - margins.left() - margins.right(); }
};
// The paper of the locale, margins of 2 cm (1.5 cm at the foot), 12 point Times New Roman.
PageSetup localPageSetup();

std::unique_ptr<Writer> makeTextWriter();
std::unique_ptr<Writer> makeHtmlWriter();
std::unique_ptr<Writer> makeMarkdownWriter();
std::unique_ptr<Writer> makeOdtWriter();
std::unique_ptr<Writer> makePdfWriter();
std::unique_ptr<Writer> makeDocxWriter();
std::unique_ptr<Writer> makeEpubWriter();

} // namespace Manuscript
