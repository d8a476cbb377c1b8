#pragma once

namespace quorvin {

/// What part of the main window's state changed, so that a view redraws only that.
enum class StatePart { Buttons, Toolbar, Panels, Window, Columns, Frames, Menus };

}  // namespace quorvin
