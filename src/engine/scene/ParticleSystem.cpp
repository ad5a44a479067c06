/*
 * Simulates short-lived sprites in the node's local pixels. Play's burst and the rate counted in
 * Update both go through Emit, which draws the starting values from the system's own generator.
 * Update then ages, moves and drops the particles, and Paint works out size and fade from age over
 * life.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/render/Painter.h"
#include "engine/runtime/Time.h"

namespace ostrel {

OSTREL_COMPONENT(ParticleSystem);

namespace {
// The share of its life over which a particle fades in, and out.
constexpr float FADE_IN = 0.1f, FADE_OUT = 0.35f;
// A long frame must not release a flood.
constexpr float LONGEST_STEP = 0.1f;
}  // namespace

void ParticleSystem::Configure(Attributes& attributes) {
    std::vector<std::string> names;
    attributes.Read("sprites", names);
    for (const std::string& name : names) {
        // Names that yield no sprite are skipped, so Paint can dereference the kept pointers
        // unchecked.
        if (const Sprite* sprite = Sprites::Get(name)) sprites_.push_back(sprite);
    }
    attributes.Read("burst", burst_);
    attributes.Read("rate", rate_);
    attributes.Read("autoplay", autoplay_);
    attributes.Read("life", life_);
    attributes.Read("speed", speed_);
    attributes.Read("angle", angle_);
    attributes.Read("spin", spin_);
    attributes.Read("startScale", startScale_);
    attributes.Read("endScale", endScale_);
    attributes.Read("gravity", gravity_);
    attributes.Read("drag", drag_);
    attributes.Read("color", Tint);
    attributes.Read("additive", additive_);
    // Two systems of one kind should not look alike.
    random_ = RandomGenerator(std::hash<float>{}(GetNode().Position().x * 31 + GetNode().Position().y));
}

void ParticleSystem::OnEnable() {
    if (autoplay_) Play();
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::Play() {
    if (!IsEnabled()) return;
    playing_ = true;
    for (int i = 0; i < burst_; ++i) Emit();
}

void ParticleSystem::Emit() {
    if (sprites_.empty()) return;
    Particle& particle = particles_.emplace_back();
    particle.sprite = sprites_[random_.Range(0, static_cast<int>(sprites_.size()))];
    particle.position = GetNode().LocalRect().At({Draw({0, 1}), Draw({0, 1})});
    const float speed = Draw(speed_);
    // The x axis of a matrix turned by the angle and scaled by the speed is the velocity: 200 at
    // 90 degrees gives about (0, 200).
    particle.velocity = Matrix::Of({}, Draw(angle_), {speed, speed}).X;
    particle.life = Draw(life_);
    particle.spin = Draw(spin_);
    particle.rotation = particle.spin == 0 ? 0 : Draw({0, 360});
    particle.scale = Draw(startScale_);
}

void ParticleSystem::Update() {
    const float seconds = Time::DeltaTime();
    if (playing_) {
        // The fraction left in owed_ carries over: a rate of 20 at 60 frames a second emits about
        // every third frame.
        for (owed_ += rate_ * std::min(seconds, LONGEST_STEP); owed_ >= 1; --owed_) Emit();
    }
    if (particles_.empty()) return;

    // Exponential, so two half steps slow a particle as much as one whole step.
    const float slowing = std::exp(-drag_ * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing - Vec2{0, gravity_ * seconds};
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Survivors have an age below their life, which keeps t under 1 in Paint and the fade-out
    // above zero.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Paint(Painter& painter) const {
    const float unit = painter.UnitsPerPixel();
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float scale = particle.scale * Lerp(1.f, endScale_, t) * unit;
        // With a life of 2 s, alpha is 0.5 at 0.1 s and again at 1.65 s, and full from 0.2 to 1.3
        // s.
        const float alpha = std::min({1.f, t / FADE_IN, (1 - t) / FADE_OUT});
        painter.DrawSprite(*particle.sprite, Matrix::Of(particle.position * unit, particle.rotation, {scale, scale}),
                           Tint.WithAlpha(Tint.a * alpha), additive_);
    }
}

}  // namespace ostrel
