#include "core/state/WindowState.h"

namespace quorvin {

void WindowState::setCaption(std::string caption) {
    caption_ = std::move(caption);
    notify(StatePart::Window);
}

void WindowState::setVisible(bool on) {
    visible_ = on;
    notify(StatePart::Window);
}

void WindowState::setUnloaded() {
    unloaded_ = true;
    notify(StatePart::Window);
}

void WindowState::setWindowShow(WindowShow show) {
    show_ = show;
    notify(StatePart::Window);
}

void WindowState::setTopmost(bool on) {
    topmost_ = on;
    notify(StatePart::Window);
}

void WindowState::setColumnWidths(std::vector<double> twips) {
    geometry_.setColumnWidths(std::move(twips));
    notify(StatePart::Columns);
}

void WindowState::setSize(int widthTwips, int heightTwips) {
    geometry_.setSize(widthTwips, heightTwips);
    notify(StatePart::Window);
}

void WindowState::setPosition(int left, int top) {
    geometry_.setPosition(left, top);
    notify(StatePart::Window);
}

void WindowState::setHeight(int heightTwips) {
    geometry_.setHeight(heightTwips);
    notify(StatePart::Window);
}

void WindowState::fitToColumns() {
    if (!geometry_.fitToColumns()) return;
    notify(StatePart::Columns);
    notify(StatePart::Window);
}

void WindowState::notify(StatePart what) const {
    if (listener_) listener_(what);
}

}  // namespace quorvin
