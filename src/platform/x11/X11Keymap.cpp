#include "platform/x11/X11Keymap.h"

#include <X11/Xlib.h>

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <bit>
#include <map>

#include "platform/Utf8.h"
#include "platform/x11/X11HeldRecord.h"

namespace quorvin::x11 {

namespace {

// Key 8 is the lowest the protocol allows, and some servers never send it: it is not used.
constexpr unsigned kLowestSpare = 9;
// Two characters in each of a spare key's four groups.
constexpr std::size_t kSlotsPerKey = 4;
using SpareSlot = std::array<unsigned long, 2>;

bool isKeypad(unsigned long sym) {
    return sym >= XK_KP_Space && sym <= XK_KP_Equal;
}

// The character a keysym types; 0 for none. The keypad is left out: its keys type digits
// only with NUM LOCK and send other things to terminals.
char32_t codePointOf(unsigned long sym) {
    if (sym == NoSymbol || isKeypad(sym)) return 0;
    return xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(sym));
}

// LF is typed as the Return key, as CR is.
char32_t lookupCode(char32_t c) {
    return c == U'\n' ? U'\r' : c;
}

}  // namespace

unsigned long keysymForCodePoint(char32_t c) {
    switch (c) {
        case U'\r':
        case U'\n':
            return XK_Return;
        case U'\t':
            return XK_Tab;
        case U'\b':
            return XK_BackSpace;
        case 0x1B:
            return XK_Escape;
        default:
            break;
    }
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c > 0x10FFFF) return 0;
    return xkb_utf32_to_keysym(static_cast<std::uint32_t>(c));
}

bool keysymTypesCharacter(unsigned long sym) {
    return codePointOf(sym) >= 0x20;
}

X11Keymap::X11Keymap(Display* display, X11HeldRecord* record)
    : display_(display), record_(record) {}

X11Keymap::~X11Keymap() {
    unbindSpares();
    if (xkb_) XkbFreeKeyboard(xkb_, 0, True);
}

void X11Keymap::read() {
    if (xkb_) XkbFreeKeyboard(xkb_, 0, True);
    xkb_ =
        XkbGetMap(display_, XkbKeyTypesMask | XkbKeySymsMask | XkbModifierMapMask, XkbUseCoreKbd);
    stale_ = false;
    places_.clear();
    choices_.clear();
    if (!xkb_) return;
    // A new layout drops the program's bindings with the rest of the old map.
    for (auto it = bound_.begin(); it != bound_.end();) {
        const bool kept = XkbKeyNumGroups(xkb_, it->first) > 0 &&
                          XkbKeySymEntry(xkb_, it->first, 0, 0) == it->second[0];
        it = kept ? std::next(it) : bound_.erase(it);
    }
    spares_.clear();
    for (unsigned kc = std::max<unsigned>(xkb_->min_key_code, kLowestSpare);
         kc <= xkb_->max_key_code; ++kc) {
        const bool empty = XkbKeyNumGroups(xkb_, kc) == 0 && xkb_->map->modmap[kc] == 0;
        if (empty || bound_.count(kc)) spares_.push_back(kc);
    }
    index();
    findModifierKeys();
}

void X11Keymap::index() {
    for (unsigned kc = xkb_->min_key_code; kc <= xkb_->max_key_code; ++kc) {
        const int groups = XkbKeyNumGroups(xkb_, kc);
        for (int g = 0; g < groups; ++g) {
            const int width = XkbKeyGroupWidth(xkb_, kc, g);
            for (int level = 0; level < width; ++level) {
                const char32_t c = codePointOf(XkbKeySymEntry(xkb_, kc, level, g));
                if (c) places_[c].push_back({kc, g, level});
            }
        }
    }
}

void X11Keymap::findModifierKeys() {
    shiftKeycode_ = levelThreeKeycode_ = 0;
    levelThreeMask_ = 0;
    for (unsigned kc = xkb_->min_key_code; kc <= xkb_->max_key_code; ++kc) {
        // A modifier key that does the same in every group: the one the typing may hold
        // whatever group it types in.
        if (XkbKeyNumGroups(xkb_, kc) != 1) continue;
        const unsigned long sym = XkbKeySymEntry(xkb_, kc, 0, 0);
        if (sym == XK_Shift_L && !shiftKeycode_) shiftKeycode_ = kc;
        if (sym == XK_ISO_Level3_Shift && !levelThreeKeycode_ && xkb_->map->modmap[kc]) {
            levelThreeKeycode_ = kc;
            levelThreeMask_ = xkb_->map->modmap[kc];
        }
    }
}

int X11Keymap::effectiveGroup(unsigned keycode, int group) const {
    const int groups = XkbKeyNumGroups(xkb_, keycode);
    if (groups == 0) return -1;
    if (group < groups) return group;
    const unsigned info = XkbKeyGroupInfo(xkb_, keycode);
    switch (XkbOutOfRangeGroupAction(info)) {
        case XkbClampIntoRange:
            return groups - 1;
        case XkbRedirectIntoRange: {
            const int target = XkbOutOfRangeGroupNumber(info);
            return target < groups ? target : 0;
        }
        default:
            return group % groups;
    }
}

int X11Keymap::levelOf(unsigned keycode, int group, unsigned mods) const {
    const XkbKeyTypePtr type = XkbKeyKeyType(xkb_, keycode, group);
    const unsigned relevant = mods & type->mods.mask;
    for (int i = 0; i < type->map_count; ++i) {
        const XkbKTMapEntryRec& entry = type->map[i];
        if (entry.active && entry.mods.mask == relevant) return entry.level;
    }
    return 0;
}

std::optional<KeyChoice> X11Keymap::best(char32_t c) const {
    const auto it = places_.find(lookupCode(c));
    if (it == places_.end()) return std::nullopt;
    std::optional<KeyChoice> found;
    int lowest = 1 << 20;
    for (const Place& p : it->second) {
        for (unsigned held = 0; held < 4; ++held) {
            const bool shift = held & 1, three = held & 2;
            if (three && !levelThreeKeycode_) continue;
            if (shift && !shiftKeycode_) continue;
            const unsigned mods =
                lockedMods_ | (shift ? ShiftMask : 0) | (three ? levelThreeMask_ : 0);
            if (levelOf(p.keycode, p.group, mods) != p.level) continue;
            // Fewest modifier keys first, the user's own group before another.
            const int cost =
                std::popcount(held) + (effectiveGroup(p.keycode, userGroup_) == p.group ? 0 : 4);
            if (cost < lowest) {
                lowest = cost;
                found = KeyChoice{p.keycode, p.group, shift, three};
            }
        }
    }
    return found;
}

std::optional<KeyChoice> X11Keymap::choose(char32_t c) {
    if (stale_ || !xkb_) read();
    if (!xkb_) return std::nullopt;
    const auto it = choices_.find(c);
    if (it != choices_.end()) return it->second;
    return choices_[c] = best(c);
}

void X11Keymap::prepare(std::u32string_view characters) {
    if (stale_ || !xkb_) read();
    if (!xkb_) return;
    XkbStateRec state{};
    XkbGetState(display_, XkbUseCoreKbd, &state);
    userGroup_ = state.locked_group;
    lockedMods_ = state.locked_mods;
    if (state.latched_mods) XkbLatchModifiers(display_, XkbUseCoreKbd, state.latched_mods, 0);
    choices_.clear();
    bindAhead(characters);
}

void X11Keymap::readLocks() {
    XkbStateRec state{};
    XkbGetState(display_, XkbUseCoreKbd, &state);  // a round trip: the keys sent are in
    if (state.locked_mods == lockedMods_) return;
    lockedMods_ = state.locked_mods;
    choices_.clear();
}

void X11Keymap::bindNext(std::u32string_view characters) {
    if (stale_ || !xkb_) read();
    if (xkb_) bindAhead(characters);
}

void X11Keymap::bindAhead(std::u32string_view characters) {
    // A spare key holds two characters in each of its four groups, the second with Shift. A
    // letter with a case shares its group with its other case, as on a keyboard, so that
    // CAPS LOCK and Shift work on it as on the layout's letters. The characters are taken
    // in the order they come until the spare keys are full: the rest is bound when the
    // typing gets there.
    std::vector<SpareSlot> slots;
    std::vector<unsigned long> single;
    std::unordered_map<unsigned, bool> kept;  // bound spare keys that these characters use
    std::u32string seen;
    const auto keysFor = [&](std::size_t slotCount, std::size_t singles) {
        const std::size_t all = slotCount + (singles + 1) / 2;
        return kept.size() + (all + kSlotsPerKey - 1) / kSlotsPerKey;
    };
    for (char32_t c : characters) {
        if (seen.find(c) != std::u32string::npos || !keysymForCodePoint(c)) continue;
        seen += c;
        if (const auto choice = choose(c)) {
            if (bound_.count(choice->keycode) && !kept.count(choice->keycode)) {
                if (keysFor(slots.size(), single.size()) + 1 > spares_.size()) break;
                kept[choice->keycode] = true;
            }
            continue;
        }
        const KeySym sym = keysymForCodePoint(c);
        KeySym lower = NoSymbol, upper = NoSymbol;
        XConvertCase(sym, &lower, &upper);
        const bool cased = lower != upper;
        if (keysFor(slots.size() + cased, single.size() + !cased) > spares_.size()) break;
        if (cased) {
            slots.push_back({lower, upper});
            seen += codePointOf(lower);
            seen += codePointOf(upper);
        } else {
            single.push_back(sym);
        }
    }
    for (std::size_t i = 0; i < single.size(); i += 2) {
        slots.push_back({single[i], i + 1 < single.size() ? single[i + 1] : NoSymbol});
    }
    if (slots.empty()) return;
    // Free spare keys first, then those bound to characters not wanted now.
    std::vector<unsigned> usable;
    for (unsigned kc : spares_) {
        if (!bound_.count(kc)) usable.push_back(kc);
    }
    for (const auto& entry : bound_) {
        if (!kept.count(entry.first)) usable.push_back(entry.first);
    }
    std::vector<std::pair<unsigned, SpareSyms>> changes;
    for (std::size_t i = 0; i < slots.size(); i += kSlotsPerKey) {
        if (changes.size() == usable.size()) break;
        SpareSyms syms{};  // NoSymbol is 0
        for (std::size_t k = 0; k < kSlotsPerKey && i + k < slots.size(); ++k) {
            syms[2 * k] = slots[i + k][0];
            syms[2 * k + 1] = slots[i + k][1];
        }
        changes.push_back({usable[changes.size()], syms});
    }
    const bool rebinds = std::any_of(changes.begin(), changes.end(), [&](const auto& change) {
        return bound_.count(change.first);
    });
    if (rebinds && beforeRebinding_) beforeRebinding_();
    for (const auto& change : changes) bound_[change.first] = change.second;
    changeMapping(changes);
    read();
}

void X11Keymap::changeMapping(const std::vector<std::pair<unsigned, SpareSyms>>& keys) {
    // Noted before the server has them: a crash meanwhile leaves nothing unnoted.
    if (record_) {
        for (const auto& key : keys) record_->binding(key.first, key.second);
    }
    // One request for each run of neighbouring keys.
    std::map<unsigned, SpareSyms> sorted(keys.begin(), keys.end());
    for (auto it = sorted.begin(); it != sorted.end();) {
        const unsigned first = it->first;
        std::vector<KeySym> syms;
        unsigned next = first;
        while (it != sorted.end() && it->first == next) {
            syms.insert(syms.end(), it->second.begin(), it->second.end());
            ++it;
            ++next;
        }
        XChangeKeyboardMapping(display_, static_cast<int>(first),
                               static_cast<int>(std::tuple_size_v<SpareSyms>), syms.data(),
                               static_cast<int>(next - first));
    }
    XSync(display_, False);
    if (record_) record_->bindingsDone();
}

void X11Keymap::unbindSpares() {
    if (bound_.empty()) return;
    std::vector<std::pair<unsigned, SpareSyms>> empty;
    for (const auto& entry : bound_) empty.push_back({entry.first, SpareSyms{}});
    bound_.clear();
    changeMapping(empty);
    stale_ = true;
}

}  // namespace quorvin::x11
