// The RTF parser: control words that set document, header, property and break state, and the
// entries of the header tables they fill.

#include "formats/RtfParser.h"

namespace RtfReading {

// --- commands ------------------------------------------------------------------------------

void RtfParser::handleCommand(Kw kw, bool hasParam, int param) {
    // A keyword is routed by its place in Kw alone, so the enumerators must stay grouped in the
    // order document, header, property, break. One moved into the wrong range reaches a switch
    // whose default drops it silently.
    if (kw <= Kw::Bin)
        handleDocumentCommand(kw, param);
    else if (kw <= Kw::NotKeptStyle)
        handleHeaderCommand(kw, param);
    else if (kw <= Kw::PnStart)
        handlePropertyCommand(kw, hasParam, param);
    else
        handleBreakCommand(kw, param);
}

void RtfParser::handleDocumentCommand(Kw kw, int param) {
    switch (kw) {
    // The first \rtf fixes the root depth; one nested deeper finds it already set and changes
    // nothing.
    case Kw::Rtf:
        if (m_rootDepth == 0)
            m_rootDepth = static_cast<int>(m_stack.size());
        break;
    case Kw::Ansi:
        m_defaultCodePage = 1252;
        break;
    case Kw::Mac:
        m_defaultCodePage = 10000;
        break;
    case Kw::Pc:
        m_defaultCodePage = 437;
        break;
    case Kw::Pca:
        m_defaultCodePage = 850;
        break;
    case Kw::AnsiCpg:
        if (param > 0)
            m_defaultCodePage = param;
        break;
    case Kw::Deff:
        // \plain later returns to this font. At stack depth 1 or 2 the current group takes it at
        // once; deeper groups keep the font they already have.
        m_defaultFont = param;
        if (m_stack.size() <= 2)
            state().chr.font = param;
        break;
    case Kw::Uc:
        state().uc = std::clamp(param, 0, 10);
        break;
    case Kw::U:
        // Bytes still waiting to be decoded come before this character in the text, so they must
        // go out first.
        flushBytes();
        // RTF writes the code unit as a signed 16-bit number: -4064 becomes -4064 + 65536 = 61472,
        // which is U+F020.
        appendChar(QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param)));
        m_fallbackSkip = state().uc;
        break;
    case Kw::Bin:
        if (state().dest == Dest::Picture) {
            // Limits the copy to the bytes left in the input; a negative count takes none. The
            // copy must precede skipBinary, because it reads from the current m_pos.
            const qint64 take = std::clamp<qint64>(param, 0, m_in.size() - m_pos);
            m_pict.data.append(m_in.constData() + m_pos, take);
        }
        // Runs for every destination: raw bytes may look like braces or backslashes and must not
        // be parsed as RTF.
        skipBinary(param);
        break;
    default:
        break;
    }
}

void RtfParser::handleHeaderCommand(Kw kw, int param) {
    const Dest dest = state().dest;
    switch (kw) {
    case Kw::ListId:
        // Within the override table the number names the list being overridden; within a list
        // definition it is that list's own id.
        if (dest == Dest::Override)
            m_overrideList = param;
        else if (m_listDepth >= 0)
            m_listId = param;
        break;
    case Kw::LevelNfc:
        if (m_levelDepth >= 0)
            m_level.nfc = param;
        break;
    case Kw::LevelStartAt:
        if (m_levelDepth >= 0)
            m_level.start = param;
        break;
    case Kw::F:
        if (dest == Dest::FontTable) {
            // In the font table \fN begins the next entry. The name gathered so far belongs to the
            // previous index, so it is stored before the index changes.
            commitFont();
            m_fontIndex = param;
        } else {
            // The waiting bytes were written under the old font, so they are sent on before the
            // font changes.
            flushBytes();
            state().chr.font = param;
        }
        break;
    case Kw::FCharset:
        if (dest == Dest::FontTable && m_fontIndex >= 0)
            m_tables.fonts[m_fontIndex].charset = param;
        break;
    case Kw::Cpg:
        if (dest == Dest::FontTable && m_fontIndex >= 0)
            m_tables.fonts[m_fontIndex].codePage = param;
        break;
    case Kw::Red:
        // After clamping, a given component is never negative, which leaves -1 free to mean "not
        // given" in commitColor.
        m_red = std::clamp(param, 0, 255);
        break;
    case Kw::Green:
        m_green = std::clamp(param, 0, 255);
        break;
    case Kw::Blue:
        m_blue = std::clamp(param, 0, 255);
        break;
    case Kw::S:
        if (dest == Dest::StyleSheet)
            m_styleIndex = param;
        else
            applyStyle(param);
        // Must follow applyStyle, which replaces the whole ParaProps. The number is recorded even
        // when no such style is defined.
        state().para.style = param;
        break;
    case Kw::Cs:
        if (dest == Dest::StyleSheet) {
            // Both kinds share m_styles: \s10 uses key 10 and \cs10 uses key -11, so equal numbers
            // do not collide.
            m_styleIndex = -1 - param; // character styles get their own keys
        } else if (m_styles.contains(-1 - param)) {
            CharProps& c = state().chr;
            // The link comes from the enclosing field, not from the style, so it is saved before
            // all character properties are replaced.
            const int link = c.link;
            c = m_styles.value(-1 - param).chr;
            c.link = link;
        }
        break;
    case Kw::NotKeptStyle:
        // This value marks an entry that commitStyle must drop instead of storing.
        if (dest == Dest::StyleSheet)
            m_styleIndex = std::numeric_limits<int>::min();
        break;
    default:
        break;
    }
}

// \sN in the text: the paragraph takes the style's properties; its table, list and page break
// marks stay, and so does the link of its characters.
void RtfParser::applyStyle(int index) {
    const auto style = m_styles.constFind(index);
    if (style == m_styles.constEnd())
        return;
    ParaProps& p = state().para;
    CharProps& c = state().chr;
    // A copy, not a reference: p points into the group's state and is overwritten just below.
    const ParaProps kept = p;
    const int link = c.link;
    p = style->para;
    p.intbl = kept.intbl;
    p.ls = kept.ls;
    p.ilvl = kept.ilvl;
    p.pn = kept.pn;
    // A page break asked for by either the style or the paragraph survives.
    p.pagebb = p.pagebb || kept.pagebb;
    c = style->chr;
    c.link = link;
}

void RtfParser::handlePropertyCommand(Kw kw, bool hasParam, int param) {
    CharProps& c = state().chr;
    ParaProps& p = state().para;
    // Without a number the shift is 6, so \dn alone gives -6. The limit keeps both signs within
    // qint16.
    const int shift = std::clamp(hasParam ? param : 6, -1000, 1000);
    switch (kw) {
    // Resets to the document's default font, not to the one in a fresh CharProps, and stays inside
    // the field's link.
    case Kw::Plain: {
        const int link = c.link;
        c = CharProps{};
        c.font = m_defaultFont;
        c.link = link;
        break;
    }
    case Kw::Fs:
        // Sizes are in half points: \fs22 is 11 pt. A missing, zero or negative size becomes 24,
        // which is 12 pt.
        c.halfPoints = hasParam && param > 0 ? std::min(param, 3276) : 24;
        break;
    case Kw::Cf:
        c.fg = std::max(0, param);
        break;
    case Kw::Cb:
        c.bg = std::max(0, param);
        break;
    case Kw::Up:
        c.up = static_cast<qint16>(shift);
        break;
    case Kw::Dn:
        c.up = static_cast<qint16>(-shift);
        break;
    case Kw::Pard:
        // Unlike a style, this also clears the table, list and page break marks. Character
        // properties are untouched.
        p = ParaProps{};
        break;
    case Kw::Fi:
        if (m_levelDepth < 0) // a list level's indents are not the paragraph's
            p.fi = param;
        break;
    case Kw::Li:
        if (m_levelDepth < 0)
            p.li = param;
        break;
    case Kw::Ls:
        // In the override table this is the number being defined; elsewhere it is the list the
        // paragraph uses.
        if (state().dest == Dest::Override)
            m_overrideLs = param;
        else
            p.ls = param;
        break;
    case Kw::Ilvl:
        // Nine levels, 0 to 8, matching the limit in commitListLevel.
        p.ilvl = std::clamp(param, 0, 8);
        break;
    case Kw::PnLvlBody:
        // Only an unset kind becomes 2, so a kind chosen earlier in the group is not overwritten.
        if (m_pn.kind == 0)
            m_pn.kind = 2;
        break;
    case Kw::PnLvl:
        m_pn.level = std::clamp(param, 0, 9);
        if (m_pn.kind == 0)
            m_pn.kind = 2;
        break;
    case Kw::PnStart:
        m_pn.start = param;
        break;
    default:
        break;
    }
}

void RtfParser::handleBreakCommand(Kw kw, int param) {
    // Breaks and cell marks in headers, lists or fields' instructions do not reach the page.
    const bool onPage = state().dest == Dest::Text;
    switch (kw) {
    case Kw::TRowD:
        m_builder.startRowDefinition();
        break;
    case Kw::CellX:
        m_builder.addCellBoundary(param);
        break;
    case Kw::Cell:
        if (onPage) {
            // Text still waiting as bytes belongs to this cell and must reach the builder before
            // the cell ends.
            flushBytes();
            m_builder.endCell(state().para);
        }
        break;
    case Kw::Row:
        if (onPage) {
            flushBytes();
            m_builder.endRow();
        }
        break;
    case Kw::Par:
        if (onPage)
            endParagraph();
        break;
    case Kw::Page:
        if (onPage) {
            // The current paragraph is closed first, so that its text stays ahead of the break.
            endParagraph();
            m_builder.breakPage();
        }
        break;
    default:
        break;
    }
}

// --- header tables -------------------------------------------------------------------------

void RtfParser::commitFont() {
    // An empty name leaves the entry's stored name alone, so committing the same index twice does
    // no harm. The gathered name is cleared in either case, or it would run into the next font's.
    if (m_fontIndex >= 0) {
        FontEntry& entry = m_tables.fonts[m_fontIndex];
        const QString name = m_fontName.trimmed();
        if (!name.isEmpty())
            entry.name = name;
    }
    m_fontName.clear();
}

// Colours are referred to by position, so an entry with no components still takes a place. If only
// some are given, the others count as 0: \red255 alone gives 255, 0, 0.
void RtfParser::commitColor() {
    if (m_red < 0 && m_green < 0 && m_blue < 0)
        m_tables.colors.emplace_back(); // automatic
    else
        m_tables.colors.emplace_back(std::max(0, m_red), std::max(0, m_green), std::max(0, m_blue));
    m_red = m_green = m_blue = -1;
}

void RtfParser::commitStyle(const GroupState& closing) {
    if (m_styleIndex == std::numeric_limits<int>::min())
        return;
    StyleEntry entry{closing.chr, closing.para, m_styleName.trimmed()};
    entry.para.style = m_styleIndex;
    // An outline level set by the style itself wins over its name. Otherwise "heading 3" leaves
    // "3" after the eight characters, giving outline 2; "heading 10" and "heading 1 Char" set
    // nothing.
    if (entry.para.outline < 0 &&
        entry.name.startsWith(QLatin1String("heading "), Qt::CaseInsensitive)) {
        bool ok = false;
        const int level = entry.name.mid(8).toInt(&ok);
        if (ok && level >= 1 && level <= 9)
            entry.para.outline = level - 1;
    }
    // A later entry with the same number replaces the earlier one.
    m_styles.insert(m_styleIndex, entry);
}

void RtfParser::commitListLevel() {
    // Levels past the ninth are dropped, as are levels outside a list.
    if (m_listDepth >= 0 && m_list.levels.size() < 9)
        m_list.levels.push_back(m_level);
}

} // namespace RtfReading
