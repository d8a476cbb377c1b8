#include "core/startup/Collaborators.h"
#include "core/state/Layout.h"
#include "core/hotkeys/BindingsFile.h"
#include "core/startup/Program.h"
#include "core/startup/Startup.h"
#include "core/base/Text.h"
#include "core/startup/WinVersion.h"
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
        if (const auto place = p_.settings.storedPosition()) {
            p_.window.setPosition(place->x, place->y);
        }
        guard.step(8);
        p_.window.setCaption(p_.info.title);
        guard.step(10);
        p_.settings.load();
        p_.bindings.setAll(readBindings(p_.info.settingsPath, p_.log));
        guard.step(11);
        if (!skipAutosave) p_.store.loadSteps("", false);
        guard.step(12);
        p_.run.stopKey = p_.settings.storedStopKey();
        guard.step(13);
        p_.panels.setPanel(Panel::TotalSteps, text::decimal(p_.steps.count()));
    } catch (const std::exception& e) {
        guard.log(e);
    }
}
}  // namespace quorvin
