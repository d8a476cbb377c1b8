#include "core/Dates.h"

namespace quorvin {

std::string shortDate(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
    return buf;
}

}  // namespace quorvin
