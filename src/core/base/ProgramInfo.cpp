#include "core/base/ProgramInfo.h"

namespace quorvin {

ProgramInfo ProgramInfo::forFolder(const std::string& folder) {
    ProgramInfo p;
    p.title = std::string(kName) + " v" + std::to_string(kMajor) + "." + std::to_string(kMinor);
    p.folder = folder;
    while (p.folder.size() > 1 && p.folder.back() == '/') p.folder.pop_back();
    p.settingsPath = p.folder + "/Settings.ini";
    p.autosavePath = p.folder + "/Data.dat";
    p.errorLogPath = p.folder + "/Error.log";
    p.scriptFolder = p.folder + "/Scripts/";
    p.helpPath = p.folder + "/Quorvin.html";
    return p;
}

}  // namespace quorvin
