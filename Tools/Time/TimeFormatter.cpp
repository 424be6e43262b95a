#include "Tools/Time/TimeFormatter.h"

#include <cstdint>
#include <cstdio>

#include "Platform/Engine/Core/NullReferenceException.h"

namespace Zelvo::Tools::Time {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

// Components of a span, each truncated toward zero and carrying the span's sign.
struct Components {
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;

    explicit Components(TimeSpan time)
        : days(time.count() / kTicksPerDay),
          hours(time.count() / kTicksPerHour % 24),
          minutes(time.count() / kTicksPerMinute % 60),
          seconds(time.count() / kTicksPerSecond % 60) {}
};

std::string Suffix(const TimeFormatter::GetLocalizationDelegate& callback, const char* name) {
    if (!callback) throw Engine::NullReferenceException(std::string("TimeFormatter::") + name + " is null");
    return callback();
}

std::string TwoUnits(std::int64_t larger, const std::string& largerSuffix, std::int64_t smaller,
                     const std::string& smallerSuffix) {
    return std::to_string(larger) + largerSuffix + " " + std::to_string(smaller) + smallerSuffix;
}

// At least two digits, zero-padded.
std::string Padded(std::int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

std::string Absolute(std::int64_t value) { return Padded(value < 0 ? -value : value); }

}  // namespace

namespace {
std::string SecondsSuffix() { return "s"; }
std::string MinutesSuffix() { return "m"; }
std::string HoursSuffix() { return "h"; }
std::string DaysSuffix() { return "d"; }
}  // namespace

constinit TimeFormatter::LocalizationSlot TimeFormatter::GetLocalizationForSeconds{&SecondsSuffix};
constinit TimeFormatter::LocalizationSlot TimeFormatter::GetLocalizationForMinutes{&MinutesSuffix};
constinit TimeFormatter::LocalizationSlot TimeFormatter::GetLocalizationForHours{&HoursSuffix};
constinit TimeFormatter::LocalizationSlot TimeFormatter::GetLocalizationForDays{&DaysSuffix};

std::string TimeFormatter::FormatLongTime(TimeSpan time) {
    const Components parts(time);
    const std::int64_t ticks = time.count();
    if (ticks >= kTicksPerDay) {
        const std::string days = Suffix(GetLocalizationForDays, "GetLocalizationForDays");
        return TwoUnits(parts.days, days, parts.hours, Suffix(GetLocalizationForHours, "GetLocalizationForHours"));
    }
    if (ticks >= kTicksPerHour) {
        const std::string hours = Suffix(GetLocalizationForHours, "GetLocalizationForHours");
        return TwoUnits(parts.hours, hours, parts.minutes,
                        Suffix(GetLocalizationForMinutes, "GetLocalizationForMinutes"));
    }
    if (ticks >= kTicksPerMinute) {
        const std::string minutes = Suffix(GetLocalizationForMinutes, "GetLocalizationForMinutes");
        return TwoUnits(parts.minutes, minutes, parts.seconds,
                        Suffix(GetLocalizationForSeconds, "GetLocalizationForSeconds"));
    }
    return std::to_string(parts.seconds) + Suffix(GetLocalizationForSeconds, "GetLocalizationForSeconds");
}

std::string TimeFormatter::FormatShortTime(TimeSpan time) {
    const Components parts(time);
    const std::int64_t ticks = time.count();
    if (ticks >= kTicksPerHour) {
        return std::to_string(parts.hours) + ":" + Padded(parts.minutes) + ":" + Padded(parts.seconds);
    }
    if (ticks >= kTicksPerMinute) return std::to_string(parts.minutes) + ":" + Padded(parts.seconds);
    return std::to_string(parts.seconds);
}

std::string TimeFormatter::FormatHhMmSs(TimeSpan time) {
    const Components parts(time);
    return Absolute(parts.hours) + ":" + Absolute(parts.minutes) + ":" + Absolute(parts.seconds);
}

}  // namespace Zelvo::Tools::Time
