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
        settings.load();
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
        settings.load();
        EXPECT_EQ(program.run.stopKey, c.code) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(program.panels.panel(Panel::StopKey), c.name);
    }
}

TEST_F(SettingsTest, LoadsOptionsCounterAndRecordingMode) {
    settingsFile(
        "OnTop=1\r\nSmoothPointer=1\r\nShowCount=0\r\nAutoStart=1x\r\nMouseSaver=abc\r\n"
        "DYK=1\r\nStepCounter=42\r\nRecMode=1\r\n");
    settings.load();
    const Options& o = program.options;
    EXPECT_TRUE(o.keepOnTop());
    EXPECT_TRUE(o.smoothPointer());
    EXPECT_FALSE(o.showCountdown());
    EXPECT_TRUE(o.autoStart());
    EXPECT_FALSE(o.mouseSaver());
    EXPECT_TRUE(o.tipsAtStart());
    EXPECT_EQ(program.panels.panel(Panel::StepCounter), "42");
    EXPECT_TRUE(program.runButtons.recordFromSelected());
    EXPECT_FALSE(program.runButtons.recordFromBeginning());
}

// A number other than 0 and 1 is on for the options read as "not 0" and off for those read
// as "1"; the save writes back what the option was taken for.
TEST_F(SettingsTest, StoredNumbersCountAsTheirReadersTakeThem) {
    const struct {
        const char* key;
        Option option;
        const char* stored;
        bool on;
    } cases[] = {
        {"OnTop", Option::KeepOnTop, "2", true},
        {"OnTop", Option::KeepOnTop, "-1", true},
        {"WithWindows", Option::StartAtLogin, "7", true},
        {"AutoStart", Option::AutoStart, "2", false},
        {"ShowCount", Option::ShowCountdown, "-1", false},
        {"Enter4Step", Option::EnterCompletesStep, "1.2", true},
        {"MouseSaver", Option::MouseSaver, "0", false},
    };
    for (const auto& c : cases) {
        settingsFile(std::string(c.key) + "=" + c.stored + "\r\n");
        settings.load();
        EXPECT_EQ(program.options.on(c.option), c.on) << c.key << "=" << c.stored;
        settings.save();
        EXPECT_EQ(settings.read(c.key), c.on ? "1" : "0") << c.key << "=" << c.stored;
    }
}

TEST_F(SettingsTest, AbsentStepCounterLeavesThePanelEmpty) {
    settingsFile("OnTop=0\r\n");
    settings.load();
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
    program.options.set(Option::KeepOnTop, true);
    program.options.set(Option::ShowCountdown, true);
    program.mode.setRepeat(true);
    program.panels.setPanel(Panel::StepCounter, "17");
    program.window.setHeight(7200);
    program.window.setColumnWidths({800.4, 600, 600, 1500.5, 1125, 700, 700, 2.5});
    settings.save();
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
    program.options.set(Option::StartAtLogin, true);
    settings.save();
    EXPECT_EQ(sim.system.startAtLogin(), dir.file("quorvin"));
    program.options.set(Option::StartAtLogin, false);
    settings.save();
    EXPECT_FALSE(sim.system.startAtLogin().has_value());
}

}  // namespace
}  // namespace quorvin::test
