#pragma once

#include "backends/headless/FixedFonts.h"
#include "backends/headless/MemoryFiles.h"
#include "backends/headless/NullCanvas.h"
#include "backends/headless/QueuedWindow.h"
#include "backends/headless/ScriptedAds.h"
#include "backends/headless/ScriptedHttp.h"
#include "backends/headless/ScriptedReview.h"
#include "backends/headless/ScriptedStore.h"
#include "backends/headless/SilentAudio.h"
#include "backends/headless/SimulatedClock.h"
#include "backends/host/HostMessagePack.h"
#include "backends/host/HostXml.h"
#include "backends/sandbox/EventLog.h"
#include "platform/Platform.h"

namespace ostrel {

// A whole machine in memory: `HeadlessPlatform platform; Engine engine(platform);`. Its files and its clock last from
// one engine to the next, which is how a test restarts the game.
class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    QueuedWindow Input;
    SilentAudio Speaker;
    MemoryFiles Disk;
    SimulatedClock Time;
    ScriptedHttp Network{Time};
    ScriptedAds Videos;
    ScriptedStore Shop;
    ScriptedReview Reviews;
    EventLog Events;

    // What has been logged, by level.
    std::vector<std::string> DeveloperLines, Errors, ContentFaults;

private:
    NullCanvas canvas_;
    FixedFonts fonts_;
    HostXml xml_;
    HostMessagePack messagePack_;
};

}  // namespace ostrel
