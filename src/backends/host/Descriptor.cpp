/*
 * Ties an open file descriptor to an object's lifetime and turns a failed system call into a
 * FileError.
 */
#include "backends/host/Descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Files.h"

namespace ostrel {

void FailOnFile(const char* action, const std::string& path) {
    // Read before the message is built, since allocating may change errno.
    const std::string cause = std::strerror(errno);
    throw FileError(std::string("cannot ") + action + " " + path + ": " + cause);
}

Descriptor::Descriptor(const std::string& path, int flags, const char* action)
    : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (number_ < 0) FailOnFile(action, path);
}

Descriptor::~Descriptor() { close(number_); }

}  // namespace ostrel
