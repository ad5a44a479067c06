#pragma once

#include <vector>

#include "engine/render/Painter.h"

namespace ostrel {

// Turns the scene into a draw list with few batches: a piece joins an earlier batch of its state when it overlaps
// nothing that is drawn in between. Its buffers are kept from frame to frame.
class Renderer {
public:
    const DrawList& Build();

private:
    struct Batch {
        Rect bounds;
        int firstPiece, lastPiece;
    };

    std::uint64_t FindCover();
    void AddToBatch(int piece);
    bool Covers(const Batch& batch, const Rect& bounds) const;
    void Write(const Batch& batch);

    Painter painter_;
    std::vector<Batch> batches_;
    DrawList list_;
    bool lastCovered_ = true;  // So the first frame looks for a cover.
};

}  // namespace ostrel
