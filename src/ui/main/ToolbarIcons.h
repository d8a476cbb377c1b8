#pragma once

#include <QIcon>

namespace quorvin {

/// The toolbar's pictures, drawn by the program: each with a normal, a disabled (grey) and a
/// hot (lighter, shown under the pointer) look. key is the button's key ("save", "load", ...).
QIcon toolbarIcon(const QString& key);

}  // namespace quorvin
