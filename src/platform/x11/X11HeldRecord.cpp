#include "platform/x11/X11HeldRecord.h"

#include <X11/Xlib.h>

#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace quorvin::x11 {

namespace {

constexpr char kMagic[8] = {'Q', 'V', 'H', 'E', 'L', 'D', '1', '\0'};
constexpr unsigned kButtons = 32;

}  // namespace

struct X11HeldRecord::Page {
    char magic[8];
    std::uint8_t keys[32];  // by keycode
    std::uint32_t buttons;  // bit n: button n
    // By keycode: the characters a spare key carries, and those it is about to carry.
    std::uint32_t bound[256][2][8];
};

namespace {

// The display's name without its screen: ":1.0" and ":1" are one display.
std::string displayKey(Display* display) {
    std::string name = DisplayString(display);
    const auto colon = name.rfind(':');
    if (colon != std::string::npos) {
        const auto dot = name.find('.', colon);
        if (dot != std::string::npos) name.erase(dot);
    }
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

std::vector<unsigned long> characters(const std::uint32_t* syms, int count) {
    std::vector<unsigned long> out;
    for (int i = 0; i < count; ++i) {
        if (syms[i] != NoSymbol) out.push_back(syms[i]);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Whether the key carries the same characters (the server may list them in another order,
// or twice).
bool carries(Display* display, unsigned keycode, const std::uint32_t (&syms)[8]) {
    const std::vector<unsigned long> wanted = characters(syms, 8);
    if (wanted.empty()) return false;
    int perKey = 0;
    KeySym* now = XGetKeyboardMapping(display, static_cast<KeyCode>(keycode), 1, &perKey);
    if (!now) return false;
    std::vector<std::uint32_t> have(now, now + perKey);
    XFree(now);
    return characters(have.data(), perKey) == wanted;
}

// What a process that ended left held and bound.
void undo(Display* display, const X11HeldRecord::Page& page) {
    int lowest = 0, highest = 0;
    XDisplayKeycodes(display, &lowest, &highest);
    for (int kc = lowest; kc <= highest && kc < 256; ++kc) {
        if (page.keys[kc / 8] & (1u << (kc % 8))) {
            XTestFakeKeyEvent(display, static_cast<unsigned>(kc), False, CurrentTime);
        }
    }
    for (unsigned b = 1; b < kButtons; ++b) {
        if (page.buttons & (1u << b)) XTestFakeButtonEvent(display, b, False, CurrentTime);
    }
    for (int kc = lowest; kc <= highest && kc < 256; ++kc) {
        for (const auto& syms : page.bound[kc]) {
            if (!carries(display, static_cast<unsigned>(kc), syms)) continue;
            KeySym empty[8] = {};
            XChangeKeyboardMapping(display, kc, 8, empty, 1);
            break;
        }
    }
    XSync(display, False);
}

// Undoes the record at path when no living process holds its lock.
void undoFileIfEnded(Display* display, const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) X11HeldRecord::undoIfEnded(display, path, fd);
}

// Whether the file open at fd is still the one at path: another start may have undone and
// removed it between the opening and the lock.
bool stillAt(int fd, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && opened.st_nlink > 0 && ::stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

void X11HeldRecord::undoIfEnded(Display* display, const std::string& path, int fd) {
    struct stat st {};
    Page page{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillAt(fd, path)) {
        if (::pread(fd, &page, sizeof page, 0) == static_cast<ssize_t>(sizeof page) &&
            std::memcmp(page.magic, kMagic, sizeof kMagic) == 0) {
            undo(display, page);
        }
        ::unlink(path.c_str());
    }
    ::close(fd);
}

X11HeldRecord::X11HeldRecord(Display* display, const std::string& folder) {
    if (folder.empty()) return;
    const std::string prefix = "quorvin-held-" + displayKey(display) + "-";
    if (DIR* dir = ::opendir(folder.c_str())) {
        std::vector<std::string> found;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.rfind(prefix, 0) == 0 && name.find('.') == std::string::npos) {
                found.push_back(folder + "/" + name);
            }
        }
        ::closedir(dir);
        for (const std::string& path : found) undoFileIfEnded(display, path);
    }
    open(folder, prefix);
}

void X11HeldRecord::open(const std::string& folder, const std::string& prefix) {
    path_ = folder + "/" + prefix + std::to_string(::getpid());
    // Made whole under another name, locked, then given its own: a start that looks for
    // ended processes' records never takes it for one.
    const std::string making = path_ + ".new";
    ::unlink(making.c_str());
    fd_ = ::open(making.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    void* map = MAP_FAILED;
    if (::fchmod(fd_, 0600) == 0 && ::flock(fd_, LOCK_EX) == 0 &&
        ::ftruncate(fd_, sizeof(Page)) == 0) {
        map = ::mmap(nullptr, sizeof(Page), PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    }
    if (map == MAP_FAILED || ::rename(making.c_str(), path_.c_str()) != 0) {
        if (map != MAP_FAILED) ::munmap(map, sizeof(Page));
        ::unlink(making.c_str());
        ::close(fd_);
        fd_ = -1;
        return;
    }
    page_ = static_cast<Page*>(map);
    std::memcpy(page_->magic, kMagic, sizeof kMagic);
}

X11HeldRecord::~X11HeldRecord() {
    if (!page_) return;
    ::munmap(page_, sizeof(Page));
    ::unlink(path_.c_str());
    ::close(fd_);
}

void X11HeldRecord::pressKey(unsigned keycode) {
    if (keycode >= keys_.size()) return;
    keys_.set(keycode);
    if (page_) page_->keys[keycode / 8] |= static_cast<std::uint8_t>(1u << (keycode % 8));
}

void X11HeldRecord::releaseKey(unsigned keycode) {
    if (keycode >= keys_.size()) return;
    keys_.reset(keycode);
    releasesQueued_ = true;
}

void X11HeldRecord::pressButton(unsigned button) {
    if (button >= kButtons) return;
    buttons_ |= 1u << button;
    if (page_) page_->buttons |= 1u << button;
}

void X11HeldRecord::releaseButton(unsigned button) {
    if (button >= kButtons) return;
    buttons_ &= ~(1u << button);
    releasesQueued_ = true;
}

void X11HeldRecord::flushed() {
    if (!releasesQueued_) return;
    releasesQueued_ = false;
    if (!page_) return;
    for (unsigned byte = 0; byte < 32; ++byte) {
        std::uint8_t bits = 0;
        for (unsigned bit = 0; bit < 8; ++bit) {
            if (keys_.test(byte * 8 + bit)) bits |= static_cast<std::uint8_t>(1u << bit);
        }
        page_->keys[byte] = bits;
    }
    page_->buttons = buttons_;
}

void X11HeldRecord::binding(unsigned keycode, const Syms& syms) {
    if (!page_ || keycode >= 256) return;
    changing_.set(keycode);
    for (std::size_t i = 0; i < syms.size(); ++i) {
        page_->bound[keycode][1][i] = static_cast<std::uint32_t>(syms[i]);
    }
}

void X11HeldRecord::bindingsDone() {
    if (!page_) return;
    for (unsigned kc = 0; kc < changing_.size(); ++kc) {
        if (!changing_.test(kc)) continue;
        auto& key = page_->bound[kc];
        std::memcpy(key[0], key[1], sizeof key[0]);
        std::memset(key[1], 0, sizeof key[1]);
    }
    changing_.reset();
}

void X11HeldRecord::releaseHeld(Display* display) {
    for (unsigned kc = 0; kc < keys_.size(); ++kc) {
        if (keys_.test(kc)) XTestFakeKeyEvent(display, kc, False, CurrentTime);
    }
    for (unsigned b = 1; b < kButtons; ++b) {
        if (buttons_ & (1u << b)) XTestFakeButtonEvent(display, b, False, CurrentTime);
    }
    keys_.reset();
    buttons_ = 0;
    releasesQueued_ = true;
    XSync(display, False);
    flushed();
}

std::string X11HeldRecord::defaultFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && ::access(runtime, W_OK) == 0) return runtime;
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder =
        std::string(tmp && *tmp ? tmp : "/tmp") + "/quorvin-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    struct stat st {};
    // Only a folder of the user's that no one else can read or write.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0) {
        return {};
    }
    return folder;
}

}  // namespace quorvin::x11
