// The RTF to HTML converter: tables.

#include "RtfHtmlConverter.h"

namespace RtfHtml {

// In state 1 the TD tag of the row's first cell is already written, so text goes straight to the
// output. In the other states it waits in m_cell until \cell decides which opening tags it needs.
void RtfHtmlConverter::tableOut(const QString& text) {
    if (m_table.TableState == 1)
        write(text);
    else
        m_cell += text;
}

// Reads the table with a format of its own, m_table, and a local stack that restores it at the end
// of each nested group. It returns when tableWord finds that the table is over, at a closing brace
// without a partner in the table, or at the end of the input.
void RtfHtmlConverter::ParseTable() {
    m_table = format();
    write(QStringLiteral("<BR><TABLE BORDER=2><TR><TD>"));
    m_table.TableState = 1;
    m_cell.clear();
    m_lookAhead = false;
    std::vector<format> saved;
    while (!m_input.atEnd()) {
        const qsizetype at = m_input.position();
        const QChar c = m_input.get();
        if (c == u'\n')
            continue;
        if (c == u'{') {
            saved.push_back(m_table);
        } else if (c == u'}') {
            if (saved.empty()) {
                // The brace closes a group opened before the table: the table ends here.
                endTable(at);
                return;
            }
            if (m_table.differs(saved.back())) {
                m_formatChanged = true;
                m_table.copyFrom(saved.back());
            }
            saved.pop_back();
        } else if (c == u'\\') {
            if (tableBackslash(at))
                return;
        } else {
            tableOut(CharToHtml(Token::character(c), m_table));
        }
    }
    // The input ended inside the table: no closing tag; retained text is converted again.
    if (m_lookAhead)
        m_input.seek(m_retained);
    m_lookAhead = false;
}

// Resuming at resumeAt lets the caller read the ending brace itself. During look-ahead the input
// goes back to m_retained instead, and the text held in m_cell is dropped so that it does not
// appear twice.
void RtfHtmlConverter::endTable(qsizetype resumeAt) {
    write(QStringLiteral("</TABLE><BR>"));
    m_cell.clear();
    m_input.seek(m_lookAhead ? m_retained : resumeAt);
    m_lookAhead = false;
}

// Takes the position of the backslash in at. A result of true means the table has ended and the
// input has been repositioned, so ParseTable must return at once.
bool RtfHtmlConverter::tableBackslash(qsizetype at) {
    if (m_input.atEnd())
        return false;
    const QChar c = m_input.get();
    if (c == u'*') {
        skipGroup(at);
    } else if (c == u'\n') {
        return tableWord(QStringLiteral("par"), at);
    } else if (!escapedSymbol(c, m_table, [this](const QString& html) { tableOut(html); }) &&
               (isLower(c) || isUpper(c))) {
        return tableWord(readWord(c, true), at);
    }
    return false;
}

bool RtfHtmlConverter::tableWord(const QString& word, qsizetype at) {
    format& f = m_table;
    if (word == u"par" || word == u"sect") {
        const QString text =
            CloseAllTags() + (f.AlignRight ? QStringLiteral("</DIV>") : QString()) +
            (f.Center ? QStringLiteral("</CENTER>") : QString()) + QStringLiteral("<BR>");
        if (f.TableState != 3)
            tableOut(text);
        m_formatChanged = m_paragraphStart = true;
    } else if (word == u"intbl") {
        m_lookAhead = false;
    } else if (word == u"pard" ||
               (word == u"widctlpar" && !m_input.peekContent(6).startsWith(u"\\intbl"))) {
        // After \row, the first such word may still introduce another row, so its position is only
        // remembered. \intbl, \trowd, \cell and \row withdraw the mark; a second such word with
        // the mark still set ends the table at the remembered place.
        if (f.TableState == 3) {
            if (m_lookAhead) {
                endTable(at);
                return true;
            }
            m_lookAhead = true;
            m_retained = at;
            m_input.clearCuts();
        }
        if (word == u"pard")
            tableOut(ApplyControlWord(word, f));
    } else if (word == u"trowd") {
        m_lookAhead = false;
        // A \trowd in state 1 needs no tags, because ParseTable or an earlier \trowd has already
        // opened the row and its first cell.
        if (f.TableState == 3) {
            m_cell.clear();
            write(QStringLiteral("<TR><TD>"));
            f.resetAll();
            f.TableState = 1;
        }
    } else if (word == u"row") {
        f.resetAll();
        m_cell.clear();
        m_lookAhead = false;
        write(QStringLiteral("</TR>"));
        f.TableState = 3;
    } else if (word == u"cell") {
        m_lookAhead = false;
        // For "a\cell b\cell\row" in a fresh table, "a" is written directly and gets its closing
        // TD here in state 1. "b" is gathered in state 2 and written with both TD tags, then \row
        // closes the TR. In state 3 the row has not been opened yet, so TR is written as well.
        if (f.TableState == 1)
            write(CloseAllTags() + QStringLiteral("</TD>"));
        else if (f.TableState == 2)
            write(QStringLiteral("<TD>") + m_cell + CloseAllTags() + QStringLiteral("</TD>"));
        else
            write(QStringLiteral("<TR><TD>") + m_cell + CloseAllTags() + QStringLiteral("</TD>"));
        f.resetAll();
        m_cell.clear();
        f.TableState = 2;
    } else if (isTableSkipWord(word) || isExtensionWord(word)) {
        skipGroup(at);
        if (word == u"pict")
            tableOut(CharToHtml(Token::named(QStringLiteral("&pict;")), f));
    } else if (isUnicodeWord(word)) {
        unicodeChar(word, [this](const Token& t) { tableOut(CharToHtml(t, m_table)); });
    } else {
        tableOut(ApplyControlWord(word, f));
    }
    return false;
}

} // namespace RtfHtml
