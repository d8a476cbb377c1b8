#include "Fixture.h"

namespace quorvin::test {
namespace {

class NoReceiver : public HookReceiver {
    void mouseDown(int, int, int, int) override {}
    void mouseUp(int, int, int, int) override {}
    void mouseMove(int, int, int, int) override {}
    void dblClick() override {}
    void keyDown(int, int, std::string_view) override {}
    void keyUp(int, int) override {}
};

class InputHookTest : public ProgramTest {
  protected:
    std::string lib() const { return dir.file(InputHook::kLibraryName); }
    NoReceiver receiver;
};

TEST_F(InputHookTest, ALibraryWithoutKeyProcHooksTheMouseOnly) {
    sim.hooks.addLibrary(lib(), {"MouseProc", "InitMouse"});
    hooks.loadHookLibrary();
    hooks.installMouseHook(&receiver);
    hooks.installKeyHook(&receiver);
    EXPECT_EQ(sim.hooks.receiver(HookType::Mouse), &receiver);
    EXPECT_EQ(sim.hooks.receiver(HookType::Keyboard), nullptr);
    hooks.removeKeyHook();
    hooks.removeMouseHook();
    EXPECT_EQ(sim.hooks.receiver(HookType::Mouse), nullptr);
    EXPECT_TRUE(program.runButtons.record().enabled);
}

TEST_F(InputHookTest, EachRecordingInstallsFreshHooks) {
    sim.hooks.addLibrary(lib(), {"MouseProc", "KeyProc"});
    hooks.loadHookLibrary();
    for (int i = 0; i < 2; ++i) {
        hooks.installMouseHook(&receiver);
        hooks.installKeyHook(&receiver);
        hooks.removeKeyHook();
        hooks.removeMouseHook();
    }
    EXPECT_EQ(
        sim.hooks.calls(),
        (std::vector<std::string>{"load " + lib(), "install 7 -> 1", "init 7 1", "install 2 -> 2",
                                  "init 2 2", "unhook 2", "unhook 1", "install 7 -> 3", "init 7 3",
                                  "install 2 -> 4", "init 2 4", "unhook 4", "unhook 3"}));
}

}  // namespace
}  // namespace quorvin::test
