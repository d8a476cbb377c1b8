#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/state/StatePart.h"
#include "core/state/WindowGeometry.h"

namespace quorvin {

enum class WindowShow { Normal, Minimized, Maximized };

/// The main window itself as the program sees it: its caption, whether and how the desktop
/// shows it, its band, its size and place and its columns. The views are told of each change
/// (StatePart::Window, StatePart::Columns).
class WindowState {
  public:
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    bool visible() const { return visible_; }
    void setVisible(bool on);
    /// The close sequence has unloaded the windows: they are gone for good.
    bool unloaded() const { return unloaded_; }
    void setUnloaded();
    WindowShow windowShow() const { return show_; }
    void setWindowShow(WindowShow show);
    /// In the topmost band.
    bool topmost() const { return topmost_; }
    void setTopmost(bool on);

    /// The window's size and its columns.
    const WindowGeometry& geometry() const { return geometry_; }
    void setColumnWidths(std::vector<double> twips);
    void setSize(int widthTwips, int heightTwips);
    void setHeight(int heightTwips);
    /// Fits the grid, its frame and the window to the column widths (rounded to whole
    /// twips, halves to even) and tells the views when that changed them.
    void fitToColumns();
    /// Where the window was left last time (pixels on the screen); the view puts it there
    /// when that place is on a screen.
    void setPosition(int left, int top);
    // What the view reports: the user resized a column or the window, or moved it. The view
    // already shows it, so nothing is told back.
    void columnResized(int column, double twips) { geometry_.setColumnWidth(column, twips); }
    void windowResized(int widthTwips, int heightTwips) {
        geometry_.setSize(widthTwips, heightTwips);
    }
    void windowMoved(int left, int top) { geometry_.setPosition(left, top); }
    /// The view fits the window to the columns when the user resizes one (from the end of
    /// the start-up on); no view shows the flag itself.
    bool columnResizeWatched() const { return columnResizeWatch_; }
    void watchColumnResize() { columnResizeWatch_ = true; }

    void setListener(std::function<void(StatePart)> listener) { listener_ = std::move(listener); }

  private:
    void notify(StatePart what) const;

    std::string caption_;
    bool visible_ = false;
    bool unloaded_ = false;
    bool topmost_ = false;
    bool columnResizeWatch_ = false;
    WindowShow show_ = WindowShow::Normal;
    WindowGeometry geometry_;
    std::function<void(StatePart)> listener_;
};

}  // namespace quorvin
