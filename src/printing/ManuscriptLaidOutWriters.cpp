// The manuscript as PDF: the nodes are laid out as text documents on the writer's pages, with
// margins and page numbers. The pages are painted in parts as the manuscript grows, so only the
// text of the last pages is held at any time.
#include "FontFallback.h"
#include "ManuscriptMarkup.h"
#include "ManuscriptWriter.h"
#include "PdfAmend.h"

#include "document/ZipDocument.h"
#include "platform/Errors.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

using Manuscript::NodeBreak;
using Manuscript::NodeStart;

// Point sizes of the headings by level, and of the title page's title.
constexpr qreal kHeadingPoints[] = {20, 16, 14, 13, 12, 12};
constexpr qreal kTitlePoints = 28;
// The text laid out at once: past this many characters the finished pages are painted.
constexpr int kCharactersPerPart = 200000;
constexpr int kResolution = 300;

class PdfWriter : public Manuscript::Writer {
public:
    ~PdfWriter() override {
        if (m_painter.isActive()) { // the compile stopped before finish()
            m_painter.end();
            QFile::remove(m_partPath);
        }
    }

    bool start(const QString& outPath, QString* error) override {
        m_partPath = outPath + QStringLiteral(".part");
        m_pdf = std::make_unique<QPdfWriter>(m_partPath);
        m_pdf->setPageSize(Manuscript::localPageSize());
        m_pdf->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        m_pdf->setResolution(kResolution);
        m_pdf->setCreator(QStringLiteral("Varnel"));
        if (!m_painter.begin(m_pdf.get())) {
            QFile::remove(m_partPath);
            return Errors::fail(error,
                                QCoreApplication::translate("ManuscriptLaidOutWriters",
                                                            "the PDF could not be written to %1")
                                    .arg(QFileInfo(outPath).absolutePath()));
        }
        // Two centimetres of margin, the page number at the foot on the right; a standard
        // manuscript has an inch, and the page number in the running header.
        m_margin = (manuscript() ? 1.0 : 2 / 2.54) * m_pdf->logicalDpiY();
        m_body = QRectF(0, 0, m_pdf->width(), m_pdf->height());
        newDocument();
        return true;
    }

    bool needsWordCountFirst() const override { return manuscript(); }

    void titlePage(const QString& title, const QString& author) override {
        m_amendments.title = title;
        m_amendments.author = author;
        m_pdf->setTitle(title);
        if (manuscript()) {
            manuscriptTitlePage(title, author);
            return;
        }
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        centred.setTopMargin(200);
        m_cursor.setBlockFormat(centred);
        m_cursor.insertText(title, headingFont(kTitlePoints));
        if (!author.isEmpty()) {
            centred.setTopMargin(24);
            m_cursor.insertBlock(centred, QTextCharFormat());
            m_cursor.insertText(author, QTextCharFormat());
        }
        m_afterTitlePage = true;
        m_empty = false;
    }

    void beginNode(const NodeStart& node) override {
        QTextBlockFormat format;
        if (node.breakBefore == NodeBreak::Page || m_afterTitlePage)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_afterTitlePage = false;
        if (node.breakBefore == NodeBreak::Scene) {
            QTextBlockFormat sceneBreak;
            sceneBreak.setAlignment(Qt::AlignHCenter);
            startBlock(sceneBreak, QTextCharFormat());
            m_cursor.insertText(m_layout.sceneMark);
        }
        if (!node.heading) {
            // The break goes onto the page's first paragraph.
            m_breakPending = format.pageBreakPolicy() != QTextFormat::PageBreak_Auto;
            return;
        }
        format.setHeadingLevel(qBound(1, node.level, 6));
        if (manuscript()) {
            // Centred in the body font, a chapter's a third of the way down its page.
            format.setAlignment(Qt::AlignHCenter);
            format.setTopMargin(node.chapter ? std::max<qreal>(0, pageUnits(1.0 / 3) - 96) : 0);
            format.setBottomMargin(24);
            startBlock(format, QTextCharFormat());
        } else {
            format.setTopMargin(12);
            format.setBottomMargin(6);
            startBlock(format, headingFont(kHeadingPoints[qBound(1, node.level, 6) - 1]));
        }
        m_cursor.insertText(node.title);
    }

    void page(QTextDocument& page) override {
        if (page.isEmpty() && !m_breakPending)
            return;
        ManuscriptMarkup::renamePictures(page, [&](const QTextImageFormat& format) {
            const QString name = QStringLiteral("manuscript-picture-%1").arg(++m_pictures);
            m_document->addResource(QTextDocument::ImageResource, QUrl(name),
                                    ManuscriptMarkup::imageOf(page, format));
            return name;
        });
        // Each character the page's fonts lack gets a font that has it; those no font has are
        // named once the manuscript is written.
        page.setDefaultFont(m_document->defaultFont());
        FontFallback::applyFallback(page, &m_missing);
        noteWideCharacters(page);
        startBlock(QTextBlockFormat(), QTextCharFormat());
        const int firstBlock = m_cursor.block().blockNumber();
        m_cursor.insertFragment(QTextDocumentFragment(&page));
        if (manuscript()) {
            // Double spaced, each first line indented half an inch unless centred or right.
            for (QTextBlock block = m_document->findBlockByNumber(firstBlock); block.isValid();
                 block = block.next()) {
                QTextBlockFormat format = block.blockFormat();
                format.setLineHeight(200, QTextBlockFormat::ProportionalHeight);
                if (!(format.alignment() & (Qt::AlignHCenter | Qt::AlignRight)) &&
                    !block.textList())
                    format.setTextIndent(48);
                QTextCursor(block).setBlockFormat(format);
            }
        }
        if (m_breakPending) {
            QTextCursor at(m_document->findBlockByNumber(firstBlock));
            QTextBlockFormat format = at.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            at.setBlockFormat(format);
            m_breakPending = false;
        }
        if (m_document->characterCount() > kCharactersPerPart)
            paintPages(false);
    }

    bool finish(const QString& outPath, QString* error) override {
        paintPages(true);
        m_painter.end();
        m_pdf.reset();
        QFile part(m_partPath);
        if (part.size() == 0) {
            part.remove();
            return Errors::fail(error,
                                QCoreApplication::translate("ManuscriptLaidOutWriters",
                                                            "the PDF could not be written to %1")
                                    .arg(QFileInfo(outPath).absolutePath()));
        }
        // The information, the outline and the text of wide characters go on after Qt's part.
        if (!PdfAmend::amend(m_partPath, m_amendments, error)) {
            part.remove();
            return false;
        }
        // Made durable, then put in the place of the target in one rename.
        if (!ZipDocument::replaceTarget(m_partPath, outPath, error)) {
            part.remove();
            return false;
        }
        return true;
    }

    QStringList warnings() const override {
        if (m_missing.isEmpty())
            return {};
        return {QCoreApplication::translate("ManuscriptLaidOutWriters",
                                            "No installed font can draw %n character(s), so the "
                                            "PDF lacks them: %1",
                                            nullptr, int(m_missing.size()))
                    .arg(FontFallback::codePoints(m_missing))};
    }

private:
    // A fresh document for the writer's pages. It gets its layout only when its pages are
    // counted (layOut), so text added meanwhile is not laid out piece by piece.
    void newDocument() {
        m_document = std::make_unique<QTextDocument>();
        m_document->setUndoRedoEnabled(false); // the undo stack would keep every part
        // Latin text is set without ligatures, so a reader's search and copy find its letters;
        // scripts that need shaping are shaped still.
        QFont font = m_document->defaultFont();
        font.setStyleStrategy(QFont::PreferNoShaping);
        if (manuscript()) {
            font.setFamilies({m_layout.bodyFont});
            font.setPointSizeF(12);
        }
        m_document->setDefaultFont(font);
        m_laidOut = false;
        QTextFrameFormat frame = m_document->rootFrame()->frameFormat();
        // The layout scales frame margins from 96 dots per inch to the writer's resolution.
        frame.setMargin(m_margin * 96 / m_pdf->logicalDpiY());
        m_document->rootFrame()->setFrameFormat(frame);
        m_document->setPageSize(m_body.size());
        m_cursor = QTextCursor(m_document.get());
    }

    // Paints the laid-out pages. Unless `all`, the pages from the one where the last page's
    // first paragraph starts are kept and laid out again with the text that follows, so the
    // pages come out as one long document would give them.
    void paintPages(bool all) {
        layOut();
        const int pages = m_document->pageCount();
        int finished = pages;
        int keepFrom = -1; // the position the kept text starts at
        if (!all) {
            const auto [position, page] = startOfLastPages(pages);
            if (page <= 1)
                return; // nothing finished yet: lay out more first
            finished = page - 1;
            keepFrom = position;
        }
        noteHeadings(keepFrom);
        for (int page = 1; page <= finished; ++page)
            paintPage(page);
        if (keepFrom >= 0)
            keepTextFrom(keepFrom);
    }

    // Lays the part out once, keeping each paragraph's shaped glyphs: painting the pages then
    // draws them as laid out instead of shaping all the text a second time.
    void layOut() {
        if (m_laidOut)
            return;
        for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
        // The layout made on first use measured for the screen; it is redone for the writer.
        m_document->documentLayout()->setPaintDevice(m_pdf.get());
        m_document->markContentsDirty(0, m_document->characterCount());
        m_laidOut = true;
    }

    // The first top-level paragraph or table of the page on which the one reaching into the
    // last page starts: its position and that page (1-based).
    std::pair<int, int> startOfLastPages(int pages) const {
        const qreal lastTop = (pages - 1) * m_body.height();
        QAbstractTextDocumentLayout* layout = m_document->documentLayout();
        struct Item {
            int position;
            QRectF rect;
        };
        std::vector<Item> items;
        for (auto it = m_document->rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* frame = it.currentFrame())
                items.push_back({frame->firstPosition() - 1, layout->frameBoundingRect(frame)});
            else
                items.push_back(
                    {it.currentBlock().position(), layout->blockBoundingRect(it.currentBlock())});
        }
        int startPage = pages;
        for (const Item& item : items)
            if (item.rect.bottom() > lastTop) {
                startPage = static_cast<int>(item.rect.top() / m_body.height()) + 1;
                break;
            }
        const qreal pageTop = (startPage - 1) * m_body.height();
        for (const Item& item : items)
            if (item.rect.top() >= pageTop)
                return {item.position, startPage};
        return {0, 1};
    }

    void paintPage(int page) {
        if (m_pagesPainted > 0)
            m_pdf->newPage();
        ++m_pagesPainted;
        m_painter.save();
        m_painter.translate(m_body.left(), m_body.top() - (page - 1) * m_body.height());
        const QRectF view(0, (page - 1) * m_body.height(), m_body.width(), m_body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        m_painter.setClipRect(view);
        m_document->documentLayout()->draw(&m_painter, context);
        m_painter.restore();
        const QFont font = m_document->defaultFont();
        if (manuscript()) {
            // The running header on every page after the title page, right-aligned.
            if (m_pagesPainted == 1 && m_hasTitlePage)
                return;
            m_painter.setFont(QFont(font, m_pdf.get()));
            const QString header = m_layout.headerPrefix + QString::number(m_pagesPainted);
            const QFontMetricsF metrics(font, m_pdf.get());
            m_painter.drawText(
                QPointF(m_body.width() - m_margin - metrics.horizontalAdvance(header),
                        m_margin / 2 + metrics.ascent() / 2),
                header);
            return;
        }
        // The page number at the foot, right-aligned to the margin.
        m_painter.setFont(QFont(font, m_pdf.get()));
        const QString number = QString::number(m_pagesPainted);
        const QFontMetricsF metrics(font, m_pdf.get());
        const QPointF at(m_body.width() - m_margin - metrics.horizontalAdvance(number),
                         m_body.height() - m_margin + metrics.ascent() +
                             5 * m_pdf->logicalDpiY() / 72.0);
        m_painter.drawText(at, number);
    }

    // The headings before `end` (all when it is -1), for the outline, with the page they are
    // painted on and their top in points above its foot.
    void noteHeadings(int end) {
        QAbstractTextDocumentLayout* layout = m_document->documentLayout();
        const qreal toPoints = 72.0 / m_pdf->logicalDpiY();
        for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
            if (end >= 0 && block.position() >= end)
                break;
            const int level = block.blockFormat().headingLevel();
            if (level <= 0 || block.text().trimmed().isEmpty())
                continue;
            const QRectF rect = layout->blockBoundingRect(block);
            const int page = static_cast<int>(rect.top() / m_body.height());
            const qreal top = rect.top() - page * m_body.height();
            m_amendments.headings.push_back({block.text().trimmed(), level, m_pagesPainted + page,
                                             (m_body.height() - top) * toPoints});
        }
    }

    // The characters beyond U+FFFF of the page, with the font they are drawn in.
    void noteWideCharacters(const QTextDocument& page) {
        for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QString text = fragment.text();
                if (!fragment.isValid() || !std::any_of(text.begin(), text.end(), [](QChar c) {
                        return c.isHighSurrogate();
                    }))
                    continue;
                const QFont font = fragment.charFormat().font().resolve(m_document->defaultFont());
                for (const char32_t c : text.toUcs4())
                    if (c > 0xFFFF && !m_amendments.wideCharacters.contains(c))
                        m_amendments.wideCharacters.insert(c, font);
            }
    }

    // Starts a new document with the text from `position` on, and the pictures it shows.
    void keepTextFrom(int position) {
        QTextCursor kept(m_document.get());
        kept.setPosition(position);
        kept.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        const QTextDocumentFragment fragment = kept.selection();
        std::unique_ptr<QTextDocument> previous = std::move(m_document);
        newDocument();
        m_cursor.insertFragment(fragment);
        for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    const QUrl name(it.fragment().charFormat().toImageFormat().name());
                    m_document->addResource(QTextDocument::ImageResource, name,
                                            previous->resource(QTextDocument::ImageResource, name));
                }
        m_cursor.movePosition(QTextCursor::End);
    }

    bool manuscript() const { return m_layout.standardManuscript(); }

    // A share of the page's height in the document's units (96 to the inch).
    qreal pageUnits(qreal share) const {
        return share * m_body.height() * 96 / m_pdf->logicalDpiY();
    }

    // The title page of a standard manuscript: name and contact top left, the word count top
    // right, the title, "by" and the author centred half way down.
    void manuscriptTitlePage(const QString& title, const QString& author) {
        m_hasTitlePage = true;
        const qreal textWidth = (m_body.width() - 2 * m_margin) * 96 / m_pdf->logicalDpiY();
        QTextBlockFormat top;
        top.setTabPositions({QTextOption::Tab(textWidth, QTextOption::RightTab)});
        startBlock(top, QTextCharFormat());
        QString first = author;
        if (m_layout.wordCount > 0)
            first += u'\t' + Manuscript::wordCountText(m_layout.wordCount);
        m_cursor.insertText(first);
        if (!m_layout.contact.isEmpty()) {
            startBlock(QTextBlockFormat(), QTextCharFormat());
            m_cursor.insertText(m_layout.contact);
        }
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        centred.setLineHeight(200, QTextBlockFormat::ProportionalHeight);
        QTextBlockFormat titleFormat = centred;
        titleFormat.setTopMargin(std::max<qreal>(0, pageUnits(0.5) - 96 - 3 * 16));
        startBlock(titleFormat, QTextCharFormat());
        m_cursor.insertText(title);
        if (!author.isEmpty()) {
            startBlock(centred, QTextCharFormat());
            m_cursor.insertText(QCoreApplication::translate("PdfWriter", "by"));
            startBlock(centred, QTextCharFormat());
            m_cursor.insertText(author);
        }
        m_afterTitlePage = true;
    }

    static QTextCharFormat headingFont(qreal points) {
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        format.setFontPointSize(points);
        return format;
    }

    // Starts a new paragraph, or uses the first one of an empty document.
    void startBlock(const QTextBlockFormat& format, const QTextCharFormat& charFormat) {
        if (m_empty) {
            m_cursor.setBlockFormat(format);
            m_cursor.setBlockCharFormat(charFormat);
            m_cursor.setCharFormat(charFormat);
            m_empty = false;
            return;
        }
        m_cursor.insertBlock(format, charFormat);
        m_cursor.setCharFormat(charFormat);
    }

    std::unique_ptr<QPdfWriter> m_pdf;
    QPainter m_painter;
    QString m_partPath;
    QRectF m_body;               // one page in the writer's units
    qreal m_margin = 0;          // around the text, in the writer's units
    bool m_hasTitlePage = false; // a standard manuscript's, which has no running header
    int m_pagesPainted = 0;
    std::unique_ptr<QTextDocument> m_document; // the pages not painted yet
    QTextCursor m_cursor;
    bool m_breakPending = false; // a page break waiting for the next paragraph
    bool m_laidOut = false;
    bool m_afterTitlePage = false;
    bool m_empty = true;
    int m_pictures = 0;
    QList<char32_t> m_missing; // characters no installed font has
    PdfAmend::Amendments m_amendments;
};

} // namespace

Manuscript::PageSetup Manuscript::localPageSetup() {
    PageSetup setup;
    setup.pageSize = localPageSize();
    setup.margins = QMarginsF(20, 20, 20, 15);
    setup.bodyFont = QStringLiteral("Times New Roman");
    setup.bodyPoints = 12;
    setup.language = ManuscriptMarkup::documentLanguage();
    return setup;
}

Manuscript::PageSetup Manuscript::manuscriptPageSetup(const QString& bodyFont) {
    PageSetup setup = localPageSetup();
    setup.margins = QMarginsF(25.4, 25.4, 25.4, 25.4);
    setup.footerDistance = 12.7;
    setup.bodyFont = bodyFont.isEmpty() ? QStringLiteral("Times New Roman") : bodyFont;
    setup.bodyPoints = 12;
    return setup;
}

bool Manuscript::LaidOutWriter::start(const QString& outPath, QString* error) {
    Q_UNUSED(outPath);
    Q_UNUSED(error);
    if (m_layout.standardManuscript())
        m_setup = manuscriptPageSetup(m_layout.bodyFont);
    return true;
}

QPageSize Manuscript::localPageSize() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

std::unique_ptr<Manuscript::Writer> Manuscript::makePdfWriter() {
    return std::make_unique<PdfWriter>();
}
