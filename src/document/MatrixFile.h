#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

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
// The largest grid a matrix file may hold. Real grids are planning tables of a few dozen rows
// and columns; these bounds keep a hostile file from taking gigabytes and minutes (a grid of
// the largest size still loads in about a second and takes a few hundred megabytes at most).
inline constexpr int kMaxRows = 10000;
inline constexpr int kMaxColumns = 1000;
inline constexpr qint64 kMaxCells = 1000000;

// The rows of a file; at least one row of at least one field.
QList<QStringList> parse(const QString& text);
// The same, refusing a grid beyond the bounds above: false (and `error`) as soon as the text
// passes one, before the rest is split.
bool parseBounded(const QString& text, QList<QStringList>& rows, QString* error = nullptr);

// Replaces the grid's size and cells with the rows (columns: the longest row). The grid is filled
// with its signals held back and announced once as reset, so attached views stay responsive.
void fill(QStandardItemModel& grid, const QList<QStringList>& rows);

// Writes the grid page of a workspace as a whole, left to the system's cache (the document's save
// syncs the archive).
bool writeMatrixFile(const QStandardItemModel& grid, const QString& path, QString* error = nullptr);
// False (and `error`) when the file cannot be read or holds a grid beyond the bounds; the grid
// is then left as it was.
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
