/*
 * Splits HTML into a flat sequence of tag and text items. A Tokenizer reads line by line, carries
 * its state from one line to the next and hands each finished item to a sink. SetTag breaks a tag
 * into name and parameters; SetText evens out white space and decodes entities. Execute copies the
 * items of Lines into Items, while Tokenize passes them on without storing them.
 */
#include "HtmlParser.h"

#include "platform/TextEncoding.h"

#include <QHash>

namespace {

// Upper-cases only the letters a to z.
QString plainUpper(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return out;
}

// The position gives the code, counted from 160: "copy" at index 9 is 169. Inserting, dropping or
// moving a name shifts the codes after it.
const char* const kLatin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// Keys include "&" and ";" and respect case, so "&Auml;" (196) and "&auml;" (228) stay apart.
const QHash<QString, int>& namedCodes() {
    static const QHash<QString, int> codes = [] {
        QHash<QString, int> h;
        for (const auto& e : HtmlEntities::namedEntities())
            h.insert(e.name, e.code);
        return h;
    }();
    return codes;
}

// The text of a numeric reference's digits ("65", "x41"); empty when it is no character.
QString numericCharacter(const QString& digits) {
    bool ok = false;
    const bool hex = digits.startsWith(u'x') || digits.startsWith(u'X');
    const uint code = (hex ? digits.mid(1) : digits).toUInt(&ok, hex ? 16 : 10);
    if (!ok || digits.startsWith(u'+') || digits.startsWith(u'-') || (hex && digits.size() == 1))
        return {};
    // Codes up to 255 may have at most three characters, a leading x included: "65", "065" and
    // "x41" give "A", while "0065" gives nothing and stays in the text as written.
    if (code <= 255)
        return digits.size() <= 3 ? QString(HtmlEntities::codeTableChar(int(code))) : QString();
    // Beyond the 8-bit table the character itself is kept, so that nothing is lost.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    const char32_t c = code;
    return QString::fromUcs4(&c, 1);
}

} // namespace

namespace HtmlEntities {

const std::vector<NamedEntity>& namedEntities() {
    static const std::vector<NamedEntity> table = [] {
        std::vector<NamedEntity> t = {{QStringLiteral("&quot;"), 34},
                                      {QStringLiteral("&amp;"), 38},
                                      {QStringLiteral("&lt;"), 60},
                                      {QStringLiteral("&gt;"), 62}};
        int code = 160;
        for (const char* name : kLatin1Names)
            t.push_back({u'&' + QString::fromLatin1(name) + u';', code++});
        return t;
    }();
    return table;
}

// `code` must not exceed 255, as the cast to uchar would wrap it. Control codes up to 31 and the
// no-break space become a plain space.
QChar codeTableChar(int code) {
    if (code <= 31 || code == 160)
        return u' ';
    return TextEncoding::cp1252ToChar(uchar(code));
}

QString decode(const QString& text) {
    QString s = text;
    qsizetype i = 0;
    while ((i = s.indexOf(u'&', i)) >= 0) {
        // A space ends a candidate as well: "&#65 " becomes "A" and takes the space with it,
        // whereas a named entity needs its semicolon to match a key.
        qsizetype end = i + 1;
        while (end < s.size() && s[end] != u';' && s[end] != u' ')
            ++end;
        if (end >= s.size()) {
            ++i;
            continue; // no terminator: no entity
        }
        const QString entity = s.mid(i, end - i + 1);
        if (entity.startsWith(u"&#") && entity.size() > 3) {
            const QString character = numericCharacter(entity.mid(2, entity.size() - 3));
            if (!character.isEmpty()) {
                s.replace(i, entity.size(), character);
                // Going on behind the inserted character keeps the text from being decoded twice:
                // "&amp;lt;" becomes "&lt;" and stays so.
                i += character.size();
                continue;
            }
        } else if (const auto it = namedCodes().constFind(entity); it != namedCodes().cend()) {
            s.replace(i, entity.size(), QStringLiteral("&#%1;").arg(*it));
            continue; // the numeric reference is decoded next
        }
        // Just the "&" is passed over, so an entity inside the rejected candidate is still found:
        // "&x&lt;" becomes "&x<".
        ++i;
    }
    return s;
}

} // namespace HtmlEntities

void THTMLParam::SetParam(const QString& text) {
    Raw = text;
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0) {
        Key = plainUpper(text);
        Value.clear();
        return;
    }
    Value = text.mid(eq + 1);
    // The size test keeps a lone quote mark, which both starts and ends the value, from being
    // stripped.
    if (Value.size() > 1 && Value.startsWith(u'"') && Value.endsWith(u'"'))
        Value = Value.mid(1, Value.size() - 2);
    Key = plainUpper(text.left(eq));
}

void THTMLTag::SetTag(const QString& text) {
    Raw = text;
    const qsizetype space = text.indexOf(u' ');
    Name = plainUpper(space < 0 ? text : text.left(space));
    Params.clear();
    if (space < 0)
        return;
    QString param;
    bool quoted = false;
    const auto flush = [&] {
        if (!param.isEmpty()) {
            THTMLParam p;
            p.SetParam(param);
            Params.push_back(p);
        }
        param.clear();
    };
    // Quote marks stay in `param` for SetParam to strip, and spaces between them do not split:
    // face="Times New Roman" size=2 gives two parameters.
    for (qsizetype i = space + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u' ' && !quoted) {
            flush();
            continue;
        }
        param += c;
        if (c == u'"')
            quoted = !quoted;
    }
    flush();
}

void THTMLText::SetText(const QString& text) {
    Raw = text;
    // Line feeds become spaces and runs of spaces one space.
    QString joined;
    joined.reserve(text.size());
    bool space = false;
    for (QChar c : text) {
        if (c == u'\n')
            c = u' ';
        if (c == u' ' && space)
            continue;
        space = c == u' ';
        joined += c;
    }
    // Decoding comes after the runs are joined, so spaces written as "&nbsp;" survive:
    // "a&nbsp;&nbsp;b" keeps two.
    Text = joined.contains(u'&') ? HtmlEntities::decode(joined) : joined;
}

namespace {

// The tokenizer's state between lines.
class Tokenizer {
public:
    explicit Tokenizer(const TvelmHTMLParser::Sink& sink) : m_sink(sink) {}

    void feedLine(QStringView line) {
        for (QChar c : line) {
            if (c == u'<') {
                if (!m_text.isEmpty() && !m_inTag)
                    emitText();
                m_inTag = true;
            } else if (c == u'>') {
                m_inTag = false;
                emitTag();
            } else if (m_inTag) {
                m_tagText += c;
            } else {
                m_text += c;
            }
        }
        // The line end separates words, and SetText later makes it a space. Directly after a tag
        // no text is pending and nothing is added.
        if (!m_inTag && !m_text.isEmpty())
            m_text += u'\n';
    }

    // Must follow the last line, or text still pending is lost. A tag left open at the end is sent
    // with what was read of it.
    void finish() {
        if (m_inTag && !m_tagText.isEmpty())
            emitTag();
        if (!m_text.isEmpty())
            emitText();
    }

private:
    void emitText() {
        m_textItem.SetText(m_text);
        m_text.clear();
        m_sink(m_textItem);
    }
    void emitTag() {
        m_tagItem.SetTag(m_tagText);
        m_tagText.clear();
        m_sink(m_tagItem);
    }

    // Held by reference, so the sink must outlive the tokenizer; a temporary passed to the
    // constructor would leave it dangling.
    const TvelmHTMLParser::Sink& m_sink;
    QString m_text;
    QString m_tagText;
    bool m_inTag = false;
    // Both items are reused for the next item of their kind, so a sink that keeps one must copy
    // it, as Execute does.
    THTMLText m_textItem;
    THTMLTag m_tagItem;
};

} // namespace

void TvelmHTMLParser::Execute() {
    Items.clear();
    const Sink collect = [this](const THTMLItem& item) {
        if (item.isTag())
            Items.push_back(std::make_unique<THTMLTag>(static_cast<const THTMLTag&>(item)));
        else
            Items.push_back(std::make_unique<THTMLText>(static_cast<const THTMLText&>(item)));
    };
    Tokenizer tokenizer(collect);
    for (const QString& line : Lines)
        tokenizer.feedLine(line);
    tokenizer.finish();
}

void TvelmHTMLParser::Tokenize(QStringView text, const Sink& sink) {
    Tokenizer tokenizer(sink);
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            tokenizer.feedLine(text.mid(start, i - start));
            // CR LF counts as one line end; otherwise an extra empty line would be fed and pending
            // text would get a second line feed.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        tokenizer.feedLine(text.mid(start));
    tokenizer.finish();
}
