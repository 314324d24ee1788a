#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QTextDocument;

// Printing the text page and the tree layout on a printer (or into a PDF file).
namespace PagePrinting {

// "No default printer selected": the message of a tree printout without a printer.
extern const char* const kNoPrinter;
// "Nothing to print": the message of a tree printout of an empty tree.
extern const char* const kNothingToPrint;

// True when the system has a printer to print on.
bool hasDefaultPrinter();
// True when `printer` can print: it writes a named PDF file or the system has a printer.
bool canPrintOn(const QPrinter& printer);

// Lays out the whole text of `page`, with its formatting, on pages the size of the printer's
// printable area (no margins added) and prints it as one job. False (with the message) when the
// printer could not take the job, such as a PDF file that cannot be written.
bool printText(const QTextDocument& page, QPrinter& printer, QString* error = nullptr);

// Prints the tree layout: the title (when it is not blank) in Arial bold 14 points and an
// empty line, then each line in Courier New 10 points, continuing on new pages. False (with
// the message) when there is no printer or no line.
bool printTreeLayout(QPrinter& printer, const QString& title, const QStringList& lines,
                     QString* error = nullptr);

} // namespace PagePrinting
