#pragma once

#include <memory>

namespace ostrel {

// Something that a Handle can watch.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return life_ != nullptr; }

protected:
    ~Tracked() = default;
    // Empties every handle now, although the memory may be freed later.
    void Expire() { life_.reset(); }

private:
    template <class T>
    friend class Handle;
    std::shared_ptr<void> life_ = std::make_shared<char>();
};

// A pointer that becomes null when its object is destroyed. Keep one of these to anything that you do not own.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object) {
        if (object) life_ = static_cast<const Tracked*>(object)->life_;
    }
    Handle(T& object) : Handle(&object) {}

    T* Get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !life_.expired(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace ostrel
