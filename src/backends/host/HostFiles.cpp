/*
 * Works on the disk through POSIX calls and std::filesystem, and throws a FileError when one
 * fails. Write empties the file before filling it, so a stop midway leaves it incomplete; to
 * replace a file whole, write a second one and then Rename it over the first. Both sync before
 * they return.
 */
#include "backends/host/HostFiles.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "backends/host/Descriptor.h"
#include "backends/host/Resources.h"

namespace ostrel {
namespace {

void Sync(const Descriptor& file, const std::string& path) {
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (fsync(file.Number()) != 0 && errno != EINVAL) FailOnFile("write", path);
}

}  // namespace

std::string ReadFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY, "read");
    std::string bytes;
    char block[16384];
    // Zero is the end of the file. An interrupted read gives -1, which keeps the loop going, so it
    // is tried again.
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count > 0) bytes.append(block, count);
        if (count < 0 && errno != EINTR) FailOnFile("read", path);
    }
    return bytes;
}

std::optional<std::string> HostFiles::ReadResource(const std::string& name) { return Resources::Read(name); }

std::string HostFiles::ResourceFolder() const { return Resources::EditedFolder(); }

bool HostFiles::Exists(const std::string& path) {
    if (access(path.c_str(), F_OK) == 0) return true;
    // A save that cannot be reached must not pass for one that is not there.
    if (errno != ENOENT && errno != ENOTDIR) FailOnFile("look for", path);
    return false;
}

std::uintmax_t HostFiles::Size(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) FailOnFile("look at", path);
    return static_cast<std::uintmax_t>(status.st_size);
}

void HostFiles::Write(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC, "write");
    // One call may take only part of the bytes: if 4 of 10 are written, the next round offers the
    // other 6.
    while (!bytes.empty()) {
        const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
        if (count > 0) bytes.remove_prefix(count);
        if (count < 0 && errno != EINTR) FailOnFile("write", path);
    }
    Sync(file, path);
}

void HostFiles::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) FailOnFile("rename", from);
    // Made absolute first, because a bare "save" has no parent path to open.
    const std::string folder = std::filesystem::absolute(to).parent_path();
    // The new name is an entry in the folder, so it is the folder that must reach the disk for the
    // rename to last.
    Sync(Descriptor(folder, O_RDONLY | O_DIRECTORY, "open"), folder);
}

void HostFiles::CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw FileError("cannot create " + path + ": " + error.message());
}

void HostFiles::MakeReadOnly(const std::string& path) {
    if (chmod(path.c_str(), S_IRUSR | S_IRGRP | S_IROTH) != 0) FailOnFile("change", path);
}

void HostFiles::Open(const std::string& path) {
    // Handed over as one argument, with no shell between, and not waited for.
    char program[] = "xdg-open";
    std::string argument = path;
    char* const arguments[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error instead of setting errno, so FailOnFile could give a wrong
    // cause.
    if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0)
        throw FileError("cannot open " + path + ": no xdg-open");
}

void HostFiles::Remove(const std::string& path) {
    std::error_code error;
    // Takes a folder with all it holds; a path that does not exist is no error.
    std::filesystem::remove_all(path, error);
    if (error) throw FileError("cannot remove " + path + ": " + error.message());
}

}  // namespace ostrel
