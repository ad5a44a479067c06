/*
 * Lets a test build a screen from XML, play it in steps of 0.05 s and tap its nodes. The
 * constructor copies the prefabs and data files into the headless platform's disk, where Build
 * also puts the test's own XML before instantiating it. Build must come before Tap and Shown,
 * which look nodes up under the screen that it sets.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SafeGame.h"
#include "backends/host/Resources.h"
#include "engine/scene/Prefab.h"

namespace ostrel {

// A new player's game with the game's own kit, safes, cards and figures, and the language file: a test builds the
// scene that it plays, and taps it.
class ScreenGame : public SafeGame {
protected:
    ScreenGame() {
        for (const char* folder : {"Prefabs/Kit", "Prefabs/Safes", "Prefabs/City", "Prefabs/Capo", "Skeletons"}) {
            Load(Resources::EditedFolder(), folder);
            Load(Resources::BuiltFolder(), folder);
        }
        for (const char* file : {"XmlConfigs/Language10.xml", "Sprites.xml"}) {
            if (const auto bytes = Resources::Read(file)) platform.Disk.SetResource(file, *bytes);
        }
    }

    void Build(const std::string& xml) {
        platform.Disk.SetResource("Prefabs/TestScreen.xml", xml);
        screen = &Instantiate("Prefabs/TestScreen", Scene::instance().Root());
        Play(0.1);
    }
    void Play(double seconds) {
        // The small limit absorbs rounding, so 0.1 s is two frames and not three. A time that is
        // no multiple of 0.05 is rounded up to a whole frame.
        for (double left = seconds; left > 1e-9; left -= 0.05) {
            platform.Time.Advance(0.05);
            engine->Frame(0.05f);
        }
    }
    void Tap(const std::string& path) {
        Node& node = screen->Find(path);
        // A failed assertion leaves only this function, and the test goes on without the tap.
        ASSERT_TRUE(node.IsActive()) << path << " is hidden";
        const Vec2 at = node.ScreenBounds().Centre();
        for (const auto kind : {WindowEvent::Kind::PointerDown, WindowEvent::Kind::PointerUp}) {
            // Bounds are measured from the screen's middle with y upwards, pointer events from the
            // top left with y downwards. The press and the release each get a frame of their own.
            platform.Input.Push({kind, at.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - at.y});
            engine->Frame(0.05f);
        }
    }
    bool Shown(const std::string& path) const { return screen->Find(path).IsActive(); }

    Node* screen = nullptr;

private:
    void Load(const std::string& root, const std::string& folder) {
        namespace fs = std::filesystem;
        const fs::path base(root);
        if (!fs::exists(base / folder)) return;
        for (const auto& entry : fs::recursive_directory_iterator(base / folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            // Files are stored by their path under the root, such as Prefabs/Kit and what follows,
            // which is how prefabs are asked for.
            platform.Disk.SetResource(fs::relative(entry.path(), base).string(), bytes.str());
        }
    }
};

}  // namespace ostrel
