#include "backends/sandbox/SandboxServices.h"

namespace ostrel {

void SandboxServices::PlugInto(Platform& platform) {
    platform.ads = &ads;
    platform.analytics = &events;
    platform.attribution = &events;
    platform.store = &store;
    platform.review = this;
    platform.sandbox = this;
}

}  // namespace ostrel
