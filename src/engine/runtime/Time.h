/*
 * Keeps the clock in one static state that anyone may read, while Reset and Advance are left to
 * Engine as a friend.
 */
#pragma once

namespace ostrel {

// The frame clock, in seconds. Game time is real time multiplied by the time scale.
class Time {
public:
    static float DeltaTime() { return state_.delta; }
    static float UnscaledDeltaTime() { return state_.unscaledDelta; }
    static double Elapsed() { return state_.elapsed; }
    static double UnscaledElapsed() { return state_.unscaledElapsed; }
    static long FrameCount() { return state_.frame; }

    static float Scale() { return state_.scale; }
    static void SetScale(float scale) { state_.scale = scale; }

private:
    friend class Engine;
    struct State {
        float delta, unscaledDelta, scale;
        double elapsed, unscaledElapsed;
        long frame;
    };

    static void Reset() { state_ = {0, 0, 1, 0, 0, 0}; }
    // The scale is read only here, so a SetScale during a frame leaves DeltaTime alone until the
    // next Advance. With a scale of 0.5, 0.02 real seconds add 0.01 to the game time; with 0, only
    // the unscaled time moves on.
    static void Advance(float realSeconds) {
        state_.unscaledDelta = realSeconds;
        state_.delta = realSeconds * state_.scale;
        state_.unscaledElapsed += state_.unscaledDelta;
        state_.elapsed += state_.delta;
        ++state_.frame;
    }

    static inline State state_{0, 0, 1, 0, 0, 0};
};

}  // namespace ostrel
