#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/Files.h"

namespace ostrel {

// A disk in memory that can be made to fail. As on a real one, a file needs its folder and doubled slashes mean one.
class MemoryFiles : public Files {
public:
    // Stands in for a shipped resource; std::nullopt hides it. All others are read from the real ones.
    void SetResource(const std::string& name, std::optional<std::string> content);

    // Lets that many more writes, renames, creations and removals succeed, and fails all later ones, as if the
    // process had died. The first write to fail leaves half of its bytes.
    void FailAfter(int changes) { changesLeft_ = changes; }
    // Lets that many more changes succeed, fails the next one as a full disk does, and lets the later ones succeed.
    void FailOnce(int after) { failingIn_ = after; }
    void StopFailing() {
        changesLeft_.reset();
        failingIn_.reset();
    }
    // Makes reading that file fail.
    void MakeUnreadable(const std::string& path);

    // Every file, by its path.
    const std::map<std::string, std::string>& Contents() const { return contents_; }

    std::optional<std::string> ReadResource(const std::string& name) override;
    std::string ResourceFolder() const override { return "/resources"; }
    std::string DataFolder() const override { return "/data"; }

    bool Exists(const std::string& path) override;
    std::string Read(const std::string& path) override;
    std::uintmax_t Size(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void CreateFolder(const std::string& path) override;
    void Remove(const std::string& path) override;
    void MakeReadOnly(const std::string& path) override;
    void Open(const std::string& path) override { opened_.push_back(path); }

    bool IsReadOnly(const std::string& path) const;
    // What Open was asked to show, in order.
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    // Counts a change, and says whether it fails.
    bool Fails();
    void CountChange(const std::string& path);
    void RequireFolderOf(const std::string& path) const;

    std::map<std::string, std::optional<std::string>> resources_;
    std::map<std::string, std::string> contents_;
    std::set<std::string> folders_{"", "/data", "/resources", "/resources/XmlConfigs"}, unreadable_, readOnly_;
    std::vector<std::string> opened_;
    std::optional<int> changesLeft_, failingIn_;
};

}  // namespace ostrel
