#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace ostrel {

// What a routine can co_await, besides another routine. Every wait ends in a later frame, but for WaitForEndOfFrame
// awaited before the frame's end.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };
    Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}

    Kind kind;
    float seconds;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
inline Wait WaitForEndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait WaitForSecondsRealtime(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait WaitUntil(std::function<bool()> condition) {
    Wait wait(Wait::Kind::Until);
    wait.condition = std::move(condition);
    return wait;
}

namespace Yielders {
// A wait in game time, which stands still while the time scale is 0.
inline Wait Get(float seconds) { return {Wait::Kind::GameSeconds, seconds}; }
}  // namespace Yielders

struct RoutineState;

// A function that goes on over several frames: `Routine Blink() { co_await Yielders::Get(0.2f); ... }`. It does
// nothing until a component starts it or another routine awaits it. Take parameters by value, and never write one as
// a lambda that captures: the captures would be gone when it resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine inner);

        RoutineState* state = nullptr;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}
    std::coroutine_handle<promise_type> coroutine_;
};

// Refers to a started routine without keeping it going.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace ostrel
