#pragma once

#include <QtGlobal>

// A colour value stored in INI files as three integers.
struct TColorParts {
    qint32 R = 0;
    qint32 G = 0;
    qint32 B = 0;
    bool operator==(const TColorParts&) const = default;
};

namespace ColorParts {

// R + G * 256 + B * 65536 in 32-bit arithmetic that wraps around.
qint32 PackColor(qint32 R, qint32 G, qint32 B);
inline qint32 PackColor(const TColorParts& parts) {
    return PackColor(parts.R, parts.G, parts.B);
}
// The parts of any 32-bit colour value, such that PackColor gives the value back: B counts how
// often 65536 can be taken away while the wrapped difference stays non-negative, G likewise
// with 256, R is the rest (0x80000008 splits into 8, 0, 32768; -1 into -1, 0, 0).
TColorParts SplitColor(qint32 value);

} // namespace ColorParts
