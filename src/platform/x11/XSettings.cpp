#include "platform/x11/XSettings.h"

#include <X11/Xatom.h>

#include <cstdint>
#include <cstring>

#include "platform/x11/XErrorTrap.h"

namespace quorvin::x11 {

namespace {

// Reads the property's numbers in the byte order it declares.
struct Reader {
    const unsigned char* data;
    std::size_t size;
    bool bigEndian;
    std::size_t at = 0;

    bool has(std::size_t n) const { return at + n <= size; }
    std::uint32_t card(std::size_t bytes) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            const std::uint32_t b = data[at + i];
            v |= bigEndian ? b << (8 * (bytes - 1 - i)) : b << (8 * i);
        }
        at += bytes;
        return v;
    }
    static std::size_t padded(std::size_t n) { return (n + 3) & ~std::size_t(3); }
};

}  // namespace

std::optional<int> parseXSettingsInt(const unsigned char* data, std::size_t size,
                                     const std::string& name) {
    if (size < 12) return std::nullopt;
    Reader r{data, size, data[0] == 1 /* MSBFirst */};
    r.at = 8;
    const std::uint32_t count = r.card(4);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!r.has(4)) return std::nullopt;
        const auto type = r.card(1);
        r.at += 1;
        const std::size_t nameLength = r.card(2);
        if (!r.has(Reader::padded(nameLength) + 4)) return std::nullopt;
        const std::string entry(reinterpret_cast<const char*>(r.data + r.at), nameLength);
        r.at += Reader::padded(nameLength) + 4;  // the name and its last-change serial
        if (type == 0) {                         // integer
            if (!r.has(4)) return std::nullopt;
            const auto value = static_cast<std::int32_t>(r.card(4));
            if (entry == name) return value;
        } else if (type == 1) {  // string
            if (!r.has(4)) return std::nullopt;
            const std::size_t length = r.card(4);
            if (!r.has(Reader::padded(length))) return std::nullopt;
            r.at += Reader::padded(length);
        } else if (type == 2) {  // colour
            if (!r.has(8)) return std::nullopt;
            r.at += 8;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<int> xsettingsInt(Display* display, int screen, const std::string& name) {
    const std::string selection = "_XSETTINGS_S" + std::to_string(screen);
    const Atom selectionAtom = XInternAtom(display, selection.c_str(), True);
    if (selectionAtom == None) return std::nullopt;
    const Window owner = XGetSelectionOwner(display, selectionAtom);
    if (owner == None) return std::nullopt;
    const Atom property = XInternAtom(display, "_XSETTINGS_SETTINGS", True);
    if (property == None) return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    int status = BadImplementation;
    // The settings manager may end between the owner's lookup and this question.
    const bool answered = withoutError(display, [&] {
        status = XGetWindowProperty(display, owner, property, 0, 1 << 16, False, AnyPropertyType,
                                    &type, &format, &items, &after, &data);
    });
    if (!answered || status != Success || !data) {
        if (data) XFree(data);
        return std::nullopt;
    }
    auto value = format == 8 ? parseXSettingsInt(data, items, name) : std::nullopt;
    XFree(data);
    return value;
}

}  // namespace quorvin::x11
