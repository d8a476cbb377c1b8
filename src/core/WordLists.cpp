#include "core/WordLists.h"

#include "core/Text.h"

namespace quorvin {

void WordLists::fill() {
    keyCodes = text::split("a c e r s t d b n h u j ; . , / w", " ");
    keyNames = text::split(
        "Alt,Ctrl,Escape,Return,Shift,Tab,Delete,Backspace,End,Home,Page Up,Page Down,"
        "Up Arrow,Down Arrow,Left Arrow,Right Arrow,Windows Key",
        ",");
    winCommands = text::split("%winfoc,%winmin,%winmax,%winrest,%winmov,%winclose", ",");
}

}  // namespace quorvin
