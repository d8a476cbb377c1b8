#include <set>

#include "Fixture.h"
#include "core/hotkeys/BindingRules.h"
#include "core/hotkeys/Bindings.h"
#include "core/hotkeys/BindingsFile.h"
#include "core/hotkeys/KeyComboText.h"
#include "core/settings/IniFile.h"

namespace quorvin::test {
namespace {

KeyCombo combo(int key, bool ctrl = false, bool alt = false, bool shift = false,
               bool super = false) {
    return KeyCombo{key, ctrl, alt, shift, super};
}

Binding binding(const KeyCombo& c, const std::string& script,
                BindingPlay play = BindingPlay::Passes, int passes = 1) {
    return Binding{c, script, play, passes};
}

TEST(KeyComboText, FormatsAndParsesBack) {
    const struct {
        KeyCombo combo;
        const char* text;
    } cases[] = {
        {combo('T', true, true), "Ctrl+Alt+T"},
        {combo(0x74, false, false, false, true), "Super+F5"},
        {combo(0x65, false, false, true), "Shift+Num 5"},
        {combo(0x6B, true), "Ctrl+Num +"},
        {combo('7', true, true, true, true), "Ctrl+Alt+Shift+Super+7"},
        {combo(0x87), "F24"},
        {combo(0x1B, false, false, true), "Shift+Escape"},
        {combo(0x21, false, true), "Alt+Page Up"},
        {combo(0x26, true), "Ctrl+Up Arrow"},
        {combo(0x20, true), "Ctrl+Space"},
        {combo(0x2D), "Insert"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(comboText(c.combo), c.text);
        const auto parsed = parseCombo(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_TRUE(*parsed == c.combo) << c.text;
    }
}

TEST(KeyComboText, ReadsTheWaysAUserWrites) {
    const struct {
        const char* written;
        const char* read;
    } cases[] = {
        {"ctrl+alt+t", "Ctrl+Alt+T"},
        {" Control + Win + page up ", "Ctrl+Super+Page Up"},
        {"ESCAPE", "Escape"},
        {"Alt+Num5", "Alt+Num 5"},
        {"Shift+Super+Ctrl+f1", "Ctrl+Shift+Super+F1"},
        {"Ctrl+Enter", "Ctrl+Return"},
        {"Alt+Esc", "Alt+Escape"},
        {"Super+Left", "Super+Left Arrow"},
        {"PageDown", "Page Down"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCombo(c.written);
        ASSERT_TRUE(parsed) << c.written;
        EXPECT_EQ(comboText(*parsed), c.read) << c.written;
    }
}

TEST(KeyComboText, RefusesTextsThatNameNoCombination) {
    for (const char* text :
         {"", " ", "Ctrl", "Ctrl+", "Ctrl+Alt+", "Ctrl+Ctrl+T", "T+Ctrl", "Ctrl+Foo", "F25", "F0",
          "Shift+Windows Key", "Ctrl++", "Alt+Shift", "Caps Lock", "Ctrl+T+U", "+T"}) {
        EXPECT_FALSE(parseCombo(text)) << '"' << text << '"';
    }
}

TEST(KeyComboText, EveryNamedKeyHasOneName) {
    std::set<std::string> names;
    for (int code = 0; code < 0x200; ++code) {
        const std::string name = hotKeyName(code);
        if (name.empty()) continue;
        EXPECT_EQ(hotKeyCode(name), code) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " names two keys";
    }
    EXPECT_GE(names.size(), 26u + 10u + 10u + 24u);
    for (int modifierOrLock : {0x10, 0x11, 0x12, 0x5B, 0x5C, 0x14, 0x90, 0x91, 0}) {
        EXPECT_EQ(hotKeyName(modifierOrLock), "") << modifierOrLock;
        EXPECT_EQ(comboText(combo(modifierOrLock, true)), "") << modifierOrLock;
    }
}

TEST(BindingValue, WritesAndReadsBack) {
    const Binding cases[] = {
        binding(combo('T', true, true), "/home/u/a.qvs"),
        binding(combo(0x74, false, false, false, true), "/tmp/x|y=z.qvs", BindingPlay::Passes, 12),
        binding(combo(0x65, false, false, true), "/home/ü/Skripte/überall.qvs",
                BindingPlay::Toggle),
        binding(combo('Q', true), "/path with blanks at its end  "),
        binding(combo('Q', false, true), "relative|passes=3|toggle"),
    };
    for (const auto& b : cases) {
        const std::string value = bindingValue(b);
        const auto back = parseBindingValue(value);
        ASSERT_TRUE(back) << value;
        EXPECT_TRUE(*back == b) << value;
    }
    EXPECT_EQ(bindingValue(cases[0]), "Ctrl+Alt+T|passes=1|/home/u/a.qvs");
    EXPECT_EQ(bindingValue(cases[2]), "Shift+Num 5|toggle|/home/ü/Skripte/überall.qvs");
}

TEST(BindingValue, RefusesBadValues) {
    for (const char* value :
         {"", "Ctrl+T", "Ctrl+T|passes=1", "Ctrl+T|passes=1|", "Ctrl+Foo|passes=1|/a",
          "Ctrl+T|passes=0|/a", "Ctrl+T|passes=-2|/a", "Ctrl+T|passes=x|/a", "Ctrl+T|passes=|/a",
          "Ctrl+T|passes=99999999999|/a", "Ctrl+T|once|/a", "|passes=1|/a", "Ctrl+T||/a"}) {
        EXPECT_FALSE(parseBindingValue(value)) << value;
    }
    // Blanks and letter case around the fields are the user's editing, not a fault.
    const auto edited = parseBindingValue(" ctrl+t | Toggle |/a");
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->play, BindingPlay::Toggle);
    EXPECT_EQ(edited->script, "/a");
}

TEST(BindingRules, RefusesWhatCannotBeBound) {
    Bindings bound;
    bound.add(binding(combo('T', true, true), "/a"));
    const struct {
        KeyCombo combo;
        int stopKey;
        const char* refusal;
    } cases[] = {
        {combo(0x79), 27, "F10 is Quorvin's own hot key."},
        {combo(0x7A), 27, "F11 is Quorvin's own hot key."},
        {combo(0x7B), 27, "F12 is Quorvin's own hot key."},
        {combo(0x7A, true), 27, ""},
        {combo(0x1B), 27, "ESCAPE is the stop key."},
        {combo(0x75), 117, "F6 is the stop key."},
        {combo(0x75), 27, ""},
        {combo(0x1B, false, false, true), 27, ""},
        {combo('T', true, true), 27, "Ctrl+Alt+T is bound already."},
        {combo('T', true), 27, ""},
        {combo(0x11, true), 27, "That key cannot be a hot key."},
        {combo(0x14), 27, "That key cannot be a hot key."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(comboRefusal(c.combo, c.stopKey, bound), c.refusal) << comboText(c.combo);
    }
    EXPECT_EQ(comboRefusal(combo('T', true, true), 27, bound, 0), "");  // its own place
    EXPECT_EQ(bindingRefusal(binding(combo('T'), "")), "Choose a script for the hot key.");
    EXPECT_EQ(bindingRefusal(binding(combo('T'), "/a\nb")),
              "A script path with a line break cannot be stored.");
    EXPECT_EQ(bindingRefusal(binding(combo('T'), "/a", BindingPlay::Passes, 0)),
              "A hot key plays its script at least once.");
    EXPECT_EQ(bindingRefusal(binding(combo('T'), "/a", BindingPlay::Toggle, 0)), "");
    EXPECT_EQ(grabMessage(combo('T', true, true), GrabResult::Taken),
              "Another program holds Ctrl+Alt+T.");
    EXPECT_EQ(grabMessage(combo('T', true, true), GrabResult::Grabbed), "");
}

TEST(BindingsList, KeepsEachCombinationOnceAndTellsItsListener) {
    Bindings list;
    int told = 0;
    list.setListener([&told] { ++told; });
    const Binding a = binding(combo('A', true), "/a"), b = binding(combo('B', true), "/b");
    EXPECT_TRUE(list.add(a));
    EXPECT_TRUE(list.add(b));
    EXPECT_FALSE(list.add(binding(combo('A', true), "/other")));
    EXPECT_EQ(told, 2);
    EXPECT_EQ(list.find(combo('B', true)), 1u);
    EXPECT_FALSE(list.find(combo('B')));
    EXPECT_FALSE(list.replace(0, binding(combo('B', true), "/a")));  // B is the other's
    EXPECT_TRUE(list.replace(0, binding(combo('A', true), "/a2")));
    EXPECT_FALSE(list.replace(2, a));
    EXPECT_EQ(list.at(0).script, "/a2");
    EXPECT_EQ(told, 3);
    EXPECT_FALSE(list.remove(2));
    EXPECT_TRUE(list.remove(0));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list.at(0) == b);
    list.setAll({a, b, binding(combo('A', true), "/again")});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(0).script, "/a");
    EXPECT_EQ(told, 5);
}

class BindingsFileTest : public ProgramTest {
  protected:
    std::string path() const { return data("Settings.ini"); }
    std::vector<Binding> stored() { return readBindings(path(), program.log); }
};

TEST_F(BindingsFileTest, AFileWithoutTheSectionHoldsNoBindings) {
    EXPECT_TRUE(stored().empty());  // no file at all
    writeFile(path(), "[MAIN]\r\nStopKey=117\r\nKey1=Ctrl+T|passes=1|/a\r\n");
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(errorLog(), "");
}

TEST_F(BindingsFileTest, TheSectionSurvivesTheSettingsSavedAtClose) {
    const std::string longPath = "/home/u/" + std::string(300, 'x') + ".qvs";
    const std::vector<Binding> bindings = {
        binding(combo('T', true, true), "/home/u/a|b=c.qvs", BindingPlay::Passes, 3),
        binding(combo(0x74, false, false, false, true), "/home/ü/späť.qvs", BindingPlay::Toggle),
        binding(combo(0x65, false, false, true), longPath),
    };
    writeFile(path(), "[MAIN]\r\nStopKey=117\r\n");
    writeBindings(path(), bindings);
    program.settings.load();
    program.settings.save();  // rewrites every key of [MAIN]
    EXPECT_EQ(stored(), bindings);
    EXPECT_EQ(program.settings.read("StopKey"), "117");
    EXPECT_EQ(ini::read(path(), "MAIN", "Key1"), "");  // what a build without hot keys reads
    EXPECT_NE(readFile(path()).find("[HOTKEYS]\r\nKey1=Ctrl+Alt+T|passes=3|/home/u/a|b=c.qvs\r\n"),
              std::string::npos)
        << readFile(path());
    // Fewer bindings leave no old keys behind; none leave no section.
    writeBindings(path(), {bindings[1]});
    EXPECT_EQ(stored(), std::vector<Binding>{bindings[1]});
    writeBindings(path(), {});
    EXPECT_EQ(readFile(path()).find("HOTKEYS"), std::string::npos) << readFile(path());
    EXPECT_EQ(program.settings.read("StopKey"), "117");
}

TEST_F(BindingsFileTest, ASectionBeforeOthersIsReplacedInItsPlace) {
    writeFile(path(),
              "[HOTKEYS]\r\nKey1=Ctrl+A|passes=1|/old\r\n\r\n[MAIN]\r\nOnTop=1\r\n"
              "[hotkeys]\r\nKey9=Ctrl+B|toggle|/older\r\n");
    EXPECT_EQ(stored().size(), 2u);  // both sections of the name are read
    writeBindings(path(), {binding(combo('C', true), "/new")});
    EXPECT_EQ(readFile(path()),
              "[HOTKEYS]\r\nKey1=Ctrl+C|passes=1|/new\r\n\r\n[MAIN]\r\nOnTop=1\r\n");
}

TEST_F(BindingsFileTest, ABadLineIsPassedOverAndLogged) {
    writeFile(path(),
              "[MAIN]\r\nOnTop=1\r\n[HOTKEYS]\r\n; a comment\r\nKey1=Ctrl+Foo|passes=1|/a\r\n"
              "Key2=Ctrl+T|passes=2|/t\r\nnot a key line\r\nKey3=Ctrl+T|toggle|/again\r\n"
              "Key4=Alt+F1|passes=0|/b\r\nKey5=Alt+F2|toggle|/c\r\n");
    const auto read = stored();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read[0] == binding(combo('T', true), "/t", BindingPlay::Passes, 2));
    EXPECT_TRUE(read[1] == binding(combo(0x71, false, true), "/c", BindingPlay::Toggle));
    const std::string log = errorLog();
    EXPECT_NE(log.find("Key1=Ctrl+Foo|passes=1|/a"), std::string::npos) << log;
    EXPECT_NE(log.find("binds Ctrl+T again in \"Key3=Ctrl+T|toggle|/again\""), std::string::npos)
        << log;
    EXPECT_NE(log.find("Key4=Alt+F1|passes=0|/b"), std::string::npos) << log;
    EXPECT_EQ(log.find("a comment"), std::string::npos) << log;
    EXPECT_EQ(log.find("Key5"), std::string::npos) << log;
}

}  // namespace
}  // namespace quorvin::test
