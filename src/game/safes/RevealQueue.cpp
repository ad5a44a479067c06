/*
 * Keeps one reveal current and the rest in arrival order; while an opening is up, only a shop
 * reveal may take the empty current place.
 */
#include "game/safes/RevealQueue.h"

namespace ostrel {

bool RevealQueue::Add(tagReveal reveal) {
    if (reveal.bHasShowResult && !current_) {
        current_ = std::move(reveal);
        return true;
    }
    if (current_ || opening_) {
        waiting_.push_back(std::move(reveal));
        return false;
    }
    current_ = std::move(reveal);
    return true;
}

bool RevealQueue::Finish() {
    current_.reset();
    opening_ = false;
    if (waiting_.empty()) return false;
    current_ = std::move(waiting_.front());
    waiting_.pop_front();
    return true;
}

}  // namespace ostrel
