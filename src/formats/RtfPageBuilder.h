#pragma once

#include "formats/RtfProperties.h"

#include <QHash>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextList>
#include <QTextListFormat>
#include <QTextTableFormat>

#include <vector>

class QTextDocument;

namespace RtfReading {

// The text of a page as RtfFile::plainTextOf() gives it, built without a document: the blocks the
// document would hold in its order (a table's cells row by row), joined by CR LF.
class PlainPage {
public:
    QString take() { return std::move(m_text); }
    // The text RtfFile::plainTextOf() gives for a document holding `text` as plain text.
    static QString textOf(const QString& text);

private:
    friend class RtfPageBuilder;
    // Appends `text` to `out`: the characters a document takes as block breaks (as
    // QTextCursor::insertText() does) and line separators become CR LF, objects leave nothing.
    // Returns true when characters follow the last block break (or there is no break and at
    // least one character); `broke` tells whether a break was met.
    static bool appendText(QString& out, const QString& text, bool& broke);
    void appendRoot(const QString& text) {
        bool broke = false;
        const bool tail = appendText(m_text, text, broke);
        if (broke) {
            m_firstBlock = false;
            m_afterTable = false;
            m_blockEmpty = !tail;
        } else if (tail) {
            m_blockEmpty = false;
        }
    }
    void newBlock() {
        m_text += QLatin1String("\r\n");
        m_blockEmpty = true;
        m_firstBlock = false;
        m_afterTable = false;
    }

    QString m_text;
    bool m_blockEmpty = true;  // the current block holds no character or object
    bool m_firstBlock = true;  // the current block is the page's first
    bool m_afterTable = false; // the block before the current one is a table's last cell
};

// The QTextCursor side of the RTF reader: turns the text the parser hands over, with the
// properties in force, into blocks, lists, tables and pictures of the document.
class RtfPageBuilder {
public:
    RtfPageBuilder(QTextDocument& document, const RtfTables& tables);
    // Builds only the page's plain text, into `plain`: no document, formats or lists.
    RtfPageBuilder(PlainPage& plain, const RtfTables& tables);

    // Empties the document and starts one edit block for the whole page.
    void begin();
    // Ends the page with the properties in force at its end.
    void finish(const CharProps& chr, const ParaProps& para);

    // A character of the page's text. Most characters continue the current run: that case stays
    // inline, as it runs once for nearly every byte of a page.
    void appendChar(QChar ch, const CharProps& chr, const ParaProps& para) {
        if (!m_run.isEmpty() && isPageChar(ch) && m_runProps == chr)
            m_run.append(ch);
        else
            startOrAppend(ch, chr, para);
    }
    void endParagraph(const CharProps& chr, const ParaProps& para);
    // The next paragraph starts on a new page.
    void breakPage() { m_pageBreakPending = true; }
    void insertPicture(const PictureState& picture, const ParaProps& para);

    // Tables: \trowd starts a row definition, \cellx adds a cell's right edge (twips). A cell
    // mark outside a table makes the paragraph a table paragraph, hence the reference.
    void startRowDefinition() { m_cellX.clear(); }
    void addCellBoundary(int twips);
    void endCell(ParaProps& para);
    void endRow();

private:
    // One write to the document. Writes into a table's cells wait until the table ends.
    struct PageWrite {
        enum Kind : quint8 {
            Text,           // `text` in the character format `format`
            PlainText,      // `text` in the format at the cursor
            Image,          // the image format `format`
            BlockFormat,    // the block format `format` for the current paragraph
            List,           // the current paragraph joins the list `listKind`, `text` (its key)
            EmptyBlockMark, // an empty paragraph takes the character format `format`
            NewBlock,       // a new paragraph, its mark in the character format `format`
            Cell,           // the writes that follow go to the cell at `row`, `column`
        };
        explicit PageWrite(Kind k, QString t = {}, QTextFormat f = {})
            : kind(k), text(std::move(t)), format(std::move(f)) {}
        Kind kind;
        enum ListKind : quint8 { NoList, WordList, RichEditList };
        QString text;
        QTextFormat format;
        ListKind listKind = NoList;
        int row = 0, column = 0;
    };

    // Control characters and object marks have no place in the text of a page.
    static bool isPageChar(QChar ch) {
        return (ch.unicode() >= 0x20 || ch == QLatin1Char('\t')) &&
               ch != QChar::ObjectReplacementCharacter && ch != QChar::ParagraphSeparator;
    }
    void startOrAppend(QChar ch, const CharProps& chr, const ParaProps& para);
    void flushRun();
    void prepareParagraph(const ParaProps& para);
    void applyBlockFormat();
    void attachList();
    QTextListFormat wordListFormat(const ParaProps& para) const;
    static QTextListFormat richEditListFormat(const ParaProps& para);
    void joinList(PageWrite::ListKind kind, const QString& key, const QTextListFormat& format);
    QTextCharFormat charFormat(const CharProps& props);
    QTextBlockFormat blockFormat(const ParaProps& para, bool inList, int listLevel) const;
    void write(PageWrite w);
    void perform(const PageWrite& w);
    void openTable();
    void enterCell(int row, int column);
    void closeTable();

    void closePlainTable();
    void writePlainCell(const PageWrite& w);

    QTextDocument* m_doc = nullptr; // none in the plain mode
    PlainPage* m_plain = nullptr;
    const RtfTables& m_tables;
    QTextCursor m_cursor;

    QString m_run;
    CharProps m_runProps;
    CharProps m_cachedProps;
    QTextCharFormat m_cachedFormat;
    bool m_haveCachedFormat = false;
    int m_pictureCounter = 0;

    ParaProps m_paraAtEnd; // paragraph properties in force when the paragraph ended
    bool m_pageBreakPending = false;
    // Guarded: the document deletes a list when its last block leaves it.
    QHash<QString, QPointer<QTextList>> m_listsByKey;
    bool m_lastWasPnList = false;

    // The table being read: its format, size so far and the writes into its cells.
    bool m_inTable = false;
    QTextTableFormat m_tableFormat;
    int m_tableRows = 0, m_tableColumns = 0;
    std::vector<PageWrite> m_tableWrites;
    // The plain mode keeps the cells' texts instead, rows of cells, and the cell being written.
    std::vector<std::vector<QString>> m_plainCells;
    std::pair<int, int> m_plainCell{0, 0};
    int m_row = 0, m_col = 0;
    bool m_rowPending = false;
    bool m_cellPending = false;     // a cell ended; the next content opens the next one
    bool m_overflowPending = false; // a cell beyond the last column ended
    std::vector<int> m_cellX;
};

} // namespace RtfReading
