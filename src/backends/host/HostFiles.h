/*
 * Implements Files on the machine's disk and declares ReadFile, which Resources.cpp also calls
 * without needing a HostFiles. Resource names are looked up through Resources, while the other
 * methods take paths as they are given and never put the data folder in front.
 */
#pragma once

#include "platform/Files.h"

namespace ostrel {

// Throws FileError.
std::string ReadFile(const std::string& path);

// The real disk.
class HostFiles : public Files {
public:
    // The folder is only stored, neither created nor checked here.
    explicit HostFiles(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

    std::optional<std::string> ReadResource(const std::string& name) override;
    std::string ResourceFolder() const override;
    std::string DataFolder() const override { return dataFolder_; }

    bool Exists(const std::string& path) override;
    std::string Read(const std::string& path) override { return ReadFile(path); }
    std::uintmax_t Size(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void CreateFolder(const std::string& path) override;
    void Remove(const std::string& path) override;
    void MakeReadOnly(const std::string& path) override;
    void Open(const std::string& path) override;

private:
    std::string dataFolder_;
};

}  // namespace ostrel
