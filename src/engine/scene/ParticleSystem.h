#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Component.h"

namespace ostrel {

// Throws sprites from random points of its node's rectangle. It has its own random numbers, so effects never change
// what the game draws. Distances are pixels; a range is "min max", or one number.
//
// Attributes: sprites (names), burst (at each Play), rate (per second while playing), autoplay (whenever enabled),
// life, speed, angle (degrees; 90 is up), spin, startScale (ranges), endScale (factor), gravity, drag, color, additive.
class ParticleSystem : public Component {
public:
    void Play();
    // Emits no more; what is in the air lives out its time.
    void Stop() { playing_ = false; }
    int Count() const { return static_cast<int>(particles_.size()); }

    Color Tint;

private:
    struct Particle {
        const Sprite* sprite;
        Vec2 position, velocity;
        float age, life, rotation, spin, scale;
    };

    void Configure(Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Paint(Painter& painter) const override;
    void Emit();
    float Draw(Vec2 range) { return random_.Range(range.x, range.y); }

    std::vector<const Sprite*> sprites_;
    int burst_ = 0;
    float rate_ = 0, endScale_ = 1, gravity_ = 0, drag_ = 0;
    Vec2 life_{1, 1}, speed_{100, 300}, angle_{0, 360}, spin_, startScale_{1, 1};
    bool autoplay_ = false, additive_ = false;

    RandomGenerator random_;
    std::vector<Particle> particles_;
    float owed_ = 0;
    bool playing_ = false;
};

}  // namespace ostrel
