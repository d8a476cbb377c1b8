#include "core/steps/Step.h"

namespace quorvin {

Step defaultStep() {
    Step s;
    s.cells = {"", "-1", "-1", "No Click", "", "0", "0", "0"};
    return s;
}

}  // namespace quorvin
