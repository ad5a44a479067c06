#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace ostrel {

// Keeps a listener subscribed for as long as it exists. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    struct Slot {
        Slot() { ++count; }
        ~Slot() { --count; }
        bool connected = true;
        static inline int count = 0;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Slot> slot) : slot_(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        slot_ = std::move(other.slot_);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto slot = slot_.lock()) slot->connected = false;
        slot_.reset();
    }

private:
    std::weak_ptr<Slot> slot_;
};

// Calls its listeners in the order in which they subscribed. A listener may subscribe, unsubscribe or raise the
// event again; one that joins during a raise hears the next.
template <class... Args>
class Event {
public:
    // The listener takes all the event's values, or none.
    template <class Listener>
    Subscription Subscribe(Listener listener) {
        if constexpr (std::is_invocable_v<Listener&, Args...>) {
            return Add(std::move(listener));
        } else {
            return Add([listener = std::move(listener)](Args...) mutable { listener(); });
        }
    }

    void operator()(Args... args) const {
        const std::shared_ptr<const Slots> slots = slots_;
        if (!slots) return;
        for (const auto& slot : *slots) {
            if (slot->connected) slot->call(args...);
        }
    }

private:
    struct Slot : Subscription::Slot {
        std::function<void(Args...)> call;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    // The list is replaced, never changed, so that a raise under way keeps walking the one that it began with.
    Subscription Add(std::function<void(Args...)> call) {
        auto slots = std::make_shared<Slots>();
        if (slots_) {
            for (const auto& slot : *slots_) {
                if (slot->connected) slots->push_back(slot);
            }
        }
        slots->push_back(std::make_shared<Slot>());
        slots->back()->call = std::move(call);
        slots_ = slots;
        return Subscription(slots->back());
    }

    std::shared_ptr<const Slots> slots_;
};

// An event that belongs to a class. It is left without listeners when the engine ends, as all its subscribers do.
template <class... Args>
using StaticEvent = Event<Args...>;

}  // namespace ostrel
