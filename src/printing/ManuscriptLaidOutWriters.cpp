// The manuscript as one laid-out text document, written as OpenDocument text or as PDF.
#include "ManuscriptMarkup.h"
#include "ManuscriptWriter.h"

#include "platform/Errors.h"
#include "platform/FileWrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>
#include <QUrl>

namespace {

using Manuscript::NodeBreak;
using Manuscript::NodeStart;

// Point sizes of the headings by level, and of the title page's title.
constexpr qreal kHeadingPoints[] = {20, 16, 14, 13, 12, 12};
constexpr qreal kTitlePoints = 28;

class JoinedDocumentWriter : public Manuscript::Writer {
public:
    JoinedDocumentWriter() : m_cursor(&m_document) {}

    void titlePage(const QString& title, const QString& author) override {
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
            m_cursor.insertText(QStringLiteral("* * *"));
        }
        if (!node.heading) {
            // The break goes onto the page's first paragraph.
            m_breakPending = format.pageBreakPolicy() != QTextFormat::PageBreak_Auto;
            return;
        }
        format.setHeadingLevel(qBound(1, node.level, 6));
        format.setTopMargin(12);
        format.setBottomMargin(6);
        startBlock(format, headingFont(kHeadingPoints[qBound(1, node.level, 6) - 1]));
        m_cursor.insertText(node.title);
    }

    void page(QTextDocument& page) override {
        if (page.isEmpty() && !m_breakPending)
            return;
        ManuscriptMarkup::renamePictures(page, [&](const QTextImageFormat& format) {
            const QString name = QStringLiteral("manuscript-picture-%1").arg(++m_pictures);
            m_document.addResource(QTextDocument::ImageResource, QUrl(name),
                                   ManuscriptMarkup::imageOf(page, format));
            return name;
        });
        startBlock(QTextBlockFormat(), QTextCharFormat());
        const int firstBlock = m_cursor.block().blockNumber();
        m_cursor.insertFragment(QTextDocumentFragment(&page));
        if (m_breakPending) {
            QTextCursor at(m_document.findBlockByNumber(firstBlock));
            QTextBlockFormat format = at.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            at.setBlockFormat(format);
            m_breakPending = false;
        }
    }

protected:
    QTextDocument m_document;

private:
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

    QTextCursor m_cursor;
    bool m_breakPending = false; // a page break waiting for the next paragraph
    bool m_afterTitlePage = false;
    bool m_empty = true;
    int m_pictures = 0;
};

// OpenDocument text through Qt's own writer.
class OdtWriter : public JoinedDocumentWriter {
public:
    bool finish(const QString& outPath, QString* error) override {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QTextDocumentWriter writer(&buffer, "odf");
        if (!writer.write(&m_document))
            return Errors::fail(
                error, QCoreApplication::translate("ManuscriptLaidOutWriters",
                                                   "the OpenDocument text could not be made"));
        buffer.close();
        return FileWrite::replaceWhole(outPath, bytes, FileWrite::Sync::ToDisk, error);
    }
};

// The page size that goes with the system's measurement: Letter where inches rule, else A4.
QPageSize localPageSize() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

// PDF pages laid out by the text document, with margins and page numbers.
class PdfWriter : public JoinedDocumentWriter {
public:
    bool finish(const QString& outPath, QString* error) override {
        const QString partPath = outPath + QStringLiteral(".part");
        {
            QPdfWriter writer(partPath);
            writer.setPageSize(localPageSize());
            writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
            writer.setResolution(300);
            writer.setCreator(QStringLiteral("Varnel"));
            // Without a page size of its own the document is laid out anew on the writer's
            // pages, with margins and page numbers at the foot.
            m_document.print(&writer);
        }
        QFile part(partPath);
        if (!part.open(QIODevice::ReadOnly) || part.size() == 0) {
            part.remove();
            return Errors::fail(error,
                                QCoreApplication::translate("ManuscriptLaidOutWriters",
                                                            "the PDF could not be written to %1")
                                    .arg(QFileInfo(outPath).absolutePath()));
        }
        const QByteArray bytes = part.readAll();
        part.close();
        part.remove();
        return FileWrite::replaceWhole(outPath, bytes, FileWrite::Sync::ToDisk, error);
    }
};

} // namespace

std::unique_ptr<Manuscript::Writer> Manuscript::makeOdtWriter() {
    return std::make_unique<OdtWriter>();
}
std::unique_ptr<Manuscript::Writer> Manuscript::makePdfWriter() {
    return std::make_unique<PdfWriter>();
}
