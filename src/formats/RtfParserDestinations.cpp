// The RTF parser: destinations (the groups that hold something other than the text: the header
// tables, pictures, fields, lists and paragraph numbering) and the result of a field.

#include "formats/RtfParser.h"

namespace RtfReading {

void RtfParser::handleDestination(Kw kw) {
    // The destination changes on the innermost group, which is already open; the depth recorded
    // below identifies that same group.
    GroupState& s = state();
    const int depth = static_cast<int>(m_stack.size());
    switch (kw) {
    case Kw::FontTable:
        s.dest = Dest::FontTable;
        break;
    case Kw::ColorTable:
        s.dest = Dest::ColorTable;
        break;
    case Kw::StyleSheet:
        s.dest = Dest::StyleSheet;
        m_styleDepth = -1;
        break;
    case Kw::Transparent:
        // The destination stays as it is, so the group's text goes where it was already going.
        break;
    case Kw::Pict:
        // There is only one m_pict, so a nested picture would wipe the data of the outer one.
        if (m_inPicture) {
            skipGroup();
            return;
        }
        s.dest = Dest::Picture;
        m_inPicture = true;
        m_pict = PictureState{};
        m_pict.depth = depth;
        break;
    case Kw::Field:
        // Fields can nest, so each gets its own entry; link -1 means it has none yet.
        m_fields.push_back(FieldState{depth, {}, -1});
        break;
    case Kw::FldInst:
        s.dest = m_fields.empty() ? Dest::Discard : Dest::FieldInst;
        break;
    case Kw::FldRslt:
        openFieldResult();
        break;
    case Kw::ListTable:
        s.dest = Dest::ListTable;
        break;
    case Kw::List:
        if (s.dest == Dest::ListTable) {
            m_list = ListDef{};
            m_listId = 0;
            m_listDepth = depth;
        }
        break;
    case Kw::ListLevel:
        if (m_listDepth >= 0) {
            s.dest = Dest::ListLevel;
            m_level = ListLevelDef{};
            m_levelDepth = depth;
        }
        break;
    case Kw::LevelText:
        if (m_levelDepth >= 0) {
            s.dest = Dest::LevelText;
            m_level.text.clear();
        } else {
            skipGroup();
        }
        break;
    case Kw::ListOverrideTable:
        s.dest = Dest::Override;
        break;
    case Kw::ListOverride:
        m_overrideDepth = depth;
        m_overrideList = 0;
        m_overrideLs = 0;
        s.dest = Dest::Override;
        break;
    case Kw::Pn:
        // Old-style numbering counts only in page text; elsewhere it would overwrite m_pn for
        // nothing.
        if (s.dest != Dest::Text) {
            skipGroup();
            return;
        }
        m_pnDepth = depth;
        m_pn = PnProps{};
        // The group's own text is not shown; its \pntxtb and \pntxta groups switch to PnText for
        // themselves.
        s.dest = Dest::Discard;
        break;
    case Kw::PnTxtB:
    case Kw::PnTxtA:
        if (m_pnDepth < 0) {
            skipGroup();
            return;
        }
        m_pnAfter = kw == Kw::PnTxtA;
        s.dest = Dest::PnText;
        break;
    default:
        break;
    }
}

// The result of a field: the text shown. A HYPERLINK field's target becomes its link.
void RtfParser::openFieldResult() {
    GroupState& s = state();
    // Set before the check below, so a result without an open field still shows its text.
    s.dest = Dest::Text;
    if (m_fields.empty())
        return;
    FieldState& field = m_fields.back();
    const QString inst = field.instruction.trimmed();
    if (inst.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive)) {
        QString target;
        QString location;
        // Splitting at quotes puts quoted strings at odd indexes and the switches before them at
        // even ones. For HYPERLINK "a.htm" \l "top" the pieces 1 and 3 are a.htm and top, and the
        // result is a.htm#top.
        const QStringList parts = inst.mid(9).split(QLatin1Char('"'));
        for (int i = 1; i < parts.size(); i += 2) {
            const QString before = parts.at(i - 1).trimmed();
            // A string after \l is a place within the target. One after another switch, such as a
            // tooltip after \o, is ignored.
            if (before.endsWith(QLatin1String("\\l")))
                location = parts.at(i);
            else if (target.isEmpty() && !before.startsWith(QLatin1Char('\\')))
                target = parts.at(i);
        }
        // With no quotes at all, the first word after HYPERLINK is the target.
        if (target.isEmpty() && parts.size() == 1)
            target = inst.mid(9).trimmed().section(QLatin1Char(' '), 0, 0);
        // With a location but no target the link is "#top", a place in the same document.
        if (!location.isEmpty())
            target += QLatin1Char('#') + location;
        if (!target.isEmpty()) {
            m_tables.links.append(target);
            field.link = int(m_tables.links.size()) - 1;
        }
    }
    if (field.link >= 0)
        s.chr.link = field.link;
}

} // namespace RtfReading
