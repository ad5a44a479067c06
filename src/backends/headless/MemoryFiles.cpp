/*
 * Keeps a disk in maps and sets keyed by normalised path, with failures that can be set to strike
 * after a given number of changes. Every change passes through Fails, which moves the counters,
 * either directly in Write or by way of CountChange. Reads never count. A new method that changes
 * the disk must count itself once, before it touches the maps.
 */
#include "backends/headless/MemoryFiles.h"

#include <algorithm>

#include "backends/host/Resources.h"

namespace ostrel {
namespace {

// "/data//a/" becomes "/data/a", and "/" becomes the empty string, which is the root's name in the
// set of folders.
std::string Normal(std::string path) {
    path.erase(std::unique(path.begin(), path.end(), [](char a, char b) { return a == '/' && b == '/'; }), path.end());
    if (path.ends_with('/')) path.pop_back();
    return path;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

void MemoryFiles::SetResource(const std::string& name, std::optional<std::string> content) {
    resources_[name] = std::move(content);
}

void MemoryFiles::MakeUnreadable(const std::string& path) { unreadable_.insert(Normal(path)); }

std::optional<std::string> MemoryFiles::ReadResource(const std::string& name) {
    const auto found = resources_.find(name);
    // An entry without content is returned as it is, so a hidden resource does not fall back to
    // the real one.
    return found != resources_.end() ? found->second : Resources::Read(name);
}

bool MemoryFiles::Exists(const std::string& path) {
    return contents_.contains(Normal(path)) || folders_.contains(Normal(path));
}

std::string MemoryFiles::Read(const std::string& path) {
    const auto found = contents_.find(Normal(path));
    if (found == contents_.end()) throw FileError("cannot read " + path + ": No such file or directory");
    if (unreadable_.contains(found->first)) throw FileError("cannot read " + path + ": Input/output error");
    return found->second;
}

std::uintmax_t MemoryFiles::Size(const std::string& path) {
    const auto found = contents_.find(Normal(path));
    if (found == contents_.end()) throw FileError("cannot look at " + path + ": No such file or directory");
    return found->second.size();
}

void MemoryFiles::Write(const std::string& path, std::string_view bytes) {
    RequireFolderOf(path);
    if (IsReadOnly(path)) throw FileError("cannot write " + path + ": Permission denied");
    // The write that fails first leaves half of its bytes; once the process has died, nothing more is written.
    const bool first = changesLeft_ == 0 || failingIn_ == 0;
    if (Fails()) {
        // Replaces any earlier content: a failed write of 5 bytes leaves the first 2.
        if (first) contents_[Normal(path)] = bytes.substr(0, bytes.size() / 2);
        throw FileError("cannot change " + path + ": Input/output error");
    }
    contents_[Normal(path)] = bytes;
}

void MemoryFiles::Rename(const std::string& from, const std::string& to) {
    RequireFolderOf(to);
    // Counted before the source is looked up, so renaming a missing file uses up a change too.
    CountChange(from);
    auto file = contents_.extract(Normal(from));
    if (!file) throw FileError("cannot rename " + from + ": No such file or directory");
    contents_[Normal(to)] = std::move(file.mapped());
}

void MemoryFiles::CreateFolder(const std::string& path) {
    CountChange(path);
    // Creates the missing parents as well, all as one change.
    for (std::string folder = Normal(path); !folder.empty(); folder = FolderOf(folder)) folders_.insert(folder);
}

void MemoryFiles::Remove(const std::string& path) {
    CountChange(path);
    // The slash added to both sides keeps the match to whole names: removing "/data/a" takes
    // "/data/a/b" but not "/data/ab".
    const auto within = [root = Normal(path) + "/"](const std::string& name) { return (name + "/").starts_with(root); };
    std::erase_if(folders_, within);
    std::erase_if(contents_, [&](const auto& file) { return within(file.first); });
    std::erase_if(readOnly_, within);
}

void MemoryFiles::MakeReadOnly(const std::string& path) {
    if (!contents_.contains(Normal(path))) throw FileError("cannot change " + path + ": No such file or directory");
    CountChange(path);
    readOnly_.insert(Normal(path));
}

bool MemoryFiles::IsReadOnly(const std::string& path) const { return readOnly_.contains(Normal(path)); }

bool MemoryFiles::Fails() {
    // Both counters move on each change, so this one is stepped before the other is tested. After
    // FailOnce(1), one change passes, the next finds 0 and fails, and the counter is cleared.
    const bool once = failingIn_ && (*failingIn_)-- == 0;
    if (once) failingIn_.reset();
    // After FailAfter(2), the count goes 1, 0, then -1, and stays negative, so every later change
    // fails until the counter is set again or cleared.
    return (changesLeft_ && --*changesLeft_ < 0) || once;
}

void MemoryFiles::CountChange(const std::string& path) {
    if (Fails()) throw FileError("cannot change " + path + ": Input/output error");
}

void MemoryFiles::RequireFolderOf(const std::string& path) const {
    if (!folders_.contains(FolderOf(Normal(path)))) {
        throw FileError("cannot write " + path + ": No such file or directory");
    }
}

}  // namespace ostrel
