#include <algorithm>
#include <filesystem>

#include "Fixture.h"
#include "core/startup/CommandLine.h"
#include "core/startup/WinVersion.h"

namespace quorvin::test {
namespace {

const std::string kRow = "True|||1||10||20||Left Click||||0||1||0\r\n";

class StartupTest : public ProgramTest {
  protected:
    void existingSettings(const std::string& body = "FirstRun=0\r\n") {
        writeFile(data("Settings.ini"), "[MAIN]\r\n" + body);
    }
    std::string setting(const char* key) { return program.settings.read(key); }
};

TEST(CommandLineTest, ReadsPathAndSwitches) {
    const struct {
        const char* line;
        const char* path;
        bool start, repeat;
    } cases[] = {
        {"/tmp/a.qvs", "/tmp/a.qvs", true, true},
        {"/tmp/a.qvs /nostart /norep", "/tmp/a.qvs", false, false},
        {"  /tmp/a.qvs   /norep ", "/tmp/a.qvs", true, false},
        {"/tmp/a.qvs /NOSTART", "/tmp/a.qvs", true, true},
        {"\"/tmp/my file.qvs\" /nostart", "\"/tmp/my file.qvs\"", false, true},
        {"/tmp/nostart.qvs /nostart", "/tmp/nostart.qvs", false, true},
    };
    for (const auto& c : cases) {
        const auto cl = CommandLine::parse(c.line);
        EXPECT_EQ(cl.scriptPath, c.path) << c.line;
        EXPECT_EQ(cl.start, c.start) << c.line;
        EXPECT_EQ(cl.repeat, c.repeat) << c.line;
    }
    EXPECT_EQ(CommandLine::join({"a.qvs", "/nostart"}), "a.qvs /nostart");
}

TEST(WinVersionTest, NamesKnownVersionsOnly) {
    const struct {
        std::optional<OsVersion> v;
        const char* name;
    } cases[] = {
        {OsVersion{0, 3, 1}, "Microsoft Win32s"},
        {OsVersion{1, 4, 0}, "Microsoft Windows 95"},
        {OsVersion{1, 4, 10}, "Microsoft Windows 98"},
        {OsVersion{1, 4, 90}, "Microsoft Windows Millennium Edition"},
        {OsVersion{2, 5, 2}, "Microsoft Windows, Windows Server 2003, 2003 family"},
        {OsVersion{2, 5, 1}, "Microsoft Windows XP"},
        {OsVersion{2, 5, 0}, "Microsoft Windows 2000"},
        {OsVersion{2, 4, 0}, "Microsoft Windows NT"},
        {OsVersion{2, 6, 0}, ""},
        {OsVersion{3, 6, 1}, ""},
        {std::nullopt, "GetWindowsVersion Failed"},
    };
    for (const auto& c : cases) EXPECT_EQ(versionName(c.v), c.name);
}

TEST_F(StartupTest, ScriptOnTheCommandLinePlaysAtOnceWithRepeat) {
    existingSettings("GRepeat=0\r\nAutoStart=1\r\n");
    writeFile(data("Data.dat"), kRow + kRow);
    writeFile(data("s.qvs"), kRow);
    startup.loadMainWindow(data("s.qvs"));
    EXPECT_EQ(program.steps.count(), 1);  // Data.dat is not read
    EXPECT_EQ(program.panels.panel(Panel::TotalSteps), "1");
    EXPECT_TRUE(program.mode.repeat());
    EXPECT_EQ(others.count("start"), 1);
    EXPECT_EQ(others.count("tip") + others.count("updates"), 0);
    EXPECT_TRUE(program.window.visible());
    EXPECT_TRUE(program.window.columnResizeWatched());
    EXPECT_FALSE(program.controls.busy());
}

TEST_F(StartupTest, NostartAndNorepLoadWithoutPlaying) {
    existingSettings("GRepeat=1\r\n");
    writeFile(data("s.qvs"), kRow);
    startup.loadMainWindow(data("s.qvs") + " /nostart /norep");
    EXPECT_EQ(program.steps.count(), 1);
    EXPECT_FALSE(program.mode.repeat());
    EXPECT_EQ(others.count("start"), 0);
}

TEST_F(StartupTest, AMissingScriptIsReportedAndNothingPlays) {
    existingSettings();
    startup.loadMainWindow(data("gone.qvs"));
    EXPECT_EQ(sim.dialogs.boxTexts(),
              std::vector<std::string>{"Failed to load " + data("gone.qvs") +
                                       " script file.  Script does not exist/corrupted."});
    EXPECT_EQ(sim.dialogs.boxes()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(others.count("start"), 0);
    EXPECT_TRUE(program.window.visible());
}

TEST_F(StartupTest, FirstRunWithTheExamplePlaysItOnce) {
    writeFile(data("Scripts/FirstRun.qvs"), kRow);
    startup.loadMainWindow("");
    EXPECT_EQ(sim.dialogs.boxTexts(),
              (std::vector<std::string>{
                  "Failed to locate Settings file.  Loading defaults.",
                  "This is your first time running Quorvin v1.0.  Would you like to load "
                  "'FirstRun' example script?",
                  "Do not use your mouse and keyboard while the script is running.  You may "
                  "press ESCAPE to stop the script at any time."}));
    EXPECT_EQ(readFile(data("Data.dat")), kRow);
    EXPECT_EQ(program.steps.count(), 1);
    EXPECT_TRUE(program.run.firstRun);
    EXPECT_EQ(others.count("start"), 1);
    EXPECT_EQ(others.count("tip"), 0);  // not over the example's first run
    const std::pair<const char*, const char*> written[] = {
        {"FirstRun", "0"},   {"OnTop", "0"},      {"GRepeat", "0"},     {"SmoothPointer", "0"},
        {"ShowCount", "1"},  {"StartMin", "0"},   {"WithWindows", "0"}, {"DYK", "1"},
        {"Enter4Step", "0"}, {"MouseSaver", "0"}, {"StopKey", "27"},    {"StepCounter", "0"},
        {"Height", "6610"},  {"RecMode", "0"},    {"AutoStart", "1"},
    };
    for (const auto& [key, value] : written) EXPECT_EQ(setting(key), value) << key;
    EXPECT_EQ(setting("LastCheck").size(), 10u);
    EXPECT_EQ(program.panels.panel(Panel::StepCounter), "0");
}

// Settings.ini missing or set aside, with the user's list still in Data.dat: the example
// takes its place only after the list is kept beside it.
TEST_F(StartupTest, TheFirstRunExampleKeepsTheStepsOfDataDat) {
    std::string example, list;
    for (int i = 1; i <= 5; ++i)
        example += "True|||" + std::to_string(i) + "||10||20||Left Click||||0||1||0\r\n";
    for (int i = 1; i <= 50; ++i)
        list += "False|||" + std::to_string(i) + "||1||2||No Click||mine||0||0||0\r\n";
    for (const bool oversized : {false, true}) {
        TempDir folder;
        const auto file = [&](const std::string& name) { return folder.file(name); };
        writeFile(file("Scripts/FirstRun.qvs"), example);
        writeFile(file("Data.dat"), list);
        if (oversized) writeFile(file("Settings.ini"), std::string((1 << 20) + 1, ';'));
        Program fresh(Platform{sim.loop, sim.dialogs, sim.system, sim.hooks},
                      ProgramInfo::forFolder(folder.path()));
        RecordingCollaborators more;
        InputHook freshHooks(sim.hooks, fresh.runButtons, folder.file(InputHook::kLibraryName));
        Startup(fresh, freshHooks, more, more).loadMainWindow("");
        EXPECT_EQ(readFile(file("Data.dat.bak")), list) << oversized;
        EXPECT_EQ(readFile(file("Data.dat")), example);
        EXPECT_EQ(fresh.steps.count(), 5);
        EXPECT_EQ(more.count("start"), 1);
        EXPECT_NE(readFile(file("Error.log"))
                      .find("Data.dat held steps: they are kept as Data.dat.bak, and the "
                            "example takes their place.\r\n"),
                  std::string::npos)
            << readFile(file("Error.log"));
    }
}

TEST_F(StartupTest, TheFirstRunExampleOverABlankDataDatKeepsNothing) {
    writeFile(data("Scripts/FirstRun.qvs"), kRow);
    writeFile(data("Data.dat"), "\r\n");
    startup.loadMainWindow("");
    EXPECT_EQ(readFile(data("Data.dat")), kRow);
    EXPECT_FALSE(fileExists(data("Data.dat.bak")));
    EXPECT_EQ(errorLog(), "");
}

TEST_F(StartupTest, TheFirstRunExampleIsNotLoadedWhenTheStepsCannotBeKept) {
    writeFile(data("Scripts/FirstRun.qvs"), kRow);
    writeFile(data("Data.dat"), "True|||1||1||2||No Click||mine||0||0||0\r\n");
    std::filesystem::create_directory(data("Data.dat.bak.part"));  // the backup cannot be written
    startup.loadMainWindow("");
    EXPECT_EQ(readFile(data("Data.dat")), "True|||1||1||2||No Click||mine||0||0||0\r\n");
    EXPECT_EQ(others.count("start"), 0);
    EXPECT_EQ(setting("AutoStart"), "0");
    EXPECT_NE(errorLog().find(" Main_Load 2\r\n"), std::string::npos) << errorLog();
}

TEST_F(StartupTest, TheNextStartDoesNotRunTheFirstRunAgain) {
    writeFile(data("Scripts/FirstRun.qvs"), kRow);
    startup.loadMainWindow("");
    program.settings.write("AutoStart", "0");  // what the example's run writes when it ends
    const auto boxes = sim.dialogs.boxes().size();
    Program again(Platform{sim.loop, sim.dialogs, sim.system, sim.hooks},
                  ProgramInfo::forFolder(dir.path()));
    RecordingCollaborators more;
    InputHook hooks2(sim.hooks, again.runButtons, dir.file(InputHook::kLibraryName));
    Startup(again, hooks2, more, more).loadMainWindow("");
    EXPECT_EQ(sim.dialogs.boxes().size(), boxes);
    EXPECT_EQ(more.count("start"), 0);
    EXPECT_EQ(more.count("tip"), 1);  // "DYK" is on after the first run
}

TEST_F(StartupTest, FirstRunAnsweredNoPlaysNothing) {
    sim.dialogs.answer(MessageAnswer::Ok);
    sim.dialogs.answer(MessageAnswer::No);
    startup.loadMainWindow("");
    EXPECT_EQ(sim.dialogs.boxes().size(), 2u);
    EXPECT_EQ(setting("AutoStart"), "0");
    EXPECT_EQ(setting("FirstRun"), "0");
    EXPECT_EQ(others.count("start"), 0);
    EXPECT_FALSE(program.run.firstRun);
}

TEST_F(StartupTest, FirstRunWithoutTheExampleSaysSo) {
    startup.loadMainWindow("");
    EXPECT_EQ(sim.dialogs.boxTexts().back(), "Unable to locate FirstRun.qvs script file.");
    EXPECT_EQ(setting("AutoStart"), "0");
    EXPECT_EQ(others.count("start"), 0);
}

TEST_F(StartupTest, InitSetsUpTheWindowFromTheSettings) {
    existingSettings("Height=7000\r\nColWidth=900,600,600,1500,1125,700,700,800\r\nStopKey=x\r\n");
    writeFile(data("Data.dat"), kRow + kRow + kRow);
    startup.init(false);
    EXPECT_EQ(program.window.caption(), "Quorvin v1.0");
    EXPECT_EQ(program.window.geometry().heightTwips(), 7000);
    EXPECT_EQ(program.window.geometry().columnWidths()[0], 900);
    EXPECT_EQ(program.window.geometry().gridWidthTwips(), 6925 + 250);
    EXPECT_EQ(program.panels.panel(Panel::TotalSteps), "3");
    EXPECT_EQ(StopKeyChoice::choices().size(), 10u);
    EXPECT_EQ(graph.stopKeyChoice.current(), "ESCAPE");
    EXPECT_EQ(program.run.stopKey, 27);
    EXPECT_EQ(program.info.versionName, "");
}

TEST_F(StartupTest, ASecondInstanceAnsweredNoStartsNothing) {
    sim.system.setAnotherInstance(true);
    sim.dialogs.answer(MessageAnswer::No);
    EXPECT_FALSE(startup.start(""));
    EXPECT_EQ(sim.dialogs.boxTexts(),
              std::vector<std::string>{"There's an instance of Quorvin v1.0 already running.  "
                                       "Create a new instance?"});
    EXPECT_FALSE(fileExists(data("Settings.ini")));
    EXPECT_FALSE(program.window.visible());
    EXPECT_TRUE(others.calls.empty());
}

TEST_F(StartupTest, ASecondInstanceAnsweredYesStarts) {
    existingSettings();
    sim.system.setAnotherInstance(true);
    sim.dialogs.answer(MessageAnswer::Yes);
    EXPECT_TRUE(startup.start(""));
    EXPECT_TRUE(program.window.visible());
    EXPECT_EQ(others.calls.front(), "splash");
    EXPECT_EQ(others.calls.back(), "hideSplash");
}

TEST_F(StartupTest, AStartInTheTrayShowsNeitherTheWindowNorATip) {
    // "DYK" is on: a start with the window would show a tip.
    for (const char* line : {"", "s.qvs /nostart"}) {
        others.calls.clear();
        existingSettings("FirstRun=0\r\nDYK=1\r\n");
        writeFile(data("s.qvs"), kRow);
        startup.startHidden();
        ASSERT_TRUE(startup.start(*line ? data(line) : ""));
        EXPECT_FALSE(program.window.visible()) << line;
        EXPECT_EQ(others.count("tip"), 0) << line;
    }
}

TEST_F(StartupTest, TheSplashIsGoneBeforeStartUpPlays) {
    // A script on the command line, and "Auto Start on Load" without one.
    const struct {
        const char* settings;
        bool commandLine;
    } cases[] = {{"FirstRun=0\r\n", true}, {"FirstRun=0\r\nAutoStart=1\r\n", false}};
    for (const auto& k : cases) {
        others.calls.clear();
        existingSettings(k.settings);
        writeFile(data("s.qvs"), kRow);
        ASSERT_TRUE(startup.start(k.commandLine ? data("s.qvs") : ""));
        const auto& calls = others.calls;
        const auto at = [&](const char* call, std::size_t from = 0) {
            const auto it = std::find(calls.begin() + static_cast<long>(from), calls.end(), call);
            return static_cast<std::size_t>(it - calls.begin());
        };
        const std::size_t start = at("start");
        ASSERT_LT(start, calls.size()) << k.settings;
        EXPECT_LT(at("hideSplash", at("splash")), start) << ::testing::PrintToString(calls);
    }
}

class ShutdownTest : public StartupTest {
  protected:
    void start() {
        existingSettings();
        writeFile(data("Data.dat"), kRow);
        ASSERT_TRUE(startup.start(""));
        program.ops.addDefaultRow(true, false);  // an untouched row: not saved
    }
};

TEST_F(ShutdownTest, CloseSavesEverything) {
    start();
    program.window.setHeight(7100);
    program.options.set(Option::KeepOnTop, true);
    program.window.setTopmost(true);
    ASSERT_TRUE(startup.queryClose());
    EXPECT_EQ(readFile(data("Data.dat")), kRow);
    EXPECT_EQ(program.steps.count(), 1);
    EXPECT_EQ(setting("Height"), "7100");
    EXPECT_TRUE(program.run.stopFlag);
    EXPECT_FALSE(program.window.topmost());
    EXPECT_TRUE(program.window.unloaded());
    EXPECT_TRUE(sim.dialogs.boxes().empty());
    EXPECT_TRUE(sim.dialogs.opened().empty());
}

TEST_F(ShutdownTest, CloseIsRefusedWhenSavingFails) {
    start();
    std::filesystem::create_directory(data("Data.dat.part"));
    EXPECT_FALSE(startup.queryClose());
    EXPECT_FALSE(program.window.unloaded());
    EXPECT_FALSE(program.run.stopFlag);
    EXPECT_EQ(setting("Height"), "");  // the settings were not saved either
    std::filesystem::remove(data("Data.dat.part"));
    EXPECT_TRUE(startup.queryClose());
}

TEST_F(ShutdownTest, ErrorsLoggedDuringTheRunAreReportedOnce) {
    writeFile(data("Error.log"), "Quorvin old 1 Init 1\r\n");
    start();
    program.log.log("Quorvin", "first", 5, "StartButton", 3);
    program.log.log("Quorvin", "second", 6, "SScroll", 1);
    program.settings.write("SupportEmail", "help@example.net");  // the maker's, a setting
    ASSERT_TRUE(startup.queryClose());
    ASSERT_EQ(sim.dialogs.boxes().size(), 1u);
    EXPECT_EQ(sim.dialogs.boxes()[0].text,
              "Quorvin v1.0 logged some minor errors during this run.  Please send Error.log to "
              "help@example.net.  Thank you.");
    EXPECT_EQ(sim.dialogs.opened(), std::vector<std::string>{data("Error.log")});
    EXPECT_EQ(errorLog(),
              "Quorvin old 1 Init 1\r\nQuorvin first 5 StartButton 3\r\n"
              "Quorvin second 6 SScroll 1\r\n");
}

TEST_F(ShutdownTest, ClosingReleasesTheCaptureLibrary) {
    sim.hooks.addLibrary(dir.file(InputHook::kLibraryName), {"MouseProc", "KeyProc"});
    start();
    EXPECT_TRUE(program.runButtons.record().enabled);
    ASSERT_TRUE(startup.queryClose());
    EXPECT_EQ(sim.hooks.calls(),
              (std::vector<std::string>{"load " + dir.file(InputHook::kLibraryName), "unhook 0",
                                        "unhook 0", "free 16"}));
}

TEST_F(ShutdownTest, WithoutTheCaptureLibraryRecordIsDisabled) {
    start();
    EXPECT_FALSE(program.runButtons.record().enabled);
    EXPECT_TRUE(program.window.visible());
}

TEST_F(StartupTest, AnOversizedSettingsFileIsSetAsideAndTheDefaultsUsed) {
    const std::string huge =
        "[MAIN]\r\nFirstRun=0\r\nOnTop=1\r\n" + std::string((1 << 20) + 1, ';');
    writeFile(data("Settings.ini"), huge);
    startup.loadMainWindow("");
    EXPECT_EQ(readFile(data("Settings.ini.bak")), huge);
    EXPECT_FALSE(program.options.keepOnTop());
    ASSERT_FALSE(sim.dialogs.boxes().empty());
    EXPECT_EQ(sim.dialogs.boxes()[0].text, "Failed to locate Settings file.  Loading defaults.");
    EXPECT_NE(errorLog().find("Settings.ini is larger than 1 MiB: it was set aside as "
                              "Settings.ini.bak and the defaults are used.\r\n"),
              std::string::npos)
        << errorLog();
    program.settings.save();
    EXPECT_LT(readFile(data("Settings.ini")).size(), 1000u);
}

TEST_F(StartupTest, KeepOnTopPutsTheWindowInTheTopmostBandAtStart) {
    for (const char* onTop : {"0", "1"}) {
        existingSettings(std::string("FirstRun=0\r\nOnTop=") + onTop + "\r\n");
        program.window.setTopmost(false);
        startup.loadMainWindow("");
        EXPECT_EQ(program.window.topmost(), std::string(onTop) == "1") << onTop;
    }
    writeFile(data("s.qvs"), kRow);
    program.window.setTopmost(false);
    startup.loadMainWindow(data("s.qvs") + " /nostart");
    EXPECT_TRUE(program.window.topmost());
}

TEST(CommandLineTest, HelpAndVersionAnswerAloneAndAnythingElseKeepsItsMeaning) {
    const auto help = informationRequest({"--help"});
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->starts_with("Usage: quorvin [SCRIPT [/nostart] [/norep]]\n"));
    EXPECT_NE(help->find("$QUORVIN_HOME"), std::string::npos);
    EXPECT_EQ(informationRequest({"--version"}), std::optional<std::string>("quorvin 1.0.1\n"));
    EXPECT_FALSE(informationRequest({"--help", "/norep"}));
    EXPECT_FALSE(informationRequest({"script.qvs"}));
    EXPECT_FALSE(informationRequest({}));
    EXPECT_NE(help->find("--tray"), std::string::npos);
}

TEST(CommandLineTest, TheTrayOptionIsTakenOutWhereverItStands) {
    struct Case {
        std::vector<std::string> args, rest;
        bool tray;
    };
    const Case cases[] = {
        {{"--tray"}, {}, true},
        {{"--tray", "a.qvs", "/nostart"}, {"a.qvs", "/nostart"}, true},
        {{"a.qvs", "--tray"}, {"a.qvs"}, true},
        {{"a.qvs", "/norep"}, {"a.qvs", "/norep"}, false},
        {{"--traymore"}, {"--traymore"}, false},
    };
    for (Case c : cases) {
        EXPECT_EQ(takeTrayOption(c.args), c.tray) << c.rest.size();
        EXPECT_EQ(c.args, c.rest);
    }
}

}  // namespace
}  // namespace quorvin::test
