#pragma once

#include <string>

namespace ostrel {

// Throws the FileError "cannot ACTION PATH: cause" for the system call that has just failed.
[[noreturn]] void FailOnFile(const char* action, const std::string& path);

// An open file, closed when this is destroyed.
class Descriptor {
public:
    // The action is what the error message says could not be done.
    Descriptor(const std::string& path, int flags, const char* action);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return number_; }

private:
    int number_;
};

}  // namespace ostrel
