#include <sys/wait.h>
#include <unistd.h>

#include "Fixture.h"
#include "core/ShippedData.h"
#include "platform/InstanceLock.h"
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
