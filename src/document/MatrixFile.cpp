#include "MatrixFile.h"

#include "platform/Errors.h"
#include "platform/FileWrite.h"
#include "platform/TextEncoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <limits>

namespace MatrixFile {

namespace {

// Doubling tells a quote in the text from the closing one: a"b becomes "a""b", which unquoted
// turns back into a"b.
QString quoted(const QString& cell) {
    QString out = cell;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

// A field that begins with a double quote: the text up to the matching closing quote, doubled
// quotes read as one; whatever follows the closing quote is dropped.
QString unquoted(QStringView field) {
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 1; i < field.size(); ++i) {
        if (field.at(i) != u'"') {
            out.append(field.at(i));
        } else if (i + 1 < field.size() && field.at(i + 1) == u'"') {
            out.append(u'"');
            ++i;
        } else {
            break;
        }
    }
    return out;
}

QString fieldText(QStringView field) {
    return field.startsWith(u'"') ? unquoted(field) : field.toString();
}

// Splits a line at the separators outside double quotes (each quote of the line opens or closes
// a quoted stretch) into at most `maxFields` fields: false as soon as the line holds one more,
// before the rest of it is looked at.
bool splitRow(QStringView line, qsizetype maxFields, QStringList& fields) {
    fields.clear();
    bool insideQuotes = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'"') {
            insideQuotes = !insideQuotes;
        } else if (c == u'|' && !insideQuotes) {
            if (fields.size() + 2 > maxFields)
                return false;
            fields.append(fieldText(line.sliced(start, i - start)));
            start = i + 1;
        }
    }
    fields.append(fieldText(line.sliced(start)));
    return true;
}

// A row is one line of the file: a line break in a cell (pasted there) is written as the space
// the cell shows in its place.
QString onOneLine(const QString& cell) {
    if (!cell.contains(u'\r') && !cell.contains(u'\n'))
        return cell;
    QString line = cell;
    // The pair goes first so that CR LF gives one space; replacing the single characters first
    // would leave two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

// A cell that was never filled has no item in the model; it reads as empty text.
QString cellText(const QStandardItemModel& grid, int row, int column) {
    const QStandardItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

} // namespace

// The cells x, a|b and "c" give x|"a|b"|"""c""". An empty list gives an empty line, which parseRow
// reads back as one empty field.
QString formatRow(const QStringList& cells) {
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line.append(u'|');
        const QString cell = onOneLine(cells.at(i));
        line.append(cell.contains(u'|') || cell.contains(u'"') ? quoted(cell) : cell);
    }
    return line;
}

QString format(const QStandardItemModel& grid) {
    QString text;
    QStringList cells;
    for (int row = 0; row < grid.rowCount(); ++row) {
        cells.clear();
        for (int column = 0; column < grid.columnCount(); ++column)
            cells.append(cellText(grid, row, column));
        text.append(formatRow(cells));
        text.append(u"\r\n");
    }
    return text;
}

QStringList parseRow(const QString& line) {
    QStringList fields;
    splitRow(line, std::numeric_limits<qsizetype>::max(), fields);
    return fields;
}

QList<QStringList> parse(const QString& text) {
    QList<QStringList> rows;
    for (const QString& line : TextEncoding::splitLines(text))
        rows.append(parseRow(line));
    if (rows.isEmpty())
        rows.append(QStringList{QString()});
    return rows;
}

bool parseBounded(const QString& text, QList<QStringList>& rows, QString* error) {
    const QString tooLarge =
        QCoreApplication::translate("MatrixFile",
                                    "the grid is larger than %1 rows, %2 columns or %3 cells")
            .arg(kMaxRows)
            .arg(kMaxColumns)
            .arg(kMaxCells);
    rows.clear();
    qsizetype start = 0;
    qsizetype columns = 1;
    const qsizetype n = text.size();
    while (start < n) {
        if (rows.size() >= kMaxRows)
            return Errors::fail(error, tooLarge);
        qsizetype end = start;
        while (end < n && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        // The column bound is checked while the line is split: a line of millions of
        // separators stops at the first one too many.
        QStringList fields;
        if (!splitRow(QStringView(text).sliced(start, end - start), kMaxColumns, fields))
            return Errors::fail(error, tooLarge);
        columns = std::max(columns, fields.size());
        rows.append(std::move(fields));
        if (qint64(rows.size()) * columns > kMaxCells)
            return Errors::fail(error, tooLarge);
        start = end + (end + 1 < n && text.at(end) == u'\r' && text.at(end + 1) == u'\n' ? 2 : 1);
    }
    if (rows.isEmpty())
        rows.append(QStringList{QString()});
    return true;
}

namespace {

// The model's reset announcements, which only the model itself may send.
struct ResetAccess : QStandardItemModel {
    using QStandardItemModel::beginResetModel;
    using QStandardItemModel::endResetModel;
};

} // namespace

void fill(QStandardItemModel& grid, const QList<QStringList>& rows) {
    qsizetype columns = 1;
    for (const QStringList& row : rows)
        columns = std::max(columns, row.size());
    // One reset instead of a signal per cell: with a view attached, a large grid would otherwise
    // take minutes.
    (grid.*(&ResetAccess::beginResetModel))();
    {
        // The blocker lives only inside these braces: the reset signals before and after must get
        // out, the row, column and item signals between them must not.
        const QSignalBlocker quiet(grid);
        // Emptying the model first removes the old items; the loop below skips empty cells, so old
        // text would otherwise stay in them.
        grid.setRowCount(0);
        grid.setColumnCount(0);
        grid.setRowCount(static_cast<int>(rows.size()));
        grid.setColumnCount(static_cast<int>(columns));
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList& row = rows.at(r);
            for (int c = 0; c < row.size(); ++c)
                if (!row.at(c).isEmpty())
                    grid.setItem(r, c, new QStandardItem(row.at(c)));
        }
    }
    (grid.*(&ResetAccess::endResetModel))();
}

bool writeMatrixFile(const QStandardItemModel& grid, const QString& path, QString* error) {
    return FileWrite::replaceWhole(path, TextEncoding::encode(format(grid)), FileWrite::Sync::Cache,
                                   error);
}

bool readMatrixFile(const QString& path, QStandardItemModel& grid, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Errors::fail(error, file.errorString());
    const QByteArray bytes = file.readAll();
    // readAll gives no sign of failure in its result, so a read that broke off shows only in the
    // file's error state.
    if (file.error() != QFileDevice::NoError)
        return Errors::fail(error, file.errorString());
    QList<QStringList> rows;
    if (!parseBounded(TextEncoding::decode(bytes), rows, error))
        return false;
    fill(grid, rows);
    return true;
}

// QStandardItemModel::clear drops the rows and columns along with the items, so the size is taken
// before and restored after.
void clearMatrix(QStandardItemModel& grid) {
    const int rows = grid.rowCount();
    const int columns = grid.columnCount();
    grid.clear();
    grid.setRowCount(rows);
    grid.setColumnCount(columns);
}

void resetToDefault(QStandardItemModel& grid) {
    grid.clear();
    grid.setRowCount(kDefaultRows);
    grid.setColumnCount(kDefaultColumns);
}

void addRow(QStandardItemModel& grid) {
    grid.setRowCount(grid.rowCount() + 1);
}

void addColumn(QStandardItemModel& grid) {
    grid.setColumnCount(grid.columnCount() + 1);
}

} // namespace MatrixFile
