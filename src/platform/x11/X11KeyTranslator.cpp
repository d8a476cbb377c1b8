#include "platform/x11/X11KeyTranslator.h"

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/Desktop.h"
#include "platform/Utf8.h"
#include "platform/x11/X11Keys.h"

namespace quorvin::x11 {

namespace {

/// Whether a recording writes the character as typed text: a tab or a printable character,
/// not a control character (Return, Escape and Delete have codes of their own).
bool typesText(char32_t c) {
    return c == U'\t' || (c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0));
}

/// The locale whose compose sequences apply: the one asked for, else the environment's. The
/// plain C locale has only the Latin-1 sequences; a recording is UTF-8 whatever the locale.
std::string composeLocale(const std::string& asked) {
    std::string name = asked;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (!name.empty()) break;
        if (const char* value = std::getenv(variable); value && *value) name = value;
    }
    if (name.empty() || name == "C" || name == "POSIX") name = "C.UTF-8";
    return name;
}

}  // namespace

X11KeyTranslator::X11KeyTranslator(xkb_keymap* keymap, unsigned lockedMods, unsigned lockedGroup,
                                   const std::string& locale)
    : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)),
      keymap_(keymap),
      state_(xkb_state_new(keymap)),
      scratch_(xkb_state_new(keymap)) {
    // What was locked before the recording counts; keys held then do not, since their
    // releases would find no press to undo.
    xkb_state_update_mask(state_, 0, 0, lockedMods, 0, 0, lockedGroup);
    for (const char* name :
         {XKB_MOD_NAME_SHIFT, XKB_MOD_NAME_CTRL, XKB_MOD_NAME_ALT, XKB_MOD_NAME_LOGO}) {
        const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, name);
        if (index != XKB_MOD_INVALID) keyModsMask_ |= 1u << index;
    }
    if (!context_) return;
    const std::string name = composeLocale(locale);
    composeTable_ =
        xkb_compose_table_new_from_locale(context_, name.c_str(), XKB_COMPOSE_COMPILE_NO_FLAGS);
    if (!composeTable_) {
        composeTable_ =
            xkb_compose_table_new_from_locale(context_, "C.UTF-8", XKB_COMPOSE_COMPILE_NO_FLAGS);
    }
    if (composeTable_) compose_ = xkb_compose_state_new(composeTable_, XKB_COMPOSE_STATE_NO_FLAGS);
}

X11KeyTranslator::~X11KeyTranslator() {
    xkb_compose_state_unref(compose_);
    xkb_compose_table_unref(composeTable_);
    xkb_state_unref(scratch_);
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

std::unique_ptr<X11KeyTranslator> X11KeyTranslator::fromDisplay(const std::string& displayName) {
    xcb_connection_t* c = xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), nullptr);
    std::unique_ptr<X11KeyTranslator> translator;
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const bool xkb =
        !xcb_connection_has_error(c) && context &&
        xkb_x11_setup_xkb_extension(c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                    XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr,
                                    nullptr) == 1;
    const std::int32_t device = xkb ? xkb_x11_get_core_keyboard_device_id(c) : -1;
    xkb_keymap* keymap = device >= 0 ? xkb_x11_keymap_new_from_device(context, c, device,
                                                                      XKB_KEYMAP_COMPILE_NO_FLAGS)
                                     : nullptr;
    if (xkb_state* now = keymap ? xkb_x11_state_new_from_device(keymap, c, device) : nullptr) {
        translator = std::make_unique<X11KeyTranslator>(
            keymap, xkb_state_serialize_mods(now, XKB_STATE_MODS_LOCKED),
            xkb_state_serialize_layout(now, XKB_STATE_LAYOUT_LOCKED), std::string());
        xkb_state_unref(now);
    } else {
        xkb_keymap_unref(keymap);
    }
    xkb_context_unref(context);  // the keymap keeps its own reference
    xcb_disconnect(c);
    return translator;
}

void X11KeyTranslator::followGroup(unsigned group) {
    if (group >= xkb_keymap_num_layouts(keymap_) ||
        xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE) == group) {
        return;
    }
    const auto mods = [this](xkb_state_component c) { return xkb_state_serialize_mods(state_, c); };
    xkb_state_update_mask(state_, mods(XKB_STATE_MODS_DEPRESSED), mods(XKB_STATE_MODS_LATCHED),
                          mods(XKB_STATE_MODS_LOCKED), 0, 0, group);
}

void X11KeyTranslator::remap(unsigned firstKeycode, unsigned count, unsigned perKey,
                             const std::uint32_t* keysyms) {
    for (unsigned i = 0; i < count; ++i) {
        // The first group's two levels: what a key bound by another program types.
        std::vector<std::uint32_t> syms(keysyms + i * perKey,
                                        keysyms + i * perKey + std::min(perKey, 2u));
        remapped_[firstKeycode + i] = std::move(syms);
    }
}

unsigned long X11KeyTranslator::remappedSym(const std::vector<std::uint32_t>& syms) const {
    const bool shift =
        xkb_state_mod_name_is_active(state_, XKB_MOD_NAME_SHIFT, XKB_STATE_MODS_EFFECTIVE) > 0;
    if (shift && syms.size() > 1 && syms[1] != XKB_KEY_NoSymbol) return syms[1];
    return syms.empty() ? XKB_KEY_NoSymbol : syms[0];
}

int X11KeyTranslator::firstLevelCode(unsigned keycode) const {
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap_, keycode, 0, 0, &syms) < 1) return 0;
    const int code = virtualKeyForKeysym(syms[0]);
    // A key of the layout's own (an umlaut, "+" on a German keyboard) by its number.
    if (code == 0 && xkb_keysym_to_utf32(syms[0]) >= 0x20)
        return kUnnamedKeyBase + static_cast<int>(keycode);
    return code;
}

TranslatedKey X11KeyTranslator::press(unsigned keycode) {
    const auto remapped = remapped_.find(keycode);
    const bool own = remapped == remapped_.end();
    // The state before the key goes down is the one it types in.
    const xkb_keysym_t sym = own ? xkb_state_key_get_one_sym(state_, keycode)
                                 : static_cast<xkb_keysym_t>(remappedSym(remapped->second));
    TranslatedKey key;
    const auto byCompose = composed(sym);
    const bool handled = byCompose.has_value();
    key.text = byCompose.value_or(std::string());
    if (!handled && own) key.text = textOf(keycode, sym);
    if (!handled && !own) {
        // Without Shift, the first keysym; a key bound to one character types it at both.
        const char32_t plain =
            xkb_keysym_to_utf32(remapped->second.empty() ? XKB_KEY_NoSymbol : remapped->second[0]);
        const char32_t full = xkb_keysym_to_utf32(sym);
        if (typesText(full)) key.text = utf8::encode(typesText(plain) ? plain : full);
    }
    // The keymap read at the start knows nothing of what a rebound key does now.
    if (own) xkb_state_update_key(state_, keycode, XKB_KEY_DOWN);
    key.virtualKey = own ? firstLevelCode(keycode) : 0;
    // The keypad's digits under NUM LOCK, and keys whose first level has no name.
    if (key.virtualKey == 0) key.virtualKey = virtualKeyForKeysym(sym);
    if (key.virtualKey == 0 && !key.text.empty())
        key.virtualKey = kUnnamedKeyBase + static_cast<int>(keycode);
    if (keycode < pressedAs_.size()) pressedAs_[keycode] = key.virtualKey;
    return key;
}

int X11KeyTranslator::release(unsigned keycode) {
    const bool own = !remapped_.count(keycode);
    if (own) xkb_state_update_key(state_, keycode, XKB_KEY_UP);
    const int pressedAs = keycode < pressedAs_.size() ? pressedAs_[keycode] : 0;
    if (keycode < pressedAs_.size()) pressedAs_[keycode] = 0;
    if (pressedAs != 0) return pressedAs;
    return own ? firstLevelCode(keycode) : 0;
}

std::optional<std::string> X11KeyTranslator::composed(unsigned long sym) {
    if (!compose_) return std::nullopt;
    if (xkb_compose_state_feed(compose_, static_cast<xkb_keysym_t>(sym)) ==
        XKB_COMPOSE_FEED_IGNORED) {
        return std::nullopt;  // a modifier: a sequence goes on past it
    }
    switch (xkb_compose_state_get_status(compose_)) {
        case XKB_COMPOSE_COMPOSING:
            return std::string();  // a dead key: it types nothing yet
        case XKB_COMPOSE_COMPOSED: {
            char text[64] = {};
            xkb_compose_state_get_utf8(compose_, text, sizeof text);
            xkb_compose_state_reset(compose_);
            return std::string(text);
        }
        case XKB_COMPOSE_CANCELLED:
            // A key that no sequence follows the dead key with: the sequence types nothing.
            xkb_compose_state_reset(compose_);
            return std::string();
        case XKB_COMPOSE_NOTHING:
        default:
            return std::nullopt;
    }
}

std::string X11KeyTranslator::textOf(unsigned keycode, unsigned long fullSym) const {
    const char32_t full = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(fullSym));
    if (!typesText(full)) return {};
    // The same key with Shift, Ctrl, Alt and the Windows key let go: those are played
    // around the character, so that "%s" and "h" type "H". The levels that AltGr, the group,
    // CAPS LOCK and NUM LOCK chose stay.
    const auto mods = [this](xkb_state_component c) { return xkb_state_serialize_mods(state_, c); };
    const auto group = [this](xkb_state_component c) {
        return xkb_state_serialize_layout(state_, c);
    };
    xkb_state_update_mask(scratch_, mods(XKB_STATE_MODS_DEPRESSED) & ~keyModsMask_,
                          mods(XKB_STATE_MODS_LATCHED), mods(XKB_STATE_MODS_LOCKED),
                          group(XKB_STATE_LAYOUT_DEPRESSED), group(XKB_STATE_LAYOUT_LATCHED),
                          group(XKB_STATE_LAYOUT_LOCKED));
    const char32_t plain = xkb_keysym_to_utf32(xkb_state_key_get_one_sym(scratch_, keycode));
    // A key that types a character only with Shift (the keypad's digits without NUM LOCK)
    // keeps it.
    return utf8::encode(typesText(plain) ? plain : full);
}

}  // namespace quorvin::x11
