#include "platform/qt/QtSystemFacts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/PrivateFolder.h"

namespace quorvin {

namespace {
// A platform none of the version names belong to: the version name stays empty.
constexpr int kPlatformLinux = 3;
}  // namespace

QtSystemFacts::QtSystemFacts()
    : dataFolder_(chooseDataFolder()),
      lock_(InstanceLock::defaultFolder(), dataFolder_),
      autostart_(XdgAutostart::defaultConfigHome()) {}

std::string QtSystemFacts::chooseDataFolder() {
    QString folder = qEnvironmentVariable("QUORVIN_HOME");
    if (folder.isEmpty()) {
        const QString programFolder = QCoreApplication::applicationDirPath();
        // An installed program (its data beside it in ../share/quorvin) keeps the user's
        // files in the user's data folder, even where its own folder could be written.
        const bool installed =
            QFileInfo::exists(programFolder + QStringLiteral("/../share/quorvin"));
        if (!installed && ::access(QFile::encodeName(programFolder).constData(), W_OK) == 0) {
            folder = programFolder;
        } else {
            folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     QStringLiteral("/quorvin");
        }
    }
    makePrivateFolders(QFile::encodeName(folder).toStdString());
    return QDir(folder).absolutePath().toStdString();
}

std::vector<std::string> QtSystemFacts::spareFolders() {
    std::vector<std::string> folders;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) folders.emplace_back(runtime);
    const char* tmp = std::getenv("TMPDIR");
    folders.emplace_back(tmp && *tmp ? tmp : "/tmp");
    return folders;
}

std::string QtSystemFacts::executablePath() {
    return QCoreApplication::applicationFilePath().toStdString();
}

std::optional<OsVersion> QtSystemFacts::osVersion() {
    utsname info{};
    if (::uname(&info) != 0) return std::nullopt;
    int major = 0, minor = 0;
    std::sscanf(info.release, "%d.%d", &major, &minor);
    return OsVersion{kPlatformLinux, major, minor};
}

}  // namespace quorvin
