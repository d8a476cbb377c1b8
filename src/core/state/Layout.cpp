#include "core/state/Layout.h"

namespace quorvin {

double boundedTwips(double twips) {
    if (!(twips > 0)) return 0;
    return twips < kLargestScreenTwips ? twips : kLargestScreenTwips;
}

}  // namespace quorvin
