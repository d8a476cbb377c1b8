#include "PlaybackFixture.h"
#include "playback/KeystrokeText.h"

namespace quorvin::test {
namespace {

class TypingTest : public PlaybackTest {};

TEST_F(TypingTest, TypesTextsInThePressReleaseSyntax) {
    const struct {
        const char* text;
        std::string keys;
    } cases[] = {
        {"Hello World!", shifted(72) + " " + tap(69) + " " + tap(76) + " " + tap(76) + " " +
                             tap(79) + " " + tap(32) + " " + shifted(87) + " " + tap(79) + " " +
                             tap(82) + " " + tap(76) + " " + tap(68) + " " + shifted(49)},
        {"%cv$c", "17+ " + tap(86) + " 17-"},
        {"%cc$c", "17+ " + tap(67) + " 17-"},
        {"%F5x", tap(116) + " " + tap(88)},
        {"%F10", tap(112) + " " + tap(48)},
        {"%Fx", tap(88)},
        {"50%a", tap(53) + " " + tap(48) + " 18+"},
        {"%A", "18+"},
        {"$5", shifted(52) + " " + tap(53)},
        {"100% sure", tap(49) + " " + tap(48) + " " + tap(48) + " " + shifted(53) + " " + tap(32) +
                          " " + tap(83) + " " + tap(85) + " " + tap(82) + " " + tap(69)},
        {"%%", shifted(53) + " " + shifted(53)},
        {"%l$l", tap(20) + " " + tap(20)},
        {"%;%.$;$.", "38+ 40+ 38- 40-"},
        // A prefix alone at the end is typed as itself and nothing carries over.
        {"100%", tap(49) + " " + tap(48) + " " + tap(48) + " " + shifted(53)},
        {"5$", tap(53) + " " + shifted(52)},
    };
    for (const auto& c : cases) {
        sim.desktop.clearTrace();
        playback.keys.type(c.text);
        EXPECT_EQ(keys(), c.keys) << c.text;
        playback.input.releaseAll();
        // Nothing carries over: the next text starts afresh.
        sim.desktop.clearTrace();
        playback.keys.type("a");
        EXPECT_EQ(keys(), tap(65)) << c.text;
    }
}

TEST_F(TypingTest, WaitsAFifthOfASecondThenTypesWithoutPause) {
    playback.keys.type("ab");
    ASSERT_EQ(sim.desktop.trace().size(), 4u);
    for (const auto& e : sim.desktop.trace()) EXPECT_EQ(e.time, 200);
}

TEST_F(TypingTest, KeyboardTimersAreSuspendedWhileTypingAndPutBack) {
    auto& t = playback.timers;
    auto& h = playback.hotKeys;
    t.stopTimer().setEnabled(true);
    h.shiftNextTimer().setEnabled(false);
    playback.keys.type("abc");
    EXPECT_TRUE(t.stopTimer().enabled());
    EXPECT_TRUE(h.hotkeyTimer().enabled());
    EXPECT_FALSE(h.shiftNextTimer().enabled());
    auto restore = t.suspendKeyboardTimers();
    EXPECT_FALSE(t.stopTimer().enabled() || h.hotkeyTimer().enabled());
    restore();
    EXPECT_TRUE(t.stopTimer().enabled());
    EXPECT_FALSE(h.shiftNextTimer().enabled());
}

TEST_F(TypingTest, RunTestReportsAndFixesUnreleasedKeys) {
    sim.dialogs.answer(MessageAnswer::Yes);
    EXPECT_EQ(playback.keys.balanceKeys("%ax$c$c", false), "%ax$c$c$a%c%c");
    ASSERT_EQ(sim.dialogs.boxes().size(), 1u);
    EXPECT_EQ(sim.dialogs.boxes()[0].text,
              "\r\nALT: Pressed 1| Released 0\r\nCTRL: Pressed 0| Released 2\r\n\r\n"
              "Press Yes to fix (might yield unwanted results!)");
    EXPECT_EQ(sim.dialogs.boxes()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(sim.dialogs.boxes()[0].icon, MessageIcon::None);
    sim.dialogs.answer(MessageAnswer::No);
    EXPECT_EQ(playback.keys.balanceKeys("%a", false), "%a");
    EXPECT_EQ(playback.keys.balanceKeys("%a$a %A %l %F5", false), "%a$a %A %l %F5");
    EXPECT_EQ(playback.keys.balanceKeys("%winmin %a", false), "%winmin %a");
    EXPECT_EQ(sim.dialogs.boxes().size(), 2u);  // balanced texts ask nothing
}

TEST_F(TypingTest, RecordedTextsAreBalancedWithAMessage) {
    addRow({"1", "1", "No Click", "%sab", "0", "0", "0"});
    addRow({"1", "1", "No Click", "plain", "0", "0", "0"});
    playback.keys.checkRecordedTexts(program.steps);
    EXPECT_EQ(program.steps.cell(0, ColAdditional), "%sab$s");
    EXPECT_EQ(program.steps.cell(1, ColAdditional), "plain");
    EXPECT_EQ(program.panels.panel(Panel::Message),
              "Please re-check the text, as it's possible the keys were not released at the "
              "right time.");
    EXPECT_EQ(Keystrokes::repeatText("%c", 3), "%c%c%c");
    EXPECT_EQ(Keystrokes::repeatText("%c", -1), "");
}

TEST_F(TypingTest, TheParserWalksCodePointsSoCodesNextToMultiByteCharactersWork) {
    using Kind = KeyAction::Kind;
    const auto character = [](char32_t c) { return KeyAction{Kind::Character, c}; };
    const struct {
        const char* text;
        std::vector<KeyAction> actions;
    } cases[] = {
        {"\xC3\xA9%s$s", {character(U'\xE9'), {Kind::Press, 0, 16}, {Kind::Release, 0, 16}}},
        {"\xE6\x97\xA5\xE6\x9C\xAC%e",
         {character(U'\u65E5'), character(U'\u672C'), {Kind::Press, 0, 27}}},
        // A prefix alone at the end, after a multi-byte character, is typed itself.
        {"\xE2\x82\xAC%", {character(U'\u20AC'), character(U'%')}},
        // A prefix before a multi-byte character is no code: both are typed.
        {"$\xC3\xA9", {character(U'$'), character(U'\xE9')}},
        // A byte of no well-formed sequence is its Latin-1 character; the next is read anew.
        {"\xE9%c", {character(U'\xE9'), {Kind::Press, 0, 17}}},
        {"a\xE2\x82", {character(U'a'), character(U'\xE2'), character(U'\x82')}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseKeystrokes(c.text), c.actions) << c.text;
}

TEST_F(TypingTest, EachLayoutTypesItsOwnKeysAndBindsTheMissingCharactersOnce) {
    const auto whats = [this] {
        std::vector<std::string> out;
        for (const auto& e : sim.desktop.trace()) out.push_back(e.what);
        return out;
    };
    sim.desktop.setLayout(sim::SimLayout::German);
    // "/" is Shift+7 and "@" AltGr+Q there; "^" is only a dead key, an e acute no key at all.
    playback.keys.type("/@\xC3\xBC^\xC3\xA9^");
    EXPECT_EQ(whats(),
              (std::vector<std::string>{"bind U+005E U+00E9", "key 16 down", "key 55 down",
                                        "key 55 up", "key 16 up", "key 165 down", "key 81 down",
                                        "key 81 up", "key 165 up", "key 186 down", "key 186 up",
                                        "char U+005E", "char U+00E9", "char U+005E"}));
    sim.desktop.clearTrace();
    sim.desktop.setLayout(sim::SimLayout::Us);
    playback.keys.type("^a");
    EXPECT_EQ(whats(), (std::vector<std::string>{"key 16 down", "key 54 down", "key 54 up",
                                                 "key 16 up", "key 65 down", "key 65 up"}));
    EXPECT_TRUE(sim.desktop.keysHeld().empty());
}

TEST_F(TypingTest, CodeCharactersAreKnownInEitherCase) {
    for (char c : std::string("acerstdlbnhuj;.,/fwACFW")) EXPECT_TRUE(isKeyCode(c)) << c;
    for (char c : std::string("gikmopqvxyz0-'")) EXPECT_FALSE(isKeyCode(c)) << c;
}

}  // namespace
}  // namespace quorvin::test
