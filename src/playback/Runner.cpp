#include "playback/Runner.h"

#include "core/steps/UndoHistory.h"
#include "playback/WindowCommands.h"

#include <cmath>

#include "core/base/DesktopLimits.h"
#include "core/state/ControlsState.h"
#include "core/base/ErrorLog.h"
#include "core/settings/Options.h"
#include "core/state/RunMode.h"
#include "core/state/RunState.h"
#include "core/steps/ScriptStore.h"
#include "core/settings/Settings.h"
#include "core/state/StatusLine.h"
#include "core/state/StatusPanels.h"
#include "core/steps/StepList.h"
#include "core/base/Text.h"
#include "core/state/WindowState.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "playback/InputSender.h"
#include "playback/Keystrokes.h"
#include "playback/Numbers.h"
#include "playback/Pointer.h"
#include "playback/Rnd.h"
#include "playback/RunTimers.h"
#include "playback/Waiter.h"

namespace quorvin {

bool Runner::buttonsBalanced() {
    auto& dialogs = p_.dialogs;
    const auto& title = p_.title;
    int left = 0, right = 0;
    for (int r = 0; r < list_->count(); ++r) {
        const std::string& b = list_->cell(r, ColButton);
        if (b == "Left Down") ++left;
        if (b == "Left Up") --left;
        if (b == "Right Down") ++right;
        if (b == "Right Up") --right;
        if (left < 0) {
            dialogs.messageBox("Pressing Left Up before Left Down does not do anything.",
                               MessageButtons::Ok, MessageIcon::Information, title);
            left = 0;
        }
        if (right < 0) {
            dialogs.messageBox("Pressing Right Up before Right Down does not do anything.",
                               MessageButtons::Ok, MessageIcon::Information, title);
            right = 0;
        }
    }
    if (left == 0 && right == 0) return true;
    const std::string message = right != 0 ? "Right Down is not followed by Right Up."
                                           : "Left Down is not followed by Left Up.";
    dialogs.messageBox(message, MessageButtons::Ok, MessageIcon::Critical, title);
    p_.status.showFor(message, 5000);
    return false;
}

void Runner::lockWindow() {
    ControlsState& controls = p_.controls;
    p_.mode.startRun();
    for (auto b : {ToolButton::Save, ToolButton::Load, ToolButton::Settings}) {
        controls.setToolEnabled(b, false);
    }
    controls.setGridEnabled(false);
    p_.timers.runStarted();
    p_.history.pause(true);
    p_.run.stopFlag = false;
}

void Runner::start() {
    run(p_.steps, kFollowRepeat);
}

void Runner::play(StepList& script, int passes) {
    run(script, passes);
}

void Runner::run(StepList& list, int passCount) {
    // A recording holds the window: START waits until it ends.
    if (list.empty() || running_ || p_.mode.recording()) return;
    list_ = &list;
    passes_ = passCount;
    if (!buttonsBalanced()) {
        backToWindowList();
        return;
    }
    if (playsWindowList()) p_.store.saveSteps(false);
    bool anyChecked = false;
    for (int r = 0; r < list.count() && !anyChecked; ++r) anyChecked = list.at(r).checked;
    // The run goes as always; the user learns why it does nothing.
    if (!anyChecked) p_.status.show("No step is checked.", StatusTime::Long);
    // Without the other windows' keys the stop key cannot end the run: STOP still does.
    if (!p_.input.can(Capability::GlobalKeyState)) {
        p_.status.show(lackingMessage(Capability::GlobalKeyState), StatusTime::Long);
    }
    running_ = true;
    lockWindow();
    if (p_.options.minimizeOnStart()) {
        p_.window.setWindowShow(WindowShow::Minimized);
    }
    if (p_.options.mouseSaver()) {
        p_.timers.mouseSaverTimer().setEnabled(true);
        p_.run.lastPointerX = p_.run.lastPointerY = 0;
    }
    list.setSelectedAll([](int) { return false; });
    try {
        passes();
        if (!p_.run.stopFlag) stop();
    } catch (const std::exception& e) {
        p_.log.logCurrent(e, "StartButton", 9);
        stop();
    }
    endOfRun();
}

void Runner::backToWindowList() {
    list_ = &p_.steps;
    passes_ = kFollowRepeat;
}

bool Runner::morePasses(int played) const {
    if (passes_ == kFollowRepeat) return p_.mode.repeat();
    return passes_ == kUntilStopped || played < passes_;
}

void Runner::passes() {
    int played = 0;
    do {
        list_->setForeColorAll(kButtonText);
        if (p_.run.stopFlag) break;
        const int n = list_->count();
        for (int r = 0; r < n && r < list_->count() && !p_.run.stopFlag; ++r) playRow(r);
    } while (morePasses(++played) && !p_.run.stopFlag);
}

void Runner::countClick() {
    StatusPanels& panels = p_.panels;
    const double clicks = std::trunc(text::leadingNumber(panels.panel(Panel::StepCounter)));
    panels.setPanel(Panel::StepCounter, text::decimal(numbers::toInt64(clicks + 1)));
}

std::int16_t Runner::coordinate(int row, int column) {
    const std::string& cell = list_->cell(row, column);
    if (Rnd::isRnd(cell)) return numbers::floorInt16(numbers::strict(p_.rnd.value(cell, row + 1)));
    return numbers::toInt16(numbers::strict(cell));
}

double Runner::delayPart(int row, int column) {
    const std::string& cell = list_->cell(row, column);
    return numbers::strict(Rnd::isRnd(cell) ? p_.rnd.value(cell, row + 1) : cell);
}

void Runner::playRow(int row) {
    StepList& steps = *list_;
    steps.setForeColor(row, kRunBlue);
    // Served once per row, so that a script of steps with no text and no delay stays
    // stoppable by STOP and the stop key.
    p_.loop.processEvents();
    if (!steps.at(row).checked || p_.run.stopFlag) return;
    if (playsWindowList()) countClick();
    activeRow_ = row;
    activeRepeat_ = steps.cell(row, ColRepeat);
    const std::string& repeatCell = activeRepeat_;
    const std::int16_t repeat =
        Rnd::isRnd(repeatCell)
            ? numbers::floorInt16(numbers::strict(p_.rnd.value(repeatCell, row + 1)))
            : numbers::toInt16(text::leadingNumber(repeatCell));
    steps.setCell(row, ColRepeat, text::decimal(repeat));
    const std::int16_t cellX = coordinate(row, ColX), cellY = coordinate(row, ColY);
    Point target{cellX, cellY};
    if (cellX == -1 || cellY == -1) {
        const Point now = p_.input.pointer();
        if (cellX == -1) target.x = now.x;
        if (cellY == -1) target.y = now.y;
    }
    p_.run.lastPointerX = static_cast<std::int16_t>(target.x);
    p_.run.lastPointerY = static_cast<std::int16_t>(target.y);
    if (p_.options.smoothPointer()) {
        p_.timers.mouseSaverTimer().setEnabled(false);
        p_.pointer.glideTo(target.x, target.y);
        if (p_.options.mouseSaver()) p_.timers.mouseSaverTimer().setEnabled(true);
    }
    p_.input.warpPointer(target);
    stepLoop(row, repeat, cellX, cellY);
    steps.setCell(row, ColRepeat, activeRepeat_);
    activeRow_ = -1;
}

void Runner::stepLoop(int row, std::int16_t repeat, std::int16_t cellX, std::int16_t cellY) {
    StepList& steps = *list_;
    int count = repeat;
    const auto click = parseClickType(steps.cell(row, ColButton));  // once per step
    do {
        if (p_.run.stopFlag) break;
        p_.pointer.click(click);
        const std::string additional = steps.cell(row, ColAdditional);
        if (additional.find("%win") != std::string::npos) {
            if (WindowCommandText::parse(additional).byTitle() &&
                !p_.input.can(Capability::WindowsByTitle)) {
                // Counted as a window not found: quorvin-play ends with an error for it too.
                ++p_.run.windowsNotFound;
                p_.status.show(lackingMessage(Capability::WindowsByTitle), StatusTime::Long);
            } else if (!p_.input.windowCommand(additional, cellX, cellY)) {
                // The run goes on as before; the user learns why nothing happened.
                const std::string caption = WindowCommandText::parse(additional).window;
                ++p_.run.windowsNotFound;
                p_.status.show("No window is captioned \"" + caption + "\".", StatusTime::Long);
            }
        } else {
            const std::string trimmed = text::trim(additional);
            steps.setCell(row, ColAdditional, trimmed);
            if (!trimmed.empty()) p_.keys.type(trimmed);
        }
        const double mins = delayPart(row, ColMins), secs = delayPart(row, ColSecs);
        p_.waiter.pause(mins * 60 + secs);
        --count;
        steps.setCell(row, ColRepeat, text::decimal(count));
    } while (!p_.run.stopFlag && count >= 0);
}

void Runner::stop() {
    try {
        p_.run.stopFlag = true;
        p_.timers.mouseSaverTimer().setEnabled(false);
        p_.mode.endRun();
        for (auto b : {ToolButton::Save, ToolButton::Load, ToolButton::Settings}) {
            p_.controls.setToolEnabled(b, true);
        }
        // A hot key's script leaves the window's selection as the user left it.
        if (playsWindowList() && !p_.steps.empty()) {
            p_.steps.setSelected(0, true);
            p_.steps.setFocusRow(0);
        }
        p_.controls.setGridEnabled(true);
        p_.timers.runEnded();
    } catch (const std::exception& e) {
        p_.log.logCurrent(e, "StopButton", 1);
    }
}

void Runner::endOfRun() {
    // However the run ended, the row that was counting down gets its Repeat text back and
    // nothing the run pressed stays held.
    if (activeRow_ >= 0 && activeRow_ < list_->count()) {
        list_->setCell(activeRow_, ColRepeat, activeRepeat_);
    }
    activeRow_ = -1;
    p_.input.releaseAll();
    if (p_.options.minimizeOnStart()) {
        p_.window.setWindowShow(WindowShow::Normal);
    }
    if (p_.run.firstRun) {
        p_.settings.write("AutoStart", "0");
        p_.settings.load();
        p_.run.firstRun = false;
    }
    list_->setForeColorAll(kButtonText);
    backToWindowList();
    running_ = false;
    p_.history.pause(false);
}

}  // namespace quorvin
