/*
 * Maps the name of an RTF control word to an entry that says what the word does. Small helpers
 * each build one kind of entry, the add functions fill the table by subject, and findKeyword()
 * builds it on first use and then only reads it. Spellings that mean the same to the reader share
 * one entry value, so the parser needs no case for each. The numbers stored for alignment,
 * numbering, underline and vertical position are read again by RtfPageBuilder, so both sides must
 * keep the same meaning.
 */
#include "formats/RtfKeywords.h"

#include <unordered_map>

namespace RtfReading {

namespace {

using TextAttributes::PictureKind;
using TextAttributes::UnderlineKind;
using Geometry = RtfPictures::Geometry;
using Table = std::unordered_map<std::string_view, Keyword>;

Keyword command(Kw kw) {
    return {KeywordKind::Command, kw};
}
Keyword destination(Kw kw) {
    return {KeywordKind::Destination, kw};
}
// The command stays Kw::None, because the kind alone tells the parser to drop the group.
Keyword skipGroup() {
    return {KeywordKind::SkipGroup};
}
// The character is one UTF-16 unit, so a symbol above U+FFFF would not fit here.
Keyword symbol(char16_t ch) {
    return {KeywordKind::Symbol, Kw::None, ch};
}
// The pointer to member names a field and not an object, so one shared entry can switch that field
// in whichever CharProps is current.
Keyword charFlag(bool CharProps::*flag) {
    Keyword k{KeywordKind::CharFlag};
    k.charFlag = flag;
    return k;
}
// The kind is kept as a plain int, where 0 means no underline: RtfPageBuilder::charFormat() sets
// an underline only for other values.
Keyword underline(UnderlineKind kind) {
    return {KeywordKind::Underline, Kw::None, int(kind)};
}
// The numbers are those charFormat() tests: 1 is subscript, 2 is superscript, and 0 sets neither.
Keyword verticalPos(int position) {
    return {KeywordKind::VerticalPos, Kw::None, position};
}
// The number is an index into the alignments of RtfPageBuilder::blockFormat(): 0 left, 1 right, 2
// centred, 3 justified.
Keyword alignment(int align) {
    return {KeywordKind::Alignment, Kw::None, align};
}
// `switchesOff` for the words that clear the flag (\ltrpar clears \rtlpar).
Keyword paraFlag(bool ParaProps::*flag, bool switchesOff = false) {
    // The value carries the direction: 1 makes the word clear the flag whatever its parameter, 0
    // leaves the choice to the parameter.
    Keyword k{KeywordKind::ParaFlag, Kw::None, switchesOff ? 1 : 0};
    k.paraFlag = flag;
    return k;
}
Keyword paraNumber(int ParaProps::*number) {
    Keyword k{KeywordKind::ParaNumber};
    k.paraNumber = number;
    return k;
}
// The kind is an index into the styles of listStyleForPn(): 1 is a bullet, 2 decimal, 3 and 4
// lower and upper letters, 5 and 6 lower and upper Roman. 0 means no list, so no word here gives
// it.
Keyword pnKind(int kind) {
    return {KeywordKind::PnKind, Kw::None, kind};
}
// The flag is for formats that share a picture kind; it stays null where the kind says enough.
Keyword pictureFormat(PictureKind kind, bool Geometry::*flag = nullptr) {
    Keyword k{KeywordKind::PictureFormat, Kw::None, int(kind)};
    k.pictureFlag = flag;
    return k;
}
Keyword pictureNumber(int Geometry::*number) {
    Keyword k{KeywordKind::PictureNumber};
    k.pictureNumber = number;
    return k;
}

// These words are all commands because they affect how later bytes are read or need state of the
// parser, which a single stored value cannot express.
void addDocumentWords(Table& t) {
    t.insert({{"rtf", command(Kw::Rtf)},
              {"ansi", command(Kw::Ansi)},
              {"mac", command(Kw::Mac)},
              {"pc", command(Kw::Pc)},
              {"pca", command(Kw::Pca)},
              {"ansicpg", command(Kw::AnsiCpg)},
              {"deff", command(Kw::Deff)},
              {"uc", command(Kw::Uc)},
              {"u", command(Kw::U)},
              {"bin", command(Kw::Bin)}});
}

// Each name opens a group in one of three ways: with its own handling, as transparent, or skipped
// whole. Some choices belong together. "shppict" is read and "nonshppict" skipped, since they hold
// the same picture twice. "pntext" and "listtext" are skipped because they hold the number or
// bullet as ready text, which the lists made by RtfPageBuilder show themselves.
void addDestinations(Table& t) {
    t.insert({{"fonttbl", destination(Kw::FontTable)},
              {"colortbl", destination(Kw::ColorTable)},
              {"stylesheet", destination(Kw::StyleSheet)},
              {"pict", destination(Kw::Pict)},
              {"field", destination(Kw::Field)},
              {"fldinst", destination(Kw::FldInst)},
              {"fldrslt", destination(Kw::FldRslt)},
              {"listtable", destination(Kw::ListTable)},
              {"list", destination(Kw::List)},
              {"listlevel", destination(Kw::ListLevel)},
              {"leveltext", destination(Kw::LevelText)},
              {"listoverridetable", destination(Kw::ListOverrideTable)},
              {"listoverride", destination(Kw::ListOverride)},
              {"pn", destination(Kw::Pn)},
              {"pntxtb", destination(Kw::PnTxtB)},
              {"pntxta", destination(Kw::PnTxtA)}});
    // Groups whose content counts as if they were not there.
    for (const char* name : {"shppict", "object", "result", "upr"})
        t.insert({name, destination(Kw::Transparent)});
    // Groups whose content is not part of the page.
    for (const char* name :
         {"info",         "pntext",   "header",       "headerl",  "headerr",    "headerf",
          "footer",       "footerl",  "footerr",      "footerf",  "footnote",   "annotation",
          "xe",           "tc",       "txe",          "rxe",      "nonshppict", "objdata",
          "objclass",     "shp",      "nonesttables", "listtext", "template",   "docvar",
          "levelnumbers", "listname", "themedata",    "revtbl",   "rsidtbl",    "filetbl"})
        t.insert({name, skipGroup()});
}

// "levelnfc" and "levelnfcn" both give the number format of a list level. "ds" and "ts" share one
// command, apart from "s" and "cs", which have their own.
void addHeaderWords(Table& t) {
    t.insert({{"listid", command(Kw::ListId)},
              {"levelnfc", command(Kw::LevelNfc)},
              {"levelnfcn", command(Kw::LevelNfc)},
              {"levelstartat", command(Kw::LevelStartAt)},
              {"f", command(Kw::F)},
              {"fcharset", command(Kw::FCharset)},
              {"cpg", command(Kw::Cpg)},
              {"red", command(Kw::Red)},
              {"green", command(Kw::Green)},
              {"blue", command(Kw::Blue)},
              {"s", command(Kw::S)},
              {"cs", command(Kw::Cs)},
              {"ds", command(Kw::NotKeptStyle)},
              {"ts", command(Kw::NotKeptStyle)}});
}

// Variants the page model does not tell apart fall together: thick dashes become plain dashes, and
// "highlight" and "chcbpat" count as the background colour of "cb". "ulnone" stores kind 0, which
// is how an underline ends without a parameter.
void addCharacterWords(Table& t) {
    t.insert({{"plain", command(Kw::Plain)},
              {"fs", command(Kw::Fs)},
              {"cf", command(Kw::Cf)},
              {"cb", command(Kw::Cb)},
              {"highlight", command(Kw::Cb)},
              {"chcbpat", command(Kw::Cb)},
              {"up", command(Kw::Up)},
              {"dn", command(Kw::Dn)},
              {"b", charFlag(&CharProps::bold)},
              {"i", charFlag(&CharProps::italic)},
              {"strike", charFlag(&CharProps::strike)},
              {"striked", charFlag(&CharProps::strike)},
              {"caps", charFlag(&CharProps::caps)},
              {"scaps", charFlag(&CharProps::smallCaps)},
              {"v", charFlag(&CharProps::hidden)},
              {"protect", charFlag(&CharProps::protect)},
              {"vrndisabled", charFlag(&CharProps::disabled)},
              {"super", verticalPos(2)},
              {"sub", verticalPos(1)},
              {"nosupersub", verticalPos(0)},
              {"ul", underline(UnderlineKind::Solid)},
              {"ulnone", underline(UnderlineKind(0))},
              {"ulw", underline(UnderlineKind::Word)},
              {"uldb", underline(UnderlineKind::Double)},
              {"uld", underline(UnderlineKind::Dotted)},
              {"ulthd", underline(UnderlineKind::Dotted)},
              {"uldash", underline(UnderlineKind::Dash)},
              {"ulthdash", underline(UnderlineKind::Dash)},
              {"ulldash", underline(UnderlineKind::Dash)},
              {"ulthldash", underline(UnderlineKind::Dash)},
              {"uldashd", underline(UnderlineKind::DashDot)},
              {"ulthdashd", underline(UnderlineKind::DashDot)},
              {"uldashdd", underline(UnderlineKind::DashDotDot)},
              {"ulthdashdd", underline(UnderlineKind::DashDotDot)},
              {"ulwave", underline(UnderlineKind::Wave)},
              {"ulhwave", underline(UnderlineKind::Wave)},
              {"ululdbwave", underline(UnderlineKind::Wave)},
              {"ulth", underline(UnderlineKind::Thick)}});
}

// Words with only a value to store name their ParaProps field here; those that need more stay
// commands. "sl" and "slmult" are stored apart and joined in blockFormat(): 360 with the flag
// gives 360 * 100 / 240 = 150 percent line height, without it a minimum height, and a negative
// value gives a fixed height. "outlinelevel" counts from 0, so 0 becomes heading level 1.
void addParagraphWords(Table& t) {
    t.insert({{"pard", command(Kw::Pard)},
              {"ql", alignment(0)},
              {"qr", alignment(1)},
              {"qc", alignment(2)},
              {"qj", alignment(3)},
              {"qd", alignment(3)},
              {"fi", command(Kw::Fi)},
              {"li", command(Kw::Li)},
              {"lin", command(Kw::Li)},
              {"ri", paraNumber(&ParaProps::ri)},
              {"rin", paraNumber(&ParaProps::ri)},
              {"sb", paraNumber(&ParaProps::sb)},
              {"sa", paraNumber(&ParaProps::sa)},
              {"sl", paraNumber(&ParaProps::sl)},
              {"outlinelevel", paraNumber(&ParaProps::outline)},
              {"slmult", paraFlag(&ParaProps::slmult)},
              {"intbl", paraFlag(&ParaProps::intbl)},
              {"pagebb", paraFlag(&ParaProps::pagebb)},
              {"rtlpar", paraFlag(&ParaProps::rtl)},
              {"ltrpar", paraFlag(&ParaProps::rtl, true)},
              {"ls", command(Kw::Ls)},
              {"ilvl", command(Kw::Ilvl)},
              {"pnlvlblt", pnKind(1)},
              {"pnlvlbody", command(Kw::PnLvlBody)},
              {"pnlvlcont", command(Kw::Ignored)},
              {"pnlvl", command(Kw::PnLvl)},
              {"pndec", pnKind(2)},
              {"pnlcltr", pnKind(3)},
              {"pnucltr", pnKind(4)},
              {"pnlcrm", pnKind(5)},
              {"pnucrm", pnKind(6)},
              {"pnstart", command(Kw::PnStart)}});
}

// RtfPageBuilder keeps one table at a time, so the cells and rows of a nested table become tabs
// and line separators inside the outer cell. A line separator breaks the line but not the
// paragraph, and RtfFile::plainTextOf() writes it as CR LF. "sect" ends a paragraph just as "par"
// does.
void addBreaksAndSymbols(Table& t) {
    t.insert({{"trowd", command(Kw::TRowD)},
              {"cellx", command(Kw::CellX)},
              {"cell", command(Kw::Cell)},
              {"row", command(Kw::Row)},
              {"par", command(Kw::Par)},
              {"sect", command(Kw::Par)},
              {"page", command(Kw::Page)},
              {"nestcell", symbol(u'\t')},
              {"nestrow", symbol(QChar::LineSeparator)},
              {"line", symbol(QChar::LineSeparator)},
              {"tab", symbol(u'\t')},
              {"emdash", symbol(0x2014)},
              {"endash", symbol(0x2013)},
              {"emspace", symbol(0x2003)},
              {"enspace", symbol(0x2002)},
              {"qmspace", symbol(0x2005)},
              {"bullet", symbol(0x2022)},
              {"lquote", symbol(0x2018)},
              {"rquote", symbol(0x2019)},
              {"ldblquote", symbol(0x201C)},
              {"rdblquote", symbol(0x201D)},
              {"zwj", symbol(0x200D)},
              {"zwnj", symbol(0x200C)},
              {"ltrmark", symbol(0x200E)},
              {"rtlmark", symbol(0x200F)}});
}

// "dibitmap" and "wbitmap" have the same picture kind and differ only in the flag they set, so the
// flag must reach the picture decoder with the data. The number words just fill Geometry fields,
// which RtfPageBuilder::insertPicture() passes on whole.
void addPictureWords(Table& t) {
    t.insert({{"pngblip", pictureFormat(PictureKind::Png)},
              {"jpegblip", pictureFormat(PictureKind::Jpeg)},
              {"emfblip", pictureFormat(PictureKind::EnhancedMetafile)},
              {"wmetafile", pictureFormat(PictureKind::WindowsMetafile)},
              {"dibitmap", pictureFormat(PictureKind::Bitmap, &Geometry::isDib)},
              {"wbitmap", pictureFormat(PictureKind::Bitmap, &Geometry::isDdb)},
              {"macpict", pictureFormat(PictureKind::Other)},
              {"pmmetafile", pictureFormat(PictureKind::Other)},
              {"picw", pictureNumber(&Geometry::picw)},
              {"pich", pictureNumber(&Geometry::pich)},
              {"picwgoal", pictureNumber(&Geometry::goalw)},
              {"pichgoal", pictureNumber(&Geometry::goalh)},
              {"picscalex", pictureNumber(&Geometry::scalex)},
              {"picscaley", pictureNumber(&Geometry::scaley)},
              {"wbmbitspixel", pictureNumber(&Geometry::bitsPerPixel)},
              {"wbmwidthbytes", pictureNumber(&Geometry::widthBytes)}});
}

// No word is in two of the groups, so their order does not matter. Should one be added twice,
// insert() keeps the first entry and drops the later one without a sign.
Table buildTable() {
    Table t;
    addDocumentWords(t);
    addDestinations(t);
    addHeaderWords(t);
    addCharacterWords(t);
    addParagraphWords(t);
    addBreaksAndSymbols(t);
    addPictureWords(t);
    return t;
}

} // namespace

// The match is exact and case counts: "par" is found, "Par" is not. The entry belongs to the table
// and stays valid until the program ends, so callers may keep the pointer.
const Keyword* findKeyword(std::string_view name) {
    // Built once, on the first call, even when several threads arrive together. The keys are views
    // of string literals, so they outlive the table; a name built at run time could not be added
    // this way.
    static const Table table = buildTable();
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace RtfReading
