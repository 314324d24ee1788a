// The RTF to HTML converter: its groups, destinations, reading and output.

#include "RtfHtmlConverter.h"

#include "ConversionError.h"
#include "formats/RtfCodePages.h"

#include <QCoreApplication>

namespace RtfHtml {

// Writes the fixed page head, converts the RTF text, then closes the page. A ConversionError ends
// the reading early but not the output: the result then carries both the message and a closed page
// with whatever was converted up to that point.
RtfToHtml::RtfToHtmlResult RtfHtmlConverter::run(const QString& title) {
    RtfToHtml::RtfToHtmlResult result;
    const QStringList head = {
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QLatin1String(kCharsetLine),
        QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#3333FF\" "
                       "VLINK=\"#999999\" ALINK=\"#FF0000\">")};
    for (const QString& line : head)
        m_writer.putLine(line);
    try {
        parseGroups();
    } catch (const ConversionError& e) {
        result.error = e.message();
    }
    closeDocument();
    result.html = m_writer.output();
    return result;
}

RtfHtmlOptions RtfHtmlConverter::readOptions(const QStringList& options) {
    RtfHtmlOptions o;
    o.noFonts = options.contains(QStringLiteral("noFonts"));
    o.optimize = options.contains(QStringLiteral("optimize"));
    o.onlyDefiniteOpt = options.contains(QStringLiteral("onlyDefiniteOpt"));
    return o;
}

// The result can't be longer than the input, so one buffer of the input's size is filled and cut
// to length at the end: "a\r\nb" goes from 4 characters to 3.
QString RtfHtmlConverter::normalized(const QString& rtf) {
    if (!rtf.contains(u'\r'))
        return rtf;
    QString out(rtf.size(), Qt::Uninitialized);
    QChar* d = out.data();
    const QChar* s = rtf.constData();
    const qsizetype n = rtf.size();
    qsizetype k = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] == u'\r') {
            d[k++] = u'\n';
            if (i + 1 < n && s[i + 1] == u'\n')
                ++i;
        } else {
            d[k++] = s[i];
        }
    }
    out.truncate(k);
    return out;
}

// The pending run is older than this text, so it must reach the writer first or the output would
// change order. Even an empty text flushes it.
void RtfHtmlConverter::write(const QString& text) {
    flushRun();
    m_writer.WriteHtml(text);
}

void RtfHtmlConverter::flushRun() {
    if (!m_run.isEmpty()) {
        m_writer.WriteHtml(m_run);
        m_run.clear();
    }
}

void RtfHtmlConverter::closeDocument() {
    write(CloseAllTags() + (m_format.AlignRight ? QStringLiteral("</DIV>") : QString()) +
          (m_format.Center ? QStringLiteral("</CENTER>") : QString()));
    write(CloseLists());
    flushRun();
    m_writer.putLine(m_writer.takeBuffer());
    m_writer.putLine(QStringLiteral("</BODY>"));
    m_writer.putLine(QStringLiteral("</HTML>"));
}

void RtfHtmlConverter::parseGroups() {
    while (!m_input.atEnd()) {
        // Position of the backslash itself, taken before it is read, so that skipGroup can cut a
        // skipped group from there on.
        const qsizetype at = m_input.position();
        const QChar c = m_input.get();
        if (c == u'\n')
            continue;
        if (c == u'{') {
            closeTocLink();
            m_groups.push_back({m_format, m_uc});
        } else if (c == u'}') {
            closeTocLink();
            if (m_groups.empty())
                return; // the outermost level ends the conversion
            endGroup();
        } else if (c == u'\\') {
            backslash(at);
        } else {
            textToken(Token::character(c));
        }
    }
    // Groups still open when the input runs out are ended as if their braces were there, innermost
    // first.
    while (!m_groups.empty())
        endGroup();
}

void RtfHtmlConverter::endGroup() {
    // A copy, because pop_back destroys the element.
    const GroupFrame frame = m_groups.back();
    m_groups.pop_back();
    m_uc = frame.uc;
    // Tags are closed only when the group changed something that shows. After {\b x} the bold flag
    // differs from the saved one, so the open tags are closed and m_formatChanged sends the next
    // character through CharToHtml instead of the plain run.
    if (m_format.differs(frame.saved)) {
        write(CloseAllTags());
        m_formatChanged = true;
        m_format.copyFrom(frame.saved);
    }
}

void RtfHtmlConverter::closeTocLink() {
    if (m_tocLinkOpen) {
        write(QStringLiteral("</A>"));
        m_tocLinkOpen = false;
    }
}

void RtfHtmlConverter::textToken(const Token& token) {
    if (m_itemPending) {
        write(QStringLiteral("<LI type=disc>"));
        m_itemPending = false;
    }
    if (m_numbered && m_paragraphStart && !m_numberPrefix.isEmpty()) {
        write(CharToHtml(Token::named(QStringLiteral("&&") + m_numberPrefix), m_format));
        m_numberPrefix.clear();
    }
    // Plain characters gather in m_run only while no format change, paragraph start, contents link
    // or heading anchor is pending. Otherwise CharToHtml has to handle the character, since tags
    // may have to come before it.
    if (!m_formatChanged && !m_paragraphStart && !(m_tocParagraph && m_tocLinkPending) &&
        !m_headingAnchor) {
        appendTokenText(m_run, token, m_format); // nothing else would be written with it
        // Bounds the size of the run; flushing early does not change the order of the output.
        if (m_run.size() > 4096)
            flushRun();
    } else {
        write(CharToHtml(token, m_format));
    }
}

// Handles what follows a backslash in body text. The symbols are tried before the letters, and a
// character that is neither, such as the hyphen of \-, is consumed and writes nothing.
void RtfHtmlConverter::backslash(qsizetype at) {
    if (m_input.atEnd())
        return;
    const QChar c = m_input.get();
    if (c == u'*') {
        destination(at);
    } else if (c == u'\n') {
        groupWord(QStringLiteral("par"), at); // a backslash before a line end ends a paragraph
    } else if (!escapedSymbol(c, m_format, [this](const QString& html) { write(html); }) &&
               (isLower(c) || isUpper(c))) {
        groupWord(readWord(c, true), at);
    }
}

void RtfHtmlConverter::destination(qsizetype at) {
    const QString ahead = m_input.peekContent(5);
    // The fourth character must end the word, so \pn is taken but a longer word such as \pntext is
    // not. Peeking leaves the backslash unread for numberingGroup.
    if (ahead.startsWith(u"\\pn") && ahead.size() >= 4 && (ahead[3] == u' ' || ahead[3] == u'\\')) {
        numberingGroup();
        return;
    }
    if (ahead.startsWith(u"\\bkmk") && !m_bookmarkBreak) {
        write(QStringLiteral("<P>"));
        m_bookmarkBreak = true;
    }
    skipGroup(at);
}

void RtfHtmlConverter::groupWord(const QString& word, qsizetype at) {
    if (word == u"fonttbl") {
        // The reader stops before the closing brace, which parseGroups then reads to pop this
        // group's frame. The same holds for the other two tables.
        RtfHeader::ParseFontTable(readToGroupEnd(), m_tables, m_options, &m_writer);
    } else if (word == u"colortbl") {
        RtfHeader::ParseColorTable(readToGroupEnd(), m_tables, m_options, &m_writer);
    } else if (word == u"stylesheet") {
        RtfHeader::ParseStyleSheet(readToGroupEnd(), m_tables);
    } else if (word.size() > 1 && word[0] == u's' && word[1].isDigit()) {
        // Needs a digit right after the s: s12 refers to a style, while sb120 goes on to the tests
        // below.
        styleReference(word);
    } else if (word == u"trowd") {
        // Inline tags and lists are closed before ParseTable starts, so none of them stays open
        // around the table.
        write(CloseAllTags());
        write(CloseLists());
        ParseTable();
    } else if (isGroupSkipWord(word) || isExtensionWord(word)) {
        skipGroup(at);
        if (word == u"pict")
            write(CharToHtml(Token::named(QStringLiteral("&pict;")), m_format));
    } else if (isUnicodeWord(word)) {
        // Goes through textToken, so a pending list item or number prefix is written before it, as
        // for a plain character.
        unicodeChar(word, [this](const Token& t) { textToken(t); });
    } else {
        if (m_tocLinkOpen)
            write(QStringLiteral("</A>"));
        write(ApplyControlWord(word, m_format));
        m_tocLinkOpen = false;
    }
}

bool RtfHtmlConverter::isExtensionWord(const QString& word) {
    return std::any_of(word.begin(), word.end(), isUpper);
}

QString RtfHtmlConverter::readWord(QChar first, bool takeDelimiter) {
    QString word(first);
    while (!m_input.atEnd() && (isWordChar(m_input.peek()) || isUpper(m_input.peek())))
        word += m_input.get();
    // Only one space belongs to the control word. In "\b  x" the second space stays in the input
    // as text.
    if (takeDelimiter && !m_input.atEnd() && m_input.peek() == u' ')
        m_input.get();
    return word;
}

QChar RtfHtmlConverter::nextContent() {
    while (!m_input.atEnd()) {
        const QChar c = m_input.get();
        if (c != u'\n')
            return c;
    }
    return {};
}

// Line ends between the digits are passed over. At the end of the input nextContent gives a null
// character, which fails the digit test, so a cut-off escape throws too.
QString RtfHtmlConverter::readHexDigits() {
    QString digits;
    digits += nextContent();
    digits += nextContent();
    if (!isHexDigit(digits[0]) || !isHexDigit(digits[1]))
        throw ConversionError(
            QCoreApplication::translate("RtfToHtml", "Bad character escape \\'%1 in the RTF text.")
                .arg(digits.trimmed()));
    return digits.toLower();
}

// The text's own font decides, or the default font when none is set (-1). A font without an entry
// in fontCodePages falls back to the document's code page.
int RtfHtmlConverter::codePageOf(const format& f) const {
    const int font = f.CodeFont >= 0 ? f.CodeFont : m_defaultFont;
    return m_tables.fontCodePages.value(font, m_defaultCodePage);
}

Token RtfHtmlConverter::readHex(const format& f) {
    const QString digits = readHexDigits();
    const int byte = digits.toInt(nullptr, 16);
    const int codePage = codePageOf(f);
    if (byte < 0x80 || codePage == 1252)
        return Token::hex(digits);
    QByteArray bytes(1, char(byte));
    // With code page 932, \'82\'a0 is one character: 0x82 is a lead byte and another escape
    // follows, so its backslash and apostrophe are dropped and A0 joins the bytes to decode. The
    // token still keeps the digits 82.
    if (isLeadByte(codePage, byte) && m_input.peekContent(2) == u"\\'") {
        nextContent();
        nextContent();
        bytes += char(readHexDigits().toInt(nullptr, 16));
    }
    QString text = RtfCodePages::decode(bytes, codePage);
    if (f.Caps)
        text = text.toUpper();
    return Token::hex(digits, text);
}

QString RtfHtmlConverter::readToGroupEnd() {
    QString text;
    walkToGroupEnd(
        [&](QChar c) {
            if (c != u'\n')
                text += c;
        },
        [&] {
            // The backslash is kept with the character it escapes, so the table readers can still
            // tell \} from a real brace.
            text += u'\\';
            const QChar escaped = nextContent();
            if (!escaped.isNull())
                text += escaped;
        });
    return text;
}

void RtfHtmlConverter::skipGroup(qsizetype from) {
    walkToGroupEnd([](QChar) {},
                   [&] {
                       if (m_input.atEnd())
                           return;
                       const QChar d = m_input.get();
                       // The escaped character has already been consumed, so an escaped brace
                       // never reaches the depth count.
                       if (!isLower(d))
                           return;
                       const QString word = readWord(d, true);
                       // \binN is followed by N characters of raw data, which may contain braces
                       // or backslashes. They are consumed uncounted, three of them for \bin3, so
                       // they can't upset the search for the group's end.
                       if (word.startsWith(u"bin") && word.size() > 3 && word[3].isDigit())
                           for (int n = toInt(word.mid(3)); n > 0 && !m_input.atEnd(); --n)
                               m_input.get();
                   });
    // In a look-ahead the same text may be read again after a seek. The cut makes that second
    // reading jump from the group's backslash straight to its closing brace.
    if (m_lookAhead)
        m_input.addCut(from, m_input.position());
}

} // namespace RtfHtml
