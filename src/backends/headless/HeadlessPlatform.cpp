/*
 * Points each service of the base Platform at a member of this object, so that an engine uses the
 * same fakes that a test scripts and inspects.
 */
#include "backends/headless/HeadlessPlatform.h"

namespace ostrel {

HeadlessPlatform::HeadlessPlatform() {
    window = &Input;
    canvas = &canvas_;
    fonts = &fonts_;
    audio = &Speaker;
    files = &Disk;
    clock = &Time;
    http = &Network;
    xml = &xml_;
    messagePack = &messagePack_;
    ads = &Videos;
    analytics = &Events;
    // Analytics and attribution share one log, which keeps both kinds of event together.
    attribution = &Events;
    store = &Shop;
    review = &Reviews;
    log = [this](LogLevel level, const std::string& line) {
        switch (level) {
            case LogLevel::Developer: return DeveloperLines.push_back(line);
            case LogLevel::Error: return Errors.push_back(line);
            case LogLevel::ContentFault: return ContentFaults.push_back(line);
        }
    };
}

}  // namespace ostrel
