/*
 * Finds resource files in an ordered list of folders and gives the first match, so an added folder
 * hides files of the same name in the edited one, and that hides those in the built one. The two
 * standard folders come from the program's own location, not the working directory.
 */
#include "backends/host/Resources.h"

#include <filesystem>

#include "backends/host/HostFiles.h"

namespace ostrel::Resources {
namespace {

namespace fs = std::filesystem;

// For a program /opt/game/bin/run, "assets" gives /opt/game/assets, or the folder which that links
// to.
std::string BesidePrograms(const char* name) {
    return fs::weakly_canonical(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / name);
}

std::vector<std::string>& Folders() {
    static std::vector<std::string> folders{EditedFolder(), BuiltFolder()};
    return folders;
}

}  // namespace

std::string EditedFolder() {
    static const std::string FOLDER = BesidePrograms("resources");
    return FOLDER;
}

std::string BuiltFolder() {
    static const std::string FOLDER = BesidePrograms("assets");
    return FOLDER;
}

// The folder added last is searched first.
void AddFolder(const std::string& folder) { Folders().insert(Folders().begin(), folder); }

std::optional<std::string> Locate(const std::string& name) {
    for (const std::string& folder : Folders()) {
        const std::string path = folder + "/" + name;
        // An error while looking counts as not found here, and the search goes on.
        if (std::error_code ignored; fs::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Read(const std::string& name) {
    const std::optional<std::string> path = Locate(name);
    return path ? std::optional(ReadFile(*path)) : std::nullopt;
}

// Folders from AddFolder are not checked.
void Require() {
    for (const std::string& folder : {EditedFolder(), BuiltFolder()}) {
        if (!fs::is_directory(folder)) throw FileError("the resource folder " + folder + " is missing");
    }
}

}  // namespace ostrel::Resources
