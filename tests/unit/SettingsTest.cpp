#include "Fixture.h"

namespace quorvin::test {
namespace {

class SettingsTest : public ProgramTest {
  protected:
    void settingsFile(const std::string& body) {
        writeFile(data("Settings.ini"), "[MAIN]\r\n" + body);
    }
    Settings& settings = program.settings;
};

TEST_F(SettingsTest, RepeatIsOnOnlyForOne) {
    const struct {
        const char* stored;
        bool on;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"yes", false}, {"1", true}};
    for (const auto& c : cases) {
        settingsFile(c.stored ? std::string("GRepeat=") + c.stored + "\r\n" : "");
        program.mode.setRepeat(!c.on);  // the load must set it, whatever it was
        settings.loadSet();
        EXPECT_EQ(program.mode.repeat(), c.on) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(program.runButtons.repeat().backColor, c.on ? 32768u : 0x8000000Fu);
    }
}

TEST_F(SettingsTest, StopKeyFallsBackToEscape) {
    const struct {
        const char* stored;
        int code;
        const char* name;
    } cases[] = {{nullptr, 27, "ESCAPE"}, {"", 27, "ESCAPE"}, {"0", 27, "ESCAPE"},
                 {"junk", 27, "ESCAPE"},  {"117", 117, "F6"}, {"65", 65, ""},
                 {"99999", 27, "ESCAPE"}};
    for (const auto& c : cases) {
        settingsFile(c.stored ? std::string("StopKey=") + c.stored + "\r\n" : "");
        settings.loadSet();
        EXPECT_EQ(program.run.stopKey, c.code) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(program.panels.panel(Panel::StopKey), c.name);
    }
}

TEST_F(SettingsTest, LoadsOptionsCounterAndRecordingMode) {
    settingsFile(
        "OnTop=1\r\nSmoothPointer=1\r\nShowCount=0\r\nAutoStart=1x\r\nMouseSaver=abc\r\n"
        "DYK=1\r\nStepCounter=42\r\nRecMode=1\r\n");
    settings.loadSet();
    const Options& o = program.options;
    EXPECT_EQ(o.onTop, 1);
    EXPECT_EQ(o.smoothPointer, 1);
    EXPECT_EQ(o.showCounter, 0);
    EXPECT_EQ(o.autoStart, 1);
    EXPECT_EQ(o.mouseSaver, 0);
    EXPECT_EQ(o.dykWizard, 1);
    EXPECT_EQ(program.panels.panel(Panel::StepCounter), "42");
    EXPECT_TRUE(program.runButtons.recordFromSelected());
    EXPECT_FALSE(program.runButtons.recordFromBeginning());
}

TEST_F(SettingsTest, AbsentStepCounterLeavesThePanelEmpty) {
    settingsFile("OnTop=0\r\n");
    settings.loadSet();
    EXPECT_EQ(program.panels.panel(Panel::StepCounter), "");
    EXPECT_TRUE(program.runButtons.recordFromBeginning());
}

TEST_F(SettingsTest, ColumnWidthsNeedEightNumbers) {
    const std::vector<double> defaults{800, 600, 600, 1500, 1125, 700, 700, 800};
    const struct {
        const char* stored;
        std::vector<double> widths;
    } cases[] = {
        {"1,2,3,4,5,6,7,8", {1, 2, 3, 4, 5, 6, 7, 8}},
        {" 900, 600,600,1500,1125,700,700,800 ", {900, 600, 600, 1500, 1125, 700, 700, 800}},
        {"", defaults},
        {"   ", defaults},
        {"1,2,3", defaults},
        {"1,2,3,4,5,6,7,x", defaults},
        {"1,2,3,4,5,6,7,8,9", defaults},
        // Kept to the largest screen, so that nothing after overflows.
        {"1e9,1e300,3,4,5,6,7,-8", {491505, 491505, 3, 4, 5, 6, 7, 0}},
    };
    for (const auto& c : cases) {
        settingsFile(std::string("ColWidth=") + c.stored + "\r\n");
        EXPECT_EQ(settings.storedColumnWidths(), c.widths) << c.stored;
    }
}

TEST_F(SettingsTest, HeightThatIsNotANumberKeepsTheDefault) {
    for (const char* junk : {"", "tall", "-5"}) {
        settingsFile(std::string("Height=") + junk + "\r\n");
        EXPECT_EQ(settings.storedHeight(), 6610) << junk;
    }
    settingsFile("Height=7000\r\n");
    EXPECT_EQ(settings.storedHeight(), 7000);
    for (const char* huge : {"999999", "1e300"}) {
        settingsFile(std::string("Height=") + huge + "\r\n");
        EXPECT_EQ(settings.storedHeight(), 491505) << huge;
    }
}

TEST_F(SettingsTest, SaveWritesTheOptionsAndTheWindow) {
    program.options.onTop = 1;
    program.options.showCounter = 1;
    program.mode.setRepeat(true);
    program.panels.setPanel(Panel::StepCounter, "17");
    program.window.setHeight(7200);
    program.window.setColumnWidths({800.4, 600, 600, 1500.5, 1125, 700, 700, 2.5});
    settings.saveSet();
    EXPECT_EQ(settings.read("OnTop"), "1");
    EXPECT_EQ(settings.read("GRepeat"), "1");
    EXPECT_EQ(settings.read("ShowCount"), "1");
    EXPECT_EQ(settings.read("SmoothPointer"), "0");
    EXPECT_EQ(settings.read("StepCounter"), "17");
    EXPECT_EQ(settings.read("Height"), "7200");
    EXPECT_EQ(settings.read("ColWidth"), "800,600,600,1500,1125,700,700,2");
    // Keys written at the moment they change are not SaveSet's.
    EXPECT_EQ(settings.read("StopKey"), "");
    EXPECT_EQ(settings.read("FirstRun"), "");
}

TEST_F(SettingsTest, StartAtLoginFollowsTheOption) {
    program.options.withWindows = 1;
    settings.saveSet();
    EXPECT_EQ(sim.system.startAtLogin(), dir.file("quorvin"));
    program.options.withWindows = 0;
    settings.saveSet();
    EXPECT_FALSE(sim.system.startAtLogin().has_value());
}

}  // namespace
}  // namespace quorvin::test
