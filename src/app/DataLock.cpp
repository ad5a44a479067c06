/*
 * Holds an exclusive flock on a file inside the data folder from construction until the destructor
 * closes the descriptor.
 */
#include "app/DataLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace ostrel {

DataLock::DataLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot create the data folder " + folder + ": " + error.message());
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw std::runtime_error("cannot write to the data folder " + folder + ": " + std::strerror(errno));

    const std::string path = folder + "/ostrel.lock";
    // A flock is shared with child processes that inherit the descriptor, so O_CLOEXEC keeps a
    // program started from here from holding it on.
    descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0)
        throw std::runtime_error("cannot write to the data folder " + folder + ": " + std::strerror(errno));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // Kept first, since close may overwrite errno.
        const int cause = errno;
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // here.
        close(descriptor_);
        if (cause == EWOULDBLOCK)
            throw std::runtime_error("another copy of the game is already running on the data folder " + folder);
        throw std::runtime_error("cannot lock the data folder " + folder + ": " + std::strerror(cause));
    }
}

DataLock::~DataLock() { close(descriptor_); }

}  // namespace ostrel
