#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextDocument;

// A text description of a page: one line per block and per run with every attribute the RTF
// files carry, so two pages compare as lists of lines and a failing comparison shows the line.
QStringList describeDocument(const QTextDocument& document);

QByteArray readFixture(const QString& relativePath);
