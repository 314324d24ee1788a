#pragma once

#include "formats/RtfKeywords.h"
#include "formats/RtfPageBuilder.h"
#include "formats/RtfProperties.h"

#include <QByteArray>

#include <string_view>
#include <vector>

class QTextDocument;

namespace RtfReading {

// The parser of groups and destinations: reads the bytes of an RTF file, keeps the properties of
// each open group on its own stack (deep nesting cannot exhaust the call stack), fills the
// header tables and hands the page's text to the page builder.
class RtfParser {
public:
    RtfParser(const QByteArray& input, QTextDocument& document)
        : m_in(input), m_builder(document, m_tables) {}
    // Reads only the page's plain text, into `plain`, building no document.
    RtfParser(const QByteArray& input, PlainPage& plain)
        : m_in(input), m_builder(plain, m_tables) {}

    void run();

private:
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
        Override,   // list override table
        PnText,     // text before or after a RichEdit number
        Discard,    // known groups whose text is not shown
    };

    struct GroupState {
        CharProps chr;
        ParaProps para;
        Dest dest = Dest::Text;
        int uc = 1;
    };

    struct StyleEntry {
        CharProps chr;
        ParaProps para;
        QString name;
    };

    struct FieldState {
        int depth = 0;
        QString instruction;
        int link = -1;
    };

    // --- input ---
    bool atEnd() const { return m_pos >= m_in.size(); }
    void parseControl();
    void handleKeyword(std::string_view name, bool hasParam, int param);
    void applyProperty(const Keyword& keyword, bool on, int param);
    void handleCommand(Kw kw, bool hasParam, int param);
    void handleDocumentCommand(Kw kw, int param);
    void handleHeaderCommand(Kw kw, int param);
    void handlePropertyCommand(Kw kw, bool hasParam, int param);
    void handleBreakCommand(Kw kw, int param);
    void handleDestination(Kw kw);
    void openFieldResult();
    void handleSymbol(char symbol);
    void handleText(char byte);
    void skipGroup();
    void skipBinary(qint64 count);

    // --- groups ---
    GroupState& state() { return m_stack.back(); }
    void openGroup();
    void closeGroup();
    void commitClosedGroup(int depth, const GroupState& closing);

    // --- text ---
    void appendChar(QChar ch);
    void appendByte(unsigned char byte);
    void flushBytes();
    int currentCodePage() const;
    bool skipFallback();

    // --- the page, through the builder ---
    void endParagraph();
    void insertPicture();

    // --- tables of the header ---
    void applyStyle(int index);
    void commitFont();
    void commitColor();
    void commitStyle(const GroupState& closing);
    void commitListLevel();

    const QByteArray& m_in;
    qsizetype m_pos = 0;
    RtfTables m_tables;
    RtfPageBuilder m_builder;

    std::vector<GroupState> m_stack;
    int m_extraDepth = 0; // open groups beyond the deepest kept one
    int m_rootDepth = 0;  // depth of the \rtf group
    bool m_done = false;
    bool m_ignorableNext = false;
    bool m_groupFresh = false; // no control word yet in the newest group
    int m_fallbackSkip = 0;

    int m_defaultCodePage = 1252;
    int m_defaultFont = 0;
    int m_fontIndex = -1;
    QString m_fontName;
    int m_red = -1, m_green = -1, m_blue = -1;
    QHash<int, StyleEntry> m_styles;
    int m_styleIndex = -1;
    int m_styleDepth = -1;
    QString m_styleName;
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

    QByteArray m_pendingBytes;
    int m_pendingCodePage = 0;
    std::vector<FieldState> m_fields;
    PictureState m_pict;
    bool m_inPicture = false;
};

} // namespace RtfReading
