#pragma once
// The records of the ZIP format that the directory reader and the writer share: their signatures,
// the compression methods and the ZIP64 markers.
#include <QtGlobal>

namespace ZipFormat {

constexpr quint32 kLocalSignature = 0x04034b50;
constexpr quint32 kEntrySignature = 0x02014b50;
constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kZip64EndSignature = 0x06064b50;
constexpr quint32 kZip64LocatorSignature = 0x07064b50;
constexpr quint16 kZip64ExtraId = 0x0001;
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;

} // namespace ZipFormat
