#include "core/Collaborators.h"
#include "core/Layout.h"
#include "core/Program.h"
#include "core/Startup.h"
#include "core/Text.h"
#include "core/WinVersion.h"
#include "platform/SystemFacts.h"

namespace quorvin {

void Startup::init(bool skipAutosave) {
    ErrorGuard guard(p_.log, "Init");
    try {
        guard.step(1);
        hooks_.loadHookLibrary();
        guard.step(2);
        try {
            p_.info.versionName = versionName(p_.platform.system.osVersion());
        } catch (const std::exception& e) {
            p_.log.logCurrent(e, "GetWinV", 1);
        }
        guard.step(4);
        p_.window.setColumnWidths(p_.settings.storedColumnWidths());
        guard.step(7);
        p_.window.setSize(kStartWidthTwips, p_.window.geometry().heightTwips());
        p_.window.fitToColumns();
        p_.window.setHeight(p_.settings.storedHeight());
        if (int left = 0, top = 0; p_.settings.storedPosition(left, top)) {
            p_.window.setPosition(left, top);
        }
        guard.step(8);
        p_.window.setCaption(p_.info.title);
        guard.step(10);
        p_.settings.loadSet();
        guard.step(11);
        if (!skipAutosave) p_.store.readData("", false);
        guard.step(12);
        p_.run.stopKey = p_.settings.storedStopKey();
        guard.step(13);
        p_.panels.setPanel(Panel::TotalSteps, text::decimal(p_.steps.count()));
    } catch (const std::exception& e) {
        guard.log(e);
    }
}
}  // namespace quorvin
