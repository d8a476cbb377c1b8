#include "platform/sim/SimHooks.h"

namespace quorvin::sim {

namespace {
// Stand-in entry point addresses: the name's position in the export set plus one.
HookProc fakeAddress(std::size_t index) {
    return reinterpret_cast<HookProc>(index + 1);
}
}  // namespace

void SimHooks::addLibrary(const std::string& path, std::set<std::string> exports) {
    libraries_[path] = std::move(exports);
}

LibraryHandle SimHooks::loadLibrary(const std::string& path) {
    calls_.push_back("load " + path);
    if (!libraries_.count(path)) return 0;
    const LibraryHandle h = nextLibrary_++;
    loaded_[h] = path;
    return h;
}

HookProc SimHooks::procAddress(LibraryHandle library, const std::string& name) {
    auto lib = loaded_.find(library);
    if (lib == loaded_.end()) return nullptr;
    const auto& exports = libraries_[lib->second];
    auto it = exports.find(name);
    if (it == exports.end()) return nullptr;
    return fakeAddress(static_cast<std::size_t>(std::distance(exports.begin(), it)));
}

HookHandle SimHooks::installHook(HookType type, HookProc proc, LibraryHandle library) {
    const bool ok = proc && loaded_.count(library);
    const HookHandle h = ok ? nextHook_++ : 0;
    calls_.push_back("install " + std::to_string(static_cast<int>(type)) + " -> " +
                     std::to_string(h));
    if (ok) installed_[h] = type;
    return h;
}

void SimHooks::initLibrary(LibraryHandle, HookType type, HookReceiver* receiver, HookHandle hook) {
    calls_.push_back("init " + std::to_string(static_cast<int>(type)) + " " + std::to_string(hook));
    receivers_[type] = receiver;
    initHandles_[type] = hook;
}

bool SimHooks::removeHook(HookHandle hook) {
    calls_.push_back("unhook " + std::to_string(hook));
    return installed_.erase(hook) > 0;
}

bool SimHooks::freeLibrary(LibraryHandle library) {
    calls_.push_back("free " + std::to_string(library));
    return loaded_.erase(library) > 0;
}

HookReceiver* SimHooks::receiver(HookType type) const {
    auto h = initHandles_.find(type);
    if (h == initHandles_.end() || !installed_.count(h->second)) return nullptr;
    return receivers_.at(type);
}

}  // namespace quorvin::sim
