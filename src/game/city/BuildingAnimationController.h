#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ostrel {

class SkeletonAnimation;

// Plays a building's figure: locked, under construction, at work, and the short flourishes of a selection and an
// upgrade, each on its own track so that they play over the work.
//
// Attributes: the animation names lock, startBuild, loopBuild, endBuild, active, select, upgrade, upgradeMax.
class BuildingAnimationController : public Component {
public:
    static constexpr int TRACE_DEFAULT = 0, TRACE_ACTIVE = 1, TRACE_SELECT_AND_UPGRADE = 2;

    void Lock();
    // The slot is counted from 1: a later slot takes longer to build.
    void Build(int id, int businessId);
    void SetActive();
    void HideSelect();
    void SetSelect();
    void SetUpgradeAnimationName();
    void SetUpgradeMaxAnimationName();
    // Freezes the work, and resumes it: at double speed once the street is finished.
    void Pause();
    void Play();

    static inline StaticEvent<int /*businessId*/> OnHandleBuildDone;

    std::string lockAnimationName = "lock", startBuildAnimationName = "start_build";
    std::string loopBuildAnimationName = "loop_build", endBuildAnimationName = "end_build";
    std::string activeAnimationName = "active", selectAnimationName = "select";
    std::string upgradeAnimationName = "upgrade", upgradeMaxAnimationName = "upgrade_max";

private:
    void Configure(Attributes& attributes) override;
    void OnCreate() override;
    SkeletonAnimation* Figure() const;
    void PlayUpgrade(const std::string& name);

    Handle<SkeletonAnimation> figure_;
};

}  // namespace ostrel
