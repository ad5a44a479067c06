#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ostrel {

// Its message is one line that names the file and the cause.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The shipped resources and the player's files. Operations that fail throw FileError.
class Files {
public:
    virtual ~Files() = default;

    // A resource is named with its extension: "XmlConfigs/RankConfig.xml". None when there is no such resource.
    virtual std::optional<std::string> ReadResource(const std::string& name) = 0;
    // Where the resources that people edit are kept; the developer tools write there.
    virtual std::string ResourceFolder() const = 0;
    virtual std::string DataFolder() const = 0;

    virtual bool Exists(const std::string& path) = 0;
    virtual std::string Read(const std::string& path) = 0;
    // In bytes, without reading the file.
    virtual std::uintmax_t Size(const std::string& path) = 0;
    // Returns once the bytes are on the disk.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    // Replaces the destination in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    virtual void CreateFolder(const std::string& path) = 0;
    // Removes a file, or a folder with all that is in it; a missing one is no error.
    virtual void Remove(const std::string& path) = 0;
    // Takes away the right to write the file; Remove still removes it.
    virtual void MakeReadOnly(const std::string& path) = 0;
    // Shows the file to the person at the computer, in what the system opens such files with.
    virtual void Open(const std::string& path) = 0;
};

inline std::string BackupPath(const std::string& path) { return path + ".bak"; }

// Replaces a file so that, wherever this fails or the process dies, the old or the new content is whole under the
// path or, failing that, under its BackupPath. The previous content stays as the backup.
void ReplaceFile(Files& files, const std::string& path, std::string_view bytes);

}  // namespace ostrel
