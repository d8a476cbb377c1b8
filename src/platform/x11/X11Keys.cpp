#include "platform/x11/X11Keys.h"

#include <X11/keysym.h>

#include <array>

namespace quorvin::x11 {

namespace {

constexpr int kNumpad0 = 0x60;  // the keypad's 0; its 1 to 9 follow

struct KeyPair {
    int vk;
    unsigned long keysym;
};

// The keys the program names, by virtual-key code; letters, digits and the keypad's digits
// are computed below.
constexpr std::array<KeyPair, 50> kKeys{{
    {0x08, XK_BackSpace},   {0x09, XK_Tab},          {0x0D, XK_Return},
    {0x10, XK_Shift_L},     {0x11, XK_Control_L},    {0x12, XK_Alt_L},
    {0x14, XK_Caps_Lock},   {0x1B, XK_Escape},       {0x20, XK_space},
    {0x21, XK_Prior},       {0x22, XK_Next},         {0x23, XK_End},
    {0x24, XK_Home},        {0x25, XK_Left},         {0x26, XK_Up},
    {0x27, XK_Right},       {0x28, XK_Down},         {0x2D, XK_Insert},
    {0x2E, XK_Delete},      {0x5B, XK_Super_L},      {0x70, XK_F1},
    {0x71, XK_F2},          {0x72, XK_F3},           {0x73, XK_F4},
    {0x74, XK_F5},          {0x75, XK_F6},           {0x76, XK_F7},
    {0x77, XK_F8},          {0x78, XK_F9},           {0x79, XK_F10},
    {0x7A, XK_F11},         {0x7B, XK_F12},          {0xBA, XK_semicolon},
    {0xBB, XK_equal},       {0xBC, XK_comma},        {0xBD, XK_minus},
    {0xBE, XK_period},      {0xBF, XK_slash},        {0xC0, XK_grave},
    {0xDB, XK_bracketleft}, {0xDC, XK_backslash},    {0xDD, XK_bracketright},
    {0xDE, XK_apostrophe},  {0x5C, XK_Super_R},      {0x6A, XK_KP_Multiply},
    {0x6B, XK_KP_Add},      {0x6C, XK_KP_Separator}, {0x6D, XK_KP_Subtract},
    {0x6E, XK_KP_Decimal},  {0x6F, XK_KP_Divide},
}};

// Keysyms of the same key that the program reads as the same virtual-key code.
constexpr std::array<KeyPair, 5> kAliases{{
    {0x10, XK_Shift_R},
    {0x11, XK_Control_R},
    {0x12, XK_Alt_R},
    {0x12, XK_Meta_L},
    {0x09, XK_ISO_Left_Tab},
}};

}  // namespace

unsigned long keysymForVirtualKey(int vk) {
    if (vk >= 'A' && vk <= 'Z') return XK_a + static_cast<unsigned long>(vk - 'A');
    if (vk >= '0' && vk <= '9') return XK_0 + static_cast<unsigned long>(vk - '0');
    if (vk >= kNumpad0 && vk <= kNumpad0 + 9)
        return XK_KP_0 + static_cast<unsigned long>(vk - kNumpad0);
    for (const auto& k : kKeys) {
        if (k.vk == vk) return k.keysym;
    }
    return 0;
}

int virtualKeyForKeysym(unsigned long keysym) {
    if (keysym >= XK_a && keysym <= XK_z) return 'A' + static_cast<int>(keysym - XK_a);
    if (keysym >= XK_A && keysym <= XK_Z) return 'A' + static_cast<int>(keysym - XK_A);
    if (keysym >= XK_0 && keysym <= XK_9) return '0' + static_cast<int>(keysym - XK_0);
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return kNumpad0 + static_cast<int>(keysym - XK_KP_0);
    for (const auto& k : kKeys) {
        if (k.keysym == keysym) return k.vk;
    }
    for (const auto& k : kAliases) {
        if (k.keysym == keysym) return k.vk;
    }
    return 0;
}

}  // namespace quorvin::x11
