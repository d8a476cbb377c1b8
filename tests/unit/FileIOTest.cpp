// The file helpers' one failure style: questions answer with nothing, changes throw.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "Fixture.h"
#include "core/base/Failure.h"
#include "core/base/FileIO.h"

namespace quorvin::test {
namespace {

TEST(FileIOTest, EveryChangeThatCannotBeMadeThrowsAPathAccessFailureNamingThePath) {
    TempDir dir;
    const std::string missing = dir.file("no such folder/Data.dat");
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"writeAtomic", [&] { fileio::writeAtomic(missing, "x"); }},
        {"append", [&] { fileio::append(missing, "x"); }},
        {"writeNew", [&] { fileio::writeNew(missing, "x"); }},
        {"rename", [&] { fileio::rename(missing, dir.file("other")); }},
    };
    for (const auto& c : cases) {
        try {
            c.change();
            ADD_FAILURE() << c.name << " did not throw";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), Failure::kPathAccess) << c.name;
            EXPECT_NE(std::string(f.what()).find("no such folder"), std::string::npos) << c.name;
        }
    }
}

TEST(FileIOTest, QuestionsAboutAMissingFileAnswerWithNothing) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    for (const std::string& path : {dir.file("missing"), dir.file("folder")}) {
        EXPECT_FALSE(fileio::readAll(path)) << path;
        EXPECT_FALSE(fileio::length(path)) << path;
        EXPECT_FALSE(fileio::exists(path)) << path;
    }
}

TEST(FileIOTest, AppendAddsAtTheEndAndRenameMovesTheFile) {
    TempDir dir;
    fileio::append(dir.file("log"), "one\n");
    fileio::append(dir.file("log"), "two\n");
    fileio::rename(dir.file("log"), dir.file("moved"));
    EXPECT_FALSE(fileio::exists(dir.file("log")));
    EXPECT_EQ(fileio::readAll(dir.file("moved")), "one\ntwo\n");
    EXPECT_EQ(fileio::unusedName(dir.file("log")), dir.file("log"));
    EXPECT_EQ(fileio::unusedName(dir.file("moved")), dir.file("moved2"));
}

TEST(FileIOTest, ANewFileIsTheUsersOnlyAndNeverReplacesOrFollowsAnother) {
    TempDir dir;
    const std::string path = dir.file("kept");
    writeFile(dir.file("target"), "theirs");
    std::filesystem::create_symlink(dir.file("target"), dir.file("kept2"));
    writeFile(path, "older");
    // "kept" exists and "kept2" is a link: the first free name is "kept3".
    EXPECT_EQ(fileio::writeNew(path, "mine"), dir.file("kept3"));
    EXPECT_EQ(readFile(dir.file("kept3")), "mine");
    EXPECT_EQ(readFile(path), "older");
    EXPECT_EQ(readFile(dir.file("target")), "theirs");
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("kept3").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(FileIOTest, APipeOrALinkInTheWayIsNeitherWaitedForNorFollowed) {
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.file("Error.log").c_str(), 0600), 0);
    EXPECT_THROW(fileio::append(dir.file("Error.log"), "x"), Failure);  // no reader: no wait
    const std::string victim = dir.file("victim");
    writeFile(victim, "keep");
    ASSERT_EQ(symlink(victim.c_str(), dir.file("Data.dat.part").c_str()), 0);
    fileio::writeAtomic(dir.file("Data.dat"), "new");
    EXPECT_EQ(readFile(victim), "keep");
    EXPECT_EQ(readFile(dir.file("Data.dat")), "new");
    ASSERT_EQ(mkfifo(dir.file("Settings.ini.part").c_str(), 0600), 0);
    fileio::writeAtomic(dir.file("Settings.ini"), "s");  // a stale pipe is replaced, not opened
    EXPECT_EQ(readFile(dir.file("Settings.ini")), "s");
}

}  // namespace
}  // namespace quorvin::test
