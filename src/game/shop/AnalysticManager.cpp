/*
 * Passes the game's events and user properties to the platform's analytics service, which is
 * looked up afresh on each call; where the platform has none, the call does nothing.
 */
#include "game/shop/AnalysticManager.h"

#include <stdexcept>

#include "engine/runtime/Application.h"
#include "platform/Analytics.h"

namespace ostrel {

namespace {

Analytics* Service() { return Application::GetPlatform().analytics; }

}  // namespace

void AnalysticManager::Init() {
    // The answer may come on another thread, so it does nothing but log.
    if (Analytics* service = Service())
        service->CheckDependencies([](const std::string& status) {
            if (status != "Available") Log::Developer("Could not resolve all analytics dependencies: " + status);
        });
}

// to_string takes the rank as a number, so rank 5 is sent as the text "5" and not as a character
// code.
void AnalysticManager::Prestige(std::uint8_t rank) { Send("Prestige", std::to_string(rank)); }

void AnalysticManager::WatchVideo(const std::string& where) { Send("Watch_Video", where); }

void AnalysticManager::ClaimMissionReward(std::uint8_t rank, int missionId) {
    // Rank 3 and mission 12 are sent as "3_12".
    Send("Claim_Mission", std::to_string(rank) + "_" + std::to_string(missionId));
}

void AnalysticManager::SetPropertiesUser(const std::string& key, const std::string& value) {
    Analytics* service = Service();
    if (!service) return;
    // A runtime_error from the service ends in the log, so a property that cannot be set does not
    // stop the caller.
    try {
        service->SetUserProperty(key, value);
    } catch (const std::runtime_error& error) {
        Log::Developer(error.what());
    }
}

void AnalysticManager::Send(const std::string& name, const std::string& value) {
    if (Analytics* service = Service()) service->LogEvent(name, name, value);
}

}  // namespace ostrel
