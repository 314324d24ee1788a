/*
 * Reads RTF bytes front to back and turns them into calls on the page builder. The loop in run()
 * sends braces to the group functions, backslashes to parseControl() and other bytes to
 * handleText(). A stack holds one state per open group, copied on opening and dropped on closing,
 * and the current destination decides where a character ends up. Bytes from 0x80 up and hex
 * escapes wait in a buffer until flushBytes() decodes them, so code that changes the group or ends
 * a paragraph flushes first.
 */
#include "formats/RtfParser.h"

#include "formats/RtfCodePages.h"

#include <algorithm>
#include <limits>

namespace RtfReading {

namespace {

// Groups nested deeper than this share the state of the deepest kept one; the counter of open
// groups still balances the braces. Real files stay far below.
constexpr int kMaxKeptDepth = 2048;

// The range is symmetric, so the result can be negated without overflow: -2147483648 becomes
// -2147483647.
int clampParam(qint64 value) {
    return static_cast<int>(std::clamp<qint64>(value, -2147483647, 2147483647));
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives 0 to 15, or -1 for a character that is no hex digit; callers test for the negative value.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

void RtfParser::run() {
    m_stack.reserve(64);
    // This bottom entry belongs to no brace. closeGroup() and skipGroup() leave it in place, so
    // the stack still has a state after stray closing braces.
    m_stack.push_back(GroupState{});
    m_stack.back().chr.font = m_defaultFont;
    m_builder.begin();
    while (!atEnd() && !m_done) {
        const char c = m_in.at(m_pos);
        switch (c) {
        case '{':
            ++m_pos;
            openGroup();
            break;
        case '}':
            ++m_pos;
            closeGroup();
            break;
        case '\\':
            parseControl();
            break;
        // Raw line ends only lay out the source. A paragraph ends here through a backslash before
        // the line end, handled in handleSymbol().
        case '\r':
        case '\n':
            ++m_pos;
            break;
        default:
            ++m_pos;
            handleText(c);
            break;
        }
    }
    // Input may stop with bytes still undecoded; they must reach the builder before the page is
    // finished.
    flushBytes();
    m_builder.finish(state().chr, state().para);
}

// --- input ---------------------------------------------------------------------------------

void RtfParser::parseControl() {
    ++m_pos; // the backslash
    if (atEnd())
        return;
    const char first = m_in.at(m_pos);
    if (!isLetter(first)) {
        ++m_pos;
        handleSymbol(first);
        return;
    }
    const qsizetype nameStart = m_pos;
    while (!atEnd() && isLetter(m_in.at(m_pos)) && m_pos - nameStart < 32)
        ++m_pos;
    const std::string_view name(m_in.constData() + nameStart, size_t(m_pos - nameStart));
    bool hasParam = false;
    bool negative = false;
    qint64 value = 0;
    // The minus belongs to the number only when a digit follows. Otherwise it stays in the input
    // and is read as text.
    if (!atEnd() && m_in.at(m_pos) == '-' && m_pos + 1 < m_in.size() &&
        isDigit(m_in.at(m_pos + 1))) {
        negative = true;
        ++m_pos;
    }
    while (!atEnd() && isDigit(m_in.at(m_pos))) {
        hasParam = true;
        // The value stops growing at ten digits or so, staying below 100000000000 and far from
        // overflow, while the loop still consumes the remaining digits. clampParam() then cuts it
        // to the int range.
        if (value < 10000000000LL)
            value = value * 10 + (m_in.at(m_pos) - '0');
        ++m_pos;
    }
    // One space ends the control word and is swallowed; a second one is text.
    if (!atEnd() && m_in.at(m_pos) == ' ')
        ++m_pos;
    handleKeyword(name, hasParam, clampParam(negative ? -value : value));
}

void RtfParser::handleSymbol(char symbol) {
    // Returns before m_groupFresh is cleared, so that handleKeyword() still sees a fresh group for
    // the word after the star.
    if (symbol == '*') {
        m_ignorableNext = true;
        return;
    }
    m_groupFresh = false;
    if (symbol == '\'') {
        if (m_pos + 1 < m_in.size()) {
            const int high = hexValue(m_in.at(m_pos));
            const int low = hexValue(m_in.at(m_pos + 1));
            if (high >= 0 && low >= 0) {
                m_pos += 2;
                // Both digits are consumed before this test, so a whole escape counts as one
                // fallback character. Otherwise \'e9 adds the byte 14 * 16 + 9 = 233.
                if (skipFallback())
                    return;
                appendByte(static_cast<unsigned char>(high * 16 + low));
                return;
            }
        }
        return; // a broken escape is dropped
    }
    if (skipFallback())
        return;
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        appendChar(QLatin1Char(symbol));
        break;
    case '~':
        appendChar(QChar(0x00A0));
        break;
    case '-':
        appendChar(QChar(0x00AD));
        break;
    case '_':
        appendChar(QChar(0x2011));
        break;
    case '\t':
        appendChar(QLatin1Char('\t'));
        break;
    case '\r':
    case '\n':
        // In other destinations, such as the font table, an escaped line end must not break a
        // paragraph of the page.
        if (state().dest == Dest::Text)
            endParagraph();
        break;
    default:
        break;
    }
}

void RtfParser::handleText(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    // Picture data is hex text: the first digit waits in highNibble until the second completes the
    // byte, so "4" then "d" gives 77. Characters between digits are ignored, even within a pair.
    if (state().dest == Dest::Picture) {
        const int v = hexValue(byte);
        if (v < 0)
            return;
        if (m_pict.highNibble < 0) {
            m_pict.highNibble = v;
        } else {
            m_pict.data.append(char(m_pict.highNibble * 16 + v));
            m_pict.highNibble = -1;
        }
        return;
    }
    if (skipFallback())
        return;
    if (b == 0)
        return;
    if (b < 0x80)
        appendChar(QLatin1Char(byte));
    else
        appendByte(b);
}

// The characters after \uN that readers without Unicode show instead.
bool RtfParser::skipFallback() {
    // Each call uses up one unit of the count. Opening or closing a group sets it to zero, so
    // skipping does not cross a brace.
    if (m_fallbackSkip <= 0)
        return false;
    --m_fallbackSkip;
    return true;
}

void RtfParser::skipBinary(qint64 count) {
    // Limiting the count to the bytes left keeps the position within the input; a negative count
    // moves nothing.
    const qint64 available = m_in.size() - m_pos;
    m_pos += std::clamp<qint64>(count, 0, available);
}

// Skips the rest of the current group, whose opening brace is already read, and closes it.
void RtfParser::skipGroup() {
    int depth = 1;
    while (!atEnd()) {
        const char c = m_in.at(m_pos++);
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth == 0)
                break;
        } else if (c == '\\' && !atEnd()) {
            // Stepping over the escaped character keeps \{ and \} out of the brace count.
            if (!isLetter(m_in.at(m_pos))) {
                ++m_pos;
                continue;
            }
            const qsizetype start = m_pos;
            while (!atEnd() && isLetter(m_in.at(m_pos)))
                ++m_pos;
            // The bytes after \binN are raw and may contain braces, so they are jumped over by
            // number, not scanned.
            const bool isBin = m_pos - start == 3 && m_in.mid(start, 3) == "bin";
            qint64 value = 0;
            while (!atEnd() && isDigit(m_in.at(m_pos))) {
                if (value < 10000000000LL)
                    value = value * 10 + (m_in.at(m_pos) - '0');
                ++m_pos;
            }
            if (!atEnd() && m_in.at(m_pos) == ' ')
                ++m_pos;
            if (isBin)
                skipBinary(value);
        }
    }
    m_fallbackSkip = 0;
    m_ignorableNext = false;
    // Groups beyond the kept depth have no stack entry, so they are counted off before anything is
    // popped.
    if (m_extraDepth > 0)
        --m_extraDepth;
    else if (m_stack.size() > 1)
        m_stack.pop_back();
}

void RtfParser::handleKeyword(std::string_view name, bool hasParam, int param) {
    // Both marks hold for one control word, so they are copied and cleared before anything is
    // looked up.
    const bool ignorable = m_ignorableNext;
    const bool fresh = m_groupFresh;
    m_ignorableNext = false;
    m_groupFresh = false;
    const Keyword* keyword = findKeyword(name);
    if (!keyword) {
        // An unknown word marked with \* in a fresh group takes the whole group with it. Without
        // the mark only the word is dropped, and the group's content is read on.
        if (ignorable && fresh)
            skipGroup();
        return;
    }
    switch (keyword->kind) {
    case KeywordKind::Command:
        handleCommand(keyword->command, hasParam, param);
        return;
    case KeywordKind::Destination:
        handleDestination(keyword->command);
        return;
    case KeywordKind::SkipGroup:
        if (fresh)
            skipGroup();
        return;
    case KeywordKind::Symbol:
        if (!skipFallback())
            appendChar(QChar(char16_t(keyword->value)));
        return;
    default:
        // A flag word without a number switches on, as does one with a nonzero number; \b0
        // switches off.
        applyProperty(*keyword, !hasParam || param != 0, param);
        return;
    }
}

// A control word that sets one property to what its table entry says.
void RtfParser::applyProperty(const Keyword& keyword, bool on, int param) {
    CharProps& c = state().chr;
    ParaProps& p = state().para;
    switch (keyword.kind) {
    case KeywordKind::CharFlag:
        c.*keyword.charFlag = on;
        break;
    case KeywordKind::Underline:
        c.underline = on ? quint8(keyword.value) : 0;
        break;
    case KeywordKind::VerticalPos:
        c.vpos = on ? quint8(keyword.value) : 0;
        break;
    case KeywordKind::Alignment:
        p.align = keyword.value;
        break;
    case KeywordKind::ParaFlag:
        // An entry with value 0 follows the parameter; one with another value clears the flag
        // whatever the parameter is.
        p.*keyword.paraFlag = on && keyword.value == 0;
        break;
    case KeywordKind::ParaNumber:
        p.*keyword.paraNumber = param;
        break;
    case KeywordKind::PnKind:
        m_pn.kind = keyword.value;
        break;
    case KeywordKind::PictureFormat:
        m_pict.kind = static_cast<TextAttributes::PictureKind>(keyword.value);
        if (keyword.pictureFlag)
            m_pict.geometry.*keyword.pictureFlag = true;
        break;
    case KeywordKind::PictureNumber:
        m_pict.geometry.*keyword.pictureNumber = param;
        break;
    default:
        break;
    }
}

// --- groups --------------------------------------------------------------------------------

void RtfParser::openGroup() {
    // The waiting bytes belong to the outer group, so they go out before its state is copied.
    flushBytes();
    m_fallbackSkip = 0;
    m_groupFresh = true;
    m_ignorableNext = false;
    if (static_cast<int>(m_stack.size()) >= kMaxKeptDepth) {
        ++m_extraDepth;
        return;
    }
    m_stack.push_back(m_stack.back());
    GroupState& s = state();
    const int depth = static_cast<int>(m_stack.size());
    // Only the first group level inside the style sheet starts an entry. Deeper groups find
    // m_styleDepth set and add to the same entry.
    if (s.dest == Dest::StyleSheet && m_styleDepth < 0) {
        // A style entry: it starts from plain text and a plain paragraph.
        m_styleDepth = depth;
        m_styleIndex = 0;
        m_styleName.clear();
        s.chr = CharProps{};
        s.chr.font = m_defaultFont;
        s.para = ParaProps{};
    }
    // A brace ends a font entry just as ';' does, so commitFont() can run more than once for one
    // font.
    if (s.dest == Dest::FontTable)
        commitFont();
}

void RtfParser::closeGroup() {
    // Must come before the pop: the code page and properties are those of the closing group.
    flushBytes();
    m_fallbackSkip = 0;
    m_ignorableNext = false;
    m_groupFresh = false;
    if (m_extraDepth > 0) {
        --m_extraDepth;
        return;
    }
    if (m_stack.size() <= 1)
        return; // a stray closing brace
    // Taken before the pop, so it equals the depth openGroup() saw after its push.
    const int depth = static_cast<int>(m_stack.size());
    const GroupState closing = m_stack.back();
    m_stack.pop_back();
    commitClosedGroup(depth, closing);
}

// What the group that just closed at `depth` declared: a font, a picture, a style, a list level,
// a list, an override, a RichEdit numbering, or the end of the document.
void RtfParser::commitClosedGroup(int depth, const GroupState& closing) {
    if (closing.dest == Dest::FontTable)
        commitFont();
    // The stack is already popped, so state() is the surrounding group here: the picture goes onto
    // the page only if that group holds page text.
    if (m_inPicture && depth == m_pict.depth) {
        m_inPicture = false;
        if (state().dest == Dest::Text)
            insertPicture();
    }
    if (!m_fields.empty() && depth == m_fields.back().depth)
        m_fields.pop_back();
    if (depth == m_styleDepth) {
        commitStyle(closing);
        m_styleDepth = -1;
    }
    if (depth == m_levelDepth) {
        commitListLevel();
        m_levelDepth = -1;
    }
    if (depth == m_listDepth) {
        m_tables.lists.insert(m_listId, m_list);
        m_listDepth = -1;
    }
    if (depth == m_overrideDepth) {
        if (m_overrideLs != 0)
            m_tables.overrides.insert(m_overrideLs, m_overrideList);
        m_overrideDepth = -1;
    }
    // The finished numbering goes to the paragraph properties of the surrounding group, since
    // those of the closed one are gone.
    if (depth == m_pnDepth) {
        state().para.pn = m_pn;
        m_pnDepth = -1;
    }
    if (depth == m_rootDepth) {
        // The last paragraph ends with the document: keep what was in force there.
        m_stack.back().chr = closing.chr;
        m_stack.back().para = closing.para;
        m_done = true;
    }
}

// --- text ----------------------------------------------------------------------------------

int RtfParser::currentCodePage() const {
    const GroupState& s = m_stack.back();
    // Inside the font table the font being defined decides, so its name is read in its own
    // character set. The font's code page comes first, then its charset, then the document
    // default.
    const int fontIndex = s.dest == Dest::FontTable ? m_fontIndex : s.chr.font;
    const auto it = m_tables.fonts.constFind(fontIndex);
    if (it != m_tables.fonts.constEnd()) {
        if (it->codePage > 0)
            return it->codePage;
        const int cp = RtfCodePages::codePageForCharset(it->charset);
        if (cp > 0)
            return cp;
    }
    return m_defaultCodePage;
}

void RtfParser::appendByte(unsigned char byte) {
    const Dest dest = state().dest;
    // Level text keeps the byte's own value without decoding: \'02 becomes U+0002.
    if (dest == Dest::LevelText) {
        m_level.text.append(QChar(byte));
        return;
    }
    const int cp = currentCodePage();
    // The buffer holds bytes of one code page at a time. Gathering them lets a character made of
    // several escaped bytes be decoded as a whole.
    if (!m_pendingBytes.isEmpty() && cp != m_pendingCodePage)
        flushBytes();
    m_pendingCodePage = cp;
    m_pendingBytes.append(char(byte));
}

void RtfParser::flushBytes() {
    if (m_pendingBytes.isEmpty())
        return;
    const QString text = RtfCodePages::decode(m_pendingBytes, m_pendingCodePage);
    // Cleared before the loop because appendChar() flushes when bytes are waiting; otherwise the
    // two would call each other endlessly.
    m_pendingBytes.clear();
    for (const QChar ch : text)
        appendChar(ch);
}

void RtfParser::appendChar(QChar ch) {
    // Waiting bytes came earlier in the input, so they go first to keep the text in order.
    if (!m_pendingBytes.isEmpty())
        flushBytes();
    GroupState& s = state();
    switch (s.dest) {
    case Dest::Text:
        m_builder.appendChar(ch, s.chr, s.para);
        break;
    case Dest::FontTable:
        if (ch == QLatin1Char(';'))
            commitFont();
        else
            m_fontName.append(ch);
        break;
    case Dest::ColorTable:
        if (ch == QLatin1Char(';'))
            commitColor();
        break;
    case Dest::StyleSheet:
        if (m_styleDepth >= 0 && ch != QLatin1Char(';'))
            m_styleName.append(ch);
        break;
    case Dest::FieldInst:
        // Characters of a field instruction beyond 4096 are dropped, which bounds its memory.
        if (!m_fields.empty() && m_fields.back().instruction.size() < 4096)
            m_fields.back().instruction.append(ch);
        break;
    case Dest::LevelText:
        m_level.text.append(ch);
        break;
    case Dest::PnText:
        (m_pnAfter ? m_pn.after : m_pn.before).append(ch);
        break;
    default:
        break;
    }
}

// --- the page ------------------------------------------------------------------------------

void RtfParser::endParagraph() {
    // Waiting bytes are text of the paragraph that ends here, not of the next one.
    flushBytes();
    m_builder.endParagraph(state().chr, state().para);
}

void RtfParser::insertPicture() {
    flushBytes();
    m_builder.insertPicture(m_pict, state().para);
    // Starts afresh, so that this picture's data and sizes do not carry over to the next.
    m_pict = PictureState{};
}

} // namespace RtfReading
