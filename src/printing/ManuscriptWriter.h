#pragma once

#include "Manuscript.h"

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class QTextDocument;

namespace Manuscript {

// The start of one node in the manuscript.
struct NodeStart {
    int level = 1;         // 1 for the top nodes of what is compiled
    QString title;         // the node's caption
    bool heading = true;   // whether the title is written as a heading
    NodeBreak breakBefore; // None for the first node
    bool chapter = false;  // a chapter of the manuscript preset: its heading a third down the page
};

// How the manuscript is laid out, beyond its text: what the preset asks of the writers that can
// give it (DOCX, ODT, PDF, EPUB). The default is the draft.
struct Layout {
    Preset preset = Preset::Draft;
    QString sceneMark = QStringLiteral("* * *"); // the paragraph between two scenes
    // The manuscript preset: the body font, the title page's top lines and the running header.
    QString bodyFont;
    QString author;
    QString contact;      // the author's e-mail address
    int wordCount = 0;    // the approximate count shown on the title page
    QString headerPrefix; // "Surname / Short title / ", the page number follows
    bool standardManuscript() const { return preset == Preset::Manuscript; }
};

// One output format. The compiler calls start() first, then titlePage() at most once, then
// beginNode() and page() for every node in tree order, then finish().
class Writer {
public:
    virtual ~Writer() = default;
    // Before start(): the layout the preset asks for.
    void setLayout(const Layout& layout) { m_layout = layout; }
    // Before finish(): the approximate word count of the manuscript, known once every page has
    // been met; a writer that keeps its title page until finish() shows it there.
    void setWordCount(int words) { m_layout.wordCount = words; }
    // Whether the writer shows the word count as it writes its title page, so the compiler has
    // to count the words before (a PDF paints its pages as it goes).
    virtual bool needsWordCountFirst() const { return false; }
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

protected:
    Layout m_layout;
};

// The word count of a standard manuscript's title page ("about 84,000 words"); empty for none.
QString wordCountText(int approximateWords);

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
// The page of a standard manuscript: the paper of the locale, one-inch margins, 12 points of
// `bodyFont`.
PageSetup manuscriptPageSetup(const QString& bodyFont);

// A writer that sets the manuscript on pages of its own (ODT, DOCX): it starts on the page it is
// given, which a standard manuscript replaces by its own page.
class LaidOutWriter : public Writer {
public:
    explicit LaidOutWriter(PageSetup setup = localPageSetup()) : m_setup(std::move(setup)) {}
    bool start(const QString& outPath, QString* error) override;

protected:
    PageSetup m_setup;
};

std::unique_ptr<Writer> makeTextWriter();
std::unique_ptr<Writer> makeHtmlWriter();
std::unique_ptr<Writer> makeMarkdownWriter();
std::unique_ptr<Writer> makeOdtWriter();
std::unique_ptr<Writer> makePdfWriter();
std::unique_ptr<Writer> makeDocxWriter();
std::unique_ptr<Writer> makeEpubWriter();

} // namespace Manuscript
