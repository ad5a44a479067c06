/*
 * Tells the game's current time from the date header of a network answer or from the device's
 * clock. At creation a pair of wall and monotonic readings is taken, and enabling the component
 * asks for the network date. The answer is compared with the device's time, and the verdict, kept
 * in the preferences, decides which of the two Now() follows. Pausing and resuming then move the
 * network time on by the stay away.
 */
#include "game/core/framework/TimeUtil.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Preferences.h"

namespace ostrel {

namespace {
constexpr const char* TWO_TIME_USING = "TwoTimeUsing";
constexpr const char* SESSION_END = "SessionEnd";
}  // namespace

DateTime TimeUtil::Now() {
    if (!Exists()) return DateTime::Now();
    const TimeUtil& clock = instance();
    // The stored verdict of an earlier session can lead here before this session's answer has
    // come.
    if (clock.isUsingDeviceClock) return clock.MonotonicUtc().ToLocalTime();
    if (!clock.hasNetworkTime) return DateTime::Now();
    // Game time stands still while the game is paused, and so does this clock.
    return clock.NetworkTimeGMT.AddSeconds(Time::Elapsed() - clock.answeredAt_).ToLocalTime();
}

bool TimeUtil::IsUsingDeviceClock(DateTime networkTime, DateTime deviceTime) {
    // The sign is dropped below, so a device that runs ahead is judged like one that lags.
    const double apart = (networkTime - deviceTime).TotalSeconds();
    return std::abs(apart) <= AGREEMENT;
}

void TimeUtil::WriteTimeStamp(std::string_view key, DateTime time) {
    Prefs().SetString(key, std::to_string(time.ToBinary()));
}

DateTime TimeUtil::ReadTimeStamp(std::string_view key, DateTime defaultValue) {
    const std::string text = Prefs().GetString(key, "0");
    std::int64_t binary = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, binary);
    // The whole text must be a number: "12x" stops early and gives the default, as does the "0"
    // read for a missing key.
    if (error != std::errc() || stop != end || binary == 0) return defaultValue;
    return DateTime::FromBinary(binary).value_or(defaultValue);
}

void TimeUtil::OnCreate() {
    Clock& clock = *Application::GetPlatform().clock;
    // Both readings belong to the same moment, as MonotonicUtc() adds the monotonic time passed
    // since to this start. Setting the device's clock later in the session therefore does not
    // shift its result.
    startUtc_ = DateTime::UtcNow();
    startMonotonic_ = clock.MonotonicSeconds();
    isUsingDeviceClock = Prefs().GetInt(TWO_TIME_USING) != 0;
}

void TimeUtil::OnEnable() { RequestNetworkTime(); }

void TimeUtil::RequestNetworkTime() {
    if (requested_ || GameSettings::instance().ClockUrl.empty()) return;
    if (!Application::GetPlatform().http->IsReachable()) {
        Delay(RETRY_OFFLINE, [this] { RequestNetworkTime(); });
        return;
    }
    // Set only once the network is reachable, so that the offline retries get past the check
    // above, while enabling again after that sends no second request.
    requested_ = true;
    StartRoutine(NetTime());
}

Routine TimeUtil::NetTime() {
    const std::unique_ptr<HttpTransfer> transfer = Application::GetPlatform().http->Send(
        {.url = GameSettings::instance().ClockUrl, .timeoutSeconds = REQUEST_TIMEOUT});
    const HttpResponse* response = nullptr;
    while (!(response = transfer->Poll())) co_await NextFrame();

    const auto header = response->headers.find("date");
    // Leaving early keeps the stored verdict and hasNetworkTime as they were, so Now() goes on
    // with the device's time.
    if (!response->error.empty() || header == response->headers.end()) co_return;
    const std::optional<DateTime> networkTime = DateTime::ParseHttpDate(header->second);
    if (!networkTime) co_return;

    NetworkTimeGMT = *networkTime;
    // Anchors the answer in game time: answered at 20 and asked at 50, Now() adds 30 seconds.
    answeredAt_ = Time::Elapsed();
    isUsingDeviceClock = IsUsingDeviceClock(NetworkTimeGMT, MonotonicUtc());
    Prefs().SetInt(TWO_TIME_USING, isUsingDeviceClock ? 1 : 0);
    hasNetworkTime = true;
}

DateTime TimeUtil::MonotonicUtc() const {
    const double since = Application::GetPlatform().clock->MonotonicSeconds() - startMonotonic_;
    return DateTime(startUtc_.Ticks(), DateTimeKind::Utc).AddSeconds(since);
}

// Game time does not run in the background, so the network clock catches up with the stay on return.
void TimeUtil::OnApplicationPause(bool paused) {
    if (!hasNetworkTime) return;
    const DateTime monotonic = MonotonicUtc().ToLocalTime();
    if (paused) {
        WriteTimeStamp(SESSION_END, monotonic);
        return;
    }
    // Without a stamp the default makes the stay 0. The cast drops fractions: 90.7 seconds count
    // as 90, and 0.9 adds nothing.
    const auto away = static_cast<std::int64_t>((monotonic - ReadTimeStamp(SESSION_END, monotonic)).TotalSeconds());
    if (away >= 1) NetworkTimeGMT = NetworkTimeGMT.AddSeconds(static_cast<double>(away));
}

}  // namespace ostrel
