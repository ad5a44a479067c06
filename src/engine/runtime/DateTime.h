#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

inline constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
inline constexpr std::int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;

// The difference between two dates, in the same ticks.
struct TimeSpan {
    std::int64_t Ticks = 0;

    double TotalSeconds() const { return static_cast<double>(Ticks) / TICKS_PER_SECOND; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A wall-clock reading in the years 1 to 9999, as ticks of 100 ns since 0001-01-01. Comparisons and differences
// look at the reading alone, whatever the kinds are.
class DateTime {
public:
    static constexpr std::int64_t MAX_TICKS = 3'652'059 * TICKS_PER_DAY - 1;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The device's clock.
    static DateTime Now();
    static DateTime UtcNow();
    // Exactly "Mon, 04 Jan 2027 09:00:00 GMT", with the right weekday. The result is UTC.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);

    // The save file's form: the reading as it is, with the kind in the top two bits.
    std::uint64_t ToRaw() const;
    static std::optional<DateTime> FromRaw(std::uint64_t raw);
    // The preference stamp's form: the same, but a local time is stored as its UTC instant.
    std::int64_t ToBinary() const;
    static std::optional<DateTime> FromBinary(std::int64_t binary);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Weekday DayOfWeek() const { return static_cast<Weekday>((ticks_ / TICKS_PER_DAY + 1) % 7); }
    TimeSpan TimeOfDay() const { return {ticks_ % TICKS_PER_DAY}; }
    DateTime Date() const { return DateTime(ticks_ - TimeOfDay().Ticks, kind_); }

    // Both stop at the ends of the calendar.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // "2027-01-04T09:00:00"
    std::string ToString() const;

    TimeSpan operator-(DateTime earlier) const { return {ticks_ - earlier.ticks_}; }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace ostrel
