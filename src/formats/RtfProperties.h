#pragma once

#include "formats/RtfPictures.h"
#include "formats/TextAttributes.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// What the RTF reader keeps while it reads a page: the properties of characters and paragraphs
// that a group carries, and the tables of the file's header that the page builder looks up.
namespace RtfReading {

struct CharProps {
    int font = -1;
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
    int align = 0; // 0 left, 1 right, 2 centre, 3 justified
    int fi = 0, li = 0, ri = 0, sb = 0, sa = 0, sl = 0;
    bool slmult = false;
    int outline = -1;
    int style = -1;
    bool intbl = false;
    bool pagebb = false;
    bool rtl = false; // \rtlpar: the paragraph runs right to left
    int ls = 0;
    int ilvl = 0;
    PnProps pn;
};

struct FontEntry {
    QString name;
    int charset = -1;
    int codePage = 0;
};

struct ListLevelDef {
    int nfc = 0;
    int start = 1;
    QString text; // raw level text: a length, then characters with level placeholders
};

struct ListDef {
    std::vector<ListLevelDef> levels;
};

// A \pict group being read.
struct PictureState {
    int depth = 0;
    TextAttributes::PictureKind kind = TextAttributes::PictureKind::Other;
    RtfPictures::Geometry geometry;
    QByteArray data;
    int highNibble = -1;
};

// What the header and the fields of a file declare, filled by the parser and read by the page
// builder: fonts, colours, Word lists and their overrides, hyperlink targets.
struct RtfTables {
    QHash<int, FontEntry> fonts;
    std::vector<QColor> colors;
    QHash<int, ListDef> lists;
    QHash<int, int> overrides; // \ls number to list id
    QStringList links;
};

} // namespace RtfReading
