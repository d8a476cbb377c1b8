#pragma once

#include <vector>

namespace quorvin {

/// The main window's size and its grid's column widths, in twips, as the program keeps and
/// stores them. The grid and the window follow the columns (fitToColumns).
class WindowGeometry {
  public:
    WindowGeometry();

    int widthTwips() const { return width_; }
    int heightTwips() const { return height_; }
    int gridWidthTwips() const { return gridWidth_; }
    /// Eight widths, one per column.
    const std::vector<double>& columnWidths() const { return columns_; }
    /// The columns' total, rounded as it is summed.
    long long columnSum() const;

    void setColumnWidths(std::vector<double> widths) { columns_ = std::move(widths); }
    /// Takes one column's width; a column past the eighth is ignored.
    void setColumnWidth(int column, double twips);
    void setSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    /// Where the window's top-left corner was left on the screen, in pixels; none at first.
    bool hasPosition() const { return hasPosition_; }
    int left() const { return left_; }
    int top() const { return top_; }
    void setPosition(int left, int top) {
        left_ = left;
        top_ = top;
        hasPosition_ = true;
    }
    void setHeight(int height) { height_ = height; }

    /// Rounds the columns to whole twips (halves to even, each kept within the largest
    /// screen) and fits the grid and the window to their total. Returns whether the grid
    /// changed width.
    bool fitToColumns();

  private:
    int width_ = 6855;
    int height_ = 6610;
    int gridWidth_ = 6495;
    std::vector<double> columns_;
    int left_ = 0, top_ = 0;
    bool hasPosition_ = false;
};

}  // namespace quorvin
