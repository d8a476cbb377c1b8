#include "platform/sim/SimHooks.h"

#include <stdexcept>

namespace quorvin::sim {

namespace {
// Stand-in entry point addresses: the name's position in the export set plus one.
HookProc fakeAddress(std::size_t index) {
    return reinterpret_cast<HookProc>(index + 1);
}
}  // namespace

void SimHooks::addLibrary(const std::string& path, std::set<std::string> exports) {
    libraries_[path] = Library{std::move(exports), {}};
}

void SimHooks::addRealLibrary(const std::string& path, EntryPoints entryPoints) {
    Library library;
    for (const auto& [name, address] : entryPoints) library.exports.insert(name);
    library.real = std::move(entryPoints);
    libraries_[path] = std::move(library);
}

const SimHooks::Library* SimHooks::libraryOf(LibraryHandle handle) const {
    auto lib = loaded_.find(handle);
    return lib == loaded_.end() ? nullptr : &libraries_.at(lib->second);
}

void SimHooks::play(const QvRawEvent& given) {
    const bool key = given.kind == QV_RAW_KEY_PRESS || given.kind == QV_RAW_KEY_RELEASE;
    QvRawEvent event = given;
    if (event.kind == QV_RAW_KEY_PRESS && !event.text[0]) {
        // The system side's text for a key the test gave none: its first level's character.
        const std::string c = simKeyCharacter(desktop_.layout(), event.code);
        if (c.size() < sizeof event.text) c.copy(event.text, c.size());
    }
    auto h = initHandles_.find(key ? HookType::Keyboard : HookType::Mouse);
    if (h == initHandles_.end()) return;
    auto proc = procs_.find(h->second);
    if (proc == procs_.end() || !installed_.count(h->second)) return;
    reinterpret_cast<QvHookProc>(proc->second)(&event);
}

LibraryHandle SimHooks::loadLibrary(const std::string& path) {
    if (!desktop_.capabilities().has(Capability::RawCapture)) {
        throw std::logic_error("a capture library loaded on a desktop that cannot capture");
    }
    calls_.push_back("load " + path);
    if (!libraries_.count(path)) return 0;
    const LibraryHandle h = nextLibrary_++;
    loaded_[h] = path;
    return h;
}

HookProc SimHooks::procAddress(LibraryHandle library, const std::string& name) {
    const Library* lib = libraryOf(library);
    if (!lib) return nullptr;
    if (auto real = lib->real.find(name); real != lib->real.end()) return real->second;
    auto it = lib->exports.find(name);
    if (it == lib->exports.end()) return nullptr;
    return fakeAddress(static_cast<std::size_t>(std::distance(lib->exports.begin(), it)));
}

HookHandle SimHooks::installHook(HookType type, HookProc proc, LibraryHandle library) {
    const bool ok = proc && loaded_.count(library);
    const HookHandle h = ok ? nextHook_++ : 0;
    calls_.push_back("install " + std::to_string(static_cast<int>(type)) + " -> " +
                     std::to_string(h));
    if (ok) {
        installed_[h] = type;
        procs_[h] = proc;
    }
    return h;
}

void SimHooks::initLibrary(LibraryHandle library, HookType type, HookReceiver* receiver,
                           HookHandle hook) {
    calls_.push_back("init " + std::to_string(static_cast<int>(type)) + " " + std::to_string(hook));
    receivers_[type] = receiver;
    initHandles_[type] = hook;
    const Library* lib = libraryOf(library);
    if (!lib) return;
    auto init = lib->real.find(type == HookType::Mouse ? "InitMouse" : "InitKeys");
    if (init == lib->real.end()) return;
    const QvReceiver r = captureReceiver(
        receiver, static_cast<std::uint32_t>(desktop_.doubleClickTime()), kDoubleClickDistance);
    reinterpret_cast<QvInitProc>(init->second)(&r, hook);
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
