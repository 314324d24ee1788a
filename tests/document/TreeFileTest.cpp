/*
 * Checks the binary tree file in both directions: which bytes the encoder writes for a node tree,
 * and what the reader makes of good, unusual and damaged bytes. The helpers in the anonymous
 * namespace assemble streams by hand, so the reader is tested against bytes that did not come from
 * the encoder. Two outline helpers turn a model and a sequence of visited records into the same
 * text lines, which lets the model-filling reader and the visitor-based one be compared directly.
 * Tests of the reader often start with a single Root node, so that a replaced tree can be told
 * from one left alone.
 */
#include "document/TreeFile.h"
#include "document/NodeTreeModel.h"

#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The low byte goes first whatever the byte order of the machine. The cast to unsigned makes the
// shifts well defined for negative values: -1 gives FF FF FF FF.
QByteArray le32(qint32 v) {
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((static_cast<quint32>(v) >> (8 * i)) & 0xFF));
    return out;
}

// One length byte and then the text, with no terminator. The length must fit a byte, so callers
// may pass at most 255 bytes.
QByteArray shortString(const QByteArray& s) {
    return static_cast<char>(s.size()) + s;
}

// Builds one node record. The last two parameters exist to make it inconsistent: a negative value
// means the correct number is computed, while any other value is written as given and the
// remaining bytes stay the same.
QByteArray nodeRecord(const QByteArray& caption, qint32 id, qint32 icon, qint32 children,
                      qint32 size = -1, int captionLengthByte = -1) {
    // 25 is six 4-byte fields plus the caption's length byte; the size field does not count
    // itself. For the caption "A" the size is 26 and the whole record takes 30 bytes.
    QByteArray r = le32(size < 0 ? 25 + qint32(caption.size()) : size);
    r += le32(icon) + le32(icon) + le32(id) + le32(-1) + le32(0) + le32(children);
    r += static_cast<char>(captionLengthByte < 0 ? caption.size() : captionLengthByte);
    return r + caption;
}

// A stream with only the header, the signature, the names, the given properties and the two
// closing 0 bytes.
QByteArray minimalStream(const QByteArray& properties) {
    // The first closing 0 stands where the next property name's length would be and so ends the
    // property list.
    QByteArray body = "TPF0" + shortString("THETreeView") + shortString("tvBrowser") + properties +
                      QByteArray(2, '\0');
    // The length 8 takes in the literal's terminating 0, which belongs to the header. With 3 + 8 +
    // 2 + 4 bytes the header is 17 long, and the length field counts just what follows it.
    return QByteArray("\xFF\x0A\x00", 3) + QByteArray("BROWSER", 8) + QByteArray("\x30\x10", 2) +
           le32(qint32(body.size())) + body;
}

// Value kind 0A is a binary block: a 4-byte count and then that many bytes. The caller's data must
// begin with the number of top-level nodes.
QByteArray itemsData(const QByteArray& nodeData) {
    return shortString("Items.Data") + '\x0A' + le32(qint32(nodeData.size())) + nodeData;
}

// The tree as "caption#id@icon" in depth-first order, children indented by two spaces.
QStringList outline(const NodeTreeModel& tree) {
    QStringList lines;
    tree.forEachNode([&](QStandardItem* item) {
        // The depth is found by climbing the parents; a top-level item has a null parent and gets
        // depth 0.
        int depth = 0;
        for (QStandardItem* p = item->parent(); p; p = p->parent())
            ++depth;
        lines.append(QString(depth * 2, u' ') + item->text() + u'#' +
                     QString::number(NodeTreeModel::nodeId(item)) + u'@' +
                     QString::number(NodeTreeModel::iconIndex(item)));
    });
    return lines;
}

// Appends each visited record to `lines` in the form outline() gives.
TreeFile::NodeVisitor recordOutliner(QStringList& lines) {
    // The list is captured by reference, so it must outlive the returned visitor.
    return [&lines](const TreeFile::NodeRecord& node) {
        lines.append(QString(node.depth * 2, u' ') + node.caption + u'#' +
                     QString::number(node.nodeId) + u'@' + QString::number(node.iconIndex));
    };
}

// Shows up in an outline as "Root#0@0", the line that tells a test the tree was not replaced.
void addRoot(NodeTreeModel& tree) {
    tree.addNode(nullptr, QStringLiteral("Root"), 0, 0);
}

// Property names of a written stream, in order, with the type byte of each value.
QList<QPair<QByteArray, int>> propertyKinds(const QByteArray& stream) {
    QList<QPair<QByteArray, int>> out;
    // The properties start after the 17 header bytes, the 4-byte signature and the two names with
    // their length bytes: 17 + 4 + 12 + 10 = 43.
    qsizetype pos = 43;
    while (pos < stream.size() && stream[pos] != 0) {
        const int len = static_cast<quint8>(stream[pos]);
        const QByteArray name = stream.mid(pos + 1, len);
        pos += 1 + len;
        const int type = static_cast<quint8>(stream[pos++]);
        out.append({name, type});
        // Moves past the value by the size its kind implies. A wrong step here would make the
        // following bytes look like a property name.
        switch (type) {
        case 2:
            pos += 1;
            break;
        case 3:
            pos += 2;
            break;
        case 4:
            pos += 4;
            break;
        case 6:
        case 7:
            pos += 1 + static_cast<quint8>(stream[pos]);
            break;
        // Kinds 8 and 9 carry their value in the type byte itself, so nothing follows to be
        // stepped over.
        case 8:
        case 9:
            break;
        case 10: {
            qint32 n = 0;
            // Copied rather than read through a pointer because the position need not be aligned.
            // The count is taken in the machine's byte order, so this expects a little-endian one.
            memcpy(&n, stream.constData() + pos, 4);
            pos += 4 + n;
            break;
        }
        // A set is a run of short strings ended by an empty one. An empty set, such as a
        // Font.Style without styles, is a single 0 byte.
        case 11:
            while (stream[pos] != 0)
                pos += 1 + static_cast<quint8>(stream[pos]);
            ++pos;
            break;
        default:
            // The size of an unknown kind is unknown too, so the walk cannot go on and returns
            // what it has.
            ADD_FAILURE() << "unexpected type " << type;
            return out;
        }
    }
    return out;
}

} // namespace

TEST(TreeFile, NewDocumentNodeDataIsTheThirtySevenBytesOfTheFormat) {
    // In order: one top-level node, record size 29 (25 + 4 caption bytes), the icon twice, the id,
    // -1, 0, no children, then the length 4 and "Root". Count, size field and record add up to 4 +
    // 4 + 29 = 37.
    const QByteArray expected = QByteArray::fromHex("01000000"
                                                    "1D000000"
                                                    "00000000"
                                                    "00000000"
                                                    "00000000"
                                                    "FFFFFFFF"
                                                    "00000000"
                                                    "00000000"
                                                    "04526F6F74");
    ASSERT_EQ(expected.size(), 37);
    NodeTreeModel tree;
    addRoot(tree);
    EXPECT_EQ(TreeFile::encodeNodeData(tree), expected);
}

TEST(TreeFile, StreamHasTheHeaderAndThePropertiesInOrder) {
    NodeTreeModel tree;
    addRoot(tree);
    // The geometry values are chosen to need different widths: 0 and 79 fit a signed byte and are
    // written as kind 2, while 220 and 457 do not and become the two-byte kind 3.
    const QByteArray stream = TreeFile::encodeTreeStream(tree, {0, 79, 220, 457});
    EXPECT_EQ(stream.left(13), QByteArray::fromHex("ff0a0042524f5753455200"
                                                   "3010"));
    EXPECT_EQ(stream.mid(17, 16), QByteArray("TPF0\x0bTHETreeView"));
    qint32 length = 0;
    memcpy(&length, stream.constData() + 13, 4);
    // The length field at offset 13 covers everything after the 17 header bytes, the signature and
    // the closing zeros included.
    EXPECT_EQ(length, stream.size() - 17);
    EXPECT_EQ(stream.mid(33, 10), QByteArray("\x09tvBrowser"));
    EXPECT_EQ(stream.right(2), QByteArray(2, '\0'));

    // Compared as an ordered list, so a property that is moved, added or written with another kind
    // fails the test even if its value is right.
    const QList<QPair<QByteArray, int>> expected = {
        {"Left", 2},        {"Top", 2},          {"Width", 3},          {"Height", 3},
        {"Align", 7},       {"Enabled", 8},      {"Font.Charset", 7},   {"Font.Color", 7},
        {"Font.Height", 2}, {"Font.Name", 6},    {"Font.Style", 11},    {"Images", 7},
        {"Indent", 2},      {"ParentFont", 8},   {"ParentShowHint", 8}, {"ReadOnly", 9},
        {"RowSelect", 9},   {"ShowHint", 8},     {"TabOrder", 2},       {"ToolTips", 8},
        {"Items.Data", 10}, {"PrintOutTitle", 6}};
    EXPECT_EQ(propertyKinds(stream), expected);
    // The pane geometry and the fixed values are where they belong.
    EXPECT_TRUE(stream.contains(QByteArray("\x05Width\x03\xDC\x00", 9)));
    // F3 is -13 as a signed byte. The literal is split after \x0B because the F of "Font" is a hex
    // digit and would be read as part of the escape; the two checks below are split for the same
    // reason.
    EXPECT_TRUE(stream.contains(QByteArray("\x0B"
                                           "Font.Height\x02\xF3",
                                           14)));
    EXPECT_TRUE(stream.contains(QByteArray("\x0DPrintOutTitle\x06\x07"
                                           "Browser")));
    EXPECT_TRUE(stream.contains(QByteArray("\x06Images\x07\x14"
                                           "frmBrindle.ilVarious")));
}

TEST(TreeFile, AnEmptyTreeWritesNoNodeDataAndReadingItKeepsTheTree) {
    NodeTreeModel empty;
    const QByteArray stream = TreeFile::encodeTreeStream(empty, {});
    // Items.Data is left out altogether rather than written with a count of 0. The reader
    // therefore succeeds, reports no node data and leaves the nodes already in the model.
    EXPECT_FALSE(stream.contains("Items.Data"));
    NodeTreeModel tree;
    addRoot(tree);
    TreeFile::StreamContents contents;
    EXPECT_TRUE(TreeFile::applyTreeStream(stream, tree, &contents));
    EXPECT_FALSE(contents.hadNodeData);
    EXPECT_EQ(outline(tree), QStringList{QStringLiteral("Root#0@0")});
}

TEST(TreeFile, RoundTripsCaptionsIdsIconsAndStructure) {
    struct Case {
        const char* label;
        QString caption;
        QString expected;
    };
    // A caption's length is stored in one byte, so 300 ASCII characters are cut to 255. A cut must
    // not split a character either: 127 Cyrillic letters take 254 bytes and a 128th would need
    // 256.
    const QString long300 = QString(300, u'x');
    const QString longCyrillic = QString(200, QChar(0x0436)); // 2 bytes each in UTF-8
    const Case cases[] = {
        {"ascii", QStringLiteral("Chapter 1"), QStringLiteral("Chapter 1")},
        {"windows-1252", QStringLiteral("Café – “quoted” €"), QStringLiteral("Café – “quoted” €")},
        {"beyond 1252", QStringLiteral("Сказка 物語 🐉"), QStringLiteral("Сказка 物語 🐉")},
        {"300 characters", long300, long300.left(255)},
        {"cut between characters", longCyrillic, longCyrillic.left(127)},
        {"empty", QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NodeTreeModel tree;
        // The negative id checks that ids come back signed and are not replaced on loading.
        QStandardItem* top = tree.addNode(nullptr, c.caption, -3, 149);
        tree.addNode(top, QStringLiteral("child"), 7, 12);
        tree.addNode(nullptr, QStringLiteral("second"), 7, 1); // equal ids stay
        const QString path = TestEnvironment::freshDir() + QStringLiteral("/Nodes.tree");
        ASSERT_TRUE(TreeFile::saveTreeFile(tree, path, {}));
        NodeTreeModel back;
        TreeFile::StreamContents contents;
        QString error;
        ASSERT_TRUE(TreeFile::loadTreeFile(path, back, &contents, &error)) << error.toStdString();
        EXPECT_TRUE(contents.hadNodeData);
        EXPECT_EQ(contents.nodesRead, 3);
        EXPECT_EQ(outline(back),
                  (QStringList{c.expected + QStringLiteral("#-3@149"),
                               QStringLiteral("  child#7@12"), QStringLiteral("second#7@1")}));
    }
}

TEST(TreeFile, RecordSizesAreExact) {
    NodeTreeModel tree;
    tree.addNode(nullptr, QStringLiteral("123456789"), 4, 2);
    const QByteArray data = TreeFile::encodeNodeData(tree);
    // The top-level count, the size field and the record of 25 + 9 bytes.
    ASSERT_EQ(data.size(), 4 + 4 + 34);
    EXPECT_EQ(data.mid(4, 4), le32(34));
    // Past the count, the caption length sits behind the size field and six 4-byte fields: 4 + 24
    // = 28.
    EXPECT_EQ(static_cast<quint8>(data[4 + 28]), 9);
}

TEST(TreeFile, ManyChildrenAndDeepNestingSurvive) {
    NodeTreeModel tree;
    QStandardItem* parent = tree.addNode(nullptr, QStringLiteral("Root"), 0);
    // Ids fall as rows rise, from 1000 in row 0 to 1 in row 999, so a reader that ordered children
    // by id instead of by file position would be caught.
    for (int i = 1; i <= 1000; ++i)
        tree.addNode(parent, QStringLiteral("c%1").arg(i), 1001 - i);
    QStandardItem* chain = tree.addNode(nullptr, QStringLiteral("deep"), 5000);
    // Each pass hangs the new node under the previous one, giving a branch 3000 levels below
    // "deep".
    for (int depth = 0; depth < 3000; ++depth)
        chain = tree.addNode(chain, QStringLiteral("d"), 6000 + depth);
    NodeTreeModel back;
    TreeFile::StreamContents contents;
    ASSERT_TRUE(TreeFile::applyTreeStream(TreeFile::encodeTreeStream(tree, {}), back, &contents));
    EXPECT_EQ(contents.nodesRead, 1 + 1000 + 1 + 3000);
    QStringList visited;
    ASSERT_TRUE(
        TreeFile::readTreeStream(TreeFile::encodeTreeStream(tree, {}), recordOutliner(visited)));
    EXPECT_EQ(visited, outline(tree));
    ASSERT_EQ(back.item(0)->rowCount(), 1000);
    for (int row = 0; row < 1000; ++row)
        ASSERT_EQ(NodeTreeModel::nodeId(back.item(0)->child(row)), 1000 - row);
    // The last node of the chain has the highest id, 8999, so the model's highest id must take in
    // nodes at the very bottom.
    EXPECT_EQ(back.highestNodeId(), 6000 + 2999);
}

TEST(TreeFile, DamagedStreamsKeepTheNodesReadSoFar) {
    // One complete branch, A with its child A1. The damaged cases put it before the fault, so
    // there is something to keep.
    const QByteArray good = nodeRecord("A", 1, 0, 1) + nodeRecord("A1", 2, 0, 0);
    struct Case {
        const char* label;
        QByteArray stream;
        QString error;
        QStringList nodes; // the tree afterwards (it starts as the single "Root")
    };
    const QStringList root{QStringLiteral("Root#0@0")};
    const QStringList readSoFar{QStringLiteral("A#1@0"), QStringLiteral("  A1#2@0")};
    // Holds A(A1) and B. Leaving off its last 8 bytes removes the two closing zeros and 6 bytes of
    // B's 30-byte record: the child count, the caption length and the caption.
    const QByteArray validStream =
        minimalStream(itemsData(le32(2) + good + nodeRecord("B", 3, 0, 0)));
    // Offset 17 is the first signature byte, directly after the header.
    QByteArray badSignature = validStream;
    badSignature[17] = 'X';
    // Faults met before the node data leave Root in place; later ones leave A and A1 instead. The
    // size limits are 25 for an empty caption and 25 + 255 = 280 for the longest. In the
    // disagreeing case size 26 allows a caption of 1 byte, but the length byte says 2. The huge
    // counts must end in a read error once the records run out.
    const Case cases[] = {
        {"not a tree file", QByteArray("hello world, this is text"), "Invalid stream format", root},
        {"empty file", QByteArray(), "Invalid stream format", root},
        {"wrong resource type", QByteArray("\xFF\x0B\x00", 3) + validStream.mid(3),
         "Invalid stream format", root},
        {"wrong signature", badSignature, "Invalid stream format", root},
        {"record size below 25",
         minimalStream(itemsData(le32(2) + good + nodeRecord("B", 3, 0, 0, 24))),
         "Damaged node record", readSoFar},
        {"record size above 280",
         minimalStream(itemsData(le32(2) + good + nodeRecord("B", 3, 0, 0, 281))),
         "Damaged node record", readSoFar},
        {"caption length disagrees",
         minimalStream(itemsData(le32(2) + good + nodeRecord("B", 3, 0, 0, 26, 2))),
         "Damaged node record", readSoFar},
        {"ends inside a record", validStream.left(validStream.size() - 8), "Stream read error",
         readSoFar},
        {"count far above the records", minimalStream(itemsData(le32(0x7FFFFFFF) + good)),
         "Stream read error", readSoFar},
        {"child count far above the records",
         minimalStream(
             itemsData(le32(1) + nodeRecord("A", 1, 0, 0x7FFFFFFF) + nodeRecord("A1", 2, 0, 0))),
         "Stream read error", readSoFar},
        {"unknown value kind",
         minimalStream(shortString("Odd") + '\x15' + itemsData(le32(1) + good)),
         "Invalid property value", root},
        {"node data of the wrong kind", minimalStream(shortString("Items.Data") + '\x02' + '\x01'),
         "Invalid property value", root},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NodeTreeModel tree;
        addRoot(tree);
        QString error;
        EXPECT_FALSE(TreeFile::applyTreeStream(c.stream, tree, nullptr, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(outline(tree), c.nodes);

        // Reading without a model visits the same nodes and gives the same error.
        QStringList visited;
        TreeFile::StreamContents contents;
        QString readError;
        EXPECT_FALSE(
            TreeFile::readTreeStream(c.stream, recordOutliner(visited), &contents, &readError));
        EXPECT_EQ(readError, c.error);
        // The visitor starts from nothing while the model starts with Root, so without node data
        // the expected nodes are compared with Root instead. This relies on hadNodeData being
        // filled in even when reading fails, and on its staying false for an Items.Data of the
        // wrong kind.
        EXPECT_EQ(contents.hadNodeData ? visited : root, c.nodes);
    }
}

// Were one size wrong, the next name would be read from the middle of a value and Items.Data would
// be missed. The counts differ in unit: the wide string's 3 stands for 6 bytes, the UTF-8 string's
// 2 for 2 bytes.
TEST(TreeFile, SkipsEveryOtherValueKindBySize) {
    // One property of each kind the tree pane would not write, including nested lists and a
    // collection, before the node data.
    const QByteArray skipped =
        shortString("L") + '\x01' + '\x02' + '\x05' + '\x01' + '\x06' + shortString("in") + '\x00' +
        '\x00' +                                             // list holding a list
        shortString("X") + '\x05' + QByteArray(10, '\x7F') + // extended
        shortString("N") + '\x0D' +                          // nil
        shortString("C") + '\x0E' + '\x02' + '\x01' + '\x01' + shortString("P") + '\x09' + '\x00' +
        '\x01' + '\x00' + '\x00' +                                     // collection of two items
        shortString("S") + '\x0F' + QByteArray(4, '\x01') +            // single
        shortString("M") + '\x10' + QByteArray(8, '\x01') +            // currency
        shortString("D") + '\x11' + QByteArray(8, '\x01') +            // date
        shortString("W") + '\x12' + le32(3) + QByteArray(6, 'w') +     // wide string
        shortString("I") + '\x13' + QByteArray(8, '\x01') +            // 64-bit integer
        shortString("U") + '\x14' + le32(2) + QByteArray("\xC3\xA9") + // UTF-8 string
        shortString("B") + '\x0C' + le32(300) + QByteArray(300, 'b') + // long string
        shortString("E") + '\x0B' + shortString("fsBold") + '\x00';    // set
    NodeTreeModel tree;
    addRoot(tree);
    QString error;
    // The property after the node data must be read past as well, since reading does not end with
    // Items.Data.
    EXPECT_TRUE(TreeFile::applyTreeStream(
        minimalStream(skipped + itemsData(le32(1) + nodeRecord("Only", 9, 4, 0)) +
                      shortString("After") + '\x06' + shortString("x")),
        tree, nullptr, &error))
        << error.toStdString();
    EXPECT_EQ(outline(tree), QStringList{QStringLiteral("Only#9@4")});
}

TEST(TreeFile, HostileNestingIsSkippedWithoutRecursion) {
    // A million nested lists that never close: the reader must end with an error, not a crash.
    QByteArray nested = shortString("L") + QByteArray(1000000, '\x01');
    NodeTreeModel tree;
    addRoot(tree);
    EXPECT_FALSE(TreeFile::applyTreeStream(minimalStream(nested), tree));
    // The failure comes before any Items.Data, so the model is untouched.
    EXPECT_EQ(outline(tree), QStringList{QStringLiteral("Root#0@0")});
}

TEST(TreeFile, SavingReplacesTheFileAndReportsAnUnwritablePath) {
    const QString dir = TestEnvironment::freshDir();
    const QString path = dir + QStringLiteral("/Nodes.tree");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content is much longer than a one-node stream, so saving over its start without
    // truncating would leave z bytes at the end and fail the comparison below.
    old.write(QByteArray(5000, 'z'));
    // Closing writes out the buffered bytes now; otherwise they could still reach the file after
    // the save.
    old.close();
    NodeTreeModel tree;
    addRoot(tree);
    ASSERT_TRUE(TreeFile::saveTreeFile(tree, path, {}));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), TreeFile::encodeTreeStream(tree, {}));

    QString error;
    // Saving does not create the missing directory; it returns false and fills in the error text.
    EXPECT_FALSE(
        TreeFile::saveTreeFile(tree, dir + QStringLiteral("/missing/Nodes.tree"), {}, &error));
    EXPECT_FALSE(error.isEmpty());
}
