#include "engine/runtime/Singleton.h"

#include <vector>

namespace ostrel::Singletons {

namespace {
std::vector<void (*)()> destroyers;
}

void Adopt(void (*destroy)()) { destroyers.push_back(destroy); }

void DestroyAll() {
    // A destructor may bring another singleton into being; that one then goes next.
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}

}  // namespace ostrel::Singletons
