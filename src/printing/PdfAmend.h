#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <vector>

// What a PDF that Qt wrote lacks, added as an incremental update (new objects, a cross-reference
// section and a trailer after the file's end, as the format provides): the title and author
// in the document information, the outline of headings, and the text of characters beyond the
// Basic Multilingual Plane, which Qt's character maps leave out, so readers extract them.
namespace PdfAmend {

struct Heading {
    QString title;
    int level = 1; // 1 for the top
    int page = 0;  // 0-based
    qreal top = 0; // points above the page's foot
};

struct Amendments {
    QString title;
    QString author;
    std::vector<Heading> headings;
    // Each character beyond U+FFFF the PDF draws, with the font it is drawn in.
    QHash<char32_t, QFont> wideCharacters;
};

// Appends the amendments to the PDF at `path`; false (with a reason) when its structure is not
// what Qt writes or the file cannot be written. The file is whole and readable either way.
bool amend(const QString& path, const Amendments& amendments, QString* error = nullptr);

} // namespace PdfAmend
