#include "PagePrinting.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <memory>

const char* const PagePrinting::kNoPrinter =
    QT_TRANSLATE_NOOP("PagePrinting", "No default printer selected");
const char* const PagePrinting::kNothingToPrint =
    QT_TRANSLATE_NOOP("PagePrinting", "Nothing to print");

namespace {

// Text documents lay out in pixels at 96 dots per inch.
constexpr qreal kLayoutDpi = 96.0;

// Prints lines one below the other, starting a new page when the current one is full.
class LinePrinter {
public:
    explicit LinePrinter(QPrinter& printer) : m_printer(printer) {}

    bool begin() {
        if (!m_painter.begin(&m_printer))
            return false;
        m_page = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
        m_page.moveTo(0, 0);
        return true;
    }

    void setFont(const QFont& font) { m_painter.setFont(font); }

    // A line wider than the page goes on over more lines, indented as it starts, so no word
    // falls off the paper's edge.
    bool printLine(const QString& text) {
        const QFontMetricsF metrics(m_painter.font(), m_painter.device());
        const QString indent = text.left(leadingSpaces(text));
        QString line = text;
        for (;;) {
            const qsizetype fits = fittingLength(metrics, line);
            if (fits >= line.size())
                return printPart(metrics, line);
            if (!printPart(metrics, line.left(fits)))
                return false;
            line = indent + line.mid(fits).trimmed();
        }
    }

    void end() { m_painter.end(); }

private:
    bool printPart(const QFontMetricsF& metrics, const QString& text) {
        if (m_y > 0 && m_y + metrics.height() > m_page.height()) {
            if (!m_printer.newPage())
                return false;
            m_y = 0;
        }
        m_painter.drawText(QPointF(0, m_y + metrics.ascent()), text);
        m_y += metrics.lineSpacing();
        return true;
    }

    // How much of `line` fits the page's width: up to its last space that fits, or as many
    // characters as fit when no space does (always at least one character past the indent).
    qsizetype fittingLength(const QFontMetricsF& metrics, const QString& line) const {
        if (metrics.horizontalAdvance(line) <= m_page.width())
            return line.size();
        const qsizetype indent = leadingSpaces(line);
        qsizetype fits = indent + 1;
        while (fits < line.size() &&
               metrics.horizontalAdvance(line.left(fits + 1)) <= m_page.width())
            ++fits;
        const qsizetype space = line.lastIndexOf(u' ', fits);
        return space > indent ? space : fits;
    }

    static qsizetype leadingSpaces(const QString& line) {
        qsizetype count = 0;
        while (count < line.size() && line.at(count) == u' ')
            ++count;
        return count;
    }

    QPrinter& m_printer;
    QPainter m_painter;
    QRect m_page;
    qreal m_y = 0;
};

} // namespace

bool PagePrinting::hasDefaultPrinter() {
    return !QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinters().isEmpty();
}

bool PagePrinting::canPrintOn(const QPrinter& printer) {
    // Without a printer of the system Qt falls back to PDF; that needs a file to write.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return true;
    return hasDefaultPrinter();
}

bool PagePrinting::printText(const QTextDocument& page, QPrinter& printer, QString* error) {
    std::unique_ptr<QTextDocument> copy(page.clone());
    // The printable area in layout units: the document then lays out on it page by page, and
    // printing scales the layout to the printer's resolution.
    const QSizeF printable = printer.pageLayout().paintRect(QPageLayout::Inch).size();
    copy->setPageSize(printable * kLayoutDpi);
    copy->print(&printer);
    // The document prints nothing and says nothing when the printer cannot start the job: the
    // printer's state tells.
    if (printer.printerState() != QPrinter::Error)
        return true;
    const QString target = printer.outputFileName();
    return Errors::fail(
        error,
        target.isEmpty()
            ? QCoreApplication::translate("PagePrinting", "The page could not be printed")
            : QCoreApplication::translate("PagePrinting", "The page could not be printed to %1")
                  .arg(QDir::toNativeSeparators(target)));
}

bool PagePrinting::printTreeLayout(QPrinter& printer, const QString& title,
                                   const QStringList& lines, QString* error) {
    if (!canPrintOn(printer))
        return Errors::fail(error, QCoreApplication::translate("PagePrinting", kNoPrinter));
    if (lines.isEmpty())
        return Errors::fail(error, QCoreApplication::translate("PagePrinting", kNothingToPrint));
    LinePrinter output(printer);
    if (!output.begin())
        return Errors::fail(
            error, QCoreApplication::translate("PagePrinting", "The printer could not be opened"));
    bool printed = true;
    if (!title.trimmed().isEmpty()) {
        QFont titleFont(QStringLiteral("Arial"), 14);
        titleFont.setBold(true);
        output.setFont(titleFont);
        printed = output.printLine(title) && output.printLine(QString());
    }
    QFont lineFont(QStringLiteral("Courier New"), 10);
    lineFont.setStyleHint(QFont::Monospace);
    output.setFont(lineFont);
    for (int i = 0; printed && i < lines.size(); ++i)
        printed = output.printLine(lines.at(i));
    output.end(); // the output is closed also when a line failed
    return printed ? true
                   : Errors::fail(error, QCoreApplication::translate(
                                             "PagePrinting", "A line could not be printed"));
}
