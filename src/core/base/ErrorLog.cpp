#include "core/base/ErrorLog.h"

#include "core/base/Failure.h"
#include "core/base/FileIO.h"
#include "core/base/Notices.h"

namespace quorvin {

void ErrorLog::log(const std::string& source, const std::string& description, int number,
                   const std::string& label, int step) {
    const std::string tail =
        description + " " + std::to_string(number) + " " + label + " " + std::to_string(step);
    notices_.notice("Error: " + tail);
    write(source + " " + tail);
}

void ErrorLog::note(const std::string& text) {
    notices_.notice(text);
    write("Quorvin " + text);
}

void ErrorLog::write(const std::string& line) {
    try {
        fileio::append(path_, line + "\r\n");
    } catch (const Failure&) {
        // A log that cannot be written has nowhere to report it; the notice has shown it.
    }
}

void ErrorLog::logCurrent(const std::exception& e, const std::string& label, int step) {
    if (const auto* f = dynamic_cast<const Failure*>(&e)) {
        log(f->source(), f->what(), f->number(), label, step);
    } else {
        log("Quorvin", e.what(), 51, label, step);  // 51: an internal error
    }
}

}  // namespace quorvin
