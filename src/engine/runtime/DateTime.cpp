/*
 * Converts between tick counts and calendar fields, packed integers, HTTP dates and text. Every
 * route to a new date ends in the constructor from ticks, which clamps to the calendar, so code
 * that must refuse bad input has to check it beforehand, as ParseHttpDate and FromRaw do. Zone
 * offsets and the present time come from the platform's clock.
 */
#include "engine/runtime/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/runtime/Application.h"
#include "platform/Clock.h"

namespace ostrel {

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FIRST_DAY = chrono::year{1} / 1 / 1;
// MAX_TICKS is about 3.16e18 and 2 to the power of 62 about 4.61e18, so a reading never reaches
// into the two bits of the kind.
constexpr int KIND_SHIFT = 62;
constexpr std::uint64_t TICKS_MASK = (std::uint64_t{1} << KIND_SHIFT) - 1;

chrono::year_month_day Calendar(std::int64_t ticks) { return FIRST_DAY + chrono::days{ticks / TICKS_PER_DAY}; }

std::int64_t ZoneOffset(std::int64_t utcTicks) {
    return Application::GetPlatform().clock->UtcOffsetSeconds(utcTicks) * TICKS_PER_SECOND;
}

// The place of a three-letter name in a run of them, or -1.
int NameIndex(std::string_view names, std::string_view name) {
    // Steps of three let a match begin only where a name begins: "Mar" is found at 6 and gives 2,
    // but "anF" gives -1.
    for (std::size_t at = 0; at < names.size(); at += 3) {
        if (names.substr(at, 3) == name) return static_cast<int>(at / 3);
    }
    return -1;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks_(std::clamp<std::int64_t>(ticks, 0, MAX_TICKS)), kind_(kind) {}

// The time fields are summed unchecked, so hour 25 becomes 01:00 on the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime((chrono::sys_days{chrono::year{year} / month / day} - FIRST_DAY).count() * TICKS_PER_DAY +
                   (hour * 3600 + minute * 60 + second) * TICKS_PER_SECOND,
               kind) {}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::UtcNow() { return DateTime(Application::GetPlatform().clock->UtcTicks(), DateTimeKind::Utc); }

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    constexpr std::string_view SHAPE = "???, 00 ??? 0000 00:00:00 GMT";
    const auto fits = [](char given, char wanted) {
        return wanted == '?' || (wanted == '0' ? given >= '0' && given <= '9' : given == wanted);
    };
    // The lengths must match as well, so the fixed positions below exist and stoi is given nothing
    // but digits.
    if (!std::ranges::equal(text, SHAPE, fits)) return std::nullopt;

    const auto number = [text](std::size_t at, std::size_t digits) {
        return std::stoi(std::string(text.substr(at, digits)));
    };
    const int year = number(12, 4), day = number(5, 2);
    // An unknown month name becomes month 0, which the ok() check below refuses along with days
    // such as 30 February.
    const int month = NameIndex("JanFebMarAprMayJunJulAugSepOctNovDec", text.substr(8, 3)) + 1;
    const int hour = number(17, 2), minute = number(20, 2), second = number(23, 2);
    if (year < 1 || !(chrono::year{year} / month / day).ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    const DateTime date(year, month, day, hour, minute, second, DateTimeKind::Utc);
    if (static_cast<int>(date.DayOfWeek()) != NameIndex("SunMonTueWedThuFriSat", text.substr(0, 3)))
        return std::nullopt;
    return date;
}

std::uint64_t DateTime::ToRaw() const {
    return static_cast<std::uint64_t>(ticks_) | static_cast<std::uint64_t>(kind_) << KIND_SHIFT;
}

std::optional<DateTime> DateTime::FromRaw(std::uint64_t raw) {
    const auto ticks = static_cast<std::int64_t>(raw & TICKS_MASK);
    // A stored value beyond the calendar is refused here, before the constructor could clamp it to
    // the last day.
    if (ticks > MAX_TICKS) return std::nullopt;
    // Kind 3 is a local time in the hour that the end of summer time repeats.
    return DateTime(ticks, static_cast<DateTimeKind>(std::min<std::uint64_t>(raw >> KIND_SHIFT, 2)));
}

// A local time keeps its Local mark although the ticks stored are UTC; the mark tells FromBinary
// to convert back. Noon in a zone two hours ahead is stored as 10:00, and reads as 11:00 in a zone
// one hour ahead.
std::int64_t DateTime::ToBinary() const {
    const std::int64_t ticks = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    return static_cast<std::int64_t>(DateTime(ticks, kind_).ToRaw());
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    const std::optional<DateTime> stored = FromRaw(static_cast<std::uint64_t>(binary));
    if (!stored || stored->kind_ != DateTimeKind::Local) return stored;
    return DateTime(stored->ticks_, DateTimeKind::Utc).ToLocalTime();
}

int DateTime::Year() const { return static_cast<int>(Calendar(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks_).day())); }
int DateTime::DayOfYear() const { return static_cast<int>((*this - DateTime(Year(), 1, 1)).Ticks / TICKS_PER_DAY) + 1; }

// The clamp comes before the rounding, so that the sum stays below 6.4e18 and cannot overflow 64
// bits. NaN would pass through the clamp, hence the check of its own.
DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    constexpr auto LIMIT = static_cast<double>(MAX_TICKS);
    return DateTime(ticks_ + std::llround(std::clamp(seconds * TICKS_PER_SECOND, -LIMIT, LIMIT)), kind_);
}

// An Unspecified reading is taken for UTC here, but for local time in ToUniversalTime.
DateTime DateTime::ToLocalTime() const {
    return kind_ == DateTimeKind::Local ? *this : DateTime(ticks_ + ZoneOffset(ticks_), DateTimeKind::Local);
}

// Suppose the offset falls from +2 to +1 hours at 01:00 UTC. A local 01:30 first gets +1, which
// guesses 00:30 UTC; the offset there is +2, so the result is 23:30 on the day before.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset belongs to the UTC instant, which a first guess finds closely enough.
    return DateTime(ticks_ - ZoneOffset(ticks_ - ZoneOffset(ticks_)), DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    // Fractions of a second are cut off. 47109 seconds give 13, 785 % 60 = 5 and 9, so 13:05:09.
    const auto seconds = static_cast<int>(TimeOfDay().Ticks / TICKS_PER_SECOND);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace ostrel
