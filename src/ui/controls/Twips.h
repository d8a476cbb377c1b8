#pragma once

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace quorvin {

/// Twips (1/1440 inch) and pixels at the screen's DPI: 15 twips per pixel at 96 DPI.
inline int twipsToPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}
inline double pixelsToTwips(int pixels, double dpi) {
    return pixels * 1440.0 / dpi;
}

/// The DPI of the screen a widget is on (the primary screen before it is shown).
inline double dpiOf(const QWidget& widget) {
    const QScreen* s = widget.screen() ? widget.screen() : QApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}

}  // namespace quorvin
