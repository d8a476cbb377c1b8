// Any reply of the update server: the updates window shows one of its two answers, and offers
// the download exactly when the build it read is above the program's own. No reply ends the
// program.
#include "platform/sim/SimInternet.h"
#include "ui/updates/UpdateCheck.h"

#include "FuzzHarness.h"

using namespace quorvin;

namespace {
constexpr const char* kAddress = "http://updates.example/";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply(fuzz::asText(data, size));
    sim::SimInternet net;
    fuzz::SimProgram p(&net);
    UpdateCheck& updates = p.graph.updates;
    // Written once: the settings file stays in the process's folder.
    static const bool addressSet = [&] {
        p.program.settings.write(kUpdateAddressKey, kAddress);
        return true;
    }();
    fuzz::require(addressSet);
    net.serve(std::string(kAddress) + "CurVersion.txt", reply);
    updates.open();
    const bool newer = UpdateCheck::offersNewer(reply);
    fuzz::require(updates.downloadEnabled() == newer);
    const std::string offer =
        "There is an update available!\r\nPress download button to download build " +
        UpdateCheck::buildOf(reply);
    fuzz::require(updates.display() == (newer ? offer : "No updates available at this time."));
    return 0;
}
