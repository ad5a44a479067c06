/*
 * Turns the scene into a DrawList with few batches. Components paint into the Painter, whose
 * pieces are sorted by depth; those under a picture that covers the screen are left out, and the
 * rest are joined into batches by state. Vertices stay where they were painted, and only the
 * indices follow the drawing order. Build returns its own list, which the next Build overwrites.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/scene/SceneWalk.h"

namespace ostrel {

namespace {
// How many batches a piece may overtake. More finds little, and costs a search for each piece.
constexpr int LOOK_BACK = 12;
}  // namespace

const DrawList& Renderer::Build() {
    // Takes back the buffers of the last picture, so their memory is used again; the swaps after
    // the walk hand them over filled.
    std::swap(painter_.vertices_, list_.vertices);
    std::swap(painter_.reaches_, list_.reaches);
    std::swap(painter_.reachCorners_, list_.reachCorners);
    // While a picture covers the screen, as the loading screen does, the texts under it are not painted.
    const std::uint64_t cover = lastCovered_ ? FindCover() : 0;
    // FindCover has painted into these buffers as well, so they are emptied only after it.
    painter_.vertices_.clear();
    painter_.pieces_.clear();
    painter_.reaches_.clear();
    painter_.reachCorners_.clear();
    std::size_t sequence = 0;
    SceneWalk::Run(SceneWalk::Purpose::Drawing, [&](const Component& component, const Placement& placement) {
        // The count must go up for every component, skipped or not, to give the same depths as in
        // FindCover. A cover of 0 skips nothing, as no depth is below it.
        if (placement.Depth(sequence++) < cover && component.PaintedOnlyWhenSeen()) return;
        painter_.Begin(placement);
        component.Paint(painter_);
    });
    std::swap(painter_.vertices_, list_.vertices);
    std::swap(painter_.reaches_, list_.reaches);
    std::swap(painter_.reachCorners_, list_.reachCorners);
    // Pieces can change places freely, since each finds its vertices by index.
    std::ranges::sort(painter_.pieces_, {}, &Painter::Piece::depth);

    // What lies under a picture that covers the screen is not painted, but its pages are named.
    int first = static_cast<int>(std::ssize(painter_.pieces_)) - 1;
    while (first >= 0 && !painter_.pieces_[first].coversScreen) --first;
    // For the next Build: scenes without a cover are spared the second walk. The first picture
    // with a cover still paints the texts under it.
    lastCovered_ = first >= 0;
    // With no cover the search ends at -1, and everything is drawn.
    first = std::max(first, 0);
    list_.hidden.clear();
    for (int piece = 0; piece < first; ++piece) {
        const DrawState& state = painter_.pieces_[piece].state;
        // Blending and clip are left out, so a texture is named once for each grey setting,
        // however it was drawn.
        const DrawState page{state.texture, state.grey, false, {}};
        if (page.texture != 0 && std::ranges::find(list_.hidden, page) == list_.hidden.end())
            list_.hidden.push_back(page);
    }
    batches_.clear();
    for (int piece = first; piece < std::ssize(painter_.pieces_); ++piece) AddToBatch(piece);
    list_.indices.clear();
    list_.batches.clear();
    for (const Batch& batch : batches_) Write(batch);
    return list_;
}

// The depth, by the order of the walk, of the topmost component that covers the screen; 0 for none.
std::uint64_t Renderer::FindCover() {
    std::uint64_t cover = 0;
    std::size_t sequence = 0;
    SceneWalk::Run(SceneWalk::Purpose::Drawing, [&](const Component& component, const Placement& placement) {
        const std::uint64_t depth = placement.Depth(sequence++);
        if (!component.MayCoverScreen()) return;
        // Emptied for each component, so that the loop below sees only the pieces of this one.
        painter_.pieces_.clear();
        painter_.Begin(placement);
        component.Paint(painter_);
        for (const Painter::Piece& piece : painter_.pieces_) {
            if (piece.coversScreen) cover = std::max(cover, depth);
        }
    });
    return cover;
}

// Joins the piece to a recent batch of the same state, or starts a new one. It may go before a
// batch only if it touches nothing there, as it would otherwise be drawn underneath. With batches
// A and B, a piece in A's state joins A when it is clear of B; if it overlaps B, it starts a third
// batch.
void Renderer::AddToBatch(int index) {
    auto& pieces = painter_.pieces_;
    const Painter::Piece& piece = pieces[index];
    const auto oldest = batches_.rbegin() + std::min<std::ptrdiff_t>(LOOK_BACK, std::ssize(batches_));
    for (auto batch = batches_.rbegin(); batch != oldest; ++batch) {
        // Tested before the overlap: within its own state a piece goes to the end of the batch,
        // and so still lies on top.
        if (pieces[batch->firstPiece].state == piece.state) {
            // A batch is a chain through the pieces. When piece 7 joins a batch ending in 4,
            // lastPiece becomes 7 and piece 4 points to it.
            pieces[std::exchange(batch->lastPiece, index)].nextInBatch = index;
            batch->bounds = batch->bounds.Union(piece.bounds);
            return;
        }
        if (Covers(*batch, piece.bounds)) break;
    }
    batches_.push_back({piece.bounds, index, index});
}

// The batch's bounds only rule out quickly. Pieces at the top and bottom of the screen have bounds
// that span the middle, where neither draws, so each piece is then tested.
bool Renderer::Covers(const Batch& batch, const Rect& bounds) const {
    if (!batch.bounds.Overlaps(bounds)) return false;
    for (int piece = batch.firstPiece; piece >= 0; piece = painter_.pieces_[piece].nextInBatch) {
        if (painter_.pieces_[piece].bounds.Overlaps(bounds)) return true;
    }
    return false;
}

void Renderer::Write(const Batch& batch) {
    const auto firstIndex = static_cast<int>(list_.indices.size());
    for (int index = batch.firstPiece; index >= 0; index = painter_.pieces_[index].nextInBatch) {
        const Painter::Piece& piece = painter_.pieces_[index];
        for (int quad = 0; quad < piece.quadCount; ++quad) {
            // Two triangles for each quad: with firstVertex 8, the second quad gives 12, 13, 14
            // and 12, 14, 15.
            for (const int corner : {0, 1, 2, 0, 2, 3}) list_.indices.push_back(piece.firstVertex + quad * 4 + corner);
        }
    }
    // The first piece's state stands for the whole batch, because AddToBatch joins only equal
    // ones.
    list_.batches.push_back(
        {painter_.pieces_[batch.firstPiece].state, firstIndex, static_cast<int>(list_.indices.size()) - firstIndex});
}

}  // namespace ostrel
