// The manuscript as PDF: the nodes are laid out as text documents on the writer's pages, with
// margins and page numbers. The pages are painted in parts as the manuscript grows, so only the
// text of the last pages is held at any time. The parts are laid out and painted on a thread of
// their own while the next part is put together: a part that ends before a page break goes there
// whole, and the compiler goes on at once.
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
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace {

using Manuscript::NodeBreak;
using Manuscript::NodeStart;

// Point sizes of the headings by level, and of the title page's title.
constexpr qreal kHeadingPoints[] = {20, 16, 14, 13, 12, 12};
constexpr qreal kTitlePoints = 28;
// The text laid out at once: past this many characters a part ends at the next page break, and
// past the second number without one its finished pages are painted.
constexpr int kCharactersPerPart = 100000;
constexpr int kCharactersWithoutBreak = 2 * kCharactersPerPart;
// The parts handed to the paint thread and not painted yet, at most.
constexpr int kPartsWaiting = 1;
constexpr int kResolution = 300;

class PdfWriter : public Manuscript::Writer {
public:
    ~PdfWriter() override {
        if (!m_paintThread)
            return;
        // The compile stopped before finish().
        post([this] {
            if (m_painter.isActive())
                m_painter.end();
        });
        stopPaintThread();
        QFile::remove(m_partPath);
    }

    bool start(const QString& outPath, QString* error) override {
        m_partPath = outPath + QStringLiteral(".part");
        m_pdf = std::make_unique<QPdfWriter>(m_partPath);
        m_pdf->setPageSize(Manuscript::localPageSize());
        m_pdf->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        m_pdf->setResolution(kResolution);
        m_pdf->setCreator(QStringLiteral("Varnel"));
        m_dpi = m_pdf->logicalDpiY(); // read here once: the paint thread uses the writer
        // The painter lives on the paint thread from its beginning to its end. A QThread: the
        // layout starts timers, which need the thread's event dispatcher.
        m_paintThread.reset(QThread::create([this] { paintLoop(); }));
        m_paintThread->start();
        std::promise<bool> begun;
        post([this, &begun] {
            m_paintThreadObject = QThread::currentThread();
            begun.set_value(m_painter.begin(m_pdf.get()));
        });
        if (!begun.get_future().get()) {
            stopPaintThread();
            QFile::remove(m_partPath);
            return Errors::fail(error,
                                QCoreApplication::translate("ManuscriptLaidOutWriters",
                                                            "the PDF could not be written to %1")
                                    .arg(QFileInfo(outPath).absolutePath()));
        }
        // Two centimetres of margin, the page number at the foot on the right; a standard
        // manuscript has an inch, and the page number in the running header.
        m_margin = (manuscript() ? 1.0 : 2 / 2.54) * m_dpi;
        m_body = QRectF(0, 0, m_pdf->width(), m_pdf->height());
        setDocument(makeDocument());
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
        if (node.breakBefore == NodeBreak::Page || m_afterTitlePage) {
            // A part long enough ends here: the next one starts on a page of its own.
            if (m_document->characterCount() > kCharactersPerPart)
                handOver();
            else
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        }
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
        // A part without a page break for long: its finished pages are painted now.
        if (m_document->characterCount() > kCharactersWithoutBreak)
            paintFinishedPages();
    }

    bool finish(const QString& outPath, QString* error) override {
        QTextDocument* last = m_document.release();
        last->moveToThread(m_paintThreadObject);
        post([this, last] {
            paintPart(last, true);
            m_painter.end();
        });
        stopPaintThread();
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
    std::unique_ptr<QTextDocument> makeDocument() const {
        auto document = std::make_unique<QTextDocument>();
        document->setUndoRedoEnabled(false); // the undo stack would keep every part
        // Latin text is set without ligatures, so a reader's search and copy find its letters;
        // scripts that need shaping are shaped still.
        QFont font = document->defaultFont();
        font.setStyleStrategy(QFont::PreferNoShaping);
        if (manuscript()) {
            font.setFamilies({m_layout.bodyFont});
            font.setPointSizeF(12);
        }
        document->setDefaultFont(font);
        QTextFrameFormat frame = document->rootFrame()->frameFormat();
        // The layout scales frame margins from 96 dots per inch to the writer's resolution.
        frame.setMargin(m_margin * 96 / m_dpi);
        document->rootFrame()->setFrameFormat(frame);
        document->setPageSize(m_body.size());
        return document;
    }

    // The document the next pages are added to, from its end.
    void setDocument(std::unique_ptr<QTextDocument> document) {
        m_document = std::move(document);
        m_cursor = QTextCursor(m_document.get());
        m_cursor.movePosition(QTextCursor::End);
        m_empty = m_document->isEmpty();
    }

    // The part put together so far goes to the paint thread whole; a fresh one follows.
    // At most one part waits for the paint thread besides the one it paints: a manuscript put
    // together faster than it is painted waits here rather than holding every part at once.
    void handOver() {
        {
            std::unique_lock lock(m_jobsMutex);
            m_partDone.wait(lock, [this] { return m_partsWaiting < kPartsWaiting; });
            ++m_partsWaiting;
        }
        QTextDocument* part = m_document.release();
        part->moveToThread(m_paintThreadObject);
        post([this, part] {
            paintPart(part, true);
            {
                const std::lock_guard lock(m_jobsMutex);
                --m_partsWaiting;
            }
            m_partDone.notify_one();
        });
        setDocument(makeDocument());
    }

    // The finished pages of the part are painted (on the paint thread, waited for); the text of
    // its last pages comes back to be added to.
    void paintFinishedPages() {
        QTextDocument* part = m_document.release();
        part->moveToThread(m_paintThreadObject);
        QThread* const here = QThread::currentThread();
        std::promise<QTextDocument*> rest;
        post([this, part, here, &rest] {
            QTextDocument* kept = paintPart(part, false);
            kept->moveToThread(here);
            rest.set_value(kept);
        });
        setDocument(std::unique_ptr<QTextDocument>(rest.get_future().get()));
    }

    // On the paint thread: lays out and paints the pages of `part`. With `all` every page, and
    // the part is deleted (null returned). Otherwise the pages from the one where the last page's
    // first paragraph starts are kept and returned, to be laid out again with the text that
    // follows, so the pages come out as one long document would give them; `part` itself comes
    // back when none of its pages is finished yet.
    QTextDocument* paintPart(QTextDocument* part, bool all) {
        std::unique_ptr<QTextDocument> document(part);
        layOut(*document);
        const int pages = document->pageCount();
        int finished = pages;
        int keepFrom = -1; // the position the kept text starts at
        if (!all) {
            const auto [position, page] = startOfLastPages(*document, pages);
            if (page <= 1)
                return document.release(); // nothing finished yet: lay out more first
            finished = page - 1;
            keepFrom = position;
        }
        noteHeadings(*document, keepFrom);
        for (int page = 1; page <= finished; ++page)
            paintPage(*document, page);
        if (keepFrom < 0)
            return nullptr;
        return keptText(*document, keepFrom).release();
    }

    // Lays the part out, keeping each paragraph's shaped glyphs: painting the pages then draws
    // them as laid out instead of shaping all the text a second time.
    void layOut(QTextDocument& document) const {
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
        // The layout made on first use measured for the screen; it is redone for the writer.
        document.documentLayout()->setPaintDevice(m_pdf.get());
        document.markContentsDirty(0, document.characterCount());
    }

    // Where the text of the last pages starts: the first top-level paragraph or table that is
    // drawn on the page where the one reaching into the last page starts, with every one before
    // it drawn wholly on the pages before. Its position and that page (1-based). A paragraph
    // whose first line the layout put on the next page starts there, although its box stays on
    // the page before; one drawn across a page boundary moves the cut to the page it starts on.
    std::pair<int, int> startOfLastPages(QTextDocument& document, int pages) const {
        const qreal pageHeight = m_body.height();
        QAbstractTextDocumentLayout* layout = document.documentLayout();
        struct Item {
            int position;
            qreal top;    // of what it draws: a paragraph's first line, a table's box
            qreal bottom; // of its box
        };
        std::vector<Item> items;
        for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* frame = it.currentFrame()) {
                const QRectF rect = layout->frameBoundingRect(frame);
                items.push_back({frame->firstPosition() - 1, rect.top(), rect.bottom()});
                continue;
            }
            const QTextBlock block = it.currentBlock();
            const QRectF rect = layout->blockBoundingRect(block);
            qreal top = rect.top();
            qreal bottom = rect.bottom();
            // The box of a paragraph whose lines went on to the next page may not have followed
            // them: the lines say where it is drawn.
            if (const QTextLayout* lines = block.layout(); lines && lines->lineCount() > 0) {
                const qreal y = lines->position().y();
                const QTextLine last = lines->lineAt(lines->lineCount() - 1);
                top = y + lines->lineAt(0).y();
                bottom = std::max(bottom, y + last.y() + last.height());
            }
            items.push_back({block.position(), top, bottom});
        }
        const auto pageOf = [pageHeight](qreal y) { return static_cast<int>(y / pageHeight) + 1; };
        // The first item reaching below the top of page `page`.
        const auto firstReaching = [&](int page) {
            const qreal pageTop = (page - 1) * pageHeight;
            return std::find_if(items.begin(), items.end(),
                                [pageTop](const Item& item) { return item.bottom > pageTop; });
        };
        int startPage = pages;
        for (auto item = firstReaching(startPage); item != items.end();
             item = firstReaching(startPage)) {
            const int start = std::min(startPage, pageOf(item->top));
            if (start == startPage)
                return {item->position, startPage};
            startPage = start;
        }
        return {0, 1};
    }

    void paintPage(QTextDocument& document, int page) {
        if (m_pagesPainted > 0)
            m_pdf->newPage();
        ++m_pagesPainted;
        m_painter.save();
        m_painter.translate(m_body.left(), m_body.top() - (page - 1) * m_body.height());
        const QRectF view(0, (page - 1) * m_body.height(), m_body.width(), m_body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        m_painter.setClipRect(view);
        document.documentLayout()->draw(&m_painter, context);
        m_painter.restore();
        const QFont font = document.defaultFont();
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
                         m_body.height() - m_margin + metrics.ascent() + 5 * m_dpi / 72.0);
        m_painter.drawText(at, number);
    }

    // The headings before `end` (all when it is -1), for the outline, with the page they are
    // painted on and their top in points above its foot.
    void noteHeadings(QTextDocument& document, int end) {
        QAbstractTextDocumentLayout* layout = document.documentLayout();
        const qreal toPoints = 72.0 / m_dpi;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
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

    // A new document with the text of `previous` from `position` on, and the pictures it shows.
    std::unique_ptr<QTextDocument> keptText(QTextDocument& previous, int position) const {
        QTextCursor kept(&previous);
        kept.setPosition(position);
        kept.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        const QTextDocumentFragment fragment = kept.selection();
        std::unique_ptr<QTextDocument> document = makeDocument();
        QTextCursor(document.get()).insertFragment(fragment);
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    const QUrl name(it.fragment().charFormat().toImageFormat().name());
                    document->addResource(QTextDocument::ImageResource, name,
                                          previous.resource(QTextDocument::ImageResource, name));
                }
        return document;
    }

    // The paint thread runs the jobs posted to it in their order; an empty job ends it.
    void paintLoop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_jobsMutex);
                m_jobsWaiting.wait(lock, [this] { return !m_jobs.empty(); });
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            if (!job)
                return;
            job();
        }
    }

    void post(std::function<void()> job) {
        {
            const std::lock_guard lock(m_jobsMutex);
            m_jobs.push_back(std::move(job));
        }
        m_jobsWaiting.notify_one();
    }

    // Waits for the jobs posted, then ends the paint thread.
    void stopPaintThread() {
        post({});
        m_paintThread->wait();
        m_paintThread.reset();
    }

    bool manuscript() const { return m_layout.standardManuscript(); }

    // A share of the page's height in the document's units (96 to the inch).
    qreal pageUnits(qreal share) const { return share * m_body.height() * 96 / m_dpi; }

    // The title page of a standard manuscript: name and contact top left, the word count top
    // right, the title, "by" and the author centred half way down.
    void manuscriptTitlePage(const QString& title, const QString& author) {
        m_hasTitlePage = true;
        const qreal textWidth = (m_body.width() - 2 * m_margin) * 96 / m_dpi;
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
    QRectF m_body;      // one page in the writer's units
    qreal m_margin = 0; // around the text, in the writer's units
    int m_dpi = kResolution;
    bool m_hasTitlePage = false; // a standard manuscript's, which has no running header
    int m_pagesPainted = 0;
    std::unique_ptr<QTextDocument> m_document; // the part being put together
    QTextCursor m_cursor;
    std::unique_ptr<QThread> m_paintThread;
    QThread* m_paintThreadObject = nullptr;
    std::mutex m_jobsMutex;
    std::condition_variable m_jobsWaiting;
    std::deque<std::function<void()>> m_jobs;
    std::condition_variable m_partDone;
    int m_partsWaiting = 0;      // parts handed over and not painted yet
    bool m_breakPending = false; // a page break waiting for the next paragraph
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
