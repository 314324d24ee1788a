/*
 * Converts the node tree to and from a binary component stream and keeps that stream in a file.
 * Saving writes a fixed header, the properties of the tree pane and one binary property with the
 * nodes in pre-order. Reading walks the same layout, skips the other properties and hands each
 * node record to a visitor; when a model is to be filled, the visitor feeds a TreeBuilder, which
 * swaps the new nodes in once the walk is over. The stream does not say how its captions are
 * encoded: a marker file beside the tree file does, so the two belong together. A damaged stream
 * gives an error, but the nodes read before the damage are still delivered.
 */
#include "TreeFile.h"

#include "document/NodeTreeModel.h"
#include "platform/Errors.h"
#include "platform/TextEncoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <limits>
#include <vector>

namespace TreeFile {

namespace {

// Value kinds of the component stream.
enum ValueType : quint8 {
    // Also the byte that closes a list or a collection.
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    // Has one length byte, so it holds at most 255 bytes; vaLString has a four-byte length.
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    // Its length counts two-byte units, not bytes.
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
};

// Six 32-bit fields (icon, selected icon, id, overlay, data word, child count) make 24, and the
// caption's length byte makes 25. A caption of 5 bytes gives a size field of 30.
constexpr int kRecordFixedSize = 25; // record bytes after the size field, without the caption
const QByteArray kItemsData = QByteArrayLiteral("Items.Data");

QString invalidStream() {
    return QCoreApplication::translate("TreeFile", "Invalid stream format");
}
QString readError() {
    return QCoreApplication::translate("TreeFile", "Stream read error");
}
QString invalidValue() {
    return QCoreApplication::translate("TreeFile", "Invalid property value");
}
QString damagedNode() {
    return QCoreApplication::translate("TreeFile", "Damaged node record");
}
QString tooDeep() {
    return QCoreApplication::translate("TreeFile",
                                       "The tree of articles is nested deeper than %1 levels")
        .arg(kMaxTreeDepth);
}

// Little-endian writer of the stream's primitives.
class StreamWriter {
public:
    void u8(quint8 v) { m_out.append(static_cast<char>(v)); }
    void i16(qint16 v) { raw(static_cast<quint16>(v), 2); }
    void i32(qint32 v) { raw(static_cast<quint32>(v), 4); }
    void bytes(const QByteArray& b) { m_out.append(b); }
    void shortString(const QByteArray& s) {
        // The cast keeps just the low byte of the size, so callers must pass at most 255 bytes:
        // 256 would be written as 0.
        u8(static_cast<quint8>(s.size()));
        m_out.append(s);
    }
    void propertyName(const char* name) { shortString(QByteArray(name)); }

    void integerValue(qint32 v) {
        // Takes the smallest kind that holds the value: 100 goes out as vaInt8, 200 as vaInt16 and
        // 40000 as vaInt32.
        if (v >= std::numeric_limits<qint8>::min() && v <= std::numeric_limits<qint8>::max()) {
            u8(vaInt8);
            u8(static_cast<quint8>(static_cast<qint8>(v)));
        } else if (v >= std::numeric_limits<qint16>::min() &&
                   v <= std::numeric_limits<qint16>::max()) {
            u8(vaInt16);
            i16(static_cast<qint16>(v));
        } else {
            u8(vaInt32);
            i32(v);
        }
    }
    void stringValue(const QByteArray& s) {
        if (s.size() > 255) {
            u8(vaLString);
            i32(static_cast<qint32>(s.size()));
            m_out.append(s);
        } else {
            u8(vaString);
            shortString(s);
        }
    }
    void identValue(const char* ident) {
        u8(vaIdent);
        shortString(QByteArray(ident));
    }
    void boolValue(bool v) { u8(v ? vaTrue : vaFalse); }
    void emptySetValue() {
        // A set is a row of short strings closed by an empty one, so an empty set is the closing
        // byte alone.
        u8(vaSet);
        u8(0);
    }
    void binaryValue(const QByteArray& b) {
        u8(vaBinary);
        i32(static_cast<qint32>(b.size()));
        m_out.append(b);
    }

    // Gives access to the buffer itself, so that encodeTreeStream can fill in a length after the
    // fact.
    QByteArray& data() { return m_out; }

private:
    // Lowest byte first: 10 in two bytes becomes 0A 00. Callers cast to unsigned, so negative
    // numbers go out in two's complement.
    void raw(quint32 v, int size) {
        for (int i = 0; i < size; ++i)
            m_out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    QByteArray m_out;
};

// Bounds-checked little-endian reader; any read past the end sets `failed` and returns zeros.
class StreamReader {
public:
    // Keeps a reference, not a copy: the bytes must outlive the reader.
    explicit StreamReader(const QByteArray& data) : m_data(data) {}

    bool failed = false;

    bool atEnd() const { return m_pos >= m_data.size(); }
    qsizetype remaining() const { return m_data.size() - m_pos; }

    quint8 u8() {
        if (!need(1))
            return 0;
        return static_cast<quint8>(m_data[m_pos++]);
    }
    qint16 i16() { return static_cast<qint16>(le(2)); }
    qint32 i32() { return static_cast<qint32>(le(4)); }
    bool skip(qint64 n) {
        // A negative length is refused without setting `failed`, which lets walkTreeStream tell a
        // bad value from an early end of the data.
        if (n < 0 || !need(n))
            return false;
        m_pos += n;
        return true;
    }
    QByteArray bytes(qint64 n) {
        if (n < 0 || !need(n))
            return {};
        QByteArray out = m_data.mid(m_pos, n);
        m_pos += n;
        return out;
    }
    // Up to `n` bytes: what is left when the data ends early.
    QByteArray upTo(qint64 n) {
        // Clamped at both ends and silent: a negative `n` takes nothing, and a short rest does not
        // set `failed`. The caller has to compare the size it got with the size it asked for.
        const qint64 take = std::min<qint64>(std::max<qint64>(n, 0), remaining());
        QByteArray out = m_data.mid(m_pos, take);
        m_pos += take;
        return out;
    }
    QByteArray shortString() { return bytes(u8()); }
    bool skipShortString() { return skip(u8()); }

private:
    bool need(qint64 n) {
        // Failure sticks: after one read past the end the later checked reads fail too, even those
        // of no bytes. A caller may therefore read several fields in a row and test `failed` once.
        if (failed || n > remaining()) {
            failed = true;
            return false;
        }
        return true;
    }
    quint32 le(int size) {
        if (!need(size))
            return 0;
        quint32 v = 0;
        for (int i = 0; i < size; ++i)
            v |= static_cast<quint32>(static_cast<quint8>(m_data[m_pos + i])) << (8 * i);
        m_pos += size;
        return v;
    }

    const QByteArray& m_data;
    qsizetype m_pos = 0;
};

// Skips a value whose kind needs no nesting; false for an unknown kind or an early end.
bool skipScalar(StreamReader& r, quint8 type) {
    switch (type) {
    case vaInt8:
        return r.skip(1);
    case vaInt16:
        return r.skip(2);
    case vaInt32:
    case vaSingle:
        return r.skip(4);
    case vaExtended:
        return r.skip(10);
    case vaCurrency:
    case vaDate:
    case vaInt64:
        return r.skip(8);
    case vaString:
    case vaIdent:
        return r.skipShortString();
    case vaFalse:
    case vaTrue:
    case vaNil:
        return true;
    case vaBinary:
    case vaLString:
    case vaUTF8String:
        // A failed length read gives 0, and skip then refuses because the failure sticks. A
        // negative length is refused as well.
        return r.skip(r.i32()) && !r.failed;
    case vaWString: {
        // Held in 64 bits, so doubling a large count cannot overflow: 2000000000 units become
        // 4000000000 bytes.
        const qint64 chars = r.i32();
        return !r.failed && r.skip(chars * 2);
    }
    case vaSet:
        for (;;) {
            const quint8 len = r.u8();
            if (r.failed)
                return false;
            if (len == 0)
                return true;
            if (!r.skip(len))
                return false;
        }
    // The length of an unknown kind cannot be told, so the place where the next property starts is
    // lost. Lists and collections end here too: skipValue has to take them before.
    default:
        return false;
    }
}

// Skips a value of any kind. Lists and collections nest; an explicit stack of open levels keeps
// hostile nesting from exhausting the call stack (each level costs at least one byte of input).
bool skipValue(StreamReader& r, quint8 type) {
    enum class Level { ListValues, CollectionItems, ItemProperties };
    std::vector<Level> open;
    for (;;) {
        // `type` is the kind of a value whose type byte is already read. For the bytes 01 02 05 00
        // the caller has read 01: a list opens, 02 announces a one-byte integer, 05 is skipped as
        // its value, and 00 closes the list.
        if (type == vaList)
            open.push_back(Level::ListValues);
        else if (type == vaCollection)
            open.push_back(Level::CollectionItems);
        else if (!skipScalar(r, type))
            return false;

        // Find the kind of the next value to skip, closing finished levels.
        for (;;) {
            // With no level open, the value that the caller asked about has been passed
            // completely.
            if (open.empty())
                return true;
            const Level level = open.back();
            if (level == Level::ListValues) {
                type = r.u8();
                if (r.failed)
                    return false;
                if (type == vaNull) {
                    open.pop_back();
                    continue;
                }
                break;
            }
            if (level == Level::CollectionItems) {
                quint8 t = r.u8();
                if (r.failed)
                    return false;
                if (t == vaNull) {
                    open.pop_back();
                    continue;
                }
                if (t == vaInt8 || t == vaInt16 || t == vaInt32) { // the item's order value
                    if (!skipScalar(r, t))
                        return false;
                    t = r.u8();
                }
                // After the optional order value, an item must start with the list byte. Its
                // properties become a level of their own, and once they end the loop is back here
                // for the next item or the closing byte.
                if (t != vaList || r.failed)
                    return false;
                open.push_back(Level::ItemProperties);
                continue;
            }
            // ItemProperties: a name, then its value; an empty name closes the item.
            const quint8 nameLength = r.u8();
            if (r.failed)
                return false;
            if (nameLength == 0) {
                open.pop_back();
                continue;
            }
            if (!r.skip(nameLength))
                return false;
            // Leaves the inner loop with the kind of this property's value, which the outer loop
            // skips or opens.
            type = r.u8();
            if (r.failed)
                return false;
            break;
        }
    }
}

QStandardItem* makeNode(const NodeRecord& record) {
    auto* item = new QStandardItem(record.caption);
    // The item is still detached, so setting its data sends no model signals. The caller owns it
    // until it is added to a parent or model.
    item->setEditable(false);
    NodeTreeModel::setNodeId(item, record.nodeId);
    NodeTreeModel::setIconIndex(item, record.iconIndex);
    return item;
}

// Reads the node data in pre-order, handing each record to `visit`. Reading stops at the first
// damaged record or at an early end; the nodes read before were visited. Returns an error text
// or an empty one.
QString walkNodeData(const QByteArray& data, Captions captions, const NodeVisitor& visit,
                     int& nodesRead) {
    StreamReader r(data);
    const qint32 topCount = r.i32();
    if (r.failed)
        return readError();
    std::vector<qint64> remaining{topCount}; // nodes still to come on each open level
    NodeRecord record;
    while (!remaining.empty()) {
        // A count of zero or less closes the level. With two top nodes, the first having one
        // child, the counts run 2, then 1 and 1, then 1 and 0; the inner level is dropped, the
        // second top node makes 0, and the walk ends.
        if (remaining.back() <= 0) {
            remaining.pop_back();
            continue;
        }
        // The fields are read in one run and tested once below, before any of them is used.
        const qint32 size = r.i32();
        const qint32 icon = r.i32();
        r.i32(); // selected icon: the same as the normal one
        const qint32 nodeId = r.i32();
        r.i32(); // overlay index
        r.i32(); // data word
        const qint32 childCount = r.i32();
        const quint8 captionLength = r.u8();
        if (r.failed)
            return readError();
        // The size field and the caption's length byte state the same thing twice. Where they
        // disagree, the start of the next record cannot be relied on, so reading stops.
        if (size < kRecordFixedSize || size > kRecordFixedSize + kMaxCaptionBytes ||
            captionLength != size - kRecordFixedSize)
            return damagedNode();
        const QByteArray caption = r.bytes(captionLength);
        if (r.failed)
            return readError();
        // The number of open levels gives the depth, with 0 for a top-level node.
        record.depth = int(remaining.size()) - 1;
        record.caption =
            captions == Captions::Utf8 ? QString::fromUtf8(caption) : TextEncoding::decode(caption);
        record.nodeId = nodeId;
        record.iconIndex = icon;
        // The same record object is filled again for the next node, so a visitor that wants to
        // keep it must copy it.
        visit(record);
        ++nodesRead;
        // Counted off before a level for the children is opened, while the last entry is still
        // this node's own level.
        --remaining.back();
        if (childCount > 0) {
            // `remaining` holds the top level and one entry per ancestor of the children to come.
            if (remaining.size() >= static_cast<size_t>(kMaxTreeDepth))
                return tooDeep();
            remaining.push_back(childCount);
        }
    }
    return {};
}

// Walks the stream's properties, handing the node data of "Items.Data" to `visit`;
// `beginNodeData` runs before each such block.
bool walkTreeStream(const QByteArray& stream, Captions captions,
                    const std::function<void()>& beginNodeData, const NodeVisitor& visit,
                    StreamContents& result, QString* error) {
    StreamReader r(stream);
    if (r.u8() != 0xFF || r.i16() != 10 || r.failed)
        return Errors::fail(error, invalidStream());
    // The failure test ends the loop when the data has no 0 byte.
    while (!r.failed && r.u8() != 0) { // resource name up to its 0 byte
    }
    // The result need not be tested: if this runs past the end, the signature read below fails as
    // well.
    r.skip(6); // memory flags and length
    if (r.bytes(4) != "TPF0" || r.failed)
        return Errors::fail(error, invalidStream());
    r.skipShortString(); // class name
    r.skipShortString(); // object name
    for (;;) {
        const QByteArray name = r.shortString();
        if (r.failed)
            return Errors::fail(error, readError());
        // An empty name ends the property list. What follows it is not read.
        if (name.isEmpty())
            break;
        const quint8 type = r.u8();
        if (name != kItemsData) {
            // Running out of data is reported as a read error; an unknown kind or a negative
            // length is an invalid value.
            if (r.failed || !skipValue(r, type))
                return Errors::fail(error, r.failed ? readError() : invalidValue());
            continue;
        }
        if (type != vaBinary)
            return Errors::fail(error, invalidValue());
        const qint32 length = r.i32();
        // Takes what is there even if the block is cut short, so that the complete records in it
        // still reach the visitor.
        const QByteArray nodeData = r.upTo(length);
        // Called before the first record, so a block that holds no nodes is noticed as well.
        beginNodeData();
        result.hadNodeData = true;
        QString damage = walkNodeData(nodeData, captions, visit, result.nodesRead);
        // The records may end properly although the block is shorter than announced; that still
        // counts as an early end. Damage found in the records themselves is reported first.
        if (damage.isEmpty() && (r.failed || nodeData.size() < length))
            damage = readError();
        if (!damage.isEmpty())
            return Errors::fail(error, damage);
    }
    return true;
}

// Builds detached items from the records and puts them in the place of the tree's nodes.
class TreeBuilder {
public:
    explicit TreeBuilder(NodeTreeModel& tree) : m_tree(tree) {}
    // Runs when applyTreeStream returns, after an error too, so the nodes read before the damage
    // replace the old tree.
    ~TreeBuilder() { flush(); }

    void begin() {
        // A second block of node data first puts the nodes of the one before into the tree, and
        // its own nodes then replace them.
        flush();
        m_started = true;
    }
    void add(const NodeRecord& record) {
        QStandardItem* item = makeNode(record);
        // Cuts the path back to the ancestors of the new node. After depths 0, 1, 2, a record of
        // depth 1 leaves one entry, the top node, which becomes its parent. A record may be at
        // most one level deeper than the one before; walkNodeData keeps to that, and a larger step
        // would add null parents.
        m_open.resize(size_t(record.depth));
        if (m_open.empty())
            m_topLevel.append(item);
        else
            m_open.back()->appendRow(item);
        m_open.push_back(item);
    }

private:
    void flush() {
        // Not started means that the stream had no node data, and the tree keeps its nodes. A
        // started but empty block does clear it.
        if (!m_started)
            return;
        m_tree.removeRows(0, m_tree.rowCount());
        // Once appended, the items belong to the model; the lists are then emptied so that they
        // hold no stale pointers.
        for (QStandardItem* item : std::as_const(m_topLevel))
            m_tree.appendRow(item);
        m_topLevel.clear();
        m_open.clear();
        m_started = false;
    }

    NodeTreeModel& m_tree;
    bool m_started = false;
    QList<QStandardItem*> m_topLevel;
    std::vector<QStandardItem*> m_open; // the last node on each level down to the newest
};

QString markerBeside(const QString& treePath) {
    // "work/Nodes.tree" gives "work/" plus the marker's name. Without a slash the index is -1,
    // left(0) is empty, and the marker is looked for in the current folder.
    const qsizetype slash = treePath.lastIndexOf(u'/');
    return treePath.left(slash + 1) + kUtf8CaptionsMarker;
}

Captions captionsBeside(const QString& treePath) {
    // Just the presence of the marker counts; its text is not read.
    return QFile::exists(markerBeside(treePath)) ? Captions::Utf8 : Captions::Cp1252OrGuess;
}

bool readFile(const QString& path, QByteArray& bytes, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Errors::fail(error, file.errorString());
    bytes = file.readAll();
    return true;
}

} // namespace

bool captionFits(const QString& caption) {
    // Measures encoded bytes, not characters.
    return TextEncoding::encode(caption).size() <= kMaxCaptionBytes;
}

Captions captionEncodingFor(const NodeTreeModel& tree) {
    bool utf8 = false;
    tree.forEachNode([&](QStandardItem* item) {
        const QString caption = NodeTreeModel::caption(item);
        // The older encoding is kept if it can hold the caption and the bytes also read back as
        // that encoding. One caption that fails either test switches the whole tree to UTF-8,
        // because the marker applies to the whole file.
        if (!utf8 && (!TextEncoding::fitsCp1252(caption) ||
                      !TextEncoding::readsBackAsCp1252(TextEncoding::encodeCp1252(caption))))
            utf8 = true;
    });
    return utf8 ? Captions::Utf8 : Captions::Cp1252OrGuess;
}

QByteArray encodeNodeData(const NodeTreeModel& tree) {
    // The bytes do not show which encoding was chosen, so whoever stores them has to record it
    // separately.
    return encodeNodeData(tree, captionEncodingFor(tree));
}

QByteArray encodeNodeData(const NodeTreeModel& tree, Captions captions) {
    StreamWriter w;
    // The number of top-level nodes comes first, then the records in pre-order. With the child
    // count in each record this is enough to rebuild the levels, so the order of forEachNode is
    // part of the file format.
    w.i32(tree.rowCount());
    tree.forEachNode([&](QStandardItem* item) {
        // Cut to the limit so that the size field and the length byte agree with the bytes
        // written.
        const QByteArray caption =
            captions == Captions::Utf8
                ? TextEncoding::utf8Truncated(NodeTreeModel::caption(item), kMaxCaptionBytes)
                : TextEncoding::encodeTruncated(NodeTreeModel::caption(item), kMaxCaptionBytes);
        const int icon = NodeTreeModel::iconIndex(item);
        w.i32(kRecordFixedSize + static_cast<qint32>(caption.size()));
        w.i32(icon);
        // Written a second time for the selected state; the reader uses the first one.
        w.i32(icon);
        w.i32(NodeTreeModel::nodeId(item));
        w.i32(-1); // overlay index: none
        w.i32(0);  // data word
        w.i32(item->rowCount());
        w.shortString(caption);
    });
    return w.data();
}

QByteArray encodeTreeStream(const NodeTreeModel& tree, const PaneGeometry& pane) {
    return encodeTreeStream(tree, pane, captionEncodingFor(tree));
}

QByteArray encodeTreeStream(const NodeTreeModel& tree, const PaneGeometry& pane,
                            Captions captions) {
    StreamWriter w;
    w.u8(0xFF);
    w.i16(10);                         // resource type: raw data
    // The explicit size of 8 takes in the 0 byte behind the seven letters, which the reader needs
    // to find the end of the name.
    w.bytes(QByteArray("BROWSER", 8)); // name and its 0 byte
    w.i16(0x1030);
    w.i32(0); // length, filled in below
    // The header takes 1 + 2 + 8 + 2 + 4 = 17 bytes, so the body starts at 17 and the length field
    // lies at 13 to 16.
    const qsizetype bodyStart = w.data().size();
    w.bytes("TPF0");
    w.shortString("THETreeView");
    w.shortString("tvBrowser");

    w.propertyName("Left");
    w.integerValue(pane.left);
    w.propertyName("Top");
    w.integerValue(pane.top);
    w.propertyName("Width");
    w.integerValue(pane.width);
    w.propertyName("Height");
    w.integerValue(pane.height);
    w.propertyName("Align");
    w.identValue("alLeft");
    w.propertyName("Enabled");
    w.boolValue(false);
    w.propertyName("Font.Charset");
    w.identValue("ANSI_CHARSET");
    w.propertyName("Font.Color");
    w.identValue("clWindowText");
    w.propertyName("Font.Height");
    w.integerValue(-13);
    w.propertyName("Font.Name");
    w.stringValue("Arial");
    w.propertyName("Font.Style");
    w.emptySetValue();
    w.propertyName("Images");
    w.identValue("frmBrindle.ilVarious");
    w.propertyName("Indent");
    w.integerValue(35);
    w.propertyName("ParentFont");
    w.boolValue(false);
    w.propertyName("ParentShowHint");
    w.boolValue(false);
    w.propertyName("ReadOnly");
    w.boolValue(true);
    w.propertyName("RowSelect");
    w.boolValue(true);
    w.propertyName("ShowHint");
    w.boolValue(false);
    w.propertyName("TabOrder");
    w.integerValue(1);
    w.propertyName("ToolTips");
    w.boolValue(false);
    // A tree without nodes gets no node data at all. Applying such a stream leaves the nodes
    // already in the model where they are.
    if (tree.rowCount() > 0) {
        w.propertyName("Items.Data");
        w.binaryValue(encodeNodeData(tree, captions));
    }
    w.propertyName("PrintOutTitle");
    w.stringValue("Browser");
    w.u8(0); // end of the property list
    w.u8(0); // no child components

    QByteArray& out = w.data();
    // Known just now that the body is complete. It is written into the four bytes before the body,
    // lowest byte first, and does not count the header.
    const quint32 length = static_cast<quint32>(out.size() - bodyStart);
    for (int i = 0; i < 4; ++i)
        out[bodyStart - 4 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return out;
}

bool applyTreeStream(const QByteArray& stream, NodeTreeModel& tree, StreamContents* contents,
                     QString* error) {
    return applyTreeStream(stream, Captions::Cp1252OrGuess, tree, contents, error);
}

bool applyTreeStream(const QByteArray& stream, Captions captions, NodeTreeModel& tree,
                     StreamContents* contents, QString* error) {
    StreamContents local;
    // The builder fills the tree in its destructor, after the walk has returned its result, so the
    // model does not change during the reading.
    TreeBuilder builder(tree);
    return walkTreeStream(
        stream, captions, [&] { builder.begin(); },
        [&](const NodeRecord& record) { builder.add(record); }, contents ? *contents : local,
        error);
}

bool readTreeStream(const QByteArray& stream, const NodeVisitor& visit, StreamContents* contents,
                    QString* error, Captions captions) {
    // Takes the results when the caller wants none. The node count is added to what the object
    // already holds, so a caller should pass a fresh one.
    StreamContents local;
    return walkTreeStream(
        stream, captions, [] {}, visit, contents ? *contents : local, error);
}

bool saveTreeFile(const NodeTreeModel& tree, const QString& path, const PaneGeometry& pane,
                  QString* error) {
    // Decided once, so that the captions and the marker cannot disagree.
    const Captions captions = captionEncodingFor(tree);
    // QSaveFile writes to a temporary file and replaces the old one at commit, so a failed save
    // leaves the previous tree file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(encodeTreeStream(tree, pane, captions)) < 0 || !file.commit())
        return Errors::fail(error, file.errorString());
    const QString marker = markerBeside(path);
    if (captions == Captions::Cp1252OrGuess) {
        QFile::remove(marker);
        // A marker that was not there is no error, so the test is whether one is left, not whether
        // remove succeeded. One left behind would make the next load read these captions as UTF-8.
        return !QFile::exists(marker) ||
               Errors::fail(
                   error,
                   QCoreApplication::translate("TreeFile", "%1 could not be removed").arg(marker));
    }
    QSaveFile markerFile(marker);
    if (!markerFile.open(QIODevice::WriteOnly) ||
        markerFile.write("The captions in Nodes.tree are UTF-8.\r\n") < 0 || !markerFile.commit())
        return Errors::fail(error, markerFile.errorString());
    return true;
}

bool loadTreeFile(const QString& path, NodeTreeModel& tree, StreamContents* contents,
                  QString* error) {
    QByteArray bytes;
    // If the file cannot be read, the tree is not touched.
    return readFile(path, bytes, error) &&
           applyTreeStream(bytes, captionsBeside(path), tree, contents, error);
}

bool readTreeFile(const QString& path, const NodeVisitor& visit, StreamContents* contents,
                  QString* error) {
    QByteArray bytes;
    // Hands the records to the visitor without building a model.
    return readFile(path, bytes, error) &&
           readTreeStream(bytes, visit, contents, error, captionsBeside(path));
}

} // namespace TreeFile
