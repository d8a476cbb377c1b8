#include "core/settings/IniFile.h"

#include <optional>
#include <vector>

#include "core/base/Failure.h"
#include "core/base/FileIO.h"
#include "core/base/Text.h"

namespace quorvin::ini {

namespace {

std::string trimBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Lines end at CR LF, LF or a lone CR, as in a script file.
std::vector<std::string> lines(const std::string& content) {
    std::vector<std::string> out;
    text::Lines walk(content);
    while (const auto line = walk.next()) out.emplace_back(*line);
    return out;
}

// The section name of a "[name]" line, nothing for other lines.
std::optional<std::string> sectionOf(const std::string& line) {
    const std::string t = trimBlanks(line);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    const auto close = t.find(']');
    if (close == std::string::npos) return std::nullopt;
    return text::toLower(trimBlanks(t.substr(1, close - 1)));
}

// The lower-case key of a "key=value" line, nothing for comments and other lines.
std::optional<std::string> keyOf(const std::string& line) {
    const std::string t = trimBlanks(line);
    if (t.empty() || t.front() == ';') return std::nullopt;
    const auto eq = t.find('=');
    if (eq == std::string::npos) return std::nullopt;
    return text::toLower(trimBlanks(t.substr(0, eq)));
}

std::string valueOf(const std::string& line) {
    std::string v = trimBlanks(line.substr(line.find('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    return v;
}

}  // namespace

bool oversized(const std::string& path) {
    return fileio::length(path).value_or(0) > kMaxFileSize;
}

std::string read(const std::string& path, const std::string& section, const std::string& key) {
    if (oversized(path)) return {};
    const auto content = fileio::readAll(path);
    if (!content) return {};
    const std::string wantSection = text::toLower(section), wantKey = text::toLower(key);
    bool inSection = false;
    for (const auto& line : lines(*content)) {
        if (auto s = sectionOf(line)) {
            inSection = (*s == wantSection);
        } else if (inSection && keyOf(line) == wantKey) {
            return valueOf(line).substr(0, kMaxValueLength);
        }
    }
    return {};
}

namespace {

// Sets one key among the lines, as the file's own order and sections have it.
void setEntry(std::vector<std::string>& all, const std::string& section, const std::string& key,
              const std::string& value) {
    const std::string wantSection = text::toLower(section), wantKey = text::toLower(key);
    const std::string entry = key + "=" + value;
    std::optional<std::size_t> sectionLine, lastInSection;
    bool inSection = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (auto s = sectionOf(all[i])) {
            inSection = (*s == wantSection);
            if (inSection && !sectionLine) sectionLine = lastInSection = i;
        } else if (inSection) {
            if (keyOf(all[i]) == wantKey) {
                all[i] = entry;
                return;
            }
            if (!trimBlanks(all[i]).empty()) lastInSection = i;
        }
    }
    if (sectionLine) {
        all.insert(all.begin() + static_cast<long>(*lastInSection) + 1, entry);
    } else {
        all.push_back("[" + section + "]");
        all.push_back(entry);
    }
}

}  // namespace

void writeAll(const std::string& path, const std::string& section, const Entries& entries) {
    if (oversized(path)) {
        throw Failure(Failure::kPathAccess, "Cannot write " + path + ": larger than 1 MiB");
    }
    auto all = lines(fileio::readAll(path).value_or(""));
    for (const auto& [key, value] : entries) setEntry(all, section, key, value);
    fileio::writeAtomic(path, text::join(all, "\r\n") + "\r\n");
}

bool write(const std::string& path, const std::string& section, const std::string& key,
           const std::string& value) {
    try {
        writeAll(path, section, {{key, value}});
    } catch (const Failure&) {
        return false;
    }
    return true;
}

Entries readSection(const std::string& path, const std::string& section) {
    Entries out;
    if (oversized(path)) return out;
    const auto content = fileio::readAll(path);
    if (!content) return out;
    const std::string want = text::toLower(section);
    bool inSection = false;
    for (const auto& line : lines(*content)) {
        if (auto s = sectionOf(line)) {
            inSection = (*s == want);
        } else if (inSection && keyOf(line)) {
            const auto eq = line.find('=');
            const auto value = line.find_first_not_of(" \t", eq + 1);
            out.emplace_back(trimBlanks(line.substr(0, eq)),
                             value == std::string::npos ? std::string() : line.substr(value));
        }
    }
    return out;
}

void replaceSection(const std::string& path, const std::string& section, const Entries& entries) {
    if (oversized(path)) {
        throw Failure(Failure::kPathAccess, "Cannot write " + path + ": larger than 1 MiB");
    }
    const std::string want = text::toLower(section);
    std::vector<std::string> kept, mine;
    for (const auto& [key, value] : entries) mine.push_back(key + "=" + value);
    std::optional<std::size_t> place;
    bool inSection = false;
    for (auto& line : lines(fileio::readAll(path).value_or(""))) {
        if (auto s = sectionOf(line)) inSection = (*s == want);
        if (!inSection) {
            kept.push_back(std::move(line));
        } else if (!place) {
            place = kept.size();
        }
    }
    if (!mine.empty()) {
        mine.insert(mine.begin(), "[" + section + "]");
        // A section in the middle keeps a blank line before the next one.
        if (place && *place < kept.size()) mine.emplace_back();
        kept.insert(kept.begin() + static_cast<long>(place.value_or(kept.size())), mine.begin(),
                    mine.end());
    }
    fileio::writeAtomic(path, text::join(kept, "\r\n") + "\r\n");
}

}  // namespace quorvin::ini
