// Waits like a step with a delay of N seconds on the Qt event loop, so that the processor
// time a wait costs can be measured from outside: quorvin-wait-probe <seconds>
#include <QCoreApplication>
#include <cstdlib>

#include "core/ErrorLog.h"
#include "core/MainState.h"
#include "core/Options.h"
#include "core/ProgramInfo.h"
#include "core/RunState.h"
#include "core/StatusLine.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "playback/Waiter.h"

using namespace quorvin;

namespace {
class NoDialogs : public Dialogs {
  public:
    MessageAnswer messageBox(const std::string&, MessageButtons, MessageIcon,
                             const std::string&) override {
        return MessageAnswer::Ok;
    }
    bool openFile(FileDialogRequest&) override { return false; }
    bool saveFile(FileDialogRequest&) override { return false; }
    void beep() override {}
    bool openWithDefaultHandler(const std::string&) override { return false; }
};
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    QtEventLoop loop;
    NoDialogs dialogs;
    MainState state;
    RunState run;
    Options options;
    options.showCounter = 1;  // the countdown is part of a real wait
    const ProgramInfo info = ProgramInfo::forFolder("/nonexistent");
    StatusLine status(state, loop, dialogs, info.title);
    ErrorLog log(info.errorLogPath, status);
    Waiter waiter(loop, run, options, status, log, info);
    waiter.pause(seconds);
    return 0;
}
