#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Colors.h"

namespace quorvin {

/// The eight columns of a step, in their fixed order.
enum Column : int { ColNumber, ColX, ColY, ColButton, ColAdditional, ColMins, ColSecs, ColRepeat };
inline constexpr int kColumnCount = 8;
/// The columns' titles, as the grid's header and the list commands' questions show them.
inline constexpr std::array<const char*, kColumnCount> kColumnTitles{
    "#", "X", "Y", "Button", "Additional", "Mins", "Secs", "Repeat"};

inline constexpr const char* kTagNew = "NEW";

/// One row of the script: eight text cells and the row's own attributes.
struct Step {
    std::array<std::string, kColumnCount> cells;
    bool checked = false;
    std::string tag;
    bool selected = false;
    ColorRef foreColor = kButtonText;

    const std::string& cell(int column) const { return cells[column]; }
    bool untouched() const { return tag == kTagNew; }
    friend bool operator==(const Step&, const Step&) = default;
};

/// A row with the values of a new step: X and Y -1, "No Click", no text, no delay.
Step defaultStep();

}  // namespace quorvin
