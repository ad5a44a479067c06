#pragma once

#include "engine/tween/Tween.h"

namespace ostrel {

// Moves a node back and forth for ever, by a distance each way, built paused: the bob of a sign that asks for a tap.
inline Tween Bob(Node& node, Vec2 distance, float seconds) {
    return Tween::Move(node, distance, seconds)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo)
        .Keep()
        .Pause();
}

}  // namespace ostrel
