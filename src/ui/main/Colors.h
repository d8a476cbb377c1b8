#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

#include "core/Step.h"

namespace quorvin {

/// A colour reference as Qt shows it: with the top bit set, the system's button text colour;
/// otherwise red, green and blue from 0x00BBGGRR.
inline QColor toQColor(ColorRef c) {
    if (c & 0x80000000u) return QApplication::palette().color(QPalette::ButtonText);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace quorvin
