#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>

namespace quorvin::x11 {

/// An integer the desktop's settings manager publishes (XSETTINGS), such as
/// "Net/DoubleClickTime"; nothing when no manager runs or it does not publish the name.
std::optional<int> xsettingsInt(Display* display, int screen, const std::string& name);

/// Reads an integer setting out of an XSETTINGS property value.
std::optional<int> parseXSettingsInt(const unsigned char* data, std::size_t size,
                                     const std::string& name);

}  // namespace quorvin::x11
