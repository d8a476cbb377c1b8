// The update check and the web address rules on the simulated desktop and network.
#include <functional>
#include <vector>

#include "Fixture.h"
#include "core/base/Dates.h"
#include "core/net/WebClient.h"
#include "platform/sim/SimInternet.h"

namespace quorvin::test {
namespace {

class UpdateCheckTest : protected SimNetwork, public ProgramTest {
  protected:
    UpdateCheckTest() : ProgramTest(false, false, &net), updates(graph.updates) {
        program.settings.write("UpdateAddress", kBase);
    }
    std::string daysAgo(int days) {
        return shortDate(sim.loop.currentTime() - static_cast<std::time_t>(days) * 86400);
    }
    static constexpr const char* kBase = "http://updates.example/quorvin/";
    UpdateCheck& updates;
};

TEST_F(UpdateCheckTest, TheServersBuildIsItsFirstThreeCharacters) {
    const struct {
        const char *text, *build;
    } cases[] = {{"124", "124"}, {"1245", "124"}, {"  099 \r\n", "099"}, {"7", "7"},
                 {"12a", "N/A"}, {"", "N/A"},     {"<html>", "N/A"}};
    for (const auto& c : cases) EXPECT_EQ(UpdateCheck::buildOf(c.text), c.build) << c.text;
}

TEST_F(UpdateCheckTest, TheReminderComesTwoCalendarMonthsAfterTheLastCheck) {
    const std::time_t now = sim.loop.currentTime();
    const CalendarDate today = calendarDate(now);
    const CalendarDate back = addMonths(today, -2);
    char exact[16], dayLater[16];
    std::snprintf(exact, sizeof exact, "%04d-%02d-%02d", back.year, back.month, back.day);
    const CalendarDate later = {back.year, back.month, back.day + 1};
    std::snprintf(dayLater, sizeof dayLater, "%04d-%02d-%02d", later.year, later.month, later.day);
    EXPECT_TRUE(UpdateCheck::reminderDue(exact, now)) << exact;
    EXPECT_FALSE(UpdateCheck::reminderDue(dayLater, now)) << dayLater;
    EXPECT_FALSE(UpdateCheck::reminderDue("", now));
    EXPECT_FALSE(UpdateCheck::reminderDue("not a date", now));
    EXPECT_EQ(addMonths({2026, 12, 31}, 2), (CalendarDate{2027, 2, 28}));
    EXPECT_EQ(addMonths({2028, 12, 31}, 2), (CalendarDate{2029, 2, 28}));
    EXPECT_EQ(addMonths({2027, 12, 31}, 2), (CalendarDate{2028, 2, 29}));
}

TEST_F(UpdateCheckTest, OpeningReadsTheBuildAndOffersTheDownload) {
    const struct {
        const char* served;
        bool update;
    } cases[] = {{"124", true}, {"1", false},  {"000", false},  {"N/A", false},
                 {"2", true},   {".5", false}, {"\r.0", false}, {"-99", false},
                 {"1e9", true}, {"+7", true},  {"0x5", false}};
    for (const auto& c : cases) {
        net.serve(std::string(kBase) + "CurVersion.txt", c.served);
        updates.open();
        EXPECT_EQ(updates.caption(), "Updates for Quorvin v1.0 Build 1");
        EXPECT_EQ(updates.downloadEnabled(), c.update) << c.served;
        EXPECT_EQ(updates.display(),
                  c.update ? "There is an update available!\r\nPress download button to download "
                             "build " +
                                 UpdateCheck::buildOf(c.served)
                           : "No updates available at this time.")
            << c.served;
        updates.close();
    }
    EXPECT_EQ(net.fetched.front(), std::string(kBase) + "CurVersion.txt 30000");
    EXPECT_EQ(program.settings.read("LastCheck"), shortDate(sim.loop.currentTime()));
}

TEST_F(UpdateCheckTest, TheButtonsOpenTheServersPagesAndCloseTheWindow) {
    net.serve(std::string(kBase) + "CurVersion.txt", "9");
    updates.open();
    updates.download();
    EXPECT_FALSE(updates.isOpen());
    EXPECT_EQ(sim.dialogs.boxTexts().back(),
              "Please close Quorvin v1.0 before installing the update.");
    updates.open();
    updates.updatesPage();
    EXPECT_EQ(sim.dialogs.opened(), (std::vector<std::string>{std::string(kBase) + "quorvin.zip",
                                                              std::string(kBase) + "Updates.htm"}));
}

// An update address without a scheme is read and opened with "http://" in front; a download
// the desktop does not open is told as a failure, with no notice to close the program.
TEST_F(UpdateCheckTest, AnAddressWithoutASchemeOpensAsItIsRead) {
    program.settings.write("UpdateAddress", "updates.example/quorvin/");
    const std::string base = "http://updates.example/quorvin/";
    net.serve(base + "CurVersion.txt", "9");
    updates.open();
    ASSERT_TRUE(updates.downloadEnabled());
    updates.download();
    updates.open();
    updates.updatesPage();
    EXPECT_EQ(sim.dialogs.opened(),
              (std::vector<std::string>{base + "quorvin.zip", base + "Updates.htm"}));
    EXPECT_EQ(sim.dialogs.boxTexts(),
              std::vector<std::string>{"Please close Quorvin v1.0 before installing the update."});
    sim.dialogs.setShellWorks(false);
    const std::vector<std::function<void()>> presses = {[this] { updates.download(); },
                                                        [this] { updates.updatesPage(); }};
    for (const auto& press : presses) {
        updates.open();
        press();
        EXPECT_FALSE(updates.isOpen());
    }
    EXPECT_EQ(sim.dialogs.boxTexts(),
              (std::vector<std::string>{"Please close Quorvin v1.0 before installing the update.",
                                        "Unable to open " + base + "quorvin.zip.",
                                        "Unable to open " + base + "Updates.htm."}));
}

TEST_F(UpdateCheckTest, TheStartUpReminderAsksOnlyWhenDueAndWithAnAddress) {
    program.settings.write("LastCheck", daysAgo(70));
    sim.dialogs.answer(MessageAnswer::No);
    updates.checkForUpdates();
    ASSERT_EQ(sim.dialogs.boxes().size(), 1u);
    EXPECT_EQ(sim.dialogs.boxTexts()[0], "You have not checked for updates since " + daysAgo(70) +
                                             "\r\nWould you like to check for updates now?");
    EXPECT_FALSE(updates.isOpen());
    EXPECT_EQ(program.settings.read("LastCheck"), daysAgo(70));  // not changed here
    updates.checkForUpdates();                                   // Yes
    EXPECT_TRUE(updates.isOpen());
    updates.close();
    updates.checkForUpdates();  // checked today: quiet
    EXPECT_EQ(sim.dialogs.boxes().size(), 2u);
    program.settings.write("LastCheck", daysAgo(70));
    program.settings.write("UpdateAddress", "");
    updates.checkForUpdates();  // no update server set: no reminder
    EXPECT_EQ(sim.dialogs.boxes().size(), 2u);
    updates.open();
    EXPECT_EQ(updates.display(),
              "No update address is set (the setting UpdateAddress in Settings.ini).");
}

TEST(WebClientTest, AddressesWithoutASchemeGetHttp) {
    const struct {
        const char *address, *url;
    } cases[] = {
        {"updates.example/quorvin/CurVersion.txt", "http://updates.example/quorvin/CurVersion.txt"},
        {"http://a.example/x", "http://a.example/x"},
        {"https://a.example/x", "https://a.example/x"},  // kept, not "http://https://"
        {"ftp://a.example/x", "ftp://a.example/x"},
        {"10.0.0.1", "10.0.0.1"},
        {"10.0.0.256", "http://10.0.0.256"},
        {"10.0.1", "http://10.0.1"},
        {"a.example/?u=http://b", "http://a.example/?u=http://b"},
    };
    for (const auto& c : cases) EXPECT_EQ(WebClient::withScheme(c.address), c.url) << c.address;
}

}  // namespace
}  // namespace quorvin::test
