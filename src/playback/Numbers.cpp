#include "playback/Numbers.h"

#include <cmath>

#include "core/base/Failure.h"
#include "core/base/Text.h"

namespace quorvin::numbers {

double strict(std::string_view text) {
    if (!text::isNumeric(text)) throw Failure(Failure::kTypeMismatch, "Type mismatch");
    return text::leadingNumber(text);
}

std::int16_t toInt16(double value) {
    const double r = text::roundHalfEven(value);
    if (!(r >= -32768 && r <= 32767)) throw Failure(Failure::kOverflow, "Overflow");
    return static_cast<std::int16_t>(r);
}

long long toInt64(double value) {
    // 2^63 is the first double beyond the range; NaN fails both comparisons.
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0))
        throw Failure(Failure::kOverflow, "Overflow");
    return static_cast<long long>(value);
}

std::int16_t floorInt16(double value) {
    return toInt16(std::floor(value));
}

}  // namespace quorvin::numbers
