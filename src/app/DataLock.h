#pragma once

#include <string>

namespace ostrel {

// Keeps a second copy of the game off a data folder that one is using. The lock is the system's, so it ends with the
// process however that ends; the file itself stays.
class DataLock {
public:
    // Creates the folder if it must, and checks that it can be written. Throws std::runtime_error with one line.
    explicit DataLock(const std::string& folder);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace ostrel
