#pragma once

namespace ostrel {

namespace Singletons {
void Adopt(void (*destroy)());
// Destroys every instance, newest first. The engine does this when it ends.
void DestroyAll();
}  // namespace Singletons

// One instance of a plain class, built on first use and kept until the engine ends.
template <class T>
class Singleton {
public:
    static T& instance() {
        if (!ms_Instance) {
            ms_Instance = new T;
            Singletons::Adopt([] {
                delete ms_Instance;
                ms_Instance = nullptr;
            });
        }
        return *ms_Instance;
    }

private:
    static inline T* ms_Instance = nullptr;
};

}  // namespace ostrel
