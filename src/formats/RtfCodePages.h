#pragma once

#include <QByteArray>
#include <QString>

// Code pages of 8-bit text in RTF: \ansicpg, the \fcharset of a font and its \cpg.
namespace RtfCodePages {

// The Windows code page a font character set implies; 0 when it implies none of its own.
int codePageForCharset(int charset);
// Decodes bytes of a Windows code page; unknown code pages decode as Windows-1252.
QString decode(const QByteArray& bytes, int codePage);

} // namespace RtfCodePages
