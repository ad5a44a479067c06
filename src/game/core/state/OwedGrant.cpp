#include "game/core/state/OwedGrant.h"

#include <deque>

#include "engine/runtime/Singleton.h"

namespace ostrel {
namespace {

// The grants not yet paid, oldest first. It goes with the engine, as the game that owed them does.
struct OwedGrants : Singleton<OwedGrants> {
    std::deque<std::shared_ptr<std::function<void()>>> owed;
};

// Empties the grant before it runs, so that one that saves or pays again cannot pay itself twice.
bool Run(std::function<void()>& grant) {
    if (!grant) return false;
    const std::function<void()> once = std::exchange(grant, nullptr);
    once();
    return true;
}

}  // namespace

OwedGrant::OwedGrant(std::function<void()> grant) : grant_(std::make_shared<std::function<void()>>(std::move(grant))) {
    if (!*grant_) return;
    auto& owed = OwedGrants::instance().owed;
    std::erase_if(owed, [](const auto& paid) { return !*paid; });
    owed.push_back(grant_);
}

bool OwedGrant::Pay() { return grant_ && Run(*grant_); }

void OwedGrant::PayAll() {
    auto& owed = OwedGrants::instance().owed;
    while (!owed.empty()) {
        const std::shared_ptr<std::function<void()>> grant = std::move(owed.front());
        owed.pop_front();
        Run(*grant);
    }
}

}  // namespace ostrel
