#include "formats/RtfPageBuilder.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

namespace RtfReading {

namespace {

using TextAttributes::UnderlineKind;

constexpr int kMaxColumns = 64;

} // namespace

RtfPageBuilder::RtfPageBuilder(QTextDocument& document, const RtfTables& tables)
    : m_doc(&document), m_tables(tables), m_cursor(&document) {}

RtfPageBuilder::RtfPageBuilder(PlainPage& plain, const RtfTables& tables)
    : m_plain(&plain), m_tables(tables) {}

QString PlainPage::textOf(const QString& text) {
    QString out;
    out.reserve(text.size());
    bool broke = false;
    appendText(out, text, broke);
    return out;
}

bool PlainPage::appendText(QString& out, const QString& text, bool& broke) {
    bool tail = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar ch = text.at(i);
        if (ch == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ch = text.at(++i);
        const char16_t u = ch.unicode();
        if (u == u'\n' || u == u'\r' || u == 0x2029 || u == 0xfdd0 || u == 0xfdd1) {
            out += QLatin1String("\r\n");
            broke = true;
            tail = false;
            continue;
        }
        tail = true;
        if (u == 0x2028)
            out += QLatin1String("\r\n");
        else if (u != 0xfffc)
            out += ch;
    }
    return tail;
}

void RtfPageBuilder::begin() {
    if (m_plain) {
        *m_plain = PlainPage();
        return;
    }
    // The page is emptied inside the edit block, as QTextDocument::setHtml() does: the layout then
    // sees one change that makes the whole page new, lays out only its start and does the rest
    // in steps when the program is idle, instead of laying out every line before the page shows.
    m_cursor = QTextCursor(m_doc);
    m_cursor.beginEditBlock();
    m_doc->clear();
}

void RtfPageBuilder::finish(const CharProps& chr, const ParaProps& para) {
    flushRun();
    if (m_inTable)
        closeTable();
    if (m_plain)
        return;
    m_paraAtEnd = para;
    applyBlockFormat();
    if (m_cursor.block().length() == 1)
        m_cursor.setBlockCharFormat(charFormat(chr));
    // The mark that ends the last paragraph leaves an empty block that is no list item.
    if (!m_cursor.block().text().isEmpty() || m_doc->blockCount() == 1)
        attachList();
    m_cursor.endEditBlock();
}

// A character that starts a run, or one that the run cannot take.
void RtfPageBuilder::startOrAppend(QChar ch, const CharProps& chr, const ParaProps& para) {
    if (!isPageChar(ch))
        return;
    if (!m_run.isEmpty() && !(m_runProps == chr))
        flushRun();
    if (m_run.isEmpty()) {
        prepareParagraph(para);
        m_runProps = chr;
    }
    m_run.append(ch);
}

void RtfPageBuilder::addCellBoundary(int twips) {
    if (m_cellX.size() < size_t(kMaxColumns))
        m_cellX.push_back(twips);
}

QTextCharFormat RtfPageBuilder::charFormat(const CharProps& props) {
    if (m_haveCachedFormat && props == m_cachedProps)
        return m_cachedFormat;
    QTextCharFormat f;
    const auto font = m_tables.fonts.constFind(props.font);
    if (font != m_tables.fonts.constEnd() && !font->name.isEmpty())
        f.setFontFamilies(QStringList{font->name});
    f.setFontPointSize(props.halfPoints / 2.0);
    if (props.bold)
        f.setFontWeight(QFont::Bold);
    if (props.italic)
        f.setFontItalic(true);
    if (props.strike)
        f.setFontStrikeOut(true);
    if (props.caps)
        f.setFontCapitalization(QFont::AllUppercase);
    else if (props.smallCaps)
        f.setFontCapitalization(QFont::SmallCaps);
    if (props.underline != 0)
        TextAttributes::setUnderlineKind(f, static_cast<UnderlineKind>(props.underline));
    if (props.fg > 0 && props.fg < int(m_tables.colors.size()) &&
        m_tables.colors[props.fg].isValid())
        f.setForeground(m_tables.colors[props.fg]);
    if (props.bg > 0 && props.bg < int(m_tables.colors.size()) &&
        m_tables.colors[props.bg].isValid())
        f.setBackground(m_tables.colors[props.bg]);
    if (props.vpos == 1)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else if (props.vpos == 2)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (props.up != 0) {
        f.setProperty(TextAttributes::BaselineShift, int(props.up));
        f.setBaselineOffset(100.0 * props.up / std::max(1, props.halfPoints));
    }
    TextAttributes::setHidden(f, props.hidden);
    TextAttributes::setProtected(f, props.protect);
    TextAttributes::setDisabled(f, props.disabled);
    if (props.link >= 0 && props.link < m_tables.links.size()) {
        f.setAnchor(true);
        f.setAnchorHref(m_tables.links.at(props.link));
    }
    m_cachedProps = props;
    m_cachedFormat = f;
    m_haveCachedFormat = true;
    return f;
}

void RtfPageBuilder::flushRun() {
    if (m_run.isEmpty())
        return;
    write(PageWrite(PageWrite::Text, m_run, m_plain ? QTextFormat() : charFormat(m_runProps)));
    m_run.clear();
}

// Before the first content of a paragraph: open, extend or close the table it belongs to.
void RtfPageBuilder::prepareParagraph(const ParaProps& p) {
    if (p.intbl) {
        if (!m_inTable) {
            openTable();
        } else if (m_rowPending) {
            enterCell(m_row, 0);
            m_rowPending = false;
            m_cellPending = false;
        } else if (m_overflowPending) {
            write(PageWrite(PageWrite::PlainText, QStringLiteral("\t")));
            m_overflowPending = false;
        } else if (m_cellPending) {
            enterCell(m_row, m_col);
            m_cellPending = false;
        }
    } else if (m_inTable) {
        closeTable();
    }
}

void RtfPageBuilder::openTable() {
    flushRun();
    if (m_plain) {
        // The empty block left by a paragraph mark goes, as below.
        PlainPage& page = *m_plain;
        if (page.m_blockEmpty && !page.m_firstBlock && !page.m_afterTable) {
            page.m_text.chop(2);
            page.m_blockEmpty = false; // the merged block's emptiness no longer matters
        }
    }
    const int columns = std::max<int>(1, int(m_cellX.size()));
    QTextTableFormat format;
    format.setBorder(1);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setBorderCollapse(true);
    QList<QTextLength> widths;
    int previous = 0;
    for (const int x : m_cellX) {
        widths.append(QTextLength(QTextLength::FixedLength,
                                  TextAttributes::twipsToUnits(std::max(1, x - previous))));
        previous = x;
    }
    if (!widths.isEmpty())
        format.setColumnWidthConstraints(widths);
    // The table follows the paragraph before it, not an empty one left by its paragraph mark.
    // The two blocks are merged, and the merged block keeps the formats of only one of them (of
    // the empty one when the paragraph before is empty too, which would also take that paragraph
    // out of its list and end a list it was the last item of). The empty block takes the
    // paragraph's formats and list first, so the merge keeps them whichever side it keeps.
    const QTextBlock before = m_plain ? QTextBlock() : m_cursor.block().previous();
    if (!m_plain && m_cursor.block().length() == 1 && before.isValid() &&
        m_doc->frameAt(before.position()) == m_cursor.currentFrame()) {
        m_cursor.setBlockFormat(before.blockFormat());
        m_cursor.setBlockCharFormat(before.charFormat());
        if (QTextList* list = before.textList())
            list->add(m_cursor.block());
        m_cursor.deletePreviousChar();
    }
    m_inTable = true;
    m_tableFormat = format;
    m_tableRows = 0;
    m_tableColumns = columns;
    m_tableWrites.clear();
    m_plainCells.clear();
    m_row = 0;
    m_col = 0;
    m_rowPending = false;
    m_cellPending = false;
    enterCell(0, 0);
}

// The writes that follow go to the cell at `row`, `column`.
void RtfPageBuilder::enterCell(int row, int column) {
    m_tableRows = std::max(m_tableRows, row + 1);
    m_tableColumns = std::max(m_tableColumns, column + 1);
    if (m_plain) {
        if (m_plainCells.size() <= size_t(row))
            m_plainCells.resize(size_t(row) + 1);
        std::vector<QString>& cells = m_plainCells[size_t(row)];
        if (cells.size() <= size_t(column))
            cells.resize(size_t(column) + 1);
        m_plainCell = {row, column};
        return;
    }
    PageWrite move(PageWrite::Cell);
    move.row = row;
    move.column = column;
    m_tableWrites.push_back(move);
}

// Every change to the rows or columns of a QTextTable rebuilds its whole grid of cells, so a
// table that grew row by row would cost time in the square of its rows. The writes into its cells
// are kept until it ends instead; then the table is made at its final size and they are done.
void RtfPageBuilder::closeTable() {
    flushRun();
    m_inTable = false;
    if (m_plain) {
        closePlainTable();
        return;
    }
    // Columns beyond those the row definition gave take the width of the last one.
    QList<QTextLength> widths = m_tableFormat.columnWidthConstraints();
    if (!widths.isEmpty()) {
        while (widths.size() < m_tableColumns)
            widths.append(widths.last());
        m_tableFormat.setColumnWidthConstraints(widths);
    }
    QTextTable* table = m_cursor.insertTable(m_tableRows, m_tableColumns, m_tableFormat);
    for (const PageWrite& w : m_tableWrites) {
        if (w.kind == PageWrite::Cell)
            m_cursor = table->cellAt(w.row, w.column).firstCursorPosition();
        else
            perform(w);
    }
    m_tableWrites = {};
    m_cursor.setPosition(table->lastPosition() + 1);
    m_rowPending = false;
}

// The plain mode's table: the cells' texts row by row, after the block the table splits. A row
// with fewer cells than the widest row gets empty ones.
void RtfPageBuilder::closePlainTable() {
    QString& text = m_plain->m_text;
    for (size_t row = 0; row < size_t(m_tableRows); ++row) {
        const std::vector<QString>* cells =
            row < m_plainCells.size() ? &m_plainCells[row] : nullptr;
        for (size_t column = 0; column < size_t(m_tableColumns); ++column) {
            text += QLatin1String("\r\n");
            if (cells && column < cells->size())
                text += (*cells)[column];
        }
    }
    m_plainCells = {};
    m_plain->newBlock();
    m_plain->m_afterTable = true;
    m_rowPending = false;
}

// In the plain mode a table's text goes straight to its cell: only the cells' texts are kept
// until the table ends, not the writes.
void RtfPageBuilder::writePlainCell(const PageWrite& w) {
    QString& cell = m_plainCells[size_t(m_plainCell.first)][size_t(m_plainCell.second)];
    bool broke = false;
    switch (w.kind) {
    case PageWrite::Text:
    case PageWrite::PlainText:
        PlainPage::appendText(cell, w.text, broke);
        break;
    case PageWrite::NewBlock:
        cell += QLatin1String("\r\n");
        break;
    default:
        break;
    }
}

void RtfPageBuilder::write(PageWrite w) {
    if (m_plain && m_inTable) {
        writePlainCell(w);
        return;
    }
    if (m_plain) {
        switch (w.kind) {
        case PageWrite::Text:
        case PageWrite::PlainText:
            m_plain->appendRoot(w.text);
            break;
        case PageWrite::Image:
            m_plain->m_blockEmpty = false;
            break;
        case PageWrite::NewBlock:
            m_plain->newBlock();
            break;
        default:
            break;
        }
        return;
    }
    if (m_inTable)
        m_tableWrites.push_back(std::move(w));
    else
        perform(w);
}

void RtfPageBuilder::perform(const PageWrite& w) {
    switch (w.kind) {
    case PageWrite::Text:
        m_cursor.insertText(w.text, w.format.toCharFormat());
        break;
    case PageWrite::PlainText:
        m_cursor.insertText(w.text);
        break;
    case PageWrite::Image:
        m_cursor.insertImage(w.format.toImageFormat());
        break;
    case PageWrite::BlockFormat:
        m_cursor.setBlockFormat(w.format.toBlockFormat());
        break;
    case PageWrite::List:
        joinList(w.listKind, w.text, w.format.toListFormat());
        break;
    case PageWrite::EmptyBlockMark:
        if (m_cursor.block().length() == 1)
            m_cursor.setBlockCharFormat(w.format.toCharFormat());
        break;
    case PageWrite::NewBlock:
        m_cursor.insertBlock(QTextBlockFormat(), w.format.toCharFormat());
        break;
    case PageWrite::Cell:
        break;
    }
}

void RtfPageBuilder::endCell(ParaProps& para) {
    if (!m_inTable || m_rowPending || m_cellPending) {
        // An empty cell: open it first, so every cell mark moves one cell on.
        para.intbl = true;
        prepareParagraph(para);
    }
    flushRun();
    if (!m_plain) {
        m_paraAtEnd = para;
        applyBlockFormat();
        attachList();
    }
    if (m_col + 1 >= kMaxColumns) {
        // Cells beyond the last column a table may have join the last one.
        m_overflowPending = true;
        return;
    }
    ++m_col;
    m_cellPending = true;
}

void RtfPageBuilder::endRow() {
    flushRun();
    if (!m_inTable)
        return;
    if (m_rowPending)
        return; // an empty row
    ++m_row;
    m_col = 0;
    m_rowPending = true;
    m_cellPending = false;
    m_overflowPending = false;
}

void RtfPageBuilder::endParagraph(const CharProps& chr, const ParaProps& para) {
    if (m_run.isEmpty())
        prepareParagraph(para);
    flushRun();
    if (m_plain) {
        write(PageWrite(PageWrite::NewBlock));
        return;
    }
    m_paraAtEnd = para;
    applyBlockFormat();
    attachList();
    const QTextCharFormat mark = charFormat(chr);
    write(PageWrite(PageWrite::EmptyBlockMark, {},
                    mark)); // an empty paragraph: its mark sets its height
    write(PageWrite(PageWrite::NewBlock, {}, mark));
}

QTextBlockFormat RtfPageBuilder::blockFormat(const ParaProps& p, bool inList, int listLevel) const {
    using TextAttributes::twipsToUnits;
    QTextBlockFormat f;
    static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                               Qt::AlignJustify};
    if (p.align != 0)
        f.setAlignment(alignments[std::clamp(p.align, 0, 3)]);
    if (p.rtl)
        f.setLayoutDirection(Qt::RightToLeft);
    qreal left = twipsToUnits(p.li);
    qreal first = twipsToUnits(p.fi);
    if (inList) {
        left = std::max<qreal>(0, left - listLevel * m_doc->indentWidth());
        if (first < 0)
            first = 0;
    }
    if (left != 0)
        f.setLeftMargin(left);
    if (first != 0)
        f.setTextIndent(first);
    if (p.ri != 0)
        f.setRightMargin(twipsToUnits(p.ri));
    if (p.sb != 0)
        f.setTopMargin(twipsToUnits(p.sb));
    if (p.sa != 0)
        f.setBottomMargin(twipsToUnits(p.sa));
    if (p.sl != 0) {
        if (p.slmult && p.sl > 0)
            f.setLineHeight(p.sl * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (p.sl > 0)
            f.setLineHeight(twipsToUnits(p.sl), QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(twipsToUnits(-p.sl), QTextBlockFormat::FixedHeight);
    }
    if (p.outline >= 0 && p.outline < 9)
        f.setHeadingLevel(p.outline + 1);
    if (p.pagebb)
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
}

namespace {

QTextListFormat::Style listStyleForNfc(int nfc) {
    switch (nfc) {
    case 0:
        return QTextListFormat::ListDecimal;
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    default:
        return QTextListFormat::ListDisc;
    }
}

QTextListFormat::Style listStyleForPn(int kind) {
    static const QTextListFormat::Style styles[] = {
        QTextListFormat::ListStyleUndefined, QTextListFormat::ListDisc,
        QTextListFormat::ListDecimal,        QTextListFormat::ListLowerAlpha,
        QTextListFormat::ListUpperAlpha,     QTextListFormat::ListLowerRoman,
        QTextListFormat::ListUpperRoman};
    return styles[std::clamp(kind, 0, 6)];
}

bool isBulletStyle(QTextListFormat::Style style) {
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

} // namespace

void RtfPageBuilder::applyBlockFormat() {
    const ParaProps& p = m_paraAtEnd;
    const bool wordList = p.ls > 0 && m_tables.overrides.contains(p.ls);
    const bool pnList = !wordList && p.pn.kind > 0;
    const int level = wordList ? p.ilvl + 1 : (pnList ? std::max(1, p.ilvl + 1) : 0);
    QTextBlockFormat f = blockFormat(p, wordList || pnList, level);
    if (m_pageBreakPending) {
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_pageBreakPending = false;
    }
    write(PageWrite(PageWrite::BlockFormat, {}, f));
}

// Puts the paragraph that just ended into the list its properties name.
// The list a paragraph names is chosen when it ends, with the header tables as they are then;
// joining it waits with the other writes when the paragraph is in a table.
void RtfPageBuilder::attachList() {
    const ParaProps& p = m_paraAtEnd;
    PageWrite list(PageWrite::List);
    if (p.ls > 0 && m_tables.overrides.contains(p.ls)) {
        list.listKind = PageWrite::WordList;
        list.text = QStringLiteral("ls%1.%2").arg(p.ls).arg(p.ilvl);
        list.format = wordListFormat(p);
    } else if (p.pn.kind > 0) {
        list.listKind = PageWrite::RichEditList;
        list.text = QStringLiteral("pn%1|%2|%3|%4|%5")
                        .arg(p.pn.kind)
                        .arg(p.pn.start)
                        .arg(p.pn.before, p.pn.after)
                        .arg(p.ilvl);
        list.format = richEditListFormat(p);
    }
    write(std::move(list));
}

QTextListFormat RtfPageBuilder::wordListFormat(const ParaProps& p) const {
    QTextListFormat format;
    const ListDef def = m_tables.lists.value(m_tables.overrides.value(p.ls));
    ListLevelDef level;
    if (p.ilvl < int(def.levels.size()))
        level = def.levels[p.ilvl];
    else
        level.nfc = 23;
    format.setStyle(listStyleForNfc(level.nfc));
    if (!isBulletStyle(format.style())) {
        // The level text: a length, then text with placeholders for the numbers of levels.
        const QString text = level.text.mid(1, level.text.isEmpty() ? 0 : level.text[0].unicode());
        qsizetype lastPlaceholder = -1;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i].unicode() < 10)
                lastPlaceholder = i;
        if (lastPlaceholder >= 0) {
            qsizetype firstPlaceholder = lastPlaceholder;
            while (firstPlaceholder > 0 && text[firstPlaceholder - 1].unicode() >= 10)
                --firstPlaceholder;
            QString prefix = text.left(lastPlaceholder);
            prefix.remove(QRegularExpression(QStringLiteral("[\\x00-\\x09]")));
            if (text.left(lastPlaceholder)
                    .contains(QRegularExpression(QStringLiteral("[\\x00-\\x09]"))))
                prefix.clear(); // numbers of outer levels: not shown by the model
            format.setNumberPrefix(prefix);
            format.setNumberSuffix(text.mid(lastPlaceholder + 1));
        }
        if (level.start != 1)
            format.setProperty(TextAttributes::ListStart, level.start);
    }
    format.setIndent(p.ilvl + 1);
    return format;
}

QTextListFormat RtfPageBuilder::richEditListFormat(const ParaProps& p) {
    QTextListFormat format;
    format.setStyle(listStyleForPn(p.pn.kind));
    if (p.pn.kind > 1) {
        format.setNumberPrefix(p.pn.before);
        format.setNumberSuffix(p.pn.after);
        if (p.pn.start != 1)
            format.setProperty(TextAttributes::ListStart, p.pn.start);
    }
    format.setIndent(p.ilvl + 1);
    return format;
}

// The current paragraph joins the list `key` names (made with `format` the first time), or, for
// no list, ends the RichEdit numbering.
void RtfPageBuilder::joinList(PageWrite::ListKind kind, const QString& key,
                              const QTextListFormat& format) {
    if (kind == PageWrite::NoList) {
        if (m_lastWasPnList) {
            // RichEdit numbering restarts after a paragraph outside the list.
            for (auto it = m_listsByKey.begin(); it != m_listsByKey.end();)
                it = it.key().startsWith(QLatin1String("pn")) ? m_listsByKey.erase(it) : ++it;
            m_lastWasPnList = false;
        }
        return;
    }
    m_lastWasPnList = kind == PageWrite::RichEditList;
    // The document deletes a list once its last block leaves it; the pointer then reads as null
    // and the paragraph starts the list again.
    if (QTextList* list = m_listsByKey.value(key)) {
        list->add(m_cursor.block());
    } else {
        m_listsByKey.insert(key, m_cursor.createList(format));
    }
}

void RtfPageBuilder::insertPicture(const PictureState& pict, const ParaProps& para) {
    flushRun();
    prepareParagraph(para);
    if (m_plain) {
        write(PageWrite(PageWrite::Image));
        return;
    }
    const RtfPictures::Picture picture = RtfPictures::decode(pict.kind, pict.data, pict.geometry);
    QString name;
    do {
        name = QStringLiteral("varnel-pict:%1").arg(++m_pictureCounter);
    } while (m_doc->resource(QTextDocument::ImageResource, QUrl(name)).isValid());
    m_doc->addResource(QTextDocument::ImageResource, QUrl(name), picture.image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(picture.width);
    format.setHeight(picture.height);
    if (picture.keepBytes) {
        format.setProperty(TextAttributes::PictureBytes, pict.data);
        format.setProperty(TextAttributes::PictureKindProperty, static_cast<int>(pict.kind));
    }
    write(PageWrite(PageWrite::Image, {}, format));
}

} // namespace RtfReading
