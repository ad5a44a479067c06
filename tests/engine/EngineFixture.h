/*
 * Runs an engine on a headless platform whose time moves only when a test steps it. Tests put
 * prefabs on the platform's disk as XML text, instantiate them under the scene's root, and send
 * pointer events that each take a frame to be handled.
 */
#pragma once

#include <gmock/gmock.h>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

namespace ostrel {

// An empty engine with four sprites on three pages, one clear outside a triangle and the last one opaque, stepped in
// frames of a tenth of a second.
class EngineFixture : public testing::Test {
protected:
    EngineFixture() {
        platform.Disk.SetResource("Sprites.xml", R"(<Sprites>
            <Atlas file="a" size="100 100"><Sprite name="box" rect="0 0 100 100"/>
                <Sprite name="beam" rect="0 0 100 100" reach="0.5 0 1 1 0 1"/></Atlas>
            <Atlas file="b" size="100 100"><Sprite name="panel" rect="0 0 100 100" border="10 10 10 10"/></Atlas>
            <Atlas file="c" size="100 100"><Sprite name="ground" rect="0 0 100 100" opaque="true"/></Atlas>
        </Sprites>)");
    }

    Node& Root() { return Scene::instance().Root(); }
    Node& Build(const std::string& xml) {
        // Numbered names, Case1, Case2 and so on, keep one test's prefabs from overwriting each
        // other.
        const std::string prefab = "Prefabs/Case" + std::to_string(++cases_);
        platform.Disk.SetResource(prefab + ".xml", xml);
        return Instantiate(prefab, Root());
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Frame(0.1f);
    }

    void Send(WindowEvent::Kind kind, Vec2 at = {}) {
        // Tests count from the middle of the screen with y upwards, the window from its top left
        // corner with y downwards.
        platform.Input.Push({kind, at.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - at.y});
        Step();
    }
    // Takes three frames, 0.3 s of engine time, which running tweens feel too.
    void Drag(Vec2 from, Vec2 to) {
        Send(WindowEvent::Kind::PointerDown, from);
        Send(WindowEvent::Kind::PointerMove, to);
        Send(WindowEvent::Kind::PointerUp, to);
    }
    void Tap(Vec2 at) { Drag(at, at); }

    // Declared before the engine, which is built on it and must be destroyed first.
    HeadlessPlatform platform;
    std::optional<Engine> engine{std::in_place, platform};

private:
    int cases_ = 0;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01f;
}

}  // namespace ostrel
