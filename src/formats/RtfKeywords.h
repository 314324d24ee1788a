#pragma once

#include "formats/RtfProperties.h"

#include <string_view>

// The control words the RTF reader knows: for each its kind and what it sets. Words that only set
// a property carry that property here; the parser handles the others (commands) one by one.
namespace RtfReading {

// The control words the parser handles itself, and the destinations it opens. The parser sends
// each group of commands to its own handler by its place in this order.
enum class Kw : quint8 {
    None,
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
    Transparent,
    Pict,
    Field,
    FldInst,
    FldRslt,
    ListTable,
    List,
    ListLevel,
    LevelText,
    ListOverrideTable,
    ListOverride,
    Pn,
    PnTxtB,
    PnTxtA,
    // header tables
    ListId,
    LevelNfc,
    LevelStartAt,
    F,
    FCharset,
    Cpg,
    Red,
    Green,
    Blue,
    S,
    Cs,
    NotKeptStyle,
    // character and paragraph properties with more to them than a value
    Plain,
    Fs,
    Cf,
    Cb,
    Up,
    Dn,
    Pard,
    Fi,
    Li,
    Ls,
    Ilvl,
    PnLvlBody,
    PnLvl,
    PnStart,
    // tables and breaks
    TRowD,
    CellX,
    Cell,
    Row,
    Par,
    Page,
    // known words that change nothing
    Ignored,
};

enum class KeywordKind : quint8 {
    Command,       // the parser handles `command`
    Destination,   // opens the destination `command`
    SkipGroup,     // a group whose content is not part of the page
    Symbol,        // a character: `value`
    CharFlag,      // switches `charFlag` (a parameter of 0 switches it off)
    Underline,     // the underline kind `value` (a parameter of 0 switches it off)
    VerticalPos,   // subscript (1), superscript (2) or neither (0): `value`
    Alignment,     // the paragraph alignment `value`
    ParaFlag,      // switches `paraFlag` (off whatever the parameter when `value` is 1)
    ParaNumber,    // sets `paraNumber` to the parameter
    PnKind,        // the RichEdit numbering kind `value`
    PictureFormat, // the picture kind `value`, and `pictureFlag` when set
    PictureNumber, // sets `pictureNumber` to the parameter
};

struct Keyword {
    KeywordKind kind = KeywordKind::Command;
    Kw command = Kw::None;
    int value = 0;
    bool CharProps::*charFlag = nullptr;
    bool ParaProps::*paraFlag = nullptr;
    int ParaProps::*paraNumber = nullptr;
    bool RtfPictures::Geometry::*pictureFlag = nullptr;
    int RtfPictures::Geometry::*pictureNumber = nullptr;
};

// The entry of a control word (its name without backslash and parameter); null when unknown.
const Keyword* findKeyword(std::string_view name);

} // namespace RtfReading
