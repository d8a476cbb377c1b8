// The about panel's rules on the simulated desktop.
#include "Fixture.h"

namespace quorvin::test {
namespace {

class AboutChoiceTest : public ProgramTest {
  protected:
    AboutChoiceTest() : about(graph.about) {}
    AboutChoice& about;
};

TEST_F(AboutChoiceTest, TheSlidesStepBy200Twips) {
    std::vector<int> in;
    for (int top = -2100; top <= 900; top += 200) in.push_back(top);
    EXPECT_EQ(AboutChoice::slideInTops(2100, 900), in);
    EXPECT_EQ(in.back(), 900);
    EXPECT_EQ(AboutChoice::slideOutTops(2100, 900), std::vector<int>(in.rbegin(), in.rend()));
    EXPECT_EQ(AboutChoice::slideInTops(2100, 950).back(), 900);  // rests at or above the centre
}

TEST_F(AboutChoiceTest, OpenRestsTheAboutButtonUntilClosed) {
    about.open();
    about.open();
    EXPECT_TRUE(about.shown());
    EXPECT_FALSE(program.controls.toolEnabledFor(ToolButton::About));
    about.close();
    EXPECT_FALSE(about.shown());
    EXPECT_TRUE(program.controls.toolEnabledFor(ToolButton::About));
    EXPECT_EQ(AboutChoice::buildText(), "Build 1");
    EXPECT_EQ(about.title(), "Quorvin v1.0");
}

TEST_F(AboutChoiceTest, TheLinksOpenTheMakersAddressesOnlyWhenTheyAreSet) {
    about.open();
    about.mailTo();
    about.open();
    about.visitWebsite();
    EXPECT_TRUE(sim.dialogs.opened().empty());  // no address is invented
    EXPECT_FALSE(about.shown());
    program.settings.write("SupportEmail", "help@example.net");
    program.settings.write("WebAddress", "https://example.net/quorvin");
    about.open();
    about.mailTo();
    EXPECT_FALSE(about.shown());
    about.open();
    about.visitWebsite();
    EXPECT_EQ(sim.dialogs.opened(),
              (std::vector<std::string>{"mailto:help@example.net", "https://example.net/quorvin"}));
}

// A web address without a scheme opens as the update check reads one, with "http://"; when
// the desktop opens nothing the user is told so.
TEST_F(AboutChoiceTest, TheLinksOpenAddressesWithoutASchemeAndTellAFailure) {
    program.settings.write("SupportEmail", "help@example.net");
    const struct {
        const char *website, *opened;
    } cases[] = {{"www.example.net/quorvin", "http://www.example.net/quorvin"},
                 {"example.net", "http://example.net"},
                 {"https://example.net", "https://example.net"}};
    for (const auto& c : cases) {
        program.settings.write("WebAddress", c.website);
        about.open();
        about.visitWebsite();
        EXPECT_EQ(sim.dialogs.opened().back(), c.opened);
    }
    EXPECT_TRUE(sim.dialogs.boxes().empty());
    sim.dialogs.setShellWorks(false);
    about.open();
    about.visitWebsite();
    about.open();
    about.mailTo();
    EXPECT_FALSE(about.shown());
    ASSERT_EQ(sim.dialogs.boxTexts(),
              (std::vector<std::string>{"Unable to open https://example.net.",
                                        "Unable to open mailto:help@example.net."}));
    EXPECT_EQ(sim.dialogs.boxes().back().icon, MessageIcon::Exclamation);
}

}  // namespace
}  // namespace quorvin::test
