#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Fixture.h"
#include "core/base/FileIO.h"
#include "core/steps/ShippedData.h"
#include "platform/InstanceLock.h"
#include "platform/PrivateFolder.h"
#include "platform/XdgAutostart.h"

namespace quorvin::test {
namespace {

TEST(InstanceLockTest, ASecondProcessOnTheSameFolderIsSeen) {
    TempDir locks;
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    if (child == 0) {  // the first instance: takes the lock and waits to be told to end
        InstanceLock first(locks.path(), "/data/a");
        const char ok = first.heldElsewhere() ? 'n' : 'y';
        (void)!write(ready[1], &ok, 1);
        char c;
        (void)!read(done[0], &c, 1);
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    InstanceLock second(locks.path(), "/data/a");
    EXPECT_TRUE(second.heldElsewhere());
    InstanceLock otherFolder(locks.path(), "/data/b");
    EXPECT_FALSE(otherFolder.heldElsewhere());
    (void)!write(done[1], "x", 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_FALSE(second.heldElsewhere());  // the first one ended: the lock is free again
}

// The lock file may lie in the temporary folder, where anyone can put a link or a pipe.
TEST(InstanceLockTest, ALinkOrAPipeAtTheLockPathIsRefused) {
    TempDir locks;
    const std::string victim = locks.file("victim");
    {
        InstanceLock probe(locks.path(), "/data/a");
        ASSERT_EQ(symlink(victim.c_str(), probe.path().c_str()), 0);
        EXPECT_FALSE(probe.heldElsewhere());
        InstanceLock second(locks.path(), "/data/a");
        EXPECT_FALSE(second.heldElsewhere());
        EXPECT_FALSE(fileExists(victim));  // the link was not followed
        ASSERT_EQ(unlink(probe.path().c_str()), 0);
    }
    InstanceLock first(locks.path(), "/data/b");
    ASSERT_EQ(mkfifo(first.path().c_str(), 0600), 0);
    EXPECT_FALSE(first.heldElsewhere());
    InstanceLock second(locks.path(), "/data/b");
    EXPECT_FALSE(second.heldElsewhere());  // no lock was taken on the pipe
}

/// Sets the process's file mode mask for the life of the object.
class Umask {
  public:
    explicit Umask(mode_t mask) : old_(umask(mask)) {}
    ~Umask() { umask(old_); }

  private:
    mode_t old_;
};

mode_t modeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

TEST(PrivateFolderTest, MissingFoldersAreTheUsersAloneAndOthersKeepTheirModes) {
    const Umask open(0);
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("shared").c_str(), 0755), 0);
    EXPECT_TRUE(makePrivateFolders(dir.file("shared/a/b")));
    EXPECT_EQ(modeOf(dir.file("shared")), 0755u);
    EXPECT_EQ(modeOf(dir.file("shared/a")), 0700u);
    EXPECT_EQ(modeOf(dir.file("shared/a/b")), 0700u);
    EXPECT_TRUE(makePrivateFolders(dir.file("shared/a/b")));  // there already
    writeFile(dir.file("file"), "x");
    EXPECT_FALSE(makePrivateFolders(dir.file("file/sub")));
}

TEST(PrivateFolderTest, TheProgramsFilesAreTheUsersAlone) {
    const Umask open(0);
    TempDir dir, shipped;
    fileio::writeAtomic(dir.file("Data.dat"), "x");
    fileio::append(dir.file("Error.log"), "x");
    writeFile(shipped.file("Scripts/FirstRun.qvs"), "example");
    chmod(shipped.file("Scripts/FirstRun.qvs").c_str(), 0644);
    installShippedData(shipped.path(), dir.file("data"));
    for (const char* name : {"Data.dat", "Error.log", "data/Scripts/FirstRun.qvs"})
        EXPECT_EQ(modeOf(dir.file(name)), 0600u) << name;
    EXPECT_EQ(modeOf(dir.file("data/Scripts")), 0700u);
}

TEST(XdgAutostartTest, WritesAndRemovesTheEntry) {
    TempDir config;
    XdgAutostart autostart(config.path());
    ASSERT_TRUE(autostart.enable("/opt/my tools/quorvin"));
    const std::string entry = readFile(config.file("autostart/quorvin.desktop"));
    EXPECT_NE(entry.find("[Desktop Entry]\n"), std::string::npos);
    EXPECT_NE(entry.find("\nExec=\"/opt/my tools/quorvin\"\n"), std::string::npos) << entry;
    autostart.disable();
    EXPECT_FALSE(fileExists(autostart.path()));
    autostart.disable();  // already gone: nothing happens
}

TEST(XdgAutostartTest, QuotesSpecialCharactersOfThePath) {
    EXPECT_EQ(XdgAutostart::execValue("/a$b/100%/q\"x"), "\"/a\\\\$b/100%%/q\\\\\"x\"");
}

TEST(ShippedDataTest, CopiesOnlyWhatIsMissing) {
    TempDir shipped, data;
    writeFile(shipped.file("Scripts/FirstRun.qvs"), "example");
    writeFile(shipped.file("DYK.dat"), "tips");
    writeFile(data.file("DYK.dat"), "my own tips");
    const auto copied = installShippedData(shipped.path(), data.path());
    EXPECT_EQ(copied, std::vector<std::string>{"Scripts/FirstRun.qvs"});
    EXPECT_EQ(readFile(data.file("Scripts/FirstRun.qvs")), "example");
    EXPECT_EQ(readFile(data.file("DYK.dat")), "my own tips");
}

}  // namespace
}  // namespace quorvin::test
