// The hot keys panel's rules on the simulated desktop.
#include <filesystem>

#include "Fixture.h"
#include "core/hotkeys/Bindings.h"
#include "core/hotkeys/BindingsFile.h"
#include "ui/hotkeys/HotKeysChoice.h"

namespace quorvin::test {
namespace {

constexpr KeyCombo kCtrlAltT{'T', true, true, false, false};

class HotKeysChoiceTest : public ProgramTest {
  protected:
    HotKeysChoiceTest() {
        choice.setGrabTest([this](const KeyCombo& c) {
            tested.push_back(c);
            return c == taken ? GrabResult::Taken : GrabResult::Grabbed;
        });
    }
    /// Records the combination and chooses the script, as the user does before Add.
    void prepare(const KeyCombo& c, const std::string& script) {
        choice.record();
        choice.keyPressed(c);
        sim.dialogs.chooseFile(script);
        choice.chooseScript();
    }
    std::vector<Binding> stored() { return readBindings(data("Settings.ini"), program.log); }

    Bindings bindings;
    HotKeysChoice choice{
        {program.controls, bindings, program.run, sim.dialogs, program.info, program.log}};
    KeyCombo taken{};
    std::vector<KeyCombo> tested;  ///< what the grab test was asked, in order
};

TEST_F(HotKeysChoiceTest, RecordsTheNextKeyWithItsModifiers) {
    EXPECT_FALSE(choice.keyPressed(kCtrlAltT));  // not recording: the key is not taken
    choice.record();
    EXPECT_EQ(choice.comboShown(), "Press a hot key...");
    EXPECT_TRUE(choice.keyPressed({0x11, true, false, false, false}));  // Ctrl alone: waits
    EXPECT_TRUE(choice.keyPressed({0x12, true, true, false, false}));   // then Alt
    EXPECT_TRUE(choice.recording());
    EXPECT_TRUE(choice.keyPressed(kCtrlAltT));
    EXPECT_FALSE(choice.recording());
    EXPECT_TRUE(choice.draft().combo == kCtrlAltT);
    EXPECT_EQ(choice.comboShown(), "Ctrl+Alt+T");
    EXPECT_EQ(choice.message(), "Ctrl+Alt+T recorded.");
}

TEST_F(HotKeysChoiceTest, ARecordedCombinationThatCannotBeBoundIsRefused) {
    bindings.add({{'B', true}, "/b"});
    program.run.stopKey = 117;  // F6
    const struct {
        KeyCombo pressed;
        const char* refusal;
    } cases[] = {
        {{0x7A}, "F11 is Quorvin's own hot key."},
        {{0x75}, "F6 is the stop key."},
        {{'B', true}, "Ctrl+B is bound already."},
        {{0x14}, "That key cannot be a hot key."},
    };
    prepare(kCtrlAltT, "/t.qvs");
    for (const auto& c : cases) {
        choice.record();
        choice.keyPressed(c.pressed);
        EXPECT_EQ(choice.message(), c.refusal);
        EXPECT_FALSE(choice.recording());
        EXPECT_TRUE(choice.draft().combo == kCtrlAltT) << c.refusal;  // kept as it was
    }
}

TEST_F(HotKeysChoiceTest, AddBindsTheScriptAndStoresIt) {
    choice.add();
    EXPECT_EQ(choice.message(), "Record the hot key first.");
    choice.record();
    choice.keyPressed(kCtrlAltT);
    sim.dialogs.chooseFile(std::nullopt);  // the Open dialog cancelled
    choice.chooseScript();
    choice.add();
    EXPECT_EQ(choice.message(), "Choose a script for the hot key.");
    EXPECT_EQ(bindings.size(), 0u);
    sim.dialogs.chooseFile("/home/u/a|b.qvs");
    choice.chooseScript();
    choice.setPlay(BindingPlay::Toggle, 1);
    choice.add();
    EXPECT_EQ(choice.message(), "Ctrl+Alt+T plays /home/u/a|b.qvs.");
    const Binding made{kCtrlAltT, "/home/u/a|b.qvs", BindingPlay::Toggle, 1};
    ASSERT_EQ(bindings.size(), 1u);
    EXPECT_TRUE(bindings.at(0) == made);
    EXPECT_EQ(stored(), std::vector<Binding>{made});
    EXPECT_EQ(choice.rows(), std::vector<std::string>{"Ctrl+Alt+T   toggle   /home/u/a|b.qvs"});
    EXPECT_TRUE(choice.draft().script.empty());  // ready for the next one
}

TEST_F(HotKeysChoiceTest, ACombinationAnotherProgramHoldsIsRefused) {
    taken = kCtrlAltT;
    prepare(kCtrlAltT, "/t.qvs");
    choice.add();
    EXPECT_EQ(choice.message(), "Another program holds Ctrl+Alt+T.");
    EXPECT_EQ(bindings.size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(data("Settings.ini")));
    // A combination this program holds already is not tried again when its script changes.
    taken = {};
    choice.add();
    ASSERT_EQ(bindings.size(), 1u);
    tested.clear();
    choice.select(0);
    sim.dialogs.chooseFile("/other.qvs");
    choice.chooseScript();
    choice.change();
    EXPECT_TRUE(tested.empty());
    EXPECT_EQ(bindings.at(0).script, "/other.qvs");
}

TEST_F(HotKeysChoiceTest, ChangeAndRemoveActOnTheSelectedRow) {
    prepare(kCtrlAltT, "/t.qvs");
    choice.add();
    prepare({'U', true}, "/u.qvs");
    choice.add();
    choice.change();
    EXPECT_EQ(choice.message(), "Select the hot key to change.");
    choice.select(1);
    EXPECT_EQ(choice.draft().script, "/u.qvs");
    choice.setPlay(BindingPlay::Passes, 3);
    choice.record();
    choice.keyPressed(kCtrlAltT);  // the other row's combination
    EXPECT_EQ(choice.message(), "Ctrl+Alt+T is bound already.");
    choice.record();
    choice.keyPressed({'U', true, false, true});
    choice.change();
    EXPECT_EQ(stored()[1], (Binding{{'U', true, false, true}, "/u.qvs", BindingPlay::Passes, 3}));
    EXPECT_EQ(choice.rows()[1], "Ctrl+Shift+U   3 passes   /u.qvs");
    choice.select(0);
    choice.remove();
    EXPECT_EQ(choice.message(), "Ctrl+Alt+T is no longer a hot key.");
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].script, "/u.qvs");
    EXPECT_FALSE(choice.selected());
}

TEST_F(HotKeysChoiceTest, ASettingsFileThatCannotBeWrittenIsSaid) {
    std::filesystem::create_directory(data("Settings.ini"));
    prepare(kCtrlAltT, "/t.qvs");
    choice.add();
    EXPECT_EQ(choice.message().rfind("The hot keys could not be stored: ", 0), 0u)
        << choice.message();
    EXPECT_NE(errorLog().find("SaveHotKeys"), std::string::npos) << errorLog();
}

TEST_F(HotKeysChoiceTest, TheSettingsPanelOpensItAndCloseGivesTheGridBack) {
    SettingsChoice settings(program.controls, program.window, program.options, graph.panelActions,
                            graph.stopKeyChoice, graph.commands, &choice);
    prepare(kCtrlAltT, "/t.qvs");
    settings.show();
    settings.changeHotKeys();
    EXPECT_FALSE(program.controls.settingsShown());
    EXPECT_EQ(program.controls.cover(), GridCover::HotKeys);
    EXPECT_EQ(choice.comboShown(), "");  // opened afresh
    EXPECT_EQ(choice.message(), "");
    choice.close();
    EXPECT_EQ(program.controls.cover(), GridCover::None);
}

}  // namespace
}  // namespace quorvin::test
