#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"

namespace ostrel {

// Turns its node for ever, for rays and halos. Attribute: degreesPerSecond.
class Spinner : public Component {
    void Configure(Attributes& attributes) override { attributes.Read("degreesPerSecond", degreesPerSecond_); }
    void Update() override {
        GetNode().SetRotation(std::fmod(GetNode().Rotation() + degreesPerSecond_ * Time::DeltaTime(), 360.f));
    }

    float degreesPerSecond_ = -30;
};

OSTREL_COMPONENT(Spinner);

}  // namespace ostrel
