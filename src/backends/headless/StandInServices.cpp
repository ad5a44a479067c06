/*
 * Plays the part of the outside services in memory: calls are recorded in public fields, and
 * answers are worked out at once from what was set beforehand. The store and the ads queue events
 * as they are called and hand over one for each Poll, in the order they arose. Nothing is reported
 * by callback, so a caller has to go on polling until it gets nullopt.
 */
#include "backends/headless/StandInServices.h"

#include <cstdio>

namespace ostrel {
namespace {

template <class Event>
std::optional<Event> Take(std::deque<Event>& events) {
    if (events.empty()) return std::nullopt;
    // Moved out before the pop, which destroys the front element.
    Event event = std::move(events.front());
    events.pop_front();
    return event;
}

void Keep(std::deque<std::string>& events, std::string event) {
    // The 257th event pushes out the first, so the size never passes EVENTS_KEPT.
    if (events.size() == StandInAnalytics::EVENTS_KEPT) events.pop_front();
    events.push_back(std::move(event));
}

// A step that is over from the start: Poll gives a value each time, even for a refusal, and never
// nullopt.
class FinishedStep : public Review::Step {
public:
    explicit FinishedStep(bool succeeded) : succeeded_(succeeded) {}
    std::optional<bool> Poll() override { return succeeded_; }

private:
    bool succeeded_;
};

}  // namespace

void StandInStore::Initialise(const std::vector<std::string>& consumables) {
    Registered = consumables;
    // A copy taken now: changing Reachable later has no effect on Product until Initialise runs
    // again.
    ready_ = Reachable;
    events_.push_back(Reachable ? StoreEvent{StoreEvent::Kind::Ready}
                                : StoreEvent{StoreEvent::Kind::InitialiseFailed, "", "NoProductsAvailable"});
}

std::optional<StoreEvent> StandInStore::Poll() { return Take(events_); }

std::optional<StoreProduct> StandInStore::Product(const std::string& id) {
    if (!ready_ || std::find(Registered.begin(), Registered.end(), id) == Registered.end()) return std::nullopt;
    char price[32];
    std::snprintf(price, sizeof price, "$%.2f", PriceInDollars);
    return StoreProduct{id, price, PriceInDollars, "USD", true};
}

// Any id succeeds unless Refusals names it; readiness and registration are not looked at here.
void StandInStore::Purchase(const std::string& id) {
    Purchases.push_back(id);
    if (const auto refused = Refusals.find(id); refused != Refusals.end()) {
        events_.push_back({StoreEvent::Kind::PurchaseFailed, id, refused->second});
    } else {
        events_.push_back({StoreEvent::Kind::Purchased, id, ""});
    }
}

void StandInAds::ShowVideo(const std::string& placement) {
    Shown.push_back(placement);
    if (!VideoReady) {
        events_.push_back({AdEvent::Kind::ShowFailed, false, "no video is ready"});
        return;
    }
    using Kind = AdEvent::Kind;
    for (const Kind kind : {Kind::Opened, Kind::Started, Kind::Ended}) events_.push_back({kind});
    events_.push_back({Kind::Rewarded, false, placement});
    events_.push_back({Kind::Closed});
}

std::optional<AdEvent> StandInAds::Poll() { return Take(events_); }

void StandInAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    Keep(Events, name + " " + parameter + "=" + value);
}

void StandInAnalytics::TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    std::string event = name;
    // A map goes by sorted key, so "Win" with b=2 and a=1 is kept as "Win a=1 b=2".
    for (const auto& [key, value] : values) event += " " + key + "=" + value;
    Keep(Attributions, std::move(event));
}

std::unique_ptr<Review::Step> StandInReview::RequestFlow() { return std::make_unique<FinishedStep>(Available); }

std::unique_ptr<Review::Step> StandInReview::LaunchFlow(Step&) {
    ++Launches;
    return std::make_unique<FinishedStep>(true);
}

}  // namespace ostrel
