#include "RtfToHtml.h"

#include "ConversionError.h"
#include "HtmlLineWriter.h"
#include "RtfHeaderTables.h"
#include "formats/RtfCodePages.h"
#include "platform/TextEncoding.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <array>
#include <vector>

using namespace RtfText;

namespace {

const char kCharsetLine[] =
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">";

// The attributes of the current text.
struct format {
    bool Hidden = false;
    bool Caps = false;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Superscript = false;
    bool Subscript = false;
    bool Strike = false;
    int FontNumber = -1;
    QString Color = QStringLiteral("none");
    int FontSize = -1;
    bool AlignRight = false;
    bool Center = false;
    int TableState = 0; // 0 outside tables; 1 first cell, 2 next cell, 3 after a row
    // The font whose code page 8-bit characters are in; followed also when faces are not
    // written, and never compared, since it writes no tag of its own.
    int CodeFont = -1;

    void resetText() {
        const format fresh;
        Hidden = Caps = Bold = Italic = Underline = Superscript = Subscript = Strike = false;
        FontNumber = fresh.FontNumber;
        Color = fresh.Color;
        FontSize = fresh.FontSize;
        CodeFont = fresh.CodeFont;
    }
    void resetPar() { AlignRight = Center = false; }
    void resetAll() {
        resetText();
        resetPar();
        TableState = 0;
    }
    // Copies every field except the table state.
    void copyFrom(const format& other) {
        const int state = TableState;
        *this = other;
        TableState = state;
    }
    bool differs(const format& o) const {
        return Hidden != o.Hidden || Caps != o.Caps || Bold != o.Bold || Italic != o.Italic ||
               Underline != o.Underline || Superscript != o.Superscript ||
               Subscript != o.Subscript || Strike != o.Strike || FontNumber != o.FontNumber ||
               Color != o.Color || FontSize != o.FontSize || AlignRight != o.AlignRight ||
               Center != o.Center;
    }
};

// What CharToHtml is given: one character, the two hex digits of a \' escape, or a named token
// beginning '&'. A \' escape of a code page other than Windows-1252 carries the characters its
// bytes stand for there.
struct Token {
    enum Kind { Char, Hex, Named } kind;
    QChar ch;
    QString text;
    QString decoded;
    static Token character(QChar c) { return {Char, c, {}, {}}; }
    static Token hex(const QString& digits, const QString& decoded = {}) {
        return {Hex, {}, digits, decoded};
    }
    static Token named(const QString& name) { return {Named, {}, name, {}}; }
};

bool isUpper(QChar c) {
    return c >= u'A' && c <= u'Z';
}

// Code pages whose characters take two bytes, and the bytes that begin such a pair.
bool isLeadByte(int codePage, int byte) {
    switch (codePage) {
    case 932:
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950:
        return byte >= 0x81 && byte <= 0xFE;
    default:
        return false;
    }
}

// The RTF text with its line ends as '\n' (they end control words but are not content), plus the
// codes of a style put in front of the rest, and the groups cut out of a look-ahead.
class RtfInput {
public:
    explicit RtfInput(QString text) : m_text(std::move(text)) {}

    bool atEnd() const { return !injecting() && m_pos >= m_text.size(); }
    bool injecting() const { return m_injPos < m_injected.size(); }
    QChar peek() const {
        Cursor c = cursor();
        return next(c);
    }
    QChar get() {
        Cursor c = cursor();
        const QChar ch = next(c);
        setCursor(c);
        return ch;
    }
    // The next `count` characters that are not line ends, without consuming them.
    QString peekContent(int count) const {
        QString out;
        Cursor c = cursor();
        while (out.size() < count && (c.injPos < m_injected.size() || c.pos < m_text.size())) {
            const QChar ch = next(c);
            if (ch != u'\n')
                out += ch;
        }
        return out;
    }
    // Position in the RTF text (the text a style put in front is not counted).
    qsizetype position() const { return m_pos; }
    // Goes back to `pos`; the groups cut out since then are passed over.
    void seek(qsizetype pos) {
        m_pos = pos;
        m_injected.clear();
        m_injPos = 0;
        m_cut = 0;
        while (m_cut < m_cuts.size() && m_cuts[m_cut].first < pos)
            ++m_cut;
    }
    void inject(const QString& text) {
        m_injected = text;
        m_injPos = 0;
    }
    void addCut(qsizetype from, qsizetype to) {
        m_cuts.emplace_back(from, to);
        m_cut = m_cuts.size();
    }
    void clearCuts() {
        m_cuts.clear();
        m_cut = 0;
    }

private:
    struct Cursor {
        qsizetype injPos;
        qsizetype pos;
        size_t cut;
    };
    Cursor cursor() const { return {m_injPos, m_pos, m_cut}; }
    void setCursor(const Cursor& c) {
        m_injPos = c.injPos;
        m_pos = c.pos;
        m_cut = c.cut;
        if (m_injPos >= m_injected.size() && !m_injected.isEmpty()) {
            m_injected.clear();
            m_injPos = 0;
        }
    }
    QChar next(Cursor& c) const {
        if (c.injPos < m_injected.size())
            return m_injected[c.injPos++];
        while (c.cut < m_cuts.size() && c.pos >= m_cuts[c.cut].first) {
            if (c.pos == m_cuts[c.cut].first)
                c.pos = m_cuts[c.cut].second;
            ++c.cut;
        }
        return c.pos < m_text.size() ? m_text[c.pos++] : QChar();
    }

    QString m_text;
    qsizetype m_pos = 0;
    QString m_injected;
    qsizetype m_injPos = 0;
    std::vector<std::pair<qsizetype, qsizetype>> m_cuts;
    size_t m_cut = 0;
};

struct stackelem {
    QString OpenTag;
    QString CloseTag;
};

bool isLower(QChar c) {
    return c >= u'a' && c <= u'z';
}

bool oneOf(const QString& word, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return word == QLatin1String(w); });
}

bool isGroupSkipWord(const QString& w) {
    return oneOf(w, {"bkmkstart", "bkmkend", "filetbl",   "footer",   "footerf",
                     "footnote",  "header",  "headerf",   "info",     "levelnumbers",
                     "leveltext", "list",    "listlevel", "listname", "listoverridetable",
                     "listtable", "pict",    "pntext",    "revtbl",   "sp",
                     "template"});
}

bool isTableSkipWord(const QString& w) {
    return oneOf(w, {"bkmkstart",    "bkmkend",
                     "filetbl",      "footer",
                     "footerf",      "footnote",
                     "header",       "headerf",
                     "levelnumbers", "leveltext",
                     "list",         "listlevel",
                     "listname",     "listoverridetable",
                     "listtable",    "pict",
                     "revtbl",       "sp",
                     "template",     "pntxtb",
                     "pntxta"});
}

// \uN (N may be negative): a character by its UTF-16 code.
bool isUnicodeWord(const QString& w) {
    return w.size() >= 2 && w[0] == u'u' && (w[1].isDigit() || w[1] == u'-');
}

QString sizeTag(int points) {
    const char* value = "+4";
    if (points == 12)
        value = "+0";
    else if (points <= 8)
        value = "-2";
    else if (points <= 11)
        value = "-1";
    else if (points <= 15)
        value = "+1";
    else if (points <= 20)
        value = "+2";
    else if (points <= 28)
        value = "+3";
    return QStringLiteral("<FONT SIZE=") + QLatin1String(value) + u'>';
}

class RtfHtmlConverter {
public:
    RtfHtmlConverter(const QString& rtf, const QStringList& options)
        : m_options(readOptions(options)), m_writer(m_options.optimize), m_input(normalized(rtf)) {
        for (int k = 0; k <= 20; ++k)
            m_thresholds[size_t(k)] = 285 * k;
        m_writer.reserveOutput(rtf.size() + rtf.size() / 2);
    }

    RtfToHtmlResult run(const QString& title) {
        RtfToHtmlResult result;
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

private:
    static RtfHtmlOptions readOptions(const QStringList& options) {
        RtfHtmlOptions o;
        o.noFonts = options.contains(QStringLiteral("noFonts"));
        o.optimize = options.contains(QStringLiteral("optimize"));
        o.onlyDefiniteOpt = options.contains(QStringLiteral("onlyDefiniteOpt"));
        return o;
    }

    // Line ends CR LF, LF and CR all become '\n', in one pass.
    static QString normalized(const QString& rtf) {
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

    // ---- output -------------------------------------------------------------------------------

    void write(const QString& text) {
        flushRun();
        m_writer.WriteHtml(text);
    }
    void flushRun() {
        if (!m_run.isEmpty()) {
            m_writer.WriteHtml(m_run);
            m_run.clear();
        }
    }

    void closeDocument() {
        write(CloseAllTags() + (m_format.AlignRight ? QStringLiteral("</DIV>") : QString()) +
              (m_format.Center ? QStringLiteral("</CENTER>") : QString()));
        write(CloseLists());
        flushRun();
        m_writer.putLine(m_writer.takeBuffer());
        m_writer.putLine(QStringLiteral("</BODY>"));
        m_writer.putLine(QStringLiteral("</HTML>"));
    }

    // ---- groups -------------------------------------------------------------------------------

    struct GroupFrame {
        format saved;
        int uc;
    };

    void parseGroups() {
        while (!m_input.atEnd()) {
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
        while (!m_groups.empty())
            endGroup();
    }

    void endGroup() {
        const GroupFrame frame = m_groups.back();
        m_groups.pop_back();
        m_uc = frame.uc;
        if (m_format.differs(frame.saved)) {
            write(CloseAllTags());
            m_formatChanged = true;
            m_format.copyFrom(frame.saved);
        }
    }

    void closeTocLink() {
        if (m_tocLinkOpen) {
            write(QStringLiteral("</A>"));
            m_tocLinkOpen = false;
        }
    }

    // A character of the text (a plain one or one given by \uN).
    void textToken(const Token& token) {
        if (m_itemPending) {
            write(QStringLiteral("<LI type=disc>"));
            m_itemPending = false;
        }
        if (m_numbered && m_paragraphStart && !m_numberPrefix.isEmpty()) {
            write(CharToHtml(Token::named(QStringLiteral("&&") + m_numberPrefix), m_format));
            m_numberPrefix.clear();
        }
        if (!m_formatChanged && !m_paragraphStart && !(m_tocParagraph && m_tocLinkPending) &&
            !m_headingAnchor) {
            appendTokenText(m_run, token, m_format); // nothing else would be written with it
            if (m_run.size() > 4096)
                flushRun();
        } else {
            write(CharToHtml(token, m_format));
        }
    }

    void backslash(qsizetype at) {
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

    // Writes the HTML of an escaped symbol (\\ \{ \} \~ \' \_) through `out`, unless the text is
    // hidden; false when `c` is no such symbol.
    template <typename Out> bool escapedSymbol(QChar c, format& f, Out out) {
        if (c == u'\\' || c == u'{' || c == u'}') {
            if (!f.Hidden)
                out(CharToHtml(Token::character(c), f));
        } else if (c == u'~') {
            if (!f.Hidden)
                out(CharToHtml(Token::named(QStringLiteral("&nbsp;")), f));
        } else if (c == u'\'') {
            out(CharToHtml(readHex(f), f));
        } else if (c == u'_') {
            if (!f.Hidden)
                out(CharToHtml(Token::character(u'-'), f));
        } else {
            return false;
        }
        return true;
    }

    void destination(qsizetype at) {
        const QString ahead = m_input.peekContent(5);
        if (ahead.startsWith(u"\\pn") && ahead.size() >= 4 &&
            (ahead[3] == u' ' || ahead[3] == u'\\')) {
            numberingGroup();
            return;
        }
        if (ahead.startsWith(u"\\bkmk") && !m_bookmarkBreak) {
            write(QStringLiteral("<P>"));
            m_bookmarkBreak = true;
        }
        skipGroup(at);
    }

    void groupWord(const QString& word, qsizetype at) {
        if (word == u"fonttbl") {
            RtfHeader::ParseFontTable(readToGroupEnd(), m_tables, m_options, &m_writer);
        } else if (word == u"colortbl") {
            RtfHeader::ParseColorTable(readToGroupEnd(), m_tables, m_options, &m_writer);
        } else if (word == u"stylesheet") {
            RtfHeader::ParseStyleSheet(readToGroupEnd(), m_tables);
        } else if (word.size() > 1 && word[0] == u's' && word[1].isDigit()) {
            styleReference(word);
        } else if (word == u"trowd") {
            write(CloseAllTags());
            write(CloseLists());
            ParseTable();
        } else if (isGroupSkipWord(word) || isExtensionWord(word)) {
            skipGroup(at);
            if (word == u"pict")
                write(CharToHtml(Token::named(QStringLiteral("&pict;")), m_format));
        } else if (isUnicodeWord(word)) {
            unicodeChar(word, [this](const Token& t) { textToken(t); });
        } else {
            if (m_tocLinkOpen)
                write(QStringLiteral("</A>"));
            write(ApplyControlWord(word, m_format));
            m_tocLinkOpen = false;
        }
    }

    // Words with capitals (Word's math properties, \\mmathPr) are newer than this converter:
    // their groups are destinations it passes over.
    static bool isExtensionWord(const QString& word) {
        return std::any_of(word.begin(), word.end(), isUpper);
    }

    // ---- reading ------------------------------------------------------------------------------

    // The rest of a control word whose first letter is `first`; a space after it is consumed when
    // `takeDelimiter` is set.
    QString readWord(QChar first, bool takeDelimiter) {
        QString word(first);
        while (!m_input.atEnd() && (isWordChar(m_input.peek()) || isUpper(m_input.peek())))
            word += m_input.get();
        if (takeDelimiter && !m_input.atEnd() && m_input.peek() == u' ')
            m_input.get();
        return word;
    }

    // The next character that is not a line end; a null character at the end of the input.
    QChar nextContent() {
        while (!m_input.atEnd()) {
            const QChar c = m_input.get();
            if (c != u'\n')
                return c;
        }
        return {};
    }

    QString readHexDigits() {
        QString digits;
        digits += nextContent();
        digits += nextContent();
        if (!isHexDigit(digits[0]) || !isHexDigit(digits[1]))
            throw ConversionError(QCoreApplication::translate(
                                      "RtfToHtml", "Bad character escape \\'%1 in the RTF text.")
                                      .arg(digits.trimmed()));
        return digits.toLower();
    }

    // The code page the 8-bit characters of format `f` are in.
    int codePageOf(const format& f) const {
        const int font = f.CodeFont >= 0 ? f.CodeFont : m_defaultFont;
        return m_tables.fontCodePages.value(font, m_defaultCodePage);
    }

    // A \' escape (the backslash and apostrophe read). Bytes of Windows-1252 and ASCII keep the
    // converter's own entities; other code pages give their characters, and a lead byte of a
    // two-byte code page takes the escape after it along.
    Token readHex(const format& f) {
        const QString digits = readHexDigits();
        const int byte = digits.toInt(nullptr, 16);
        const int codePage = codePageOf(f);
        if (byte < 0x80 || codePage == 1252)
            return Token::hex(digits);
        QByteArray bytes(1, char(byte));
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

    // Walks the rest of the current group up to its closing brace, which stays unread, counting
    // the braces of the groups inside it. A backslash goes to `onEscape`, which reads what the
    // backslash escapes (so an escaped brace is not counted); every other character, line ends
    // and braces included, goes to `onChar`.
    template <typename OnChar, typename OnEscape>
    void walkToGroupEnd(OnChar onChar, OnEscape onEscape) {
        int depth = 0;
        while (!m_input.atEnd()) {
            const QChar c = m_input.peek();
            if (c == u'}' && depth == 0)
                break;
            m_input.get();
            if (c == u'{')
                ++depth;
            else if (c == u'}')
                --depth;
            if (c == u'\\')
                onEscape();
            else
                onChar(c);
        }
    }

    // The text up to the brace that closes the current group, which stays unread.
    QString readToGroupEnd() {
        QString text;
        walkToGroupEnd(
            [&](QChar c) {
                if (c != u'\n')
                    text += c;
            },
            [&] {
                text += u'\\';
                const QChar escaped = nextContent();
                if (!escaped.isNull())
                    text += escaped;
            });
        return text;
    }

    // Passes over the rest of the current group up to its closing brace, which stays unread.
    void skipGroup(qsizetype from) {
        walkToGroupEnd([](QChar) {},
                       [&] {
                           if (m_input.atEnd())
                               return;
                           const QChar d = m_input.get();
                           if (!isLower(d))
                               return;
                           const QString word = readWord(d, true);
                           if (word.startsWith(u"bin") && word.size() > 3 && word[3].isDigit())
                               for (int n = toInt(word.mid(3)); n > 0 && !m_input.atEnd(); --n)
                                   m_input.get();
                       });
        if (m_lookAhead)
            m_input.addCut(from, m_input.position());
    }

    // \uN: the character, then the fallback characters that stand in for it are passed over.
    template <typename Emit> void unicodeChar(const QString& word, Emit emit) {
        int code = toInt(word.mid(1), 0);
        if (code < 0)
            code += 65536;
        emit(Token::character(QChar(char16_t(code & 0xFFFF))));
        for (int n = m_uc; n > 0 && !m_input.atEnd(); --n) {
            const QString ahead = m_input.peekContent(2);
            if (ahead.isEmpty() || ahead[0] == u'{' || ahead[0] == u'}')
                break;
            if (ahead[0] == u'\\') {
                if (ahead.size() < 2 || ahead[1] != u'\'')
                    break;
                nextContent();
                nextContent();
                nextContent();
                nextContent();
            } else {
                nextContent();
            }
        }
    }

    // ---- numbering, styles --------------------------------------------------------------------

    void numberingGroup() {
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
            const QString prefix = m_textBefore + startText + m_textAfter;
            if (!prefix.isEmpty())
                write(CharToHtml(Token::named(QStringLiteral("&&") + prefix), m_format));
        }
    }

    void numberingWord(const QString& word, QString& startText) {
        const bool levelWord = word.startsWith(u"pnlvl") && word.size() == 6 && word[5].isDigit();
        const int level = levelWord ? word[5].unicode() - u'0' : 0;
        if ((word == u"pntxta" || word == u"pntxtb") && m_numbered) {
            (word == u"pntxta" ? m_textAfter : m_textBefore) = numberingText();
            return;
        }
        if (!m_input.atEnd() && m_input.peek() == u' ')
            m_input.get();
        if (word == u"pnlvlblt" || (levelWord && level >= 5)) {
            m_numbered = false;
            m_bullet = m_inItem = true;
            ++m_listDepth;
            write(QStringLiteral("<UL><LI type=disc>"));
        } else if (word == u"pnlvlcont" || word == u"pnlvlbody" || (levelWord && level >= 1)) {
            m_numbered = word == u"pnlvlbody";
            m_bullet = m_inItem = false;
        } else if (oneOf(word, {"pndec", "pncard", "pnucltr", "pnucrm", "pnlcltr", "pnlcrm",
                                "pnord", "pnordt"})) {
            m_numberStyle = true;
        } else if (word.contains(u"pnstart")) {
            if (m_numberStyle && m_numbered) {
                startText = word.mid(7);
                m_listNumber = toInt(startText, 1);
            }
        }
    }

    // The text of \pntxta or \pntxtb: the character after the word is its delimiter; the text
    // runs to the next '}', which stays unread.
    QString numberingText() {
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

    void styleReference(const QString& word) {
        const int n = toInt(word.mid(1), 0);
        for (int level = 1; level <= RtfHeader::RtfHeaderTables::kLevels; ++level) {
            if (m_tables.tocStyle[size_t(level)] == n) {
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

    // ---- characters and tags ------------------------------------------------------------------

    static void appendTokenText(QString& out, const Token& t, const format& f) {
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
            out += t.decoded.isEmpty() ? hexText(t.text, f.Caps) : escapedHtml(t.decoded);
            return;
        case Token::Named:
            out += namedText(t.text);
            return;
        }
    }

    static QString escapedHtml(const QString& text) {
        QString out = text;
        return out.replace(u'&', QLatin1String("&amp;"))
            .replace(u'<', QLatin1String("&lt;"))
            .replace(u'>', QLatin1String("&gt;"));
    }

    static QString hexText(const QString& code, bool caps) {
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

    static QString namedText(const QString& name) {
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

    QString CharToHtml(const Token& token, const format& f) {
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
        if (m_headingAnchor) {
            out += QStringLiteral("</A>");
            m_headingAnchor = false;
        }
        return out;
    }

    void push(const QString& open, const QString& close, QString& out) {
        m_tags.push_back({open, close});
        out += open;
    }

    QString OpenFormatTags(const format& f) {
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

    QString CloseAllTags() {
        QString out;
        while (!m_tags.empty()) {
            const QString& close = m_tags.back().CloseTag;
            out += close.startsWith(u"</FONT") ? QStringLiteral("</FONT>") : close;
            m_tags.pop_back();
        }
        return out;
    }

    QString CloseLists() {
        QString out;
        if (m_inItem && !m_itemPending)
            out += QStringLiteral("</LI>");
        out += QStringLiteral("</UL>").repeated(m_listDepth);
        m_listDepth = 0;
        return out;
    }

    // ---- control words ------------------------------------------------------------------------

    void setFlag(bool& flag, bool value) {
        if (flag != value) {
            flag = value;
            m_formatChanged = true;
        }
    }
    template <typename T> void setValue(T& field, const T& value) {
        if (field != value) {
            field = value;
            m_formatChanged = true;
        }
    }

    QString unlessHidden(const format& f, const char* name) {
        return f.Hidden ? QString() : CharToHtml(Token::named(QString::fromLatin1(name)), f);
    }

    QString ApplyControlWord(const QString& w, format& f) {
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
        } else if (oneOf(w, {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulth",
                             "ulwave"})) {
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
            if (m_indentOpen)
                m_indentTotal += toInt(w.mid(2));
        } else if (w.size() > 1 && w[0] == u'f' && w[1].isDigit()) {
            f.CodeFont = toInt(w.mid(1));
            if (!m_options.noFonts)
                setValue(f.FontNumber, toInt(w.mid(1)));
        } else if (w.size() > 1 && w[0] == u'f' && w[1] == u's') {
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

    QString colour(int index) const {
        if (m_tables.colors.isEmpty() || index < 0)
            throw ConversionError(
                QCoreApplication::translate("RtfToHtml",
                                            "Colour %1 is not in the colour table of the RTF text.")
                    .arg(index));
        return m_tables.colors[std::min<qsizetype>(index, m_tables.colors.size() - 1)];
    }

    QString paragraphDefaults(format& f) {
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

    QString paragraphEnd(format& f) {
        QString out = CloseAllTags();
        if (f.AlignRight)
            out += QStringLiteral("</DIV>");
        if (f.Center)
            out += QStringLiteral("</CENTER>");
        m_formatChanged = m_tocLinkPending = m_paragraphStart = true;
        if (m_inItem) {
            out += QStringLiteral("</LI>");
            m_itemPending = true;
        } else {
            out += QStringLiteral("<BR>");
            if (m_listNumber >= 0) {
                ++m_listNumber;
                m_numberPrefix = m_textBefore + QString::number(m_listNumber) + m_textAfter;
            }
            m_bookmarkBreak = false;
        }
        return out;
    }

    QString leftIndent(const QString& w, const format& f) {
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

    // ---- tables -------------------------------------------------------------------------------

    void tableOut(const QString& text) {
        if (m_table.TableState == 1)
            write(text);
        else
            m_cell += text;
    }

    void ParseTable() {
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

    void endTable(qsizetype resumeAt) {
        write(QStringLiteral("</TABLE><BR>"));
        m_cell.clear();
        m_input.seek(m_lookAhead ? m_retained : resumeAt);
        m_lookAhead = false;
    }

    // Returns true when the table has ended.
    bool tableBackslash(qsizetype at) {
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

    bool tableWord(const QString& word, qsizetype at) {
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
            if (f.TableState == 1)
                write(CloseAllTags() + QStringLiteral("</TD>"));
            else if (f.TableState == 2)
                write(QStringLiteral("<TD>") + m_cell + CloseAllTags() + QStringLiteral("</TD>"));
            else
                write(QStringLiteral("<TR><TD>") + m_cell + CloseAllTags() +
                      QStringLiteral("</TD>"));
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

    // ---- state --------------------------------------------------------------------------------

    RtfHtmlOptions m_options;
    HtmlLineWriter m_writer;
    RtfInput m_input;
    RtfHeader::RtfHeaderTables m_tables;
    format m_format;
    format m_table;
    std::vector<GroupFrame> m_groups;
    std::vector<stackelem> m_tags;
    QString m_run;                // plain text written as one piece (nothing else comes between)
    int m_uc = 1;                 // fallback characters after \uN
    int m_defaultCodePage = 1252; // \ansicpg
    int m_defaultFont = -1;       // \deff

    bool m_formatChanged = false;
    bool m_paragraphStart = true;
    std::array<int, 10> m_tocCounter{};
    std::array<int, 10> m_headingCounter{};
    std::array<int, 21> m_thresholds{};
    int m_listDepth = 0;
    int m_indentTotal = 0;
    bool m_indentOpen = true;
    bool m_bullet = false;
    bool m_numbered = false;
    bool m_inItem = false;
    bool m_itemPending = false;
    bool m_numberStyle = false;
    int m_listNumber = -1;
    QString m_textBefore;
    QString m_textAfter;
    QString m_numberPrefix;
    bool m_tocParagraph = false;
    bool m_tocLinkPending = false;
    bool m_tocLinkOpen = false;
    int m_tocLevel = 0;
    int m_headingLevel = 0;
    bool m_headingAnchor = false;
    bool m_bookmarkBreak = false;

    QString m_cell;
    bool m_lookAhead = false;
    qsizetype m_retained = 0;
};

} // namespace

RtfToHtmlResult RtfTextToHtml(const QString& rtf, const QStringList& options,
                              const QString& title) {
    RtfHtmlConverter converter(rtf, options);
    return converter.run(title);
}

QByteArray RtfHtmlBytes(const QString& html) {
    return html.toUtf8();
}

bool ConvertRtfToHtml(const QString& rtfPath, const QString& htmlPath, const QStringList& options,
                      const QString& title, QString* error) {
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    QFile in(rtfPath);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("RtfToHtml", "Cannot open \"%1\": %2")
                        .arg(rtfPath, in.errorString()));
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return fail(QCoreApplication::translate("RtfToHtml", "Cannot read \"%1\": %2")
                        .arg(rtfPath, in.errorString()));
    in.close();

    QFile out(htmlPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QCoreApplication::translate("RtfToHtml", "Cannot create \"%1\": %2")
                        .arg(htmlPath, out.errorString()));
    const RtfToHtmlResult result = RtfTextToHtml(TextEncoding::decode(bytes), options, title);
    const QByteArray encoded = RtfHtmlBytes(result.html);
    if (out.write(encoded) != encoded.size() || !out.flush())
        return fail(QCoreApplication::translate("RtfToHtml", "Cannot write \"%1\": %2")
                        .arg(htmlPath, out.errorString()));
    out.close();
    if (!result.error.isEmpty())
        return fail(result.error);
    return true;
}
