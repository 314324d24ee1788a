/*
 * Turns RTF bytes into a QTextDocument in one forward pass, writing through a text cursor. The
 * main loop splits the input into braces, control words and text; a stack of group states holds
 * the formatting and the destination, so an opening brace copies them and a closing brace brings
 * the old ones back. The destination decides whether a character reaches the page or a header
 * table of fonts, colours, styles or lists. Page characters collect in a run of equal formatting,
 * which is inserted when the formatting changes or a paragraph, cell, table or picture needs the
 * cursor. Font, colour and list tables have to be read before the text that names them, because
 * indexes are resolved at the moment text is inserted or a paragraph ends. The public entry point
 * checks the signature and turns undo recording off while the parser runs.
 */
#include "editing/RtfReader.h"

#include "editing/RtfCodePages.h"
#include "editing/RtfPictures.h"
#include "editing/TextAttributes.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using TextAttributes::UnderlineKind;

// Where the text of a group goes.
enum class Dest : quint8 {
    Text,       // the page
    FontTable,  // font names
    ColorTable, // colour entries
    StyleSheet, // style entries and their names
    Picture,    // hex or binary picture data
    FieldInst,  // the instruction of a field
    ListTable,  // Word list definitions
    ListLevel,  // one level of a list definition
    LevelText,  // the number text of a list level
    ListName,   // text to drop inside the list tables
    Override,   // list override table
    PnText,     // text before or after a RichEdit number
    Discard,    // known groups whose text is not shown
};

// Character formatting as plain numbers and flags, still holding font and colour indexes. The
// defaulted comparison covers new fields by itself; it decides where a run is split and whether
// the cached format can be used again. A new field therefore also needs a line in charFormat(), or
// runs would split with no visible difference.
struct CharProps {
    int font = -1;
    // The default of 24 half points is 12 points, since charFormat() divides by two.
    int halfPoints = 24;
    int fg = 0; // colour table index; 0 is automatic
    int bg = 0;
    int link = -1; // index of the hyperlink target
    qint16 up = 0; // half points
    quint8 underline = 0;
    quint8 vpos = 0; // 1 subscript, 2 superscript
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool caps = false;
    bool smallCaps = false;
    bool hidden = false;
    bool protect = false;
    bool disabled = false;
    bool operator==(const CharProps&) const = default;
};

// RichEdit numbering of a paragraph (the \pn group).
struct PnProps {
    int kind = 0; // 0 none, 1 bullet, 2 decimal, 3 lower letter, 4 upper letter, 5/6 roman
    int start = 1;
    int level = 0;
    QString before;
    QString after;
    bool operator==(const PnProps&) const = default;
};

struct ParaProps {
    int align = 0;
    // Twips, converted in blockFormat(): fi is the first line indent, li and ri the left and right
    // margins, sb and sa the space above and below, and sl the line height, whose sign and slmult
    // choose how it is read.
    int fi = 0, li = 0, ri = 0, sb = 0, sa = 0, sl = 0;
    bool slmult = false;
    // Counted from 0, with -1 for none; values 0 to 8 become heading levels 1 to 9 in
    // blockFormat().
    int outline = -1;
    int style = -1;
    bool intbl = false;
    bool pagebb = false;
    int ls = 0;
    int ilvl = 0;
    PnProps pn;
};

// What a brace saves and restores. openGroup() pushes a copy of the top entry and closeGroup()
// pops it, so a change made inside a group ends with that group unless closeGroup() hands it to
// the parent.
struct GroupState {
    CharProps chr;
    ParaProps para;
    Dest dest = Dest::Text;
    int uc = 1;
};

struct FontEntry {
    QString name;
    int charset = -1;
    int codePage = 0;
};

struct StyleEntry {
    CharProps chr;
    ParaProps para;
    QString name;
};

// One level of a list, filled while its group is open and copied into the list when that group
// closes.
struct ListLevelDef {
    int nfc = 0;
    int start = 1;
    QString text; // raw level text: a length, then characters with level placeholders
};

struct ListDef {
    std::vector<ListLevelDef> levels;
};

// The picture being read. There is one such record, so a picture nested in another picture is
// skipped. The depth tells closeGroup() which brace ends the picture, and highNibble is -1 while
// no first hex digit is waiting for its partner.
struct PictureState {
    int depth = 0;
    TextAttributes::PictureKind kind = TextAttributes::PictureKind::Other;
    bool isDib = false;
    bool isDdb = false;
    QByteArray data;
    int highNibble = -1;
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    int bitsPerPixel = 1, widthBytes = 0;
};

// A field that is still open. The instruction text gathers here before the result group starts;
// depth lets closeGroup() drop the entry at the right brace, and link stays -1 unless the
// instruction names a target.
struct FieldState {
    int depth = 0;
    QString instruction;
    int link = -1;
};

// The order matters in one place: producesCharacter() tests the range from Line to RtlMark. A word
// that puts one character on the page belongs inside that range, and a word that ends a paragraph
// or sets formatting belongs outside it.
enum class Kw : quint16 {
    Unknown,
    // document
    Rtf,
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCpg,
    Deff,
    Uc,
    U,
    Bin,
    // destinations
    FontTable,
    ColorTable,
    StyleSheet,
    Info,
    Skip,
    Transparent,
    Pict,
    Field,
    FldInst,
    FldRslt,
    ListTable,
    List,
    ListLevel,
    LevelText,
    ListId,
    LevelNfc,
    LevelNfcN,
    LevelStartAt,
    ListOverrideTable,
    ListOverride,
    Pn,
    PnTxtB,
    PnTxtA,
    PnText,
    // font table and colours
    F,
    FCharset,
    Cpg,
    Red,
    Green,
    Blue,
    // styles
    S,
    Cs,
    Ds,
    Ts,
    // character
    Plain,
    B,
    I,
    Strike,
    StrikeD,
    Caps,
    SCaps,
    V,
    Protect,
    Disabled,
    Fs,
    Cf,
    Cb,
    Highlight,
    ChCbPat,
    Ul,
    UlNone,
    UlW,
    UlDb,
    UlD,
    UlDash,
    UlDashD,
    UlDashDD,
    UlWave,
    UlTh,
    Super,
    Sub,
    NoSuperSub,
    Up,
    Dn,
    // paragraph
    Pard,
    Ql,
    Qr,
    Qc,
    Qj,
    Fi,
    Li,
    Ri,
    Sb,
    Sa,
    Sl,
    SlMult,
    OutlineLevel,
    InTbl,
    PageBB,
    Ls,
    Ilvl,
    PnLvlBlt,
    PnLvlBody,
    PnLvlCont,
    PnLvl,
    PnDec,
    PnLcLtr,
    PnUcLtr,
    PnLcRm,
    PnUcRm,
    PnStart,
    // tables
    TRowD,
    CellX,
    Cell,
    Row,
    NestCell,
    NestRow,
    // characters and breaks
    Par,
    Sect,
    Page,
    Line,
    Tab,
    EmDash,
    EnDash,
    EmSpace,
    EnSpace,
    QmSpace,
    Bullet,
    LQuote,
    RQuote,
    LDblQuote,
    RDblQuote,
    Zwj,
    Zwnj,
    LtrMark,
    RtlMark,
    // pictures
    PngBlip,
    JpegBlip,
    EmfBlip,
    WMetafile,
    DiBitmap,
    WBitmap,
    OtherPict,
    PicW,
    PicH,
    PicWGoal,
    PicHGoal,
    PicScaleX,
    PicScaleY,
    WbmBitsPixel,
    WbmWidthBytes,
};

// Maps control words to their codes. The table is built once, on the first call, and its keys are
// views of string literals, which live as long as the program. Several spellings may share a code,
// such as the wave underlines, and a word that is not listed counts as unknown in handleKeyword().
const std::unordered_map<std::string_view, Kw>& keywordTable() {
    static const std::unordered_map<std::string_view, Kw> table = {
        {"rtf", Kw::Rtf},
        {"ansi", Kw::Ansi},
        {"mac", Kw::Mac},
        {"pc", Kw::Pc},
        {"pca", Kw::Pca},
        {"ansicpg", Kw::AnsiCpg},
        {"deff", Kw::Deff},
        {"uc", Kw::Uc},
        {"u", Kw::U},
        {"bin", Kw::Bin},
        {"fonttbl", Kw::FontTable},
        {"colortbl", Kw::ColorTable},
        {"stylesheet", Kw::StyleSheet},
        {"info", Kw::Info},
        // groups whose content is not part of the page
        {"header", Kw::Skip},
        {"headerl", Kw::Skip},
        {"headerr", Kw::Skip},
        {"headerf", Kw::Skip},
        {"footer", Kw::Skip},
        {"footerl", Kw::Skip},
        {"footerr", Kw::Skip},
        {"footerf", Kw::Skip},
        {"footnote", Kw::Skip},
        {"annotation", Kw::Skip},
        {"xe", Kw::Skip},
        {"tc", Kw::Skip},
        {"txe", Kw::Skip},
        {"rxe", Kw::Skip},
        {"nonshppict", Kw::Skip},
        {"objdata", Kw::Skip},
        {"objclass", Kw::Skip},
        {"shp", Kw::Skip},
        {"nonesttables", Kw::Skip},
        {"listtext", Kw::Skip},
        {"template", Kw::Skip},
        {"docvar", Kw::Skip},
        {"levelnumbers", Kw::Skip},
        {"listname", Kw::Skip},
        {"themedata", Kw::Skip},
        {"revtbl", Kw::Skip},
        {"rsidtbl", Kw::Skip},
        {"filetbl", Kw::Skip},
        // groups whose content counts as if they were not there
        {"shppict", Kw::Transparent},
        {"object", Kw::Transparent},
        {"result", Kw::Transparent},
        {"upr", Kw::Transparent},
        {"pict", Kw::Pict},
        {"field", Kw::Field},
        {"fldinst", Kw::FldInst},
        {"fldrslt", Kw::FldRslt},
        {"listtable", Kw::ListTable},
        {"list", Kw::List},
        {"listlevel", Kw::ListLevel},
        {"leveltext", Kw::LevelText},
        {"listid", Kw::ListId},
        {"levelnfc", Kw::LevelNfc},
        {"levelnfcn", Kw::LevelNfcN},
        {"levelstartat", Kw::LevelStartAt},
        {"listoverridetable", Kw::ListOverrideTable},
        {"listoverride", Kw::ListOverride},
        {"pn", Kw::Pn},
        {"pntxtb", Kw::PnTxtB},
        {"pntxta", Kw::PnTxtA},
        {"pntext", Kw::PnText},
        {"f", Kw::F},
        {"fcharset", Kw::FCharset},
        {"cpg", Kw::Cpg},
        {"red", Kw::Red},
        {"green", Kw::Green},
        {"blue", Kw::Blue},
        {"s", Kw::S},
        {"cs", Kw::Cs},
        {"ds", Kw::Ds},
        {"ts", Kw::Ts},
        {"plain", Kw::Plain},
        {"b", Kw::B},
        {"i", Kw::I},
        {"strike", Kw::Strike},
        {"striked", Kw::StrikeD},
        {"caps", Kw::Caps},
        {"scaps", Kw::SCaps},
        {"v", Kw::V},
        {"protect", Kw::Protect},
        {"vrndisabled", Kw::Disabled},
        {"fs", Kw::Fs},
        {"cf", Kw::Cf},
        {"cb", Kw::Cb},
        {"highlight", Kw::Highlight},
        {"chcbpat", Kw::ChCbPat},
        {"ul", Kw::Ul},
        {"ulnone", Kw::UlNone},
        {"ulw", Kw::UlW},
        {"uldb", Kw::UlDb},
        {"uld", Kw::UlD},
        {"uldash", Kw::UlDash},
        {"uldashd", Kw::UlDashD},
        {"uldashdd", Kw::UlDashDD},
        {"ulwave", Kw::UlWave},
        {"ulhwave", Kw::UlWave},
        {"ululdbwave", Kw::UlWave},
        {"ulth", Kw::UlTh},
        {"ulthd", Kw::UlD},
        {"ulthdash", Kw::UlDash},
        {"ulldash", Kw::UlDash},
        {"ulthldash", Kw::UlDash},
        {"ulthdashd", Kw::UlDashD},
        {"ulthdashdd", Kw::UlDashDD},
        {"super", Kw::Super},
        {"sub", Kw::Sub},
        {"nosupersub", Kw::NoSuperSub},
        {"up", Kw::Up},
        {"dn", Kw::Dn},
        {"pard", Kw::Pard},
        {"ql", Kw::Ql},
        {"qr", Kw::Qr},
        {"qc", Kw::Qc},
        {"qj", Kw::Qj},
        {"qd", Kw::Qj},
        {"fi", Kw::Fi},
        {"li", Kw::Li},
        {"lin", Kw::Li},
        {"ri", Kw::Ri},
        {"rin", Kw::Ri},
        {"sb", Kw::Sb},
        {"sa", Kw::Sa},
        {"sl", Kw::Sl},
        {"slmult", Kw::SlMult},
        {"outlinelevel", Kw::OutlineLevel},
        {"intbl", Kw::InTbl},
        {"pagebb", Kw::PageBB},
        {"ls", Kw::Ls},
        {"ilvl", Kw::Ilvl},
        {"pnlvlblt", Kw::PnLvlBlt},
        {"pnlvlbody", Kw::PnLvlBody},
        {"pnlvlcont", Kw::PnLvlCont},
        {"pnlvl", Kw::PnLvl},
        {"pndec", Kw::PnDec},
        {"pnlcltr", Kw::PnLcLtr},
        {"pnucltr", Kw::PnUcLtr},
        {"pnlcrm", Kw::PnLcRm},
        {"pnucrm", Kw::PnUcRm},
        {"pnstart", Kw::PnStart},
        {"trowd", Kw::TRowD},
        {"cellx", Kw::CellX},
        {"cell", Kw::Cell},
        {"row", Kw::Row},
        {"nestcell", Kw::NestCell},
        {"nestrow", Kw::NestRow},
        {"par", Kw::Par},
        {"sect", Kw::Sect},
        {"page", Kw::Page},
        {"line", Kw::Line},
        {"tab", Kw::Tab},
        {"emdash", Kw::EmDash},
        {"endash", Kw::EnDash},
        {"emspace", Kw::EmSpace},
        {"enspace", Kw::EnSpace},
        {"qmspace", Kw::QmSpace},
        {"bullet", Kw::Bullet},
        {"lquote", Kw::LQuote},
        {"rquote", Kw::RQuote},
        {"ldblquote", Kw::LDblQuote},
        {"rdblquote", Kw::RDblQuote},
        {"zwj", Kw::Zwj},
        {"zwnj", Kw::Zwnj},
        {"ltrmark", Kw::LtrMark},
        {"rtlmark", Kw::RtlMark},
        {"pngblip", Kw::PngBlip},
        {"jpegblip", Kw::JpegBlip},
        {"emfblip", Kw::EmfBlip},
        {"wmetafile", Kw::WMetafile},
        {"dibitmap", Kw::DiBitmap},
        {"wbitmap", Kw::WBitmap},
        {"macpict", Kw::OtherPict},
        {"pmmetafile", Kw::OtherPict},
        {"picw", Kw::PicW},
        {"pich", Kw::PicH},
        {"picwgoal", Kw::PicWGoal},
        {"pichgoal", Kw::PicHGoal},
        {"picscalex", Kw::PicScaleX},
        {"picscaley", Kw::PicScaleY},
        {"wbmbitspixel", Kw::WbmBitsPixel},
        {"wbmwidthbytes", Kw::WbmWidthBytes},
    };
    return table;
}

// Groups nested deeper than this share the state of the deepest kept one; the counter of open
// groups still balances the braces. Real files stay far below.
constexpr int kMaxKeptDepth = 2048;
// Bounds the columns that \cellx can define and the column index that endCell() can reach, so
// input with a huge number of cells cannot grow the table without limit.
constexpr int kMaxColumns = 64;

class RtfParser {
public:
    RtfParser(const QByteArray& input, QTextDocument& document)
        : m_in(input), m_doc(document), m_cursor(&document) {}

    void run();

private:
    // --- input ---
    bool atEnd() const { return m_pos >= m_in.size(); }
    void parseControl();
    void handleKeyword(std::string_view name, bool hasParam, int param);
    void handleDestination(Kw kw);
    void handleFormatting(Kw kw, bool hasParam, int param);
    void handleSymbol(char symbol);
    void handleText(char byte);
    void skipGroup();
    void skipBinary(qint64 count);

    // --- groups ---
    GroupState& state() { return m_stack.back(); }
    void openGroup();
    void closeGroup();

    // --- text ---
    void appendChar(QChar ch);
    void appendByte(unsigned char byte);
    void flushBytes();
    int currentCodePage() const;
    bool skipFallback();

    // --- page building ---
    void flushRun();
    void prepareParagraph();
    void endParagraph();
    void applyBlockFormat();
    void attachList();
    void insertPicture();
    QTextCharFormat charFormat(const CharProps& props);
    QTextBlockFormat blockFormat(const ParaProps& para, bool inList, int listLevel) const;
    void openTable();
    void closeTable();
    void endCell();
    void endRow();

    // --- tables of the header ---
    void commitFont();
    void commitColor();
    void commitStyle(const GroupState& closing);
    void commitListLevel(const GroupState& closing);

    // Held by reference, and control word names are views into it, so the bytes have to outlive
    // the parser and stay unchanged while it runs.
    const QByteArray& m_in;
    qsizetype m_pos = 0;
    QTextDocument& m_doc;
    QTextCursor m_cursor;

    std::vector<GroupState> m_stack;
    int m_extraDepth = 0; // open groups beyond kMaxKeptDepth
    // Usually 2, because run() places a base state under the first group. Zero means that \rtf has
    // not been seen yet.
    int m_rootDepth = 0;  // depth of the \rtf group
    bool m_done = false;
    bool m_ignorableNext = false;
    // Tells a destination word that opens its group from the same word in the middle of one.
    // Groups are skipped on the strength of a word only while this is set.
    bool m_groupFresh = false; // no control word yet in the newest group
    int m_fallbackSkip = 0;

    int m_defaultCodePage = 1252;
    int m_defaultFont = 0;
    QHash<int, FontEntry> m_fonts;
    // The font being defined, or -1 before the first \f of the font table. Names, charsets and
    // code pages go to this entry.
    int m_fontIndex = -1;
    QString m_fontName;
    std::vector<QColor> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;
    QHash<int, StyleEntry> m_styles;
    int m_styleIndex = -1;
    int m_styleDepth = -1;
    QString m_styleName;
    QHash<int, ListDef> m_lists;
    QHash<int, int> m_overrides;
    ListDef m_list;
    ListLevelDef m_level;
    int m_listId = 0;
    int m_listDepth = -1;
    int m_levelDepth = -1;
    int m_overrideDepth = -1;
    int m_overrideList = 0, m_overrideLs = 0;
    int m_pnDepth = -1;
    PnProps m_pn;
    bool m_pnAfter = false;

    // Bytes of one code page waiting to be decoded together. They have to be flushed before a
    // group opens or closes, since the decoded characters go to the destination that is current at
    // that moment.
    QByteArray m_pendingBytes;
    int m_pendingCodePage = 0;
    // Text not yet in the document, all of it with the formatting in m_runProps. The cursor must
    // not move to another place while this holds text, or the text would land there.
    QString m_run;
    CharProps m_runProps;
    CharProps m_cachedProps;
    QTextCharFormat m_cachedFormat;
    bool m_haveCachedFormat = false;
    QStringList m_links;
    // A stack, because a field may sit inside the result of another field; the innermost open one
    // is at the back.
    std::vector<FieldState> m_fields;
    PictureState m_pict;
    bool m_inPicture = false;
    int m_pictureCounter = 0;

    // paragraph and table building
    ParaProps m_paraAtEnd; // paragraph properties in force when the paragraph ended
    bool m_pageBreakPending = false;
    QTextTable* m_table = nullptr;
    // The cell being filled. endRow() and endCell() move these on before the row or column exists,
    // and prepareParagraph() creates it when content arrives.
    int m_row = 0, m_col = 0;
    bool m_rowPending = false;
    bool m_cellPending = false;     // a cell ended; the next content opens the next one
    bool m_overflowPending = false; // a cell beyond the last column ended
    std::vector<int> m_cellX;
    std::vector<int> m_firstRowCellX;
    // Maps a key made from the list properties to the list already created for it, so later
    // paragraphs with the same key join that list and its numbering goes on.
    QHash<QString, QTextList*> m_listsByKey;
    bool m_lastWasPnList = false;
};

bool producesCharacter(Kw kw) {
    return (kw >= Kw::Line && kw <= Kw::RtlMark) || kw == Kw::NestCell || kw == Kw::NestRow;
}

// Limits a parameter to the int range without its lowest value, so that a later negation, such as
// that of a negative line height in blockFormat(), cannot overflow.
int clampParam(qint64 value) {
    return static_cast<int>(std::clamp<qint64>(value, -2147483647, 2147483647));
}

// Drives the whole parse. A base state goes on the stack first, so state() is valid even before
// the first brace and after the last one. The loop ends at the end of the input or when the \rtf
// group closes, which leaves bytes after that group unread. What follows the loop completes the
// last paragraph, which may have no \par of its own.
void RtfParser::run() {
    m_stack.reserve(64);
    m_stack.push_back(GroupState{});
    m_stack.back().chr.font = m_defaultFont;
    m_doc.clear();
    // The cursor is made anew after the document is cleared, so that it starts in the empty
    // document. The edit block then joins the many small insertions into one change.
    m_cursor = QTextCursor(&m_doc);
    m_cursor.beginEditBlock();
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
        // Line breaks in the source are only layout. A new paragraph needs a control word or a
        // backslash before the line break.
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
    // The order matters: waiting bytes become run text, the run is inserted, and then the cursor
    // leaves an open table. The paragraph format is applied last, to the block the cursor ends up
    // in.
    flushBytes();
    flushRun();
    if (m_table)
        closeTable();
    m_paraAtEnd = state().para;
    applyBlockFormat();
    // A length of 1 is just the block separator, so the paragraph is empty and its height comes
    // from the block character format.
    if (m_cursor.block().length() == 1)
        m_cursor.setBlockCharFormat(charFormat(state().chr));
    // The mark that ends the last paragraph leaves an empty block that is no list item.
    if (!m_cursor.block().text().isEmpty() || m_doc.blockCount() == 1)
        attachList();
    m_cursor.endEditBlock();
}

// --- input ---------------------------------------------------------------------------------

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads one control, with m_pos on the backslash. A character that is no letter makes a one
// character symbol; otherwise up to 32 letters form the name, followed by an optional signed
// number. In "\fs28 Text" the name is fs, the parameter 28, and the space is swallowed as a
// delimiter.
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
    // A minus sign belongs to the control word only if a digit follows. In "\par-x" the hyphen
    // stays in the input and is read as text.
    if (!atEnd() && m_in.at(m_pos) == '-' && m_pos + 1 < m_in.size() &&
        isDigit(m_in.at(m_pos + 1))) {
        negative = true;
        ++m_pos;
    }
    while (!atEnd() && isDigit(m_in.at(m_pos))) {
        hasParam = true;
        // Digits past this bound are still consumed but no longer added, so a very long number
        // cannot overflow the 64 bit value; clampParam() then brings it down to an int.
        if (value < 10000000000LL)
            value = value * 10 + (m_in.at(m_pos) - '0');
        ++m_pos;
    }
    // Just one space ends a control word; a second one is text.
    if (!atEnd() && m_in.at(m_pos) == ' ')
        ++m_pos;
    handleKeyword(name, hasParam, clampParam(negative ? -value : value));
}

void RtfParser::handleSymbol(char symbol) {
    // Returns before m_groupFresh is cleared: in "{\*\name" the word after the star still has to
    // count as the first of its group, or an unknown one would not be skipped.
    if (symbol == '*') {
        m_ignorableNext = true;
        return;
    }
    m_groupFresh = false;
    if (symbol == '\'') {
        if (m_pos + 1 < m_in.size()) {
            const int high = hexValue(m_in.at(m_pos));
            const int low = hexValue(m_in.at(m_pos + 1));
            // With two valid hex digits, as in \'e9, the byte is 14 * 16 + 9 = 233. Otherwise
            // m_pos stays just after the apostrophe and what follows is read as ordinary text.
            if (high >= 0 && low >= 0) {
                m_pos += 2;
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
    // A backslash before a line break ends the paragraph, just as \par does.
    case '\r':
    case '\n':
        if (state().dest == Dest::Text)
            endParagraph();
        break;
    default:
        break;
    }
}

// Takes one byte that is neither a brace, a backslash nor a line break. In a picture, two hex
// digits make one byte: "4" waits in highNibble, then "D" completes 0x4D, and other characters are
// ignored. Elsewhere ASCII goes straight on, while bytes from 0x80 up wait for decoding, as their
// meaning depends on the code page.
void RtfParser::handleText(char byte) {
    const auto b = static_cast<unsigned char>(byte);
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
    if (m_fallbackSkip <= 0)
        return false;
    --m_fallbackSkip;
    return true;
}

// Moves past raw bytes. The count is clamped to what is left, so a negative or too large count
// cannot take m_pos outside the input.
void RtfParser::skipBinary(qint64 count) {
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
            // The symbol after a backslash is stepped over, so \{ and \} do not count as braces.
            if (!isLetter(m_in.at(m_pos))) {
                ++m_pos;
                continue;
            }
            const qsizetype start = m_pos;
            while (!atEnd() && isLetter(m_in.at(m_pos)))
                ++m_pos;
            const bool isBin = m_pos - start == 3 && m_in.mid(start, 3) == "bin";
            qint64 value = 0;
            while (!atEnd() && isDigit(m_in.at(m_pos))) {
                if (value < 10000000000LL)
                    value = value * 10 + (m_in.at(m_pos) - '0');
                ++m_pos;
            }
            if (!atEnd() && m_in.at(m_pos) == ' ')
                ++m_pos;
            // Binary data may contain bytes that look like braces or backslashes, so it has to be
            // jumped over by its length.
            if (isBin)
                skipBinary(value);
        }
    }
    m_fallbackSkip = 0;
    m_ignorableNext = false;
    // Groups beyond the kept depth have no entry on the stack, so just their counter goes down.
    // The base state at the bottom is kept.
    if (m_extraDepth > 0)
        --m_extraDepth;
    else if (m_stack.size() > 1)
        m_stack.pop_back();
}

// Looks a control word up and sends it on. Both flags about the group are copied and cleared
// first, because they describe this word alone and the handlers may already move to another group.
// Words that start a destination go to handleDestination(), the rest to handleFormatting().
void RtfParser::handleKeyword(std::string_view name, bool hasParam, int param) {
    const bool ignorable = m_ignorableNext;
    const bool fresh = m_groupFresh;
    m_ignorableNext = false;
    m_groupFresh = false;
    const auto& table = keywordTable();
    const auto found = table.find(name);
    const Kw kw = found == table.end() ? Kw::Unknown : found->second;

    if (kw == Kw::Bin) {
        const qint64 count = hasParam ? param : 0;
        if (state().dest == Dest::Picture) {
            // In a picture the raw bytes are added as they are, without the hex decoding of
            // handleText(). The count is limited to the bytes that remain, and m_pos is moved by
            // skipBinary() afterwards.
            const qint64 take = std::clamp<qint64>(count, 0, m_in.size() - m_pos);
            m_pict.data.append(m_in.constData() + m_pos, take);
        }
        skipBinary(count);
        return;
    }
    if (kw == Kw::Unknown) {
        // An unknown group marked with \* is skipped as a whole. Without the mark only the word is
        // dropped, and the text of the group is read as usual.
        if (ignorable && fresh)
            skipGroup();
        return;
    }
    if (kw == Kw::U) {
        flushBytes();
        appendChar(QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param)));
        m_fallbackSkip = state().uc;
        return;
    }
    if (m_fallbackSkip > 0 && producesCharacter(kw)) {
        --m_fallbackSkip;
        return;
    }
    switch (kw) {
    case Kw::Skip:
        if (fresh)
            skipGroup();
        return;
    case Kw::Info:
    // The number written out as text is skipped, because the list attached to the paragraph draws
    // its own.
    case Kw::PnText:
        if (fresh)
            skipGroup();
        return;
    case Kw::FontTable:
    case Kw::ColorTable:
    case Kw::StyleSheet:
    case Kw::Transparent:
    case Kw::Pict:
    case Kw::Field:
    case Kw::FldInst:
    case Kw::FldRslt:
    case Kw::ListTable:
    case Kw::List:
    case Kw::ListLevel:
    case Kw::LevelText:
    case Kw::ListOverrideTable:
    case Kw::ListOverride:
    case Kw::Pn:
    case Kw::PnTxtB:
    case Kw::PnTxtA:
        handleDestination(kw);
        return;
    default:
        handleFormatting(kw, hasParam, param);
        return;
    }
}

// --- groups --------------------------------------------------------------------------------

void RtfParser::openGroup() {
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
    // Only the outermost group inside the style sheet starts an entry; deeper ones find
    // m_styleDepth set. The index starts at 0, so an entry without \s is stored as style 0.
    if (s.dest == Dest::StyleSheet && m_styleDepth < 0) {
        // A style entry: it starts from plain text and a plain paragraph.
        m_styleDepth = depth;
        m_styleIndex = 0;
        m_styleName.clear();
        s.chr = CharProps{};
        s.chr.font = m_defaultFont;
        s.para = ParaProps{};
    }
    // Stores the name read so far before a nested group starts, so text from inside that group is
    // not added to it.
    if (s.dest == Dest::FontTable)
        commitFont();
}

// Ends a group and completes whatever was opened at its depth. The state is copied and popped
// first, so state() means the parent from then on, while commits that need the values of the
// closed group take the copy.
void RtfParser::closeGroup() {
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
    const int depth = static_cast<int>(m_stack.size());
    const GroupState closing = m_stack.back();
    m_stack.pop_back();
    if (closing.dest == Dest::FontTable)
        commitFont();
    if (m_inPicture && depth == m_pict.depth) {
        m_inPicture = false;
        // The parent decides whether the picture is shown: one that closes inside a discarded or
        // header group is read but not inserted.
        if (state().dest == Dest::Text)
            insertPicture();
    }
    if (!m_fields.empty() && depth == m_fields.back().depth)
        m_fields.pop_back();
    if (depth == m_styleDepth) {
        commitStyle(closing);
        m_styleDepth = -1;
    }
    // The level is stored before the list below it, so a list is complete when it is inserted
    // under its id.
    if (depth == m_levelDepth) {
        commitListLevel(closing);
        m_levelDepth = -1;
    }
    if (depth == m_listDepth) {
        m_lists.insert(m_listId, m_list);
        m_listDepth = -1;
    }
    if (depth == m_overrideDepth) {
        // Links the number that paragraphs use in \ls to the id of a list definition. Zero means
        // no list and is not stored.
        if (m_overrideLs != 0)
            m_overrides.insert(m_overrideLs, m_overrideList);
        m_overrideDepth = -1;
    }
    if (depth == m_pnDepth) {
        // The numbering is handed to the parent, since the paragraph it belongs to goes on after
        // the \pn group has closed.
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

// Sets where the text of the current group goes and records the depth at which closeGroup() has to
// finish the work. Groups that open in a place where they have no meaning are skipped or left with
// the destination they inherited.
void RtfParser::handleDestination(Kw kw) {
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
    // The group keeps the destination it inherited, so its content is read as part of the parent.
    case Kw::Transparent:
        break;
    case Kw::Pict:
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
        m_fields.push_back(FieldState{depth, {}, -1});
        break;
    case Kw::FldInst:
        // An instruction without an open field has nowhere to go, so its text is dropped.
        s.dest = m_fields.empty() ? Dest::Discard : Dest::FieldInst;
        break;
    case Kw::FldRslt:
        if (!m_fields.empty()) {
            FieldState& field = m_fields.back();
            const QString inst = field.instruction.trimmed();
            if (inst.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive)) {
                QString target;
                QString location;
                // Splitting at the quotes puts the quoted parts at odd indexes. HYPERLINK "a.html"
                // \l "top" gives a.html at index 1 and top at index 3, after a part that ends in
                // \l, so the target becomes a.html#top. A quoted value after another switch is
                // passed over.
                const QStringList parts = inst.mid(9).split(QLatin1Char('"'));
                for (int i = 1; i < parts.size(); i += 2) {
                    const QString before = parts.at(i - 1).trimmed();
                    if (before.endsWith(QLatin1String("\\l")))
                        location = parts.at(i);
                    else if (target.isEmpty() && !before.startsWith(QLatin1Char('\\')))
                        target = parts.at(i);
                }
                // Without quotes the first word after the field name is taken as the target.
                if (target.isEmpty() && parts.size() == 1)
                    target = inst.mid(9).trimmed().section(QLatin1Char(' '), 0, 0);
                if (!location.isEmpty())
                    target += QLatin1Char('#') + location;
                if (!target.isEmpty()) {
                    m_links.append(target);
                    field.link = int(m_links.size()) - 1;
                }
            }
            // The index is set in the state of the result group, so groups inside it inherit the
            // link and it ends with the closing brace.
            if (field.link >= 0)
                s.chr.link = field.link;
        }
        s.dest = Dest::Text;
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
        // A level outside an open list is ignored, and its words then leave the last stored list
        // untouched.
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
        // Paragraph numbering makes sense only where page text is read. Loose text in the group is
        // discarded; the parts before and after the number have destinations of their own.
        if (s.dest != Dest::Text) {
            skipGroup();
            return;
        }
        m_pnDepth = depth;
        m_pn = PnProps{};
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

// --- formatting ----------------------------------------------------------------------------

void RtfParser::handleFormatting(Kw kw, bool hasParam, int param) {
    GroupState& s = state();
    CharProps& c = s.chr;
    ParaProps& p = s.para;
    const bool on = !hasParam || param != 0;
    const auto orDefault = [&](int fallback) { return hasParam ? param : fallback; };
    switch (kw) {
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
        m_defaultFont = param;
        // In the outer group the default font is also the current one; deeper groups keep the font
        // they have.
        if (m_stack.size() <= 2)
            c.font = param;
        break;
    case Kw::Uc:
        s.uc = std::clamp(param, 0, 10);
        break;
    case Kw::ListId:
        // The same word occurs in two tables: in an override it names the list referred to, and in
        // a list definition it gives the list its id.
        if (s.dest == Dest::Override)
            m_overrideList = param;
        else if (m_listDepth >= 0)
            m_listId = param;
        break;
    case Kw::LevelNfc:
    case Kw::LevelNfcN:
        if (m_levelDepth >= 0)
            m_level.nfc = param;
        break;
    case Kw::LevelStartAt:
        if (m_levelDepth >= 0)
            m_level.start = param;
        break;
    case Kw::F:
        if (s.dest == Dest::FontTable) {
            // A new \f starts the next font, so the name gathered so far is stored under the old
            // index before that index changes.
            commitFont();
            m_fontIndex = param;
        } else {
            // Bytes read so far belong to the old font and are decoded before the font, and with
            // it perhaps the code page, changes.
            flushBytes();
            c.font = param;
        }
        break;
    case Kw::FCharset:
        if (s.dest == Dest::FontTable && m_fontIndex >= 0)
            m_fonts[m_fontIndex].charset = param;
        break;
    case Kw::Cpg:
        if (s.dest == Dest::FontTable && m_fontIndex >= 0)
            m_fonts[m_fontIndex].codePage = param;
        break;
    case Kw::Red:
        m_red = std::clamp(param, 0, 255);
        break;
    case Kw::Green:
        m_green = std::clamp(param, 0, 255);
        break;
    case Kw::Blue:
        m_blue = std::clamp(param, 0, 255);
        break;
    case Kw::S:
        if (s.dest == Dest::StyleSheet) {
            m_styleIndex = param;
        } else if (m_styles.contains(param)) {
            // The lookup returns a temporary, which the const reference keeps alive for this
            // block. The style replaces the whole paragraph and character state, so table
            // membership, numbering and the hyperlink, which do not come from a style, are put
            // back afterwards. A page break before the paragraph stays if either side asks for it.
            const StyleEntry& style = m_styles.value(param);
            const ParaProps kept = p;
            const int link = c.link;
            p = style.para;
            p.intbl = kept.intbl;
            p.ls = kept.ls;
            p.ilvl = kept.ilvl;
            p.pn = kept.pn;
            p.pagebb = p.pagebb || kept.pagebb;
            c = style.chr;
            c.link = link;
        }
        p.style = param;
        break;
    case Kw::Cs:
        if (s.dest == Dest::StyleSheet) {
            // Character styles share one hash with paragraph styles under negative keys: \cs10 is
            // stored as -11 and \cs0 as -1, so \cs0 does not replace \s0.
            m_styleIndex = -1 - param; // character styles get their own keys
        } else if (m_styles.contains(-1 - param)) {
            const int link = c.link;
            c = m_styles.value(-1 - param).chr;
            c.link = link;
        }
        break;
    case Kw::Ds:
    case Kw::Ts:
        if (s.dest == Dest::StyleSheet)
            m_styleIndex = std::numeric_limits<int>::min(); // not kept
        break;
    case Kw::Plain: {
        // The link comes from the surrounding field and not from formatting, so a reset inside a
        // link text must not end it.
        const int link = c.link;
        c = CharProps{};
        c.font = m_defaultFont;
        c.link = link;
        break;
    }
    case Kw::B:
        c.bold = on;
        break;
    case Kw::I:
        c.italic = on;
        break;
    case Kw::Strike:
    case Kw::StrikeD:
        c.strike = on;
        break;
    case Kw::Caps:
        c.caps = on;
        break;
    case Kw::SCaps:
        c.smallCaps = on;
        break;
    case Kw::V:
        c.hidden = on;
        break;
    case Kw::Protect:
        c.protect = on;
        break;
    case Kw::Disabled:
        c.disabled = on;
        break;
    case Kw::Fs:
        // A size that is absent, zero or negative falls back to 24 half points, so a format is not
        // built with an empty font size.
        c.halfPoints = hasParam && param > 0 ? std::min(param, 3276) : 24;
        break;
    case Kw::Cf:
        c.fg = std::max(0, param);
        break;
    case Kw::Cb:
    case Kw::Highlight:
    case Kw::ChCbPat:
        c.bg = std::max(0, param);
        break;
    case Kw::Ul:
        c.underline = on ? quint8(UnderlineKind::Solid) : 0;
        break;
    case Kw::UlNone:
        c.underline = 0;
        break;
    case Kw::UlW:
        c.underline = on ? quint8(UnderlineKind::Word) : 0;
        break;
    case Kw::UlDb:
        c.underline = on ? quint8(UnderlineKind::Double) : 0;
        break;
    case Kw::UlD:
        c.underline = on ? quint8(UnderlineKind::Dotted) : 0;
        break;
    case Kw::UlDash:
        c.underline = on ? quint8(UnderlineKind::Dash) : 0;
        break;
    case Kw::UlDashD:
        c.underline = on ? quint8(UnderlineKind::DashDot) : 0;
        break;
    case Kw::UlDashDD:
        c.underline = on ? quint8(UnderlineKind::DashDotDot) : 0;
        break;
    case Kw::UlWave:
        c.underline = on ? quint8(UnderlineKind::Wave) : 0;
        break;
    case Kw::UlTh:
        c.underline = on ? quint8(UnderlineKind::Thick) : 0;
        break;
    case Kw::Super:
        c.vpos = on ? 2 : 0;
        break;
    case Kw::Sub:
        c.vpos = on ? 1 : 0;
        break;
    case Kw::NoSuperSub:
        c.vpos = 0;
        break;
    case Kw::Up:
        // Without a number the shift is 6 half points. The clamp also keeps the value inside the
        // 16 bit field; \dn stores the same amount with the sign reversed.
        c.up = static_cast<qint16>(std::clamp(orDefault(6), -1000, 1000));
        break;
    case Kw::Dn:
        c.up = static_cast<qint16>(-std::clamp(orDefault(6), -1000, 1000));
        break;
    case Kw::Pard:
        p = ParaProps{};
        break;
    case Kw::Ql:
        p.align = 0;
        break;
    case Kw::Qr:
        p.align = 1;
        break;
    case Kw::Qc:
        p.align = 2;
        break;
    case Kw::Qj:
        p.align = 3;
        break;
    case Kw::Fi:
        // Inside a list level the indents describe the level and not a paragraph, so they are not
        // taken over here.
        if (m_levelDepth < 0)
            p.fi = param;
        break;
    case Kw::Li:
        if (m_levelDepth < 0)
            p.li = param;
        break;
    case Kw::Ri:
        p.ri = param;
        break;
    case Kw::Sb:
        p.sb = param;
        break;
    case Kw::Sa:
        p.sa = param;
        break;
    case Kw::Sl:
        p.sl = param;
        break;
    case Kw::SlMult:
        p.slmult = on;
        break;
    case Kw::OutlineLevel:
        p.outline = param;
        break;
    case Kw::InTbl:
        p.intbl = on;
        break;
    case Kw::PageBB:
        p.pagebb = on;
        break;
    case Kw::Ls:
        if (s.dest == Dest::Override)
            m_overrideLs = param;
        else
            p.ls = param;
        break;
    case Kw::Ilvl:
        p.ilvl = std::clamp(param, 0, 8);
        break;
    case Kw::PnLvlBlt:
        m_pn.kind = 1;
        break;
    case Kw::PnLvlBody:
        // The general level words choose decimal only while no kind is set, so a more exact word
        // wins whether it comes before or after them.
        if (m_pn.kind == 0)
            m_pn.kind = 2;
        break;
    case Kw::PnLvlCont:
        break;
    case Kw::PnLvl:
        m_pn.level = std::clamp(param, 0, 9);
        if (m_pn.kind == 0)
            m_pn.kind = 2;
        break;
    case Kw::PnDec:
        m_pn.kind = 2;
        break;
    case Kw::PnLcLtr:
        m_pn.kind = 3;
        break;
    case Kw::PnUcLtr:
        m_pn.kind = 4;
        break;
    case Kw::PnLcRm:
        m_pn.kind = 5;
        break;
    case Kw::PnUcRm:
        m_pn.kind = 6;
        break;
    case Kw::PnStart:
        m_pn.start = param;
        break;
    case Kw::TRowD:
        m_cellX.clear();
        break;
    case Kw::CellX:
        if (m_cellX.size() < size_t(kMaxColumns))
            m_cellX.push_back(param);
        break;
    case Kw::Cell:
        if (s.dest == Dest::Text)
            endCell();
        break;
    case Kw::Row:
        if (s.dest == Dest::Text)
            endRow();
        break;
    // Cells of nested tables are not built as tables: their ends become tabs, and the ends of
    // their rows become line breaks within the paragraph.
    case Kw::NestCell:
        appendChar(QLatin1Char('\t'));
        break;
    case Kw::NestRow:
        appendChar(QChar(QChar::LineSeparator));
        break;
    case Kw::Par:
    case Kw::Sect:
        if (s.dest == Dest::Text)
            endParagraph();
        break;
    case Kw::Page:
        if (s.dest == Dest::Text) {
            // The break cannot be set on the paragraph that ends here; the flag carries it to the
            // next block that gets its format.
            endParagraph();
            m_pageBreakPending = true;
        }
        break;
    case Kw::Line:
        appendChar(QChar(QChar::LineSeparator));
        break;
    case Kw::Tab:
        appendChar(QLatin1Char('\t'));
        break;
    case Kw::EmDash:
        appendChar(QChar(0x2014));
        break;
    case Kw::EnDash:
        appendChar(QChar(0x2013));
        break;
    case Kw::EmSpace:
        appendChar(QChar(0x2003));
        break;
    case Kw::EnSpace:
        appendChar(QChar(0x2002));
        break;
    case Kw::QmSpace:
        appendChar(QChar(0x2005));
        break;
    case Kw::Bullet:
        appendChar(QChar(0x2022));
        break;
    case Kw::LQuote:
        appendChar(QChar(0x2018));
        break;
    case Kw::RQuote:
        appendChar(QChar(0x2019));
        break;
    case Kw::LDblQuote:
        appendChar(QChar(0x201C));
        break;
    case Kw::RDblQuote:
        appendChar(QChar(0x201D));
        break;
    case Kw::Zwj:
        appendChar(QChar(0x200D));
        break;
    case Kw::Zwnj:
        appendChar(QChar(0x200C));
        break;
    case Kw::LtrMark:
        appendChar(QChar(0x200E));
        break;
    case Kw::RtlMark:
        appendChar(QChar(0x200F));
        break;
    case Kw::PngBlip:
        m_pict.kind = TextAttributes::PictureKind::Png;
        break;
    case Kw::JpegBlip:
        m_pict.kind = TextAttributes::PictureKind::Jpeg;
        break;
    case Kw::EmfBlip:
        m_pict.kind = TextAttributes::PictureKind::EnhancedMetafile;
        break;
    case Kw::WMetafile:
        m_pict.kind = TextAttributes::PictureKind::WindowsMetafile;
        break;
    case Kw::DiBitmap:
        m_pict.kind = TextAttributes::PictureKind::Bitmap;
        m_pict.isDib = true;
        break;
    case Kw::WBitmap:
        m_pict.kind = TextAttributes::PictureKind::Bitmap;
        m_pict.isDdb = true;
        break;
    case Kw::OtherPict:
        m_pict.kind = TextAttributes::PictureKind::Other;
        break;
    case Kw::PicW:
        m_pict.picw = param;
        break;
    case Kw::PicH:
        m_pict.pich = param;
        break;
    case Kw::PicWGoal:
        m_pict.goalw = param;
        break;
    case Kw::PicHGoal:
        m_pict.goalh = param;
        break;
    case Kw::PicScaleX:
        m_pict.scalex = param;
        break;
    case Kw::PicScaleY:
        m_pict.scaley = param;
        break;
    case Kw::WbmBitsPixel:
        m_pict.bitsPerPixel = param;
        break;
    case Kw::WbmWidthBytes:
        m_pict.widthBytes = param;
        break;
    default:
        break;
    }
}

// --- text ----------------------------------------------------------------------------------

int RtfParser::currentCodePage() const {
    const GroupState& s = m_stack.back();
    const int fontIndex = s.dest == Dest::FontTable ? m_fontIndex : s.chr.font;
    const auto it = m_fonts.constFind(fontIndex);
    if (it != m_fonts.constEnd()) {
        if (it->codePage > 0)
            return it->codePage;
        const int cp = RtfCodePages::codePageForCharset(it->charset);
        if (cp > 0)
            return cp;
    }
    return m_defaultCodePage;
}

// Collects bytes and leaves the decoding to flushBytes(), so two escaped bytes that form one
// character reach the decoder together. A change of code page first flushes what was gathered
// under the old one.
void RtfParser::appendByte(unsigned char byte) {
    const Dest dest = state().dest;
    if (dest == Dest::LevelText) {
        // Level text stays undecoded, because its first value is a length and values below 10
        // stand for level numbers. A code page could change them.
        m_level.text.append(QChar(byte));
        return;
    }
    const int cp = currentCodePage();
    if (!m_pendingBytes.isEmpty() && cp != m_pendingCodePage)
        flushBytes();
    m_pendingCodePage = cp;
    m_pendingBytes.append(char(byte));
}

void RtfParser::flushBytes() {
    if (m_pendingBytes.isEmpty())
        return;
    // The code page stored with the bytes is used, since the current one may have changed in the
    // meantime.
    const QString text = RtfCodePages::decode(m_pendingBytes, m_pendingCodePage);
    // Cleared before the loop: appendChar() flushes waiting bytes itself, and with the buffer
    // still full the two methods would call each other without end.
    m_pendingBytes.clear();
    for (const QChar ch : text)
        appendChar(ch);
}

// Every decoded character passes through here and is sent to the destination of the group. Waiting
// bytes go first, which keeps characters in the order of the input.
void RtfParser::appendChar(QChar ch) {
    if (!m_pendingBytes.isEmpty())
        flushBytes();
    GroupState& s = state();
    switch (s.dest) {
    case Dest::Text:
        // Control characters and object marks have no place in the text of a page.
        if ((ch.unicode() < 0x20 && ch != QLatin1Char('\t')) ||
            ch == QChar::ObjectReplacementCharacter || ch == QChar::ParagraphSeparator)
            return;
        // A run has one format, so a change of properties inserts the old run before the new
        // character starts another.
        if (!m_run.isEmpty() && !(m_runProps == s.chr))
            flushRun();
        if (m_run.isEmpty()) {
            // Runs before the first character of a run is stored, because it may move the cursor
            // into a new cell or out of a table, and the run is inserted wherever the cursor then
            // stands.
            prepareParagraph();
            m_runProps = s.chr;
        }
        m_run.append(ch);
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
        // The cap keeps a damaged field from gathering text without limit; what goes beyond it is
        // dropped.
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

// --- header tables -------------------------------------------------------------------------

void RtfParser::commitFont() {
    if (m_fontIndex >= 0) {
        FontEntry& entry = m_fonts[m_fontIndex];
        const QString name = m_fontName.trimmed();
        if (!name.isEmpty())
            entry.name = name;
    }
    m_fontName.clear();
}

// A semicolon ends an entry, and an entry without components is the automatic colour. The table
// ";\red255\green0\blue0;" gives an invalid colour at index 0 and red at index 1. Components left
// out of an entry count as 0.
void RtfParser::commitColor() {
    if (m_red < 0 && m_green < 0 && m_blue < 0)
        m_colors.emplace_back(); // automatic
    else
        m_colors.emplace_back(std::max(0, m_red), std::max(0, m_green), std::max(0, m_blue));
    m_red = m_green = m_blue = -1;
}

// Stores the formatting that was in force when the style entry closed. A style named "heading 2"
// without an outline level gets outline 1, which blockFormat() turns into heading level 2; an
// explicit outline level is kept.
void RtfParser::commitStyle(const GroupState& closing) {
    if (m_styleIndex == std::numeric_limits<int>::min())
        return;
    StyleEntry entry{closing.chr, closing.para, m_styleName.trimmed()};
    entry.para.style = m_styleIndex;
    if (entry.para.outline < 0 &&
        entry.name.startsWith(QLatin1String("heading "), Qt::CaseInsensitive)) {
        bool ok = false;
        const int level = entry.name.mid(8).toInt(&ok);
        if (ok && level >= 1 && level <= 9)
            entry.para.outline = level - 1;
    }
    m_styles.insert(m_styleIndex, entry);
}

void RtfParser::commitListLevel(const GroupState&) {
    // Nine levels at most, matching \ilvl, which is clamped to 0 to 8 and used as an index into
    // them.
    if (m_listDepth >= 0 && m_list.levels.size() < 9)
        m_list.levels.push_back(m_level);
}

// --- page building -------------------------------------------------------------------------

QTextCharFormat RtfParser::charFormat(const CharProps& props) {
    // Keeps the last result, as neighbouring runs often share it. The key is the properties alone,
    // so the font and colour tables have to be complete before the first text. The flag is needed
    // because default properties would match the empty cache.
    if (m_haveCachedFormat && props == m_cachedProps)
        return m_cachedFormat;
    QTextCharFormat f;
    const auto font = m_fonts.constFind(props.font);
    if (font != m_fonts.constEnd() && !font->name.isEmpty())
        f.setFontFamilies(QStringList{font->name});
    f.setFontPointSize(props.halfPoints / 2.0);
    if (props.bold)
        f.setFontWeight(QFont::Bold);
    if (props.italic)
        f.setFontItalic(true);
    if (props.strike)
        f.setFontStrikeOut(true);
    if (props.caps)
        f.setFontCapitalization(QFont::AllUppercase);
    else if (props.smallCaps)
        f.setFontCapitalization(QFont::SmallCaps);
    if (props.underline != 0)
        TextAttributes::setUnderlineKind(f, static_cast<UnderlineKind>(props.underline));
    if (props.fg > 0 && props.fg < int(m_colors.size()) && m_colors[props.fg].isValid())
        f.setForeground(m_colors[props.fg]);
    if (props.bg > 0 && props.bg < int(m_colors.size()) && m_colors[props.bg].isValid())
        f.setBackground(m_colors[props.bg]);
    if (props.vpos == 1)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else if (props.vpos == 2)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (props.up != 0) {
        // The property keeps the exact shift in half points, while the offset is a percentage of
        // the font size: 6 half points at size 24 give 25.
        f.setProperty(TextAttributes::BaselineShift, int(props.up));
        f.setBaselineOffset(100.0 * props.up / std::max(1, props.halfPoints));
    }
    TextAttributes::setHidden(f, props.hidden);
    TextAttributes::setProtected(f, props.protect);
    TextAttributes::setDisabled(f, props.disabled);
    if (props.link >= 0 && props.link < m_links.size()) {
        f.setAnchor(true);
        f.setAnchorHref(m_links.at(props.link));
    }
    m_cachedProps = props;
    m_cachedFormat = f;
    m_haveCachedFormat = true;
    return f;
}

void RtfParser::flushRun() {
    if (m_run.isEmpty())
        return;
    // Uses the properties stored with the run and not those of state(), which may already belong
    // to the text that follows.
    m_cursor.insertText(m_run, charFormat(m_runProps));
    m_run.clear();
}

// Before the first content of a paragraph: open, extend or close the table it belongs to.
void RtfParser::prepareParagraph() {
    const ParaProps& p = state().para;
    if (p.intbl) {
        if (!m_table) {
            openTable();
        } else if (m_rowPending) {
            m_table->appendRows(1);
            m_cursor = m_table->cellAt(m_row, 0).firstCursorPosition();
            m_rowPending = false;
            m_cellPending = false;
        } else if (m_overflowPending) {
            // Text of a cell that has no column of its own goes on in the last cell, set apart by
            // a tab.
            m_cursor.insertText(QStringLiteral("\t"));
            m_overflowPending = false;
        } else if (m_cellPending) {
            // A row may have more cells than the first one. With 2 columns and m_col at 2, one
            // column is added.
            if (m_col >= m_table->columns())
                m_table->appendColumns(m_col + 1 - m_table->columns());
            m_cursor = m_table->cellAt(m_row, m_col).firstCursorPosition();
            m_cellPending = false;
        }
    } else if (m_table) {
        closeTable();
    }
}

void RtfParser::openTable() {
    flushRun();
    // Without any \cellx the table starts with one column and grows as cells arrive.
    const int columns = std::max<int>(1, int(m_cellX.size()));
    QTextTableFormat format;
    format.setBorder(1);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setBorderCollapse(true);
    QList<QTextLength> widths;
    int previous = 0;
    for (const int x : m_cellX) {
        // \cellx gives right edges, so widths are differences: 2000 and 5000 make columns of 2000
        // and 3000 twips. The lower limit of 1 keeps a width positive when the edges do not rise.
        widths.append(QTextLength(QTextLength::FixedLength,
                                  TextAttributes::twipsToUnits(std::max(1, x - previous))));
        previous = x;
    }
    if (!widths.isEmpty())
        format.setColumnWidthConstraints(widths);
    // The table follows the paragraph before it, not an empty one left by its paragraph mark.
    const QTextBlock before = m_cursor.block().previous();
    // The empty block is removed only if the block before it lies in the same frame; otherwise the
    // deletion would reach into the last cell of a table just above.
    if (m_cursor.block().length() == 1 && before.isValid() &&
        m_doc.frameAt(before.position()) == m_cursor.currentFrame()) {
        m_cursor.deletePreviousChar();
    }
    m_table = m_cursor.insertTable(1, columns, format);
    m_row = 0;
    m_col = 0;
    m_rowPending = false;
    m_cellPending = false;
    m_cursor = m_table->cellAt(0, 0).firstCursorPosition();
}

// The position after the last one inside the table is where the text behind it starts. The run is
// inserted first, while the cursor is still in its cell.
void RtfParser::closeTable() {
    flushRun();
    m_cursor.setPosition(m_table->lastPosition() + 1);
    m_table = nullptr;
    m_rowPending = false;
}

// Ends a cell in three steps: insert its text, format its last paragraph, and note that the next
// content belongs one column further. The cursor stays where it is until prepareParagraph() runs.
void RtfParser::endCell() {
    flushBytes();
    if (!m_table || m_rowPending || m_cellPending) {
        // An empty cell: open it first, so every cell mark moves one cell on.
        state().para.intbl = true;
        prepareParagraph();
    }
    flushRun();
    m_paraAtEnd = state().para;
    applyBlockFormat();
    attachList();
    if (m_col + 1 >= kMaxColumns) {
        // Cells beyond the last column a table may have join the last one.
        m_overflowPending = true;
        return;
    }
    ++m_col;
    m_cellPending = true;
}

// Moves the counters to the next row without creating it. A row mark without a table, or a second
// one with no cell in between, changes nothing.
void RtfParser::endRow() {
    flushBytes();
    flushRun();
    if (!m_table)
        return;
    if (m_rowPending)
        return; // an empty row
    ++m_row;
    m_col = 0;
    m_rowPending = true;
    m_cellPending = false;
    m_overflowPending = false;
}

// Finishes the current block and opens the next. The block format has to be set before the list is
// attached, since setting it replaces the whole format, including the list the block belongs to.
void RtfParser::endParagraph() {
    flushBytes();
    // An empty paragraph has not been through appendChar(), so it still has to enter its cell or
    // leave the table here.
    if (m_run.isEmpty())
        prepareParagraph();
    flushRun();
    m_paraAtEnd = state().para;
    applyBlockFormat();
    attachList();
    const QTextCharFormat mark = charFormat(state().chr);
    if (m_cursor.block().length() == 1)
        m_cursor.setBlockCharFormat(mark); // an empty paragraph: its mark sets its height
    // The new block starts from an empty format, so it does not inherit margins, a heading level
    // or list membership from the one just ended.
    m_cursor.insertBlock(QTextBlockFormat(), mark);
}

// Converts paragraph properties to a block format, setting only values that differ from the
// default.
QTextBlockFormat RtfParser::blockFormat(const ParaProps& p, bool inList, int listLevel) const {
    using TextAttributes::twipsToUnits;
    QTextBlockFormat f;
    static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                               Qt::AlignJustify};
    if (p.align != 0)
        f.setAlignment(alignments[std::clamp(p.align, 0, 3)]);
    qreal left = twipsToUnits(p.li);
    qreal first = twipsToUnits(p.fi);
    if (inList) {
        // The list adds its own indent, so that part is taken off the margin: a left indent of 60
        // units at level 1, with an indent width of 40, leaves 20. A hanging first line is
        // dropped, as the list already places its marker in front of the text.
        left = std::max<qreal>(0, left - listLevel * m_doc.indentWidth());
        if (first < 0)
            first = 0;
    }
    if (left != 0)
        f.setLeftMargin(left);
    if (first != 0)
        f.setTextIndent(first);
    if (p.ri != 0)
        f.setRightMargin(twipsToUnits(p.ri));
    if (p.sb != 0)
        f.setTopMargin(twipsToUnits(p.sb));
    if (p.sa != 0)
        f.setBottomMargin(twipsToUnits(p.sa));
    if (p.sl != 0) {
        // With slmult the value counts in 240ths of a line, so 360 gives 150 percent. Without it,
        // a positive value is a minimum height and a negative one an exact height.
        if (p.slmult && p.sl > 0)
            f.setLineHeight(p.sl * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (p.sl > 0)
            f.setLineHeight(twipsToUnits(p.sl), QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(twipsToUnits(-p.sl), QTextBlockFormat::FixedHeight);
    }
    if (p.outline >= 0 && p.outline < 9)
        f.setHeadingLevel(p.outline + 1);
    if (p.pagebb)
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
}

QTextListFormat::Style listStyleForNfc(int nfc) {
    switch (nfc) {
    case 0:
        return QTextListFormat::ListDecimal;
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    default:
        return QTextListFormat::ListDisc;
    }
}

QTextListFormat::Style listStyleForPn(int kind) {
    static const QTextListFormat::Style styles[] = {
        QTextListFormat::ListStyleUndefined, QTextListFormat::ListDisc,
        QTextListFormat::ListDecimal,        QTextListFormat::ListLowerAlpha,
        QTextListFormat::ListUpperAlpha,     QTextListFormat::ListLowerRoman,
        QTextListFormat::ListUpperRoman};
    return styles[std::clamp(kind, 0, 6)];
}

bool isBulletStyle(QTextListFormat::Style style) {
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

// Formats the block under the cursor from m_paraAtEnd, which the caller has to set first. The
// level has to equal the indent that attachList() gives the list, because blockFormat() subtracts
// exactly that indent.
void RtfParser::applyBlockFormat() {
    const ParaProps& p = m_paraAtEnd;
    const bool wordList = p.ls > 0 && m_overrides.contains(p.ls);
    const bool pnList = !wordList && p.pn.kind > 0;
    const int level = wordList ? p.ilvl + 1 : (pnList ? std::max(1, p.ilvl + 1) : 0);
    QTextBlockFormat f = blockFormat(p, wordList || pnList, level);
    if (m_pageBreakPending) {
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_pageBreakPending = false;
    }
    m_cursor.setBlockFormat(f);
}

// Puts the paragraph that just ended into the list its properties name.
void RtfParser::attachList() {
    const ParaProps& p = m_paraAtEnd;
    QString key;
    QTextListFormat format;
    if (p.ls > 0 && m_overrides.contains(p.ls)) {
        // The key holds the override number and the level, so paragraphs of one list join again
        // even after ordinary text or other levels in between.
        key = QStringLiteral("ls%1.%2").arg(p.ls).arg(p.ilvl);
        const ListDef def = m_lists.value(m_overrides.value(p.ls));
        ListLevelDef level;
        if (p.ilvl < int(def.levels.size()))
            level = def.levels[p.ilvl];
        else
            level.nfc = 23;
        format.setStyle(listStyleForNfc(level.nfc));
        if (!isBulletStyle(format.style())) {
            // The level text: a length, then text with placeholders for the numbers of levels.
            const QString text =
                level.text.mid(1, level.text.isEmpty() ? 0 : level.text[0].unicode());
            // The stored length cuts off the closing semicolon: \'02\'00.; leaves a placeholder
            // and a full stop. What stands after the last placeholder becomes the suffix, here the
            // full stop. For \'03(\'00) the prefix is an opening and the suffix a closing bracket.
            qsizetype lastPlaceholder = -1;
            for (qsizetype i = 0; i < text.size(); ++i)
                if (text[i].unicode() < 10)
                    lastPlaceholder = i;
            if (lastPlaceholder >= 0) {
                qsizetype firstPlaceholder = lastPlaceholder;
                while (firstPlaceholder > 0 && text[firstPlaceholder - 1].unicode() >= 10)
                    --firstPlaceholder;
                QString prefix = text.left(lastPlaceholder);
                prefix.remove(QRegularExpression(QStringLiteral("[\\x00-\\x09]")));
                if (text.left(lastPlaceholder)
                        .contains(QRegularExpression(QStringLiteral("[\\x00-\\x09]"))))
                    prefix.clear(); // numbers of outer levels: not shown by the model
                format.setNumberPrefix(prefix);
                format.setNumberSuffix(text.mid(lastPlaceholder + 1));
            }
            if (level.start != 1)
                format.setProperty(TextAttributes::ListStart, level.start);
        }
        format.setIndent(p.ilvl + 1);
        m_lastWasPnList = false;
    } else if (p.pn.kind > 0) {
        // The key contains what makes two numberings differ, so a change of start value,
        // surrounding text or level begins a list of its own.
        key = QStringLiteral("pn%1|%2|%3|%4|%5")
                  .arg(p.pn.kind)
                  .arg(p.pn.start)
                  .arg(p.pn.before, p.pn.after)
                  .arg(p.ilvl);
        format.setStyle(listStyleForPn(p.pn.kind));
        if (p.pn.kind > 1) {
            format.setNumberPrefix(p.pn.before);
            format.setNumberSuffix(p.pn.after);
            if (p.pn.start != 1)
                format.setProperty(TextAttributes::ListStart, p.pn.start);
        }
        format.setIndent(p.ilvl + 1);
        m_lastWasPnList = true;
    } else {
        if (m_lastWasPnList) {
            // RichEdit numbering restarts after a paragraph outside the list.
            for (auto it = m_listsByKey.begin(); it != m_listsByKey.end();)
                it = it.key().startsWith(QLatin1String("pn")) ? m_listsByKey.erase(it) : ++it;
            m_lastWasPnList = false;
        }
        return;
    }
    if (QTextList* list = m_listsByKey.value(key)) {
        list->add(m_cursor.block());
    } else {
        m_listsByKey.insert(key, m_cursor.createList(format));
    }
}

// Inserts the picture that just closed. Waiting text goes in first, so the picture follows it, and
// prepareParagraph() is called because a picture may be the first content of a cell. It is stored
// as a document resource and the text refers to it by name.
void RtfParser::insertPicture() {
    flushBytes();
    flushRun();
    prepareParagraph();
    const RtfPictures::Picture picture = RtfPictures::decode(
        m_pict.kind, m_pict.data,
        RtfPictures::Geometry{m_pict.isDib, m_pict.isDdb, m_pict.picw, m_pict.pich, m_pict.goalw,
                              m_pict.goalh, m_pict.scalex, m_pict.scaley, m_pict.bitsPerPixel,
                              m_pict.widthBytes});
    QString name;
    // Counts on until a name is free, so an image already stored in the document is not replaced.
    do {
        name = QStringLiteral("varnel-pict:%1").arg(++m_pictureCounter);
    } while (m_doc.resource(QTextDocument::ImageResource, QUrl(name)).isValid());
    m_doc.addResource(QTextDocument::ImageResource, QUrl(name), picture.image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(picture.width);
    format.setHeight(picture.height);
    // The source bytes are kept next to the decoded image, together with their kind, for formats
    // where the decoder asks for it.
    if (picture.keepBytes) {
        format.setProperty(TextAttributes::PictureBytes, m_pict.data);
        format.setProperty(TextAttributes::PictureKindProperty, static_cast<int>(m_pict.kind));
    }
    m_cursor.insertImage(format);
    // Releases the picture data, which may be large.
    m_pict = PictureState{};
}

} // namespace

// Accepts leading spaces, tabs and line breaks, then asks for the five characters that open an RTF
// file. Shorter input simply does not match.
bool RtfReader::looksLikeRtf(const QByteArray& bytes) {
    qsizetype i = 0;
    while (i < bytes.size() && (bytes.at(i) == ' ' || bytes.at(i) == '\t' || bytes.at(i) == '\r' ||
                                bytes.at(i) == '\n'))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

// Replaces the content of the document in either case: data without the signature leaves it empty
// and returns false. Once the signature matches, the result is true, and damaged parts are passed
// over by the parser. The error pointer may be null and is written only on failure.
bool RtfReader::read(const QByteArray& rtf, QTextDocument& document, QString* error) {
    const bool undo = document.isUndoRedoEnabled();
    // Loading must not become an undo step. The earlier setting is put back at the end, and the
    // document then counts as unmodified.
    document.setUndoRedoEnabled(false);
    bool ok = true;
    if (looksLikeRtf(rtf)) {
        RtfParser parser(rtf, document);
        parser.run();
    } else {
        document.clear();
        ok = false;
        if (error)
            *error = QStringLiteral("The data is not in Rich Text Format.");
    }
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    return ok;
}
