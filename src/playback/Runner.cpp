#include "playback/Runner.h"

#include <cmath>

#include "core/Program.h"
#include "core/Text.h"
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
    auto& dialogs = p_.program.platform.dialogs;
    const auto& title = p_.program.info.title;
    int left = 0, right = 0;
    for (int r = 0; r < p_.program.steps.count(); ++r) {
        const std::string& b = p_.program.steps.cell(r, ColButton);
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
    p_.program.status.show(message, false, false, 5000);
    return false;
}

void Runner::lockWindow() {
    MainState& state = p_.program.state;
    state.record.enabled = state.recOptions.enabled = state.start.enabled = false;
    for (auto b : {ToolButton::Save, ToolButton::Load, ToolButton::Settings}) {
        state.setToolEnabled(b, false);
    }
    state.gridEnabled = false;
    state.notify(Aspect::Buttons);
    state.notify(Aspect::Frames);
    p_.timers.runStarted();
    p_.program.run.stopFlag = false;
}

void Runner::startButton() {
    Program& pr = p_.program;
    if (pr.steps.empty() || running_) return;
    if (!buttonsBalanced()) return;
    pr.store.saveData(false);
    running_ = true;
    lockWindow();
    if (pr.options.startMin == 1) {
        pr.state.show = WindowShow::Minimized;
        pr.state.notify(Aspect::Window);
    }
    if (pr.options.mouseSaver == 1) {
        p_.timers.mouseSaverTimer().setEnabled(true);
        pr.run.lastPointerX = pr.run.lastPointerY = 0;
    }
    pr.steps.setSelectedAll([](int) { return false; });
    try {
        passes();
        if (!pr.run.stopFlag) stopButton();
    } catch (const std::exception& e) {
        pr.log.logCurrent(e, "StartButton", 9);
        stopButton();
    }
    endOfRun();
}

void Runner::passes() {
    Program& pr = p_.program;
    do {
        pr.steps.setForeColorAll(kButtonTextColor);
        if (pr.run.stopFlag) break;
        const int n = pr.steps.count();
        for (int r = 0; r < n && r < pr.steps.count() && !pr.run.stopFlag; ++r) playRow(r);
    } while (pr.state.repeat.tag != "0" && !pr.run.stopFlag);
}

void Runner::countClick() {
    MainState& state = p_.program.state;
    const double clicks = std::trunc(text::leadingNumber(state.panel(Panel::StepCounter)));
    state.setPanel(Panel::StepCounter, text::decimal(numbers::toInt64(clicks + 1)));
}

std::int16_t Runner::coordinate(int row, int column) {
    const std::string& cell = p_.program.steps.cell(row, column);
    if (Rnd::isRnd(cell)) return numbers::floorInt16(numbers::strict(p_.rnd.value(cell, row + 1)));
    return numbers::toInt16(numbers::strict(cell));
}

double Runner::delayPart(int row, int column) {
    const std::string& cell = p_.program.steps.cell(row, column);
    return numbers::strict(Rnd::isRnd(cell) ? p_.rnd.value(cell, row + 1) : cell);
}

void Runner::playRow(int row) {
    Program& pr = p_.program;
    StepList& steps = pr.steps;
    steps.setForeColor(row, kRunBlue);
    // Served once per row, so that a script of steps with no text and no delay stays
    // stoppable by STOP and the stop key.
    pr.platform.loop.processEvents();
    if (!steps.at(row).checked || pr.run.stopFlag) return;
    countClick();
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
    pr.run.lastPointerX = static_cast<std::int16_t>(target.x);
    pr.run.lastPointerY = static_cast<std::int16_t>(target.y);
    if (pr.options.smoothPointer == 1) {
        p_.timers.mouseSaverTimer().setEnabled(false);
        p_.pointer.sScroll(target.x, target.y);
        if (pr.options.mouseSaver == 1) p_.timers.mouseSaverTimer().setEnabled(true);
    }
    p_.input.warpPointer(target);
    stepLoop(row, repeat, cellX, cellY);
    steps.setCell(row, ColRepeat, activeRepeat_);
    activeRow_ = -1;
}

void Runner::stepLoop(int row, std::int16_t repeat, std::int16_t cellX, std::int16_t cellY) {
    Program& pr = p_.program;
    StepList& steps = pr.steps;
    int count = repeat;
    const auto click = parseClickType(steps.cell(row, ColButton));  // once per step
    do {
        if (pr.run.stopFlag) break;
        p_.pointer.click(click);
        const std::string additional = steps.cell(row, ColAdditional);
        if (additional.find("%win") != std::string::npos) {
            p_.input.windowCommand(additional, cellX, cellY);
        } else {
            const std::string trimmed = text::trim(additional);
            steps.setCell(row, ColAdditional, trimmed);
            if (!trimmed.empty()) p_.keys.keyType(trimmed);
        }
        const double mins = delayPart(row, ColMins), secs = delayPart(row, ColSecs);
        p_.waiter.pause(mins * 60 + secs);
        --count;
        steps.setCell(row, ColRepeat, text::decimal(count));
    } while (!pr.run.stopFlag && count >= 0);
}

void Runner::stopButton() {
    Program& pr = p_.program;
    try {
        pr.run.stopFlag = true;
        p_.timers.mouseSaverTimer().setEnabled(false);
        pr.state.start.enabled = pr.state.recOptions.enabled = true;
        pr.state.record.enabled = pr.state.captureAvailable;
        for (auto b : {ToolButton::Save, ToolButton::Load, ToolButton::Settings}) {
            pr.state.setToolEnabled(b, true);
        }
        if (!pr.steps.empty()) {
            pr.steps.setSelected(0, true);
            pr.steps.setFocusRow(0);
        }
        pr.state.gridEnabled = true;
        pr.state.notify(Aspect::Buttons);
        pr.state.notify(Aspect::Frames);
        p_.timers.runEnded();
    } catch (const std::exception& e) {
        pr.log.logCurrent(e, "StopButton", 1);
    }
}

void Runner::endOfRun() {
    Program& pr = p_.program;
    // However the run ended, the row that was counting down gets its Repeat text back and
    // nothing the run pressed stays held.
    if (activeRow_ >= 0 && activeRow_ < pr.steps.count()) {
        pr.steps.setCell(activeRow_, ColRepeat, activeRepeat_);
    }
    activeRow_ = -1;
    p_.input.releaseAll();
    if (pr.options.startMin == 1) {
        pr.state.show = WindowShow::Normal;
        pr.state.notify(Aspect::Window);
    }
    if (pr.run.firstRun) {
        pr.settings.write("AutoStart", "0");
        pr.settings.loadSet();
        pr.run.firstRun = false;
    }
    pr.steps.setForeColorAll(kButtonTextColor);
    running_ = false;
}

}  // namespace quorvin
