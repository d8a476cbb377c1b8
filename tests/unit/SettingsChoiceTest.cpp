// The settings panel's rules on the simulated desktop.
#include <stdexcept>
#include "Fixture.h"

#include "core/steps/StepList.h"

namespace quorvin::test {
namespace {

class SettingsChoiceTest : public ProgramTest {
  protected:
    SettingsChoiceTest() : settings(graph.settingsChoice) {}
    const OptionBox& box(const char* name) {
        for (const auto& b : SettingsChoice::boxes()) {
            if (std::string(b.name) == name) return b;
        }
        throw std::runtime_error(name);
    }
    SettingsChoice& settings;
};

TEST_F(SettingsChoiceTest, ShowingRestsTheMainWindowAndHidingGivesItBack) {
    settings.show();
    EXPECT_TRUE(program.controls.settingsShown());
    EXPECT_FALSE(program.runButtons.start().enabled || program.controls.gridEnabled() ||
                 program.controls.toolEnabledFor(ToolButton::Load));
    settings.hide();
    EXPECT_FALSE(program.controls.settingsShown());
    EXPECT_TRUE(program.runButtons.start().enabled && program.controls.gridEnabled());
}

TEST_F(SettingsChoiceTest, TheBoxesAreTheLiveOptionsAndOnTopActsAtOnce) {
    EXPECT_EQ(SettingsChoice::boxes().size(), 9u);
    settings.setValue(box("chkShowCounter"), true);
    EXPECT_TRUE(program.options.showCountdown());
    EXPECT_TRUE(settings.value(box("chkShowCounter")));
    settings.setValue(box("chkOnTop"), true);
    EXPECT_TRUE(program.window.topmost());
    settings.setValue(box("chkOnTop"), false);
    EXPECT_FALSE(program.window.topmost());
    EXPECT_EQ(std::string(box("chkWithWindows").caption), "Start with Windows");
}

TEST_F(SettingsChoiceTest, TheButtonsHideThePanelAndThenAct) {
    program.panels.setPanel(Panel::StepCounter, "42");
    settings.show();
    sim.dialogs.answer(MessageAnswer::No);
    settings.resetStepCounter();
    EXPECT_EQ(sim.dialogs.boxTexts().back(), "Reset total clicks counter?");
    EXPECT_EQ(program.panels.panel(Panel::StepCounter), "42");  // No changes nothing
    EXPECT_FALSE(program.controls.settingsShown());             // but hides the panel
    settings.show();
    settings.resetStepCounter();  // Yes
    EXPECT_EQ(program.panels.panel(Panel::StepCounter), "0");
    EXPECT_EQ(program.settings.read("StepCounter"), "0");
    settings.show();
    settings.changeSteps();
    EXPECT_EQ(program.controls.cover(), GridCover::Steps);
    EXPECT_FALSE(program.controls.settingsShown());
    graph.commands.stepsCancel();
    settings.show();
    settings.changeStopKey();
    EXPECT_EQ(program.controls.cover(), GridCover::StopKey);
}

}  // namespace
}  // namespace quorvin::test
