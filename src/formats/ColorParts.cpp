#include "ColorParts.h"

namespace ColorParts {

namespace {

qint32 wrap(qint64 value) {
    return static_cast<qint32>(static_cast<quint32>(static_cast<quint64>(value)));
}

// How often `step` can be taken from `value` while the wrapped difference stays non-negative;
// `value` keeps what remains.
qint32 takeAway(qint32& value, qint32 step) {
    qint32 count = 0;
    if (value < 0) {
        // From a negative value only one subtraction can wrap into the non-negative range.
        const qint32 wrapped = wrap(static_cast<qint64>(value) - step);
        if (wrapped < 0)
            return 0;
        value = wrapped;
        count = 1;
    }
    count += value / step;
    value %= step;
    return count;
}

} // namespace

qint32 PackColor(qint32 R, qint32 G, qint32 B) {
    const quint32 sum =
        static_cast<quint32>(R) + static_cast<quint32>(G) * 256u + static_cast<quint32>(B) * 65536u;
    return static_cast<qint32>(sum);
}

TColorParts SplitColor(qint32 value) {
    TColorParts parts;
    parts.B = takeAway(value, 65536);
    parts.G = takeAway(value, 256);
    parts.R = value;
    return parts;
}

} // namespace ColorParts
