#pragma once

#include "editing/RtfProperties.h"

#include <QHash>
#include <QTextCharFormat>
#include <QTextCursor>

#include <vector>

class QTextDocument;
class QTextList;
class QTextTable;

namespace RtfReading {

// The QTextCursor side of the RTF reader: turns the text the parser hands over, with the
// properties in force, into blocks, lists, tables and pictures of the document.
class RtfPageBuilder {
public:
    RtfPageBuilder(QTextDocument& document, const RtfTables& tables);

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
    QTextCharFormat charFormat(const CharProps& props);
    QTextBlockFormat blockFormat(const ParaProps& para, bool inList, int listLevel) const;
    void openTable();
    void reserveRow(int row);
    void closeTable();

    QTextDocument& m_doc;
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
    QHash<QString, QTextList*> m_listsByKey;
    bool m_lastWasPnList = false;

    QTextTable* m_table = nullptr;
    int m_row = 0, m_col = 0;
    bool m_rowPending = false;
    bool m_cellPending = false;     // a cell ended; the next content opens the next one
    bool m_overflowPending = false; // a cell beyond the last column ended
    std::vector<int> m_cellX;
};

} // namespace RtfReading
