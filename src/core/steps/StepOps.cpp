#include "core/steps/StepOps.h"

#include "core/base/ErrorLog.h"
#include "core/base/Failure.h"
#include "core/state/RunMode.h"
#include "core/state/StatusPanels.h"
#include "core/steps/StepList.h"
#include "core/base/Text.h"

namespace quorvin {

int StepOps::addDefaultRow(bool atEnd, bool select) {
    ErrorGuard guard(log_, "lstAddNew");
    try {
        guard.step(1);
        Step row = defaultStep();
        int at = steps_.count();
        if (atEnd) {
            row.cells[ColNumber] = text::decimal(steps_.count() + 1);
        } else {
            at = steps_.focusRow();
            if (at < 0) throw Failure(Failure::kSubscript, "There is no current row");
            row.cells[ColNumber] = steps_.cell(at, ColNumber);
        }
        guard.step(3);
        if (!mode_.recording()) row.tag = kTagNew;
        guard.step(4);
        row.selected = select;
        steps_.insert(at, std::move(row));
        guard.step(5);
        if (select && steps_.selectedCount() >= 2) {
            steps_.setSelectedAll([at](int r) { return r == at; });
        }
        return at;
    } catch (const std::exception& e) {
        guard.log(e);
        return -1;
    }
}

void StepOps::renumberSteps() {
    const int n = steps_.count();
    steps_.setColumnAll(ColNumber, [](int row) { return text::decimal(row + 1); });
    panels_.setPanel(Panel::TotalSteps, text::decimal(n));
}

}  // namespace quorvin
