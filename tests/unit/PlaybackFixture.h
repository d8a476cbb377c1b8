#pragma once

#include "Fixture.h"
#include "playback/Playback.h"

namespace quorvin::test {

/// The program and its playback on the simulated desktop.
class PlaybackTest : public ProgramTest {
  protected:
    explicit PlaybackTest(bool desktopTellsInput = false, KeyGrabs* grabs = nullptr)
        : ProgramTest(true, desktopTellsInput, nullptr, grabs), playback(*graph.playback) {
        writeFile(data("Settings.ini"), "[MAIN]\r\nFirstRun=0\r\nGRepeat=0\r\n");
        program.settings.load();
    }

    /// The key events of the trace as "vk+" (down) and "vk-" (up), blank-separated.
    std::string keys() const;
    /// The mouse button events of the trace as "time:flags", blank-separated.
    std::string buttons() const;
    /// When the last run ended, in virtual ms.
    void start() { playback.runner.start(); }
    /// Puts the capture library's real code between the user's raw input and the recorder.
    void loadCaptureLibrary();

    Playback& playback;
};

/// Key events a character makes: "vk+ vk-", with Shift around it when shifted.
std::string tap(int vk);
std::string shifted(int vk);

}  // namespace quorvin::test
