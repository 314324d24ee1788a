#pragma once

// The converter behind RtfToHtml::RtfTextToHtml (RtfToHtml.h): one pass over the RTF text that
// writes HTML as it reads, with the header's tables read first. Shared by the files of the
// converter only: RtfHtmlConverter.cpp reads the groups and writes the output, RtfHtmlText.cpp
// turns characters and control words into tags (numbering and styles too), RtfHtmlTables.cpp
// converts tables.

#include "HtmlLineWriter.h"
#include "RtfHeaderTables.h"
#include "RtfToHtml.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace RtfHtml {

using namespace RtfText;

inline constexpr char kCharsetLine[] =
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

inline bool isUpper(QChar c) {
    return c >= u'A' && c <= u'Z';
}

// Code pages whose characters take two bytes, and the bytes that begin such a pair.
inline bool isLeadByte(int codePage, int byte) {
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

inline bool isLower(QChar c) {
    return c >= u'a' && c <= u'z';
}

inline bool oneOf(const QString& word, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return word == QLatin1String(w); });
}

inline bool isGroupSkipWord(const QString& w) {
    return oneOf(w, {"bkmkstart", "bkmkend", "filetbl",   "footer",   "footerf",
                     "footnote",  "header",  "headerf",   "info",     "levelnumbers",
                     "leveltext", "list",    "listlevel", "listname", "listoverridetable",
                     "listtable", "pict",    "pntext",    "revtbl",   "sp",
                     "template"});
}

inline bool isTableSkipWord(const QString& w) {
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
inline bool isUnicodeWord(const QString& w) {
    return w.size() >= 2 && w[0] == u'u' && (w[1].isDigit() || w[1] == u'-');
}

inline QString sizeTag(int points) {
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

    RtfToHtml::RtfToHtmlResult run(const QString& title);

private:
    static RtfHtmlOptions readOptions(const QStringList& options);

    // Line ends CR LF, LF and CR all become '\n', in one pass.
    static QString normalized(const QString& rtf);

    // ---- output -------------------------------------------------------------------------------

    void write(const QString& text);
    void flushRun();
    void closeDocument();

    // ---- groups -------------------------------------------------------------------------------

    struct GroupFrame {
        format saved;
        int uc;
    };

    void parseGroups();
    void endGroup();
    void closeTocLink();

    // A character of the text (a plain one or one given by \uN).
    void textToken(const Token& token);
    void backslash(qsizetype at);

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

    void destination(qsizetype at);
    void groupWord(const QString& word, qsizetype at);

    // Words with capitals (Word's math properties, \\mmathPr) are newer than this converter:
    // their groups are destinations it passes over.
    static bool isExtensionWord(const QString& word);

    // ---- reading ------------------------------------------------------------------------------

    // The rest of a control word whose first letter is `first`; a space after it is consumed when
    // `takeDelimiter` is set.
    QString readWord(QChar first, bool takeDelimiter);

    // The next character that is not a line end; a null character at the end of the input.
    QChar nextContent();
    QString readHexDigits();

    // The code page the 8-bit characters of format `f` are in.
    int codePageOf(const format& f) const;

    // A \' escape (the backslash and apostrophe read). Bytes of Windows-1252 and ASCII keep the
    // converter's own entities; other code pages give their characters, and a lead byte of a
    // two-byte code page takes the escape after it along.
    Token readHex(const format& f);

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
    QString readToGroupEnd();

    // Passes over the rest of the current group up to its closing brace, which stays unread.
    void skipGroup(qsizetype from);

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

    void numberingGroup();
    void numberingWord(const QString& word, QString& startText);

    // The text of \pntxta or \pntxtb: the character after the word is its delimiter; the text
    // runs to the next '}', which stays unread.
    QString numberingText();
    void styleReference(const QString& word);

    // ---- characters and tags ------------------------------------------------------------------

    static void appendTokenText(QString& out, const Token& t, const format& f);
    static QString escapedHtml(const QString& text);
    static QString hexText(const QString& code, bool caps);
    static QString namedText(const QString& name);
    QString CharToHtml(const Token& token, const format& f);
    void push(const QString& open, const QString& close, QString& out);
    QString OpenFormatTags(const format& f);
    QString CloseAllTags();
    QString CloseLists();

    // ---- control words ------------------------------------------------------------------------

    void setFlag(bool& flag, bool value);
    template <typename T> void setValue(T& field, const T& value) {
        if (field != value) {
            field = value;
            m_formatChanged = true;
        }
    }

    QString unlessHidden(const format& f, const char* name);
    QString ApplyControlWord(const QString& w, format& f);
    QString colour(int index) const;
    QString paragraphDefaults(format& f);
    QString paragraphEnd(format& f);
    QString leftIndent(const QString& w, const format& f);

    // ---- tables -------------------------------------------------------------------------------

    void tableOut(const QString& text);
    void ParseTable();
    void endTable(qsizetype resumeAt);

    // Returns true when the table has ended.
    bool tableBackslash(qsizetype at);
    bool tableWord(const QString& word, qsizetype at);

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

} // namespace RtfHtml
