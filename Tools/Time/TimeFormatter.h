#pragma once

#include <string>
#include <utility>

#include "Platform/Engine/Core/Delegate.h"
#include "Platform/Engine/Reflection/Fields.h"
#include "Tools/Time/TimeSpan.h"

namespace Zelvo::Tools::Time {

// Short display texts of time spans. Fractions of a second are dropped, never rounded.
class TimeFormatter {
    ZELVO_STATIC_CLASS(TimeFormatter, "Zelvo::Tools::Time")

public:
    using GetLocalizationDelegate = Engine::Delegate<std::string()>;

    // One replaceable unit suffix. Constant-initialised, it holds its built-in text before any code
    // runs, so that use from another file's static initialisation finds it and a replacement made
    // there is never overwritten.
    class LocalizationSlot {
    public:
        constexpr explicit LocalizationSlot(std::string (*builtIn)()) : builtIn_(builtIn) {}
        LocalizationSlot(const LocalizationSlot&) = delete;
        LocalizationSlot& operator=(const LocalizationSlot&) = delete;

        // A null callback stays null: the long form then fails where it needs this unit.
        LocalizationSlot& operator=(GetLocalizationDelegate callback) {
            replacement_ = std::move(callback);
            replaced_ = true;
            return *this;
        }
        operator GetLocalizationDelegate() const {  // implicit: reads like the callback it holds
            return replaced_ ? replacement_ : GetLocalizationDelegate(builtIn_);
        }

    private:
        std::string (*builtIn_)();
        GetLocalizationDelegate replacement_;
        bool replaced_ = false;
    };

    // Unit suffixes of the long form, read afresh at every call; replace them to localise.
    static LocalizationSlot GetLocalizationForSeconds;
    static LocalizationSlot GetLocalizationForMinutes;
    static LocalizationSlot GetLocalizationForHours;
    static LocalizationSlot GetLocalizationForDays;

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
