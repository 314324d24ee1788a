#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QStandardItemModel;

// The matrix page file: one line per grid row, cells separated by "|"; a cell holding "|" or a
// double quote is written between double quotes with its double quotes doubled.
namespace MatrixFile {

// One row as a line (without its line end).
QString formatRow(const QStringList& cells);
// The whole grid, every line ended by CR LF.
QString format(const QStandardItemModel& grid);

// The fields of one line.
QStringList parseRow(const QString& line);
// The rows of a file; at least one row of at least one field.
QList<QStringList> parse(const QString& text);

// Replaces the grid's size and cells with the rows (columns: the longest row).
void fill(QStandardItemModel& grid, const QList<QStringList>& rows);

bool writeMatrixFile(const QStandardItemModel& grid, const QString& path, QString* error = nullptr);
// False (and `error`) when the file cannot be read; the grid is then left as it was.
bool readMatrixFile(const QString& path, QStandardItemModel& grid, QString* error = nullptr);

// ClearMatrix: every cell empty, the size unchanged.
void clearMatrix(QStandardItemModel& grid);
// The start-up grid: 5 x 5 empty cells.
void resetToDefault(QStandardItemModel& grid);
void addRow(QStandardItemModel& grid);
void addColumn(QStandardItemModel& grid);

inline constexpr int kDefaultRows = 5;
inline constexpr int kDefaultColumns = 5;

} // namespace MatrixFile
