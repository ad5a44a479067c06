#pragma once

#include <deque>
#include <optional>
#include <vector>

namespace ostrel {

// The grants that wait for the new-capo reveal, oldest first. Each keeps its own copy of its lists: the capos of a
// grant made while another is being shown are the player's at once, and only their reveal waits its turn. An opening
// in the shop goes first, since its scene is on screen already.
class RevealQueue {
public:
    struct tagReveal {
        std::vector<int> openManagerIds, newManagerIds;
        bool bHasShowResult = false;
    };

    // True when it is to be shown now.
    bool Add(tagReveal reveal);
    // The opening scene is up, so that other grants wait for it.
    void SetOpening(bool opening) { opening_ = opening; }
    const tagReveal* Current() const { return current_ ? &*current_ : nullptr; }
    // The current reveal has ended; true when the next is now current.
    bool Finish();

private:
    std::optional<tagReveal> current_;
    std::deque<tagReveal> waiting_;
    bool opening_ = false;
};

}  // namespace ostrel
