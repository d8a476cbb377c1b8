#include "ui/controls/CheckPictures.h"

namespace quorvin::controls {

namespace {

constexpr int kSize = 13;

void box(QImage& img, QRgb frame, QRgb fill) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool edge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
            img.setPixel(x, y, edge ? frame : fill);
        }
    }
}

void innerEdge(QImage& img, QRgb c) {
    for (int i = 1; i < kSize - 1; ++i) {
        img.setPixel(i, 1, c);
        img.setPixel(i, kSize - 2, c);
        img.setPixel(1, i, c);
        img.setPixel(kSize - 2, i, c);
    }
}

// A tick two pixels thick, from the lower left up to the right.
void tick(QImage& img, QRgb c) {
    const int points[][2] = {{3, 5}, {4, 6}, {5, 7}, {6, 6}, {7, 5}, {8, 4}, {9, 3}};
    for (const auto& p : points) {
        img.setPixel(p[0], p[1], c);
        img.setPixel(p[0], p[1] + 1, c);
        img.setPixel(p[0], p[1] + 2, c);
    }
}

void square(QImage& img, QRgb c) {
    for (int y = 4; y <= 8; ++y) {
        for (int x = 4; x <= 8; ++x) img.setPixel(x, y, c);
    }
}

}  // namespace

QImage checkPicture(CheckLook look, int value) {
    QImage img(kSize, kSize, QImage::Format_RGB32);
    const QRgb darkBlue = qRgb(28, 81, 128), white = qRgb(255, 255, 255);
    const QRgb green = qRgb(33, 161, 33), grey = qRgb(161, 161, 146);
    switch (look) {
        case CheckLook::Idle:
            box(img, darkBlue, white);
            break;
        case CheckLook::Over:
            box(img, darkBlue, white);
            innerEdge(img, qRgb(255, 178, 49));
            break;
        case CheckLook::Pushed:
            box(img, darkBlue, qRgb(176, 190, 214));
            break;
        case CheckLook::Disabled:
            box(img, qRgb(202, 200, 187), qRgb(244, 244, 240));
            break;
    }
    const QRgb mark = look == CheckLook::Disabled ? grey : green;
    if (value == 1) tick(img, mark);
    if (value == 2) square(img, mark);
    return img;
}

}  // namespace quorvin::controls
