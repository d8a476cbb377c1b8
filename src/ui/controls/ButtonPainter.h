#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "ui/controls/Shade.h"

namespace quorvin::controls {

/// How a button is drawn.
enum class ButtonLook { Up, Hover, Default, Down, Disabled };

/// The caption's two places: where it is drawn up, and moved 1 right and 1 down when down.
struct CaptionRects {
    QRect normal, pressed;
};

/// Where the caption goes in a control of width w and height h: measured with word breaking
/// in (1, 0, w - 2, h - 2) and centred.
CaptionRects layoutCaption(const QString& caption, const QFont& font, int w, int h);

/// Paints a whole button of the image's size. back and fore are resolved colours.
void drawButton(QImage& image, ButtonLook look, ColorRef back, ColorRef fore,
                const QString& caption, const QFont& font, const CaptionRects& rects);

}  // namespace quorvin::controls
