#include "ui/controls/ButtonPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace quorvin::controls {

namespace {

constexpr ColorRef kDark = rgb(0, 60, 115);
constexpr int kWordBreak = Qt::TextWordWrap | Qt::TextShowMnemonic;

// Pixels and lines as the drawing rules give them: a line leaves out its end point.
class Canvas {
  public:
    explicit Canvas(QImage& image) : image_(image) {}
    void pixel(int x, int y, ColorRef c) {
        if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) {
            image_.setPixel(x, y, qRgb(red(c), green(c), blue(c)));
        }
    }
    void line(int x0, int y0, int x1, int y1, ColorRef c) {
        const int dx = (x1 > x0) - (x1 < x0), dy = (y1 > y0) - (y1 < y0);
        for (int x = x0, y = y0; x != x1 || y != y1; x += dx, y += dy) pixel(x, y, c);
    }
    void fill(int l, int t, int r, int b, ColorRef c) {
        for (int y = t; y < b; ++y) line(l, y, r, y, c);
    }
    void frame(int l, int t, int r, int b, ColorRef c) {
        line(l, t, r, t, c);
        line(l, b - 1, r, b - 1, c);
        line(l, t, l, b, c);
        line(r - 1, t, r - 1, b, c);
    }
    void corners(int w, int h, ColorRef c) {
        pixel(1, 1, c);
        pixel(1, h - 2, c);
        pixel(w - 2, 1, c);
        pixel(w - 2, h - 2, c);
    }

  private:
    QImage& image_;
};

struct EdgeLine {
    int x0, y0, x1, y1;
    ColorRef colour;
};

void text(QImage& image, const QRect& r, ColorRef c, const QString& caption, const QFont& font) {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor(red(c), green(c), blue(c)));
    p.drawText(r, Qt::AlignHCenter | kWordBreak, caption);
}

int rounded(float v) {
    return static_cast<int>(std::nearbyint(v));
}

void upLook(Canvas& c, int w, int h, ColorRef back) {
    const float step = 90.0f / static_cast<float>(h);
    const ColorRef base = shadeColor(back, 64);
    for (int i = 1; i <= h; ++i) {
        c.line(0, i, w, i, shadeColor(base, -rounded(step * static_cast<float>(i))));
    }
}

void outline(Canvas& c, int w, int h) {
    c.line(2, 0, w - 2, 0, kDark);
    c.line(0, 2, 0, h - 2, kDark);
    c.line(2, h - 1, w - 2, h - 1, kDark);
    c.line(w - 1, 2, w - 1, h - 2, kDark);
    c.corners(w, h, kDark);
}

void upEdge(Canvas& c, int w, int h, ButtonLook look, ColorRef base) {
    if (look == ButtonLook::Hover || look == ButtonLook::Default) {
        const bool hover = look == ButtonLook::Hover;
        c.frame(1, 2, w - 1, h - 2, hover ? rgb(255, 178, 49) : rgb(140, 174, 231));
        const EdgeLine lines[] = {
            {2, h - 2, w - 2, h - 2, hover ? rgb(231, 150, 0) : rgb(107, 130, 239)},
            {2, 1, w - 2, 1, hover ? rgb(255, 243, 206) : rgb(206, 231, 255)},
            {1, 2, w - 1, 2, hover ? rgb(255, 219, 140) : rgb(189, 215, 247)},
            {2, 3, 2, h - 3, hover ? rgb(255, 203, 107) : rgb(181, 209, 240)},
            {w - 3, 3, w - 3, h - 3, hover ? rgb(255, 203, 107) : rgb(181, 209, 240)},
        };
        for (const auto& l : lines) c.line(l.x0, l.y0, l.x1, l.y1, l.colour);
        return;
    }
    const EdgeLine lines[] = {
        {2, h - 2, w - 2, h - 2, shadeColor(base, -48)},
        {1, h - 3, w - 2, h - 3, shadeColor(base, -32)},
        {w - 2, 2, w - 2, h - 2, shadeColor(base, -36)},
        {w - 3, 3, w - 3, h - 3, shadeColor(base, -24)},
        {2, 1, w - 2, 1, shadeColor(base, 16)},
        {1, 2, w - 2, 2, shadeColor(base, 10)},
        {1, 2, 1, h - 2, shadeColor(base, -5)},
        {2, 3, 2, h - 3, shadeColor(base, -10)},
    };
    for (const auto& l : lines) c.line(l.x0, l.y0, l.x1, l.y1, l.colour);
}

void downLook(Canvas& c, int w, int h, ColorRef base) {
    const float step = 90.0f / static_cast<float>(h);
    for (int i = 1; i <= h; ++i) {
        c.line(0, h - i, w, h - i, shadeColor(base, -rounded(step * static_cast<float>(i))));
    }
}

void downEdge(Canvas& c, int w, int h, ColorRef base) {
    c.frame(0, 0, w, h, kDark);
    c.corners(w, h, kDark);
    const EdgeLine lines[] = {
        {2, h - 2, w - 2, h - 2, shadeColor(base, 16)},
        {1, h - 3, w - 2, h - 3, shadeColor(base, 10)},
        {w - 2, 2, w - 2, h - 2, shadeColor(base, 5)},
        {w - 3, 3, w - 3, h - 3, base},
        {2, 1, w - 2, 1, shadeColor(base, -32)},
        {1, 2, w - 2, 2, shadeColor(base, -24)},
        {1, 2, 1, h - 2, shadeColor(base, -32)},
        {2, 2, 2, h - 2, shadeColor(base, -22)},
    };
    for (const auto& l : lines) c.line(l.x0, l.y0, l.x1, l.y1, l.colour);
}

}  // namespace

CaptionRects layoutCaption(const QString& caption, const QFont& font, int w, int h) {
    const QRect area(QPoint(1, 0), QPoint(w - 3, h - 3));  // right w - 2, bottom h - 2
    const QRect measured =
        QFontMetrics(font).boundingRect(area, Qt::AlignLeft | kWordBreak, caption);
    const int right = area.left() + measured.width(), bottom = area.top() + measured.height();
    QRect normal(QPoint(1, 0), QPoint(right - 1, bottom - 1));
    normal.translate((w - right) / 2, (h - bottom) / 2);
    return {normal, normal.translated(1, 1)};
}

void drawButton(QImage& image, ButtonLook look, ColorRef back, ColorRef fore,
                const QString& caption, const QFont& font, const CaptionRects& rects) {
    const int w = image.width(), h = image.height();
    if (h == 0 || w == 0) return;
    Canvas c(image);
    c.fill(0, 0, w, h, back);
    if (look == ButtonLook::Disabled) {
        const ColorRef base = shadeColor(back, 64);
        c.fill(0, 0, w, h, shadeColor(base, -24));
        text(image, rects.normal, shadeColor(base, -104), caption, font);
        c.frame(0, 0, w, h, shadeColor(base, -84));
        c.corners(w, h, shadeColor(base, -72));
        return;
    }
    if (look == ButtonLook::Down) {
        const ColorRef base = shadeColor(shadeColor(back, 64), -32);
        downLook(c, w, h, base);
        text(image, rects.pressed, fore, caption, font);
        downEdge(c, w, h, base);
        return;
    }
    upLook(c, w, h, back);
    text(image, rects.normal, fore, caption, font);
    outline(c, w, h);
    upEdge(c, w, h, look, shadeColor(back, 64));
}

}  // namespace quorvin::controls
