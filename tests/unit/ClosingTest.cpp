// Closing when the data folder cannot take the files: a refused close says why, an end from
// outside keeps the list aside and tells where, and the settings reach the file in one piece.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "Fixture.h"

namespace quorvin::test {
namespace {

namespace fs = std::filesystem;

const std::string kRows =
    "True|||1||10||20||Left Click||||0||1||0\r\nFalse|||2||-1||-1||No Click||hi||0||2||3\r\n";

/// Counts how often files of a folder are put in place: written and closed, or renamed in.
class FolderWatch {
  public:
    explicit FolderWatch(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~FolderWatch() { ::close(fd_); }
    /// The times the named file was put in place since the last call.
    int replacements(const std::string& name) {
        int count = 0;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len > 0 && name == event->name) ++count;
                p += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

  private:
    int fd_;
};

class ClosingTest : public ProgramTest {
  protected:
    explicit ClosingTest(Internet* internet = nullptr) : ProgramTest(false, false, internet) {}
    void start() {
        writeFile(data("Settings.ini"), "[MAIN]\r\nFirstRun=0\r\nStepCounter=42\r\n");
        writeFile(data("Data.dat"), kRows);
        ASSERT_TRUE(startup.start(""));
    }
    /// Data.dat can no longer be replaced; the folder still takes other files.
    void blockDataDat() { fs::create_directory(data("Data.dat.part")); }
    /// Nothing in the data folder can be written: its path now leads through a file.
    void loseDataFolder() {
        writeFile(data("gone"), "");
        program.info.folder = data("gone");
        program.info.autosavePath = data("gone/Data.dat");
        program.info.settingsPath = data("gone/Settings.ini");
    }
    static unsigned mode(const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
};

TEST_F(ClosingTest, ARefusedCloseSaysWhyAndWhere) {
    start();
    blockDataDat();
    EXPECT_FALSE(startup.queryClose());
    EXPECT_FALSE(program.window.unloaded());
    ASSERT_FALSE(sim.dialogs.boxes().empty());
    const sim::ShownBox& box = sim.dialogs.boxes().back();
    EXPECT_EQ(box.text, "The steps could not be saved to " + data("Data.dat") +
                            ":\r\nCannot open " + data("Data.dat.part") +
                            ": Is a directory\r\n\r\nQuorvin v1.0 stays open so that nothing "
                            "is lost.  Make room on the disk or make the folder writable, then "
                            "close it again.");
    EXPECT_EQ(box.icon, MessageIcon::Critical);
    EXPECT_EQ(box.caption, "Quorvin");
    EXPECT_FALSE(fileExists(data("Data.dat.unsaved")));  // nothing is kept aside: it stays
    fs::remove(data("Data.dat.part"));
    EXPECT_TRUE(startup.queryClose());  // once the folder takes it, the close goes through
    EXPECT_EQ(readFile(data("Data.dat")), kRows);
}

/// Where the list of an end from outside goes when Data.dat cannot be saved.
struct KeepCase {
    const char* name;
    bool folderLost;   // nothing in the data folder can be written, not only Data.dat
    bool keptBefore;   // an earlier kept list lies beside Data.dat already
    int spareFolders;  // spare folders offered: 0, 1 (a missing one) or 2 (missing, good)
    int keptIn;        // -1 nowhere, 0 the data folder, 2 the second spare folder
    const char* keptName;
};

class KeptAsideTest : public ClosingTest, public ::testing::WithParamInterface<KeepCase> {
  protected:
    TempDir spare;
};

TEST_P(KeptAsideTest, TheListIsKeptWhereItCanBeWrittenAndThePlaceTold) {
    const KeepCase& c = GetParam();
    start();
    if (c.keptBefore) writeFile(data("Data.dat.unsaved"), "older\r\n");
    std::vector<std::string> spares{data("no such folder"), spare.path()};
    spares.resize(static_cast<std::size_t>(c.spareFolders));
    sim.system.setSpareFolders(spares);
    std::string reason;
    if (c.folderLost) {
        loseDataFolder();
        reason = "Cannot open " + data("gone/Data.dat.part") + ": Not a directory";
    } else {
        blockDataDat();
        reason = "Cannot open " + data("Data.dat.part") + ": Is a directory";
    }
    startup.endFromOutside();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(startup.queryClose());
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(program.window.unloaded());
    EXPECT_TRUE(program.run.stopFlag);
    for (const auto& box : sim.dialogs.boxTexts()) {
        EXPECT_EQ(box.find("could not be saved"), std::string::npos) << box;  // nobody to ask
    }
    const std::string kept = c.keptIn < 0    ? ""
                             : c.keptIn == 0 ? data(c.keptName)
                                             : spare.file(c.keptName);
    const std::string notice = kept.empty() ? "Data.dat could not be saved (" + reason +
                                                  ") and the steps could not be kept anywhere else."
                                            : "Data.dat could not be saved (" + reason +
                                                  "): the steps are kept in " + kept + ".";
    EXPECT_EQ(console, "quorvin: " + notice + "\n");
    EXPECT_NE(errorLog().find("Quorvin " + notice + "\r\n"), std::string::npos) << errorLog();
    if (!kept.empty()) {
        EXPECT_EQ(readFile(kept), kRows);
        EXPECT_EQ(mode(kept), 0600u);
    }
    if (c.keptBefore) {
        EXPECT_EQ(readFile(data("Data.dat.unsaved")), "older\r\n");
    }
    EXPECT_EQ(readFile(data("Data.dat")), kRows);  // the old file is untouched
}

INSTANTIATE_TEST_SUITE_P(
    Closing, KeptAsideTest,
    ::testing::Values(KeepCase{"BesideDataDat", false, false, 0, 0, "Data.dat.unsaved"},
                      KeepCase{"BesideAnEarlierOne", false, true, 0, 0, "Data.dat.unsaved2"},
                      KeepCase{"InTheFirstSpareFolderThatExists", true, false, 2, 2,
                               "quorvin-Data.dat.unsaved"},
                      KeepCase{"Nowhere", true, false, 1, -1, ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ClosingTest, TheCloseWritesTheSettingsInOnePiece) {
    start();
    program.window.setHeight(7100);
    program.mode.setRepeat(true);
    program.options.set(Option::ShowCountdown, true);
    FolderWatch watch(dir.path());
    ASSERT_TRUE(startup.queryClose());
    EXPECT_EQ(watch.replacements("Settings.ini"), 1);
    EXPECT_EQ(watch.replacements("Data.dat"), 0);  // counted once above, nothing since
    const struct {
        const char *key, *value;
    } saved[] = {{"Height", "7100"}, {"GRepeat", "1"},      {"ShowCount", "1"},
                 {"OnTop", "0"},     {"StepCounter", "42"}, {"FirstRun", "0"}};
    for (const auto& k : saved) EXPECT_EQ(program.settings.read(k.key), k.value) << k.key;
}

TEST_F(ClosingTest, SettingsThatCannotBeWrittenAtCloseAreLogged) {
    start();
    fs::create_directory(data("Settings.ini.part"));
    program.window.setHeight(7100);
    ASSERT_TRUE(startup.queryClose());  // Data.dat was saved: the close goes on
    EXPECT_EQ(program.settings.read("Height"), "");
    EXPECT_NE(errorLog().find("Cannot open " + data("Settings.ini.part") +
                              ": Is a directory 75 SaveSet 7\r\n"),
              std::string::npos)
        << errorLog();
}

TEST_F(ClosingTest, AResetOfTheStepCounterShowsWhatSettingsIniHolds) {
    start();
    ASSERT_EQ(program.panels.panel(Panel::StepCounter), "42");
    fs::create_directory(data("Settings.ini.part"));
    sim.dialogs.answer(MessageAnswer::Yes);
    graph.panelActions.resetStepCounter();
    EXPECT_EQ(sim.dialogs.boxTexts().back(), "The step counter was not reset: Cannot open " +
                                                 data("Settings.ini.part") + ": Is a directory.");
    EXPECT_EQ(program.panels.panel(Panel::StepCounter), "42");
    EXPECT_EQ(program.settings.read("StepCounter"), "42");
    fs::remove(data("Settings.ini.part"));
    sim.dialogs.answer(MessageAnswer::Yes);
    graph.panelActions.resetStepCounter();
    EXPECT_EQ(program.panels.panel(Panel::StepCounter), "0");
    EXPECT_EQ(program.settings.read("StepCounter"), "0");
}

/// A check of an update server that takes the connection and never answers.
class HungCheckTest : protected SimNetwork, public ClosingTest {
  protected:
    HungCheckTest() : ClosingTest(&net) {
        net.hang(std::string(kBase) + "CurVersion.txt", sim.loop);
    }
    void start() {
        ClosingTest::start();
        program.settings.write("UpdateAddress", kBase);
    }
    /// Opens the updates window and closes the program 1 s into the check.
    void closeDuringTheCheck(bool fromOutside) {
        start();
        const auto begun = sim.loop.tickCount();
        sim.loop.at(begun + 1000, [this, fromOutside] {
            if (fromOutside) startup.endFromOutside();
            startup.queryClose();
        });
        graph.updates.open();
        EXPECT_EQ(sim.loop.tickCount() - begun, 1000);
        EXPECT_TRUE(program.window.unloaded());
        EXPECT_FALSE(graph.updates.isOpen());
        EXPECT_NE(graph.updates.display(), "No updates available at this time.");
        EXPECT_EQ(program.settings.read("LastCheck"), "");  // no check was made
    }
    static constexpr const char* kBase = "http://updates.example/quorvin/";
};

TEST_F(HungCheckTest, WithoutACloseTheCheckWaitsOutItsTimeOut) {
    start();
    const auto begun = sim.loop.tickCount();
    graph.updates.open();
    EXPECT_EQ(sim.loop.tickCount() - begun, 30000);
    EXPECT_EQ(graph.updates.display(), "No updates available at this time.");
}

TEST_F(HungCheckTest, TheUsersCloseEndsTheTransferAtOnce) {
    closeDuringTheCheck(false);
}

TEST_F(HungCheckTest, AnEndFromOutsideEndsTheTransferAtOnce) {
    closeDuringTheCheck(true);
}

TEST_F(HungCheckTest, AStartUpWhoseCheckTheCloseEndedStartsNoRun) {
    writeFile(data("Settings.ini"), "[MAIN]\r\nFirstRun=0\r\nAutoStart=1\r\n");
    others.duringUpdateCheck = [this] {
        startup.endFromOutside();
        startup.queryClose();
    };
    startup.loadMainWindow("");
    EXPECT_EQ(others.count("updates"), 1);
    EXPECT_EQ(others.count("start"), 0);
}

}  // namespace
}  // namespace quorvin::test
