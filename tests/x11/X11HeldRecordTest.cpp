#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "../unit/Fixture.h"
#include "platform/x11/X11HeldRecord.h"

// Xlib last: its macros (None, Bool, Status) would clash with the test framework's names.
#include <X11/Xlib.h>

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace quorvin::test {
namespace {

using x11::X11HeldRecord;

bool keyDown(Display* d, unsigned keycode) {
    char keys[32];
    XQueryKeymap(d, keys);
    return keys[keycode / 8] & (1 << (keycode % 8));
}

bool leftButtonDown(Display* d) {
    Window root = 0, child = 0;
    int rx = 0, ry = 0, x = 0, y = 0;
    unsigned mask = 0;
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rx, &ry, &x, &y, &mask);
    return mask & Button1Mask;
}

// A key the map leaves empty.
unsigned spareKey(Display* d) {
    int lowest = 0, highest = 0;
    XDisplayKeycodes(d, &lowest, &highest);
    for (int kc = std::max(lowest, 9); kc <= highest; ++kc) {
        int per = 0;
        KeySym* syms = XGetKeyboardMapping(d, static_cast<KeyCode>(kc), 1, &per);
        bool empty = true;
        for (int i = 0; i < per; ++i) empty = empty && syms[i] == NoSymbol;
        XFree(syms);
        if (empty) return static_cast<unsigned>(kc);
    }
    return 0;
}

KeySym firstSym(Display* d, unsigned keycode) {
    int per = 0;
    KeySym* syms = XGetKeyboardMapping(d, static_cast<KeyCode>(keycode), 1, &per);
    const KeySym first = syms[0];
    XFree(syms);
    return first;
}

void bind(Display* d, unsigned keycode, KeySym lower, KeySym upper) {
    KeySym syms[8] = {lower, upper};
    XChangeKeyboardMapping(d, static_cast<int>(keycode), 8, syms, 1);
    XSync(d, False);
}

// A process that ends without its clean-up (as SIGKILL ends one) after it pressed Shift and
// the left button and bound a spare key to omega; whether it did all that.
bool crashAfterHolding(const std::string& folder, unsigned shift, unsigned spare) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        Display* own = XOpenDisplay(nullptr);
        if (!own) _exit(2);
        auto* record = new X11HeldRecord(own, folder);  // never deleted: a crash
        record->pressKey(shift);
        XTestFakeKeyEvent(own, shift, True, CurrentTime);
        record->pressButton(1);
        XTestFakeButtonEvent(own, 1, True, CurrentTime);
        record->binding(spare, {XK_Greek_omega, XK_Greek_OMEGA});
        bind(own, spare, XK_Greek_omega, XK_Greek_OMEGA);
        record->bindingsDone();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Case {
    const char* name;
    bool rebound;  // another program bound the spare key again after the crash
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class HeldRecordCrash : public ::testing::TestWithParam<Case> {};

// A process that ends without its clean-up (as SIGKILL ends one) after it pressed Shift and
// the left button and bound a spare key: the next record on the display lets go of both and
// empties the key, unless the key carries something else by then.
TEST_P(HeldRecordCrash, TheNextStartUndoesWhatAnEndedProcessLeft) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    TempDir folder;
    const unsigned shift = XKeysymToKeycode(d, XK_Shift_L);
    const unsigned spare = spareKey(d);
    ASSERT_NE(spare, 0u) << "the map has no empty key";

    ASSERT_TRUE(crashAfterHolding(folder.path(), shift, spare));
    ASSERT_TRUE(keyDown(d, shift));
    ASSERT_TRUE(leftButtonDown(d));
    ASSERT_EQ(firstSym(d, spare), static_cast<KeySym>(XK_Greek_omega));
    if (GetParam().rebound) bind(d, spare, XK_EuroSign, NoSymbol);

    X11HeldRecord next(d, folder.path());
    EXPECT_FALSE(keyDown(d, shift));
    EXPECT_FALSE(leftButtonDown(d));
    EXPECT_EQ(firstSym(d, spare), GetParam().rebound ? static_cast<KeySym>(XK_EuroSign)
                                                     : static_cast<KeySym>(NoSymbol));
    bind(d, spare, NoSymbol, NoSymbol);
    XCloseDisplay(d);
}

INSTANTIATE_TEST_SUITE_P(X11HeldRecordTest, HeldRecordCrash,
                         ::testing::Values(Case{"StillBound", false}, Case{"BoundByAnother", true}),
                         [](const auto& param) { return std::string(param.param.name); });

// A record that its process ends cleanly leaves no file behind, and one of a living process
// is not taken for an ended one's: what it holds stays held.
TEST(X11HeldRecordTest, ALivingProcessesRecordIsLeftAloneAndACleanEndLeavesNoFile) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    TempDir folder;
    const unsigned shift = XKeysymToKeycode(d, XK_Shift_L);
    {
        X11HeldRecord living(d, folder.path());
        living.pressKey(shift);
        XTestFakeKeyEvent(d, shift, True, CurrentTime);
        XSync(d, False);
        X11HeldRecord another(d, folder.path());
        EXPECT_TRUE(keyDown(d, shift));
        living.releaseHeld(d);
        EXPECT_FALSE(keyDown(d, shift));
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    XCloseDisplay(d);
}

// Two starts at once: one opens the ended process's record, the other undoes and removes it
// and binds the spare key for its own typing; the first then gets the lock of the removed
// file and must not undo it again (the other's key would lose its character).
TEST(X11HeldRecordTest, ARecordAnotherStartUndidMeanwhileIsNotUndoneAgain) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    TempDir folder;
    const unsigned shift = XKeysymToKeycode(d, XK_Shift_L);
    const unsigned spare = spareKey(d);
    ASSERT_NE(spare, 0u) << "the map has no empty key";
    ASSERT_TRUE(crashAfterHolding(folder.path(), shift, spare));
    std::vector<std::string> records;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        records.push_back(entry.path().string());
    }
    ASSERT_EQ(records.size(), 1u);
    const int opened = ::open(records[0].c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(opened, 0);
    {
        X11HeldRecord other(d, folder.path());
        EXPECT_FALSE(keyDown(d, shift));
        EXPECT_EQ(firstSym(d, spare), static_cast<KeySym>(NoSymbol));
        bind(d, spare, XK_Greek_omega, XK_Greek_OMEGA);  // the other's own typing
        X11HeldRecord::undoIfEnded(d, records[0], opened);
        EXPECT_EQ(firstSym(d, spare), static_cast<KeySym>(XK_Greek_omega));
    }
    bind(d, spare, NoSymbol, NoSymbol);
    XCloseDisplay(d);
}

}  // namespace
}  // namespace quorvin::test
