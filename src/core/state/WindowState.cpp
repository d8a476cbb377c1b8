#include "core/state/WindowState.h"

namespace quorvin {

void WindowState::setCaption(std::string caption) {
    caption_ = std::move(caption);
    notify(Aspect::Window);
}

void WindowState::setVisible(bool on) {
    visible_ = on;
    notify(Aspect::Window);
}

void WindowState::setUnloaded() {
    unloaded_ = true;
    notify(Aspect::Window);
}

void WindowState::setWindowShow(WindowShow show) {
    show_ = show;
    notify(Aspect::Window);
}

void WindowState::setTopmost(bool on) {
    topmost_ = on;
    notify(Aspect::Window);
}

void WindowState::setColumnWidths(std::vector<double> twips) {
    geometry_.setColumnWidths(std::move(twips));
    notify(Aspect::Columns);
}

void WindowState::setSize(int widthTwips, int heightTwips) {
    geometry_.setSize(widthTwips, heightTwips);
    notify(Aspect::Window);
}

void WindowState::setPosition(int left, int top) {
    geometry_.setPosition(left, top);
    notify(Aspect::Window);
}

void WindowState::setHeight(int heightTwips) {
    geometry_.setHeight(heightTwips);
    notify(Aspect::Window);
}

void WindowState::fitToColumns() {
    if (!geometry_.fitToColumns()) return;
    notify(Aspect::Columns);
    notify(Aspect::Window);
}

void WindowState::notify(Aspect what) const {
    if (listener_) listener_(what);
}

}  // namespace quorvin
