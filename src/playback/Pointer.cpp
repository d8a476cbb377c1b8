#include "playback/Pointer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/steps/ClickType.h"
#include "core/base/ErrorLog.h"
#include "core/base/Text.h"
#include "platform/EventLoop.h"
#include "playback/InputSender.h"

namespace quorvin {

namespace {

int normalised(int pixel, int size) {
    return static_cast<int>(text::roundHalfEven(pixel * 65535.0 / size));
}

int sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

void Pointer::glideTo(int x, int y) {
    try {
        travel(x, y);
    } catch (const std::exception& e) {
        log_.logCurrent(e, "SScroll", 4);
    }
}

void Pointer::travel(int x, int y) {
    const Size screen = input_.screenSize();
    if (screen.width <= 0 || screen.height <= 0) return;
    x = std::clamp(x, 0, screen.width - 1);
    y = std::clamp(y, 0, screen.height - 1);
    const int tx = normalised(x, screen.width), ty = normalised(y, screen.height);
    const int ux = static_cast<int>(text::roundHalfEven(65535.0 / screen.width));
    const int uy = static_cast<int>(text::roundHalfEven(65535.0 / screen.height));
    // Far more moves than any travel across the screen needs.
    const int maxMoves = screen.width + screen.height + 16;
    for (int moves = 0; moves < maxMoves; ++moves) {
        const Point p = input_.pointer();
        const int cx = normalised(p.x, screen.width), cy = normalised(p.y, screen.height);
        const int dx = tx - cx, dy = ty - cy;
        const bool last = std::abs(dx) < 2 * ux && std::abs(dy) < 2 * uy;
        const int nx = last ? tx : cx + sign(dx) * ux * 2;
        const int ny = last ? ty : cy + sign(dy) * uy * 2;
        loop_.processEvents();
        input_.mouse(MouseFlag::Move | MouseFlag::AbsoluteMove, nx, ny);
        loop_.processEvents();
        if (last) return;
    }
}

void Pointer::click(std::optional<ClickType> type) {
    if (!type) return;
    constexpr unsigned leftClick = MouseFlag::LeftDown | MouseFlag::LeftUp;
    constexpr unsigned rightClick = MouseFlag::RightDown | MouseFlag::RightUp;
    switch (*type) {
        case ClickType::NoClick:
            break;
        case ClickType::LeftClick:
            input_.mouse(leftClick);
            break;
        case ClickType::LeftDblClick:
            input_.mouse(leftClick);
            input_.mouse(leftClick);
            break;
        case ClickType::LeftDown:
            input_.mouse(MouseFlag::LeftDown);
            break;
        case ClickType::LeftUp:
            input_.mouse(MouseFlag::LeftUp);
            break;
        case ClickType::RightClick:
            input_.mouse(rightClick);
            break;
        case ClickType::RightDblClick:
            input_.mouse(rightClick);
            input_.mouse(rightClick);
            break;
        case ClickType::RightDown:
            input_.mouse(MouseFlag::RightDown);
            break;
        case ClickType::RightUp:
            input_.mouse(MouseFlag::RightUp);
            break;
    }
}

}  // namespace quorvin
