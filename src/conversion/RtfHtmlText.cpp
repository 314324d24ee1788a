// The RTF to HTML converter: characters and their tags, control words, numbering and styles.

#include "RtfHtmlConverter.h"

#include "ConversionError.h"
#include "platform/TextEncoding.h"

#include <QCoreApplication>

namespace RtfHtml {

// Walks the numbering group, ignoring its plain characters and passing its control words to
// numberingWord, which fills the text before and after the number and the start value. The label
// is written after the walk because its three parts may come in any order.
void RtfHtmlConverter::numberingGroup() {
    m_textBefore.clear();
    m_textAfter.clear();
    QString startText;
    walkToGroupEnd([](QChar) {},
                   [&] {
                       if (m_input.atEnd())
                           return;
                       const QChar d = m_input.get();
                       if (isLower(d))
                           numberingWord(readWord(d, false), startText);
                   });
    if (m_numbered && !m_bullet) {
        // With "(" before, a start value of 3 and ")" after, the label is "(3)". The leading &&
        // tells namedText to emit the rest as given instead of looking it up as a name.
        const QString prefix = m_textBefore + startText + m_textAfter;
        if (!prefix.isEmpty())
            write(CharToHtml(Token::named(QStringLiteral("&&") + prefix), m_format));
    }
}

// Depends on the order of the words: the label texts are taken only once \pnlvlbody has set
// m_numbered, and \pnstart counts only after both \pnlvlbody and a number style word.
void RtfHtmlConverter::numberingWord(const QString& word, QString& startText) {
    const bool levelWord = word.startsWith(u"pnlvl") && word.size() == 6 && word[5].isDigit();
    const int level = levelWord ? word[5].unicode() - u'0' : 0;
    if ((word == u"pntxta" || word == u"pntxtb") && m_numbered) {
        (word == u"pntxta" ? m_textAfter : m_textBefore) = numberingText();
        return;
    }
    // The space that ends a control word is consumed here. For the two label text words this step
    // is not reached, as numberingText takes that separator itself.
    if (!m_input.atEnd() && m_input.peek() == u' ')
        m_input.get();
    // Levels 5 to 9 are treated like \pnlvlblt and open a bullet list, while levels 1 to 4 turn
    // both bullets and numbering off. \pnlvl0 matches neither branch and changes nothing.
    if (word == u"pnlvlblt" || (levelWord && level >= 5)) {
        m_numbered = false;
        m_bullet = m_inItem = true;
        ++m_listDepth;
        write(QStringLiteral("<UL><LI type=disc>"));
    } else if (word == u"pnlvlcont" || word == u"pnlvlbody" || (levelWord && level >= 1)) {
        m_numbered = word == u"pnlvlbody";
        m_bullet = m_inItem = false;
    } else if (oneOf(word, {"pndec", "pncard", "pnucltr", "pnucrm", "pnlcltr", "pnlcrm", "pnord",
                            "pnordt"})) {
        m_numberStyle = true;
    } else if (word.contains(u"pnstart")) {
        if (m_numberStyle && m_numbered) {
            // The digits follow the seven letters of "pnstart", so "pnstart3" leaves "3". The text
            // goes into the first label and the number into m_listNumber, from which paragraphEnd
            // counts on.
            startText = word.mid(7);
            m_listNumber = toInt(startText, 1);
        }
    }
}

// Skips one separator character, then collects text up to the closing brace, leaving out line
// ends. The brace stays unread so that the walk over the enclosing group still sees it.
QString RtfHtmlConverter::numberingText() {
    if (!m_input.atEnd() && m_input.peek() != u'}')
        m_input.get();
    QString text;
    while (!m_input.atEnd() && m_input.peek() != u'}') {
        const QChar c = m_input.get();
        if (c != u'\n')
            text += c;
    }
    return text;
}

// Turns a style number such as 12 from "s12" into contents links or heading anchors, then replays
// the codes stored for that style.
void RtfHtmlConverter::styleReference(const QString& word) {
    const int n = toInt(word.mid(1), 0);
    for (int level = 1; level <= RtfHeader::RtfHeaderTables::kLevels; ++level) {
        if (m_tables.tocStyle[size_t(level)] == n) {
            // A contents entry becomes a link only if a heading style is known for the same level,
            // since otherwise no anchor of that level would exist to link to.
            if (m_tables.headingStyle[size_t(level)] >= 0) {
                m_tocParagraph = m_tocLinkPending = true;
                m_tocLevel = level;
            }
            break;
        }
        if (m_tables.headingStyle[size_t(level)] == n) {
            m_headingAnchor = true;
            m_headingLevel = level;
        }
    }
    // Codes replayed from a style never expand another style, so a style that names itself
    // cannot loop. The line end after them ends their last word.
    if (n >= 0 && n < RtfHeader::RtfHeaderTables::kStyleSlots && !m_input.injecting()) {
        const QString& codes = m_tables.styles[size_t(n)].Codes;
        if (!codes.isEmpty())
            m_input.inject(codes + u'\n');
    }
}

void RtfHtmlConverter::appendTokenText(QString& out, const Token& t, const format& f) {
    if (f.Hidden)
        return;
    switch (t.kind) {
    case Token::Char:
        if (t.ch == u'<')
            out += QLatin1String("&lt;");
        else if (t.ch == u'>')
            out += QLatin1String("&gt;");
        else if (t.ch == u'&')
            out += QLatin1String("&amp;");
        else if (f.Caps && isLower(t.ch))
            out += t.ch.toUpper();
        else
            out += t.ch;
        return;
    case Token::Hex:
        // A decoded character is written as it is, merely escaped; the caps setting reaches hex
        // tokens only through hexText.
        out += t.decoded.isEmpty() ? hexText(t.text, f.Caps) : escapedHtml(t.decoded);
        return;
    case Token::Named:
        out += namedText(t.text);
        return;
    }
}

// The ampersand has to be replaced first. If it came last, the "&lt;" made from "<" would turn
// into "&amp;lt;".
QString RtfHtmlConverter::escapedHtml(const QString& text) {
    QString out = text;
    return out.replace(u'&', QLatin1String("&amp;"))
        .replace(u'<', QLatin1String("&lt;"))
        .replace(u'>', QLatin1String("&gt;"));
}

// Expects the code in lower case for the named entities. With caps on, e4, f6 and fc give the
// capital umlauts, which is why those tests come before the plain ones. Other codes are read as
// Windows-1252, so e9 becomes 233, an e with an acute accent.
QString RtfHtmlConverter::hexText(const QString& code, bool caps) {
    if (code == u"c4" || (code == u"e4" && caps))
        return QStringLiteral("&Auml;");
    if (code == u"d6" || (code == u"f6" && caps))
        return QStringLiteral("&Ouml;");
    if (code == u"dc" || (code == u"fc" && caps))
        return QStringLiteral("&Uuml;");
    if (code == u"e4")
        return QStringLiteral("&auml;");
    if (code == u"f6")
        return QStringLiteral("&ouml;");
    if (code == u"fc")
        return QStringLiteral("&uuml;");
    if (code == u"df")
        return QStringLiteral("&szlig;");
    if (code == u"b7")
        return QStringLiteral("&middot;");
    return QString(TextEncoding::cp1252ToChar(uchar(code.toInt(nullptr, 16))));
}

// Maps the converter's internal token names to HTML. A name that matches no case yields empty
// text, so a new token needs an entry here to become visible.
QString RtfHtmlConverter::namedText(const QString& name) {
    if (name == u"&pict;")
        return QStringLiteral("<P>[*** picture ***]<P>");
    if (name.startsWith(u"&&"))
        return name.mid(2);
    if (name == u"&tab;")
        return QStringLiteral("&nbsp;").repeated(8);
    if (name == u"&quote;")
        return QStringLiteral("'");
    if (name == u"&dblquote;")
        return QStringLiteral("\"");
    if (name == u"&emspace;")
        return QStringLiteral("&nbsp;&nbsp;");
    if (name == u"&enspace;" || name == u"&nbsp;")
        return QStringLiteral("&nbsp;");
    if (name == u"&emdash;")
        return QStringLiteral("--");
    if (name == u"&endash;")
        return QStringLiteral("-");
    return {};
}

// Writes pending format changes just before the next token, so that several control words in a row
// cost one set of tags: "\b\i x" gives B, I, then x. Old tags are closed before CENTER or DIV
// opens and new ones open after it, which keeps the format tags nested inside the alignment.
QString RtfHtmlConverter::CharToHtml(const Token& token, const format& f) {
    QString out;
    if (m_formatChanged)
        out += CloseAllTags();
    if (m_paragraphStart) {
        if (f.Center)
            out += QStringLiteral("<CENTER>");
        else if (f.AlignRight)
            out += QStringLiteral("<DIV ALIGN=right>");
    }
    if (m_formatChanged || m_paragraphStart)
        out += OpenFormatTags(f);
    m_paragraphStart = m_formatChanged = false;
    // The link opens at the first token of a contents paragraph. Its target is level and running
    // count, so the third level 2 entry points to "2-3", the name given to the third level 2
    // heading. The two sides match by order alone, through separate counters.
    if (m_tocParagraph && m_tocLinkPending) {
        m_tocLinkOpen = true;
        m_tocLinkPending = false;
        const int n = ++m_tocCounter[size_t(m_tocLevel)];
        out += QStringLiteral("<A HREF=\"#%1-%2\">").arg(m_tocLevel).arg(n);
    }
    if (m_headingAnchor) {
        const int n = ++m_headingCounter[size_t(m_headingLevel)];
        out += QStringLiteral("<A NAME=\"%1-%2\">").arg(m_headingLevel).arg(n);
    }
    appendTokenText(out, token, f);
    // The anchor encloses just the first token of the heading and is then switched off, so that
    // one heading advances the counter once.
    if (m_headingAnchor) {
        out += QStringLiteral("</A>");
        m_headingAnchor = false;
    }
    return out;
}

// Records each tag in the same step that writes it, so that CloseAllTags can close exactly what is
// open, in reverse order.
void RtfHtmlConverter::push(const QString& open, const QString& close, QString& out) {
    m_tags.push_back({open, close});
    out += open;
}

// Opens tags for the whole format, not just for what changed, so earlier tags must be closed
// first. A colour of "none" and a negative font number or size mean that no tag is wanted.
QString RtfHtmlConverter::OpenFormatTags(const format& f) {
    QString out;
    if (f.Bold)
        push(QStringLiteral("<B>"), QStringLiteral("</B>"), out);
    if (f.Italic)
        push(QStringLiteral("<I>"), QStringLiteral("</I>"), out);
    if (f.Underline)
        push(QStringLiteral("<U>"), QStringLiteral("</U>"), out);
    if (f.Subscript)
        push(QStringLiteral("<SUB>"), QStringLiteral("</SUB>"), out);
    if (f.Superscript)
        push(QStringLiteral("<SUP>"), QStringLiteral("</SUP>"), out);
    if (f.Strike)
        push(QStringLiteral("<S>"), QStringLiteral("</S>"), out);
    const QString fontEnd = QStringLiteral("</FONT>");
    if (f.Color != u"none")
        push(QStringLiteral("<FONT COLOR=\"%1\">").arg(f.Color), fontEnd, out);
    if (f.FontNumber >= 0)
        push(QStringLiteral("<FONT FACE=\"%1\">").arg(m_tables.fontName(f.FontNumber)), fontEnd,
             out);
    if (f.FontSize >= 0)
        push(sizeTag(f.FontSize), fontEnd, out);
    return out;
}

QString RtfHtmlConverter::CloseAllTags() {
    QString out;
    while (!m_tags.empty()) {
        const QString& close = m_tags.back().CloseTag;
        // close refers to the last entry of m_tags, so it has to be used before pop_back removes
        // that entry.
        out += close.startsWith(u"</FONT") ? QStringLiteral("</FONT>") : close;
        m_tags.pop_back();
    }
    return out;
}

QString RtfHtmlConverter::CloseLists() {
    QString out;
    // When m_itemPending is set, paragraphEnd has already written the closing LI.
    if (m_inItem && !m_itemPending)
        out += QStringLiteral("</LI>");
    out += QStringLiteral("</UL>").repeated(m_listDepth);
    m_listDepth = 0;
    return out;
}

// Marks the format as changed only on a real change, so a repeated \b does not close and reopen
// the tags.
void RtfHtmlConverter::setFlag(bool& flag, bool value) {
    if (flag != value) {
        flag = value;
        m_formatChanged = true;
    }
}

// Returns before CharToHtml is called, so a hidden symbol leaves pending tags, links and anchors
// for the next visible token.
QString RtfHtmlConverter::unlessHidden(const format& f, const char* name) {
    return f.Hidden ? QString() : CharToHtml(Token::named(QString::fromLatin1(name)), f);
}

// Updates the given format and returns the HTML to be written at once, often none. Most character
// formatting just marks a change that CharToHtml later turns into tags. The format is a parameter
// because tables keep their own. The order of tests matters: exact words such as "line" must come
// before prefixes such as "li".
QString RtfHtmlConverter::ApplyControlWord(const QString& w, format& f) {
    if (w == u"plain") {
        f.resetText();
        m_formatChanged = true;
        return m_tags.empty() ? QString() : CloseAllTags();
    }
    if (w == u"pard" || w == u"sectd")
        return paragraphDefaults(f);
    if (w == u"v" || w == u"v0") {
        f.Hidden = w == u"v";
    } else if (w == u"caps" || w == u"caps0") {
        f.Caps = w == u"caps";
    } else if (w == u"tab") {
        return unlessHidden(f, "&tab;");
    } else if (w == u"qc") {
        // Alignment does not set m_formatChanged, because CharToHtml looks at it only at the start
        // of a paragraph.
        f.Center = true;
    } else if (w == u"qr") {
        f.AlignRight = true;
    } else if (w == u"par" || w == u"sect") {
        return paragraphEnd(f);
    } else if (w == u"line") {
        return QStringLiteral("<BR>");
    } else if (w == u"page") {
        return QStringLiteral("<BR><HR><BR>");
    } else if (w == u"emdash" || w == u"endash" || w == u"emspace" || w == u"enspace") {
        return f.Hidden ? QString() : CharToHtml(Token::named(u'&' + w + u';'), f);
    } else if (w == u"lquote" || w == u"rquote") {
        return unlessHidden(f, "&quote;");
    } else if (w == u"ldblquote" || w == u"rdblquote") {
        return unlessHidden(f, "&dblquote;");
    } else if (w == u"b" || w == u"b0") {
        setFlag(f.Bold, w == u"b");
    } else if (w == u"i" || w == u"i0") {
        setFlag(f.Italic, w == u"i");
    } else if (oneOf(w, {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulth", "ulwave"})) {
        setFlag(f.Underline, true);
    } else if (w == u"ulnone" || w == u"ul0") {
        setFlag(f.Underline, false);
    } else if (w == u"super" || w.startsWith(u"up")) {
        setFlag(f.Superscript, true);
    } else if (w == u"sub" || w.startsWith(u"dn")) {
        setFlag(f.Subscript, true);
    } else if (w == u"nosupersub") {
        setFlag(f.Superscript, false);
        setFlag(f.Subscript, false);
    } else if (w == u"strike" || w == u"strikedl") {
        setFlag(f.Strike, true);
    } else if (w == u"strike0" || w == u"strikedl0") {
        setFlag(f.Strike, false);
    } else if (w.startsWith(u"li")) {
        return leftIndent(w, f);
    } else if (w.startsWith(u"fi") && w.size() > 2 && (w[2] == u'-' || w[2].isDigit())) {
        // The first line indent counts only until \li closes the sum: "\fi-360\li720" gives -360 +
        // 720 = 360, whereas an \fi after \li is ignored.
        if (m_indentOpen)
            m_indentTotal += toInt(w.mid(2));
    } else if (w.size() > 1 && w[0] == u'f' && w[1].isDigit()) {
        // CodeFont follows the font even under noFonts; only FontNumber, which produces the FONT
        // FACE tag, is left alone.
        f.CodeFont = toInt(w.mid(1));
        if (!m_options.noFonts)
            setValue(f.FontNumber, toInt(w.mid(1)));
    } else if (w.size() > 1 && w[0] == u'f' && w[1] == u's') {
        // RTF gives sizes in half points, so "fs24" becomes 12.
        setValue(f.FontSize, toInt(w.mid(2)) / 2);
    } else if (w.startsWith(u"cf")) {
        setValue(f.Color, colour(toInt(w.mid(2))));
    } else if (w.startsWith(u"uc") && w.size() > 2 && w[2].isDigit()) {
        m_uc = std::max(0, toInt(w.mid(2)));
    } else if (w.startsWith(u"ansicpg")) {
        m_defaultCodePage = toInt(w.mid(7), 1252);
    } else if (w.startsWith(u"deff") && w.size() > 4 && w[4].isDigit()) {
        m_defaultFont = toInt(w.mid(4));
    } else if (w == u"mac" || w == u"pc" || w == u"pca") {
        m_defaultCodePage = w == u"mac" ? 10000 : w == u"pc" ? 437 : 850;
    }
    return {};
}

// An index past the end takes the last colour: with three entries, index 7 gives entry 2. An empty
// table or a negative index throws, and none of the methods on the way from a control word catches
// it.
QString RtfHtmlConverter::colour(int index) const {
    if (m_tables.colors.isEmpty() || index < 0)
        throw ConversionError(
            QCoreApplication::translate("RtfToHtml",
                                        "Colour %1 is not in the colour table of the RTF text.")
                .arg(index));
    return m_tables.colors[std::min<qsizetype>(index, m_tables.colors.size() - 1)];
}

// Ends all open lists and clears list, numbering and contents state. Setting m_listNumber to -1
// stops paragraphEnd from counting, and reopening the indent lets the next \li take effect.
QString RtfHtmlConverter::paragraphDefaults(format& f) {
    f.resetPar();
    m_tocParagraph = m_itemPending = m_bullet = m_numberStyle = m_numbered = m_inItem = false;
    m_numberPrefix.clear();
    m_indentTotal = 0;
    m_indentOpen = true;
    m_listNumber = -1;
    const QString out = QStringLiteral("</UL>").repeated(m_listDepth);
    m_listDepth = 0;
    return out;
}

QString RtfHtmlConverter::paragraphEnd(format& f) {
    QString out = CloseAllTags();
    if (f.AlignRight)
        out += QStringLiteral("</DIV>");
    if (f.Center)
        out += QStringLiteral("</CENTER>");
    // The tags were just closed but the format still applies, so it is marked as changed to make
    // the next token open them again.
    m_formatChanged = m_tocLinkPending = m_paragraphStart = true;
    if (m_inItem) {
        out += QStringLiteral("</LI>");
        m_itemPending = true;
    } else {
        out += QStringLiteral("<BR>");
        // After a start value of 3 with "(" and ")" around it, the next paragraph gets the prefix
        // "(4)". A negative number means that no numbered list is running.
        if (m_listNumber >= 0) {
            ++m_listNumber;
            m_numberPrefix = m_textBefore + QString::number(m_listNumber) + m_textAfter;
        }
        m_bookmarkBreak = false;
    }
    return out;
}

// Adds the indent to the sum and opens one UL for each further threshold the sum exceeds, so a sum
// above two thresholds but not the third gives a depth of two. It works once per \pard, and not
// inside tables. The limit on the depth keeps the index into m_thresholds at 20 or below.
QString RtfHtmlConverter::leftIndent(const QString& w, const format& f) {
    if (w.size() < 3 || !w[2].isDigit() || f.TableState != 0 || !m_indentOpen)
        return {};
    m_indentTotal += toInt(w.mid(2));
    m_indentOpen = false;
    QString out;
    while (m_listDepth <= 20 && m_thresholds[size_t(m_listDepth)] < m_indentTotal) {
        out += QStringLiteral("<UL>");
        ++m_listDepth;
    }
    return out;
}

} // namespace RtfHtml
