/*
 * Checks the text form of a grid: one line per row, cells parted by a vertical bar, quotes where a
 * cell needs them. Formatting and parsing are first tested apart on exact strings, then together
 * by writing a grid to a file and reading it into another model. The remaining tests cover how
 * reading, clearing and growing set the size of the grid, and that a failed read leaves it
 * untouched.
 */
#include "document/MatrixFile.h"

#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

// Copies the grid into plain lists so that two models can be compared with one check. A cell
// without an item counts as empty text, because a grid read from a file may hold an empty item
// where the original held none.
QList<QStringList> cells(const QStandardItemModel& grid) {
    QList<QStringList> rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.columnCount(); ++c)
            row.append(grid.item(r, c) ? grid.item(r, c)->text() : QString());
        rows.append(row);
    }
    return rows;
}

// The model takes ownership of the new item and deletes any item it replaces.
void setCell(QStandardItemModel& grid, int row, int column, const QString& text) {
    grid.setItem(row, column, new QStandardItem(text));
}

} // namespace

TEST(MatrixFile, QuotesOnlyCellsWithSeparatorsOrQuotes) {
    QStandardItemModel grid(2, 3);
    setCell(grid, 0, 1, QStringLiteral("a|b"));
    // Rows end in CRLF, the last one too. Three cells need two separators, so the second row,
    // which has no items at all, becomes "||".
    EXPECT_EQ(MatrixFile::format(grid), QStringLiteral("|\"a|b\"|\r\n||\r\n"));

    QStandardItemModel quotes(1, 2);
    setCell(quotes, 0, 0, QStringLiteral("say \"hi\""));
    setCell(quotes, 0, 1, QStringLiteral("plain, text"));
    // Inside a quoted cell each quote is doubled. A comma is no separator here, so the second cell
    // stays unquoted.
    EXPECT_EQ(MatrixFile::format(quotes), QStringLiteral("\"say \"\"hi\"\"\"|plain, text\r\n"));

    QStandardItemModel empty(1, 5);
    EXPECT_EQ(MatrixFile::format(empty), QStringLiteral("||||\r\n"));
}

TEST(MatrixFile, ParsesFieldsByTheQuoteRules) {
    struct Case {
        const char* label;
        QString line;
        QStringList fields;
    };
    // A quote has meaning only as the first character of a field. In the doubled case the opening
    // quote is followed by x, a pair that stands for one quote, y, another pair, and the closing
    // quote, which gives x"y". In ab"c|d" the quotes are ordinary text, so the bar between them
    // still separates. An empty line is one empty field, not none.
    const Case cases[] = {
        {"plain", QStringLiteral("a|b|c"), {"a", "b", "c"}},
        {"trailing separator", QStringLiteral("a|"), {"a", ""}},
        {"empty line", QString(), {""}},
        {"quoted separator", QStringLiteral("|\"a|b\"|"), {"", "a|b", ""}},
        {"doubled quotes", QStringLiteral("\"x\"\"y\"\"\"|z"), {"x\"y\"", "z"}},
        {"text after the closing quote is dropped", QStringLiteral("\"ab\"cd|e"), {"ab", "e"}},
        {"quote inside an unquoted field", QStringLiteral("ab\"c|d\"|e"), {"ab\"c|d\"", "e"}},
        {"unclosed quote runs to the line end", QStringLiteral("\"a|b"), {"a|b"}},
        {"non-ASCII", QStringLiteral("Zoë|竜"), {"Zoë", "竜"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(MatrixFile::parseRow(c.line), c.fields);
    }
}

TEST(MatrixFile, RoundTripsEveryKindOfCellThroughAFile) {
    // Eight texts fill the first two of three rows, with i / 4 as the row and i % 4 as the column.
    // The last row has no items and must still come back as four empty cells.
    QStandardItemModel grid(3, 4);
    const QStringList texts = {QStringLiteral("a|b"),      QStringLiteral("\"quoted\""),
                               QStringLiteral("\"|\""),    QStringLiteral("x\"\"y"),
                               QStringLiteral("Zoë – 竜"), QStringLiteral("trailing|"),
                               QStringLiteral("|"),        QStringLiteral("\"")};
    for (int i = 0; i < texts.size(); ++i)
        setCell(grid, i / 4, i % 4, texts.at(i));
    const QString path = TestEnvironment::freshDir() + QStringLiteral("/1.matrix");
    ASSERT_TRUE(MatrixFile::writeMatrixFile(grid, path));
    QStandardItemModel back;
    ASSERT_TRUE(MatrixFile::readMatrixFile(path, back));
    EXPECT_EQ(cells(back), cells(grid));
}

// A row is one line of the file: a line break pasted into a cell is kept as a space, so the
// cells behind it stay in their row and the rows below stay in their place.
TEST(MatrixFile, ALineBreakInACellNeverSplitsItsRow) {
    QStandardItemModel grid(2, 3);
    // CRLF has to become one space, not two, while a lone LF or CR becomes one as well. The third
    // cell also needs quoting, so the replacement must work inside quotes too.
    setCell(grid, 0, 0, QStringLiteral("first\r\nsecond"));
    setCell(grid, 0, 1, QStringLiteral("a\nb\rc"));
    setCell(grid, 0, 2, QStringLiteral("quoted|\nbreak"));
    // Stands in the last column of the second row, so a row split by mistake would move it.
    setCell(grid, 1, 2, QStringLiteral("below"));
    const QString path = TestEnvironment::freshDir() + QStringLiteral("/1.matrix");
    ASSERT_TRUE(MatrixFile::writeMatrixFile(grid, path));
    QStandardItemModel back;
    ASSERT_TRUE(MatrixFile::readMatrixFile(path, back));
    EXPECT_EQ(cells(back),
              (QList<QStringList>{{"first second", "a b c", "quoted| break"}, {"", "", "below"}}));
}

TEST(MatrixFile, ReadingSizesTheGridByItsLongestLine) {
    QStandardItemModel grid;
    // Uses all three kinds of line end. The closing CR ends the third row and does not open a
    // fourth, and shorter rows are filled up to the four columns of the longest.
    MatrixFile::fill(grid, MatrixFile::parse(QStringLiteral("a\r\nb|c|d|e\nf|g\r")));
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(cells(grid).at(2), (QStringList{"f", "g", "", ""}));

    // Empty text is one row with one empty field. Filling the same grid again also shows that it
    // shrinks from 3 by 4 to 1 by 1.
    MatrixFile::fill(grid, MatrixFile::parse(QString()));
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnCount(), 1);
}

TEST(MatrixFile, ClearKeepsTheSizeAndTheCommandsGrowIt) {
    QStandardItemModel grid;
    MatrixFile::resetToDefault(grid);
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.columnCount(), 5);
    // The size differs from the default of 5 by 5, so clearing cannot pass by simply resetting the
    // grid.
    MatrixFile::fill(grid, QList<QStringList>(8, QStringList{"x", "y", "z"}));
    MatrixFile::clearMatrix(grid);
    EXPECT_EQ(grid.rowCount(), 8);
    EXPECT_EQ(grid.columnCount(), 3);
    // The expected text is built from 32 spaces: each group of four becomes "||" with its line
    // end, which gives eight empty rows of three cells.
    EXPECT_EQ(MatrixFile::format(grid),
              QString(8 * 4, u' ').replace(QStringLiteral("    "), QStringLiteral("||\r\n")));
    MatrixFile::addRow(grid);
    MatrixFile::addColumn(grid);
    EXPECT_EQ(grid.rowCount(), 9);
    EXPECT_EQ(grid.columnCount(), 4);
}

TEST(MatrixFile, AnUnreadableFileLeavesTheGridAlone) {
    QStandardItemModel grid(2, 2);
    setCell(grid, 0, 0, QStringLiteral("kept"));
    QString error;
    // The failed read must return false and fill the error text before it has altered anything,
    // since the grid may hold the user's work.
    EXPECT_FALSE(MatrixFile::readMatrixFile(TestEnvironment::freshDir() + QStringLiteral("/none"),
                                            grid, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("kept"));
}
