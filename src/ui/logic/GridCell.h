#pragma once

#include <cstdint>
#include <string>

namespace quorvin {

/// The grid's current cell and the state of its two editors, shared by cell editing and the
/// list commands. Rows are 1-based here, as the user counts them; -1 means none.
struct GridCell {
    std::int16_t row = -1;
    std::int16_t column = -1;
    int columnLeft = 0;  ///< left edge of the current column, twips from the grid's left

    bool editCancelled = false;
    bool fillingDrop = false;
    bool pressPending = false;
    int pressedFocusRow = -1;  ///< 0-based focus row at the last left press; -1 for none
    bool menuShown = false;

    // The editors as the window shows them.
    bool textVisible = false;
    std::string text;
    bool textSelected = false;  ///< the whole text is selected
    bool dropVisible = false;
    std::string dropText = "No Click";

    void reset() { row = column = -1; }
};

}  // namespace quorvin
