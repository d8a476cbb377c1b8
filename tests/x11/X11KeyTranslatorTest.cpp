// What a recording writes for the keys a user presses, on real keyboard layouts (the
// system's XKB data): each key is translated at its press in the whole keyboard state, and
// the keys around it are written as the recorder writes them. No X server is needed.
#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <sstream>
#include <string>

#include "platform/x11/X11KeyTranslator.h"
#include "recording/KeyText.h"

namespace quorvin::test {
namespace {

struct Keyboard {
    std::string layout;
    bool numLockOn = false;
    unsigned group = 0;
};

/// Plays keys given as "+NAME" (down) and "-NAME" (up), by XKB's key names, with "@N" where
/// the server says the group is N, and returns the keystroke text they record.
std::string recorded(const Keyboard& k, const std::string& keys) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{"evdev", "pc105", k.layout.c_str(), "", ""};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    xkb_context_unref(context);
    if (!keymap) return "no keymap for " + k.layout;
    const xkb_mod_index_t num = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_NUM);
    x11::X11KeyTranslator translator(xkb_keymap_ref(keymap), k.numLockOn ? 1u << num : 0u, k.group,
                                     "en_US.UTF-8");
    std::istringstream in(keys);
    std::string out, step;
    while (in >> step) {
        if (step[0] == '@') {  // the server tells the group a key goes down in
            translator.followGroup(static_cast<unsigned>(std::stoi(step.substr(1))));
            continue;
        }
        const xkb_keycode_t kc = xkb_keymap_key_by_name(keymap, step.c_str() + 1);
        if (kc == XKB_KEYCODE_INVALID) return "no key " + step;
        if (step[0] == '+') {
            const auto key = translator.press(kc);
            if (key.virtualKey != 0) out += keyText(key.virtualKey, true, key.text);
        } else {
            const int vk = translator.release(kc);
            if (vk != 0) out += keyText(vk, false, {});
        }
    }
    xkb_keymap_unref(keymap);
    return out;
}

TEST(X11KeyTranslatorTest, EachKeyRecordsTheCharacterItTypedAtItsPress) {
    const Keyboard us{"us"}, de{"de"}, fr{"fr"};
    const struct {
        const char* what;
        Keyboard keyboard;
        const char* keys;
        const char* text;
    } cases[] = {
        {"Hi, Shift held for the H", us, "+LFSH +AC06 -AC06 -LFSH +AD08 -AD08", "%sh$si"},
        {"Hi, Shift let go before the H (rollover)", us, "+LFSH +AC06 -LFSH -AC06 +AD08 -AD08",
         "%sh$si"},
        {"the right Shift", us, "+RTSH +AC06 -RTSH -AC06", "%sh$s"},
        {"a shifted digit", us, "+LFSH +AE01 -AE01 -LFSH", "%s1$s"},
        {"Ctrl+C", us, "+LCTL +AB03 -AB03 -LCTL", "%cc$c"},
        {"tab and blank", us, "+TAB -TAB +SPCE -SPCE", "\t "},
        {"CAPS LOCK on and off again", us, "+CAPS -CAPS +AC01 -AC01 +CAPS -CAPS +AC01 -AC01",
         "%lA%la"},
        {"Shift under CAPS LOCK", us, "+CAPS -CAPS +LFSH +AC01 -AC01 -LFSH", "%l%sA$s"},
        {"keypad 1, NUM LOCK locked before", {"us", true}, "+KP1 -KP1 +KP0 -KP0", "10"},
        {"keypad 1, NUM LOCK pressed", us, "+NMLK -NMLK +KP1 -KP1", "1"},
        {"keypad 1 without NUM LOCK is End, no character", us, "+KP1 -KP1", ""},
        {"AltGr+e on German", de, "+RALT +AD03 -AD03 -RALT", "\u20AC"},
        {"AltGr+q on German", de, "+RALT +AD01 -AD01 -RALT", "@"},
        {"AltGr let go before the e", de, "+RALT +AD03 -RALT -AD03", "\u20AC"},
        {"AltGr+7 on German", de, "+RALT +AE07 -AE07 -RALT", "{"},
        {"Shift+7 on German", de, "+LFSH +AE07 -AE07 -LFSH", "%s7$s"},
        {"German letters", de, "+AB01 -AB01 +AC10 -AC10 +AE11 -AE11", "y\u00F6\u00DF"},
        {"dead circumflex, then e", de, "+TLDE -TLDE +AD03 -AD03", "\u00EA"},
        {"dead circumflex, then the blank", de, "+TLDE -TLDE +SPCE -SPCE", "^"},
        {"dead acute, then Shift+e", de, "+AE12 -AE12 +LFSH +AD03 -AD03 -LFSH", "%s\u00C9$s"},
        {"a dead key that nothing follows with", de, "+TLDE -TLDE +AD01 -AD01 +AD01 -AD01", "q"},
        {"French digits row", fr, "+AE01 -AE01 +LFSH +AE01 -AE01 -LFSH", "&%s&$s"},
        {"French dead circumflex, then e", fr, "+AD11 -AD11 +AD03 -AD03", "\u00EA"},
        {"French Shift+dead key is the diaeresis", fr, "+LFSH +AD11 -AD11 -LFSH +AD03 -AD03",
         "%s$s\u00EB"},
        {"AltGr+3 on French", fr, "+RALT +AE03 -AE03 -RALT", "#"},
        {"the second group locked", {"us,de", false, 1}, "+AB01 -AB01 +AC10 -AC10", "y\u00F6"},
        {"the group locked by a layout switcher, and back",
         {"us,de"},
         "+AB01 -AB01 @1 +AB01 -AB01 +AC10 -AC10 @0 +AC10 -AC10",
         "zy\u00F6;"},
    };
    for (const auto& c : cases) EXPECT_EQ(recorded(c.keyboard, c.keys), c.text) << c.what;
}

}  // namespace
}  // namespace quorvin::test
