// The "Did you know?" tips on the simulated desktop.
#include <filesystem>
#include "Fixture.h"

#include "core/steps/StepList.h"

namespace quorvin::test {
namespace {

class DidYouKnowTest : public ProgramTest {
  protected:
    DidYouKnowTest() : tips(graph.tips) {}
    void tipsFile(const std::string& content) { writeFile(data("DYK.dat"), content); }
    DidYouKnow& tips;
};

TEST_F(DidYouKnowTest, TipsEndAtTheBarAndLineBreaksVanish) {
    const struct {
        const char* content;
        std::vector<std::string> tips;
    } cases[] = {
        {"A|B|C|", {"A", "B", "C"}},     {"A|B|C", {"A", "B"}},  // C has no "|": never shown
        {"A|B\r\n|C|", {"A", "B", "C"}}, {"A|\nB|", {"A", "B"}}, {"no bar at all", {}}, {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(DidYouKnow::tipsOf(c.content), c.tips) << c.content;
}

TEST_F(DidYouKnowTest, PagingWrapsAtBothEnds) {
    tipsFile("A|B|C|");
    tips.next();  // before any tip: the first
    EXPECT_EQ(tips.tip(), "A");
    EXPECT_EQ(tips.hint(), "Hint: 1");
    tips.previous();
    EXPECT_EQ(tips.tip(), "C");
    EXPECT_EQ(tips.hint(), "Hint: 3");
    tips.next();
    EXPECT_EQ(tips.tip(), "A");
    EXPECT_EQ(tips.hint(), "Hint: 1");
    tipsFile("A|B|C|D|");  // read afresh on every page
    tips.previous();
    EXPECT_EQ(tips.tip(), "D");
    EXPECT_EQ(program.controls.cover(), GridCover::Tips);
}

TEST_F(DidYouKnowTest, TokensShowTheLiveCaptions) {
    program.steps.append(defaultStep());
    program.steps.append(defaultStep());
    graph.commands.openMenu(1);  // on row 2
    program.panels.setPanel(Panel::StopKey, "ESCAPE");
    tipsFile("Press $M2$$ret$then $M1$ ($RET$ stays) in $AV$; $P4$ stops; $N3$, $S1$, $B2$.|");
    tips.next();
    EXPECT_EQ(tips.tip(),
              "Press RECORD\r\nthen STOP ($RET$ stays) in Quorvin v1.0; "
              "ESCAPE stops; Remove Step #2, Change StopKey, Load.");
}

TEST_F(DidYouKnowTest, AMissingFileOrOneWithoutABarShowsNoTipAndLogs) {
    tipsFile("A|B|");
    tips.next();
    std::filesystem::remove(data("DYK.dat"));
    tips.next();
    EXPECT_EQ(tips.tip(), "");
    EXPECT_EQ(tips.hint(), "Hint: 1");  // left as it was
    EXPECT_NE(errorLog().find("DidYouKnow 1"), std::string::npos) << errorLog();
    tipsFile("nothing to split");
    tips.showRandomTip();
    EXPECT_EQ(tips.tip(), "");
    EXPECT_NE(errorLog().find("DidYouKnow 5"), std::string::npos) << errorLog();
}

TEST_F(DidYouKnowTest, ARandomFirstTipAndHideThatMayTurnTheStartUpDisplayOff) {
    tipsFile("A|B|C|");
    program.options.set(Option::TipsAtStart, true);
    tips.showRandomTip();
    EXPECT_GE(tips.tipNumber(), 1);
    EXPECT_LE(tips.tipNumber(), 3);
    EXPECT_EQ(tips.tip(), std::string(1, static_cast<char>('A' + tips.tipNumber() - 1)));
    tips.hide();
    EXPECT_EQ(program.controls.cover(), GridCover::None);
    EXPECT_TRUE(program.options.tipsAtStart());
    tips.showAgain();
    EXPECT_EQ(program.controls.cover(), GridCover::Tips);
    tips.setDoNotShowAgain(true);
    tips.hide();
    EXPECT_FALSE(program.options.tipsAtStart());
    EXPECT_NE(readFile(data("Settings.ini")).find("DYK=0"), std::string::npos);
}

}  // namespace
}  // namespace quorvin::test
