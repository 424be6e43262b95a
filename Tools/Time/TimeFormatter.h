#pragma once

#include <string>

#include "Platform/Engine/Core/Delegate.h"
#include "Platform/Engine/Reflection/Fields.h"
#include "Tools/Time/TimeSpan.h"

namespace Zelvo::Tools::Time {

// Short display texts of time spans. Fractions of a second are dropped, never rounded.
class TimeFormatter {
    ZELVO_STATIC_CLASS(TimeFormatter, "Zelvo::Tools::Time")

public:
    using GetLocalizationDelegate = Engine::Delegate<std::string()>;

    // Unit suffixes of the long form, read afresh at every call; replace them to localise.
    static GetLocalizationDelegate GetLocalizationForSeconds;
    static GetLocalizationDelegate GetLocalizationForMinutes;
    static GetLocalizationDelegate GetLocalizationForHours;
    static GetLocalizationDelegate GetLocalizationForDays;

    TimeFormatter() = delete;

    // The largest whole unit and the next smaller one with suffixes ("1d 0h", "59m 59s", "7s").
    // Throws Engine::NullReferenceException when a suffix it needs has been replaced by a null callback.
    static std::string FormatLongTime(TimeSpan time);
    // Colon-separated fields from the largest whole unit up to hours ("1:05:07", "1:05", "7"). It
    // stops at hours: whole days are dropped, so one day reads "0:00:00" and a day and 90 minutes
    // "1:30:00". Spans that may reach a day need FormatLongTime.
    static std::string FormatShortTime(TimeSpan time);
    // Hours of the day, minutes and seconds of the absolute span, two digits each ("01:30:00").
    static std::string FormatHhMmSs(TimeSpan time);
};

}  // namespace Zelvo::Tools::Time
