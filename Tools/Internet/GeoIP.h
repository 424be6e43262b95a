#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Async/FireAndForget.h"
#include "Platform/Engine/Core/Delegate.h"
#include "Platform/Engine/Core/Event.h"
#include "Platform/Engine/Core/EventSink.h"
#include "Platform/Engine/Reflection/Fields.h"
#include "Tools/Internet/GeoIPReply.h"

namespace Zelvo::Tools::Internet {

// The player's country and region codes: at once from what an earlier run stored, or else from the
// device's locale; then from a geolocation web service, asked once per run with retries. The
// subscribers of CountryCodeGotEvent hear once when the lookup is over.
class GeoIP {
    ZELVO_STATIC_CLASS(GeoIP, "Zelvo::Tools::Internet")

public:
    using CountryCodeGotDelegate =
        Engine::Delegate<void(const std::string& countryCode, const std::string& regionCode)>;

    // geoPlugin's TLS host: it answers a GET with a JSON object for the address the request comes
    // from. Its free tier is served over plain HTTP only, so a deployment points the application
    // setting named by GeoPluginUrlSetting at the address that its plan or its own proxy provides.
    static constexpr std::string_view GeoPluginUrl = "https://ssl.geoplugin.net/json.gp";
    static constexpr std::string_view GeoPluginUrlSetting = "GeoPluginUrl";

    GeoIP() = delete;

    // Starts the lookup: `timeout` is each request's time-out in whole seconds, and
    // `maxRetryAttemptsCount` the number of requests in all (one is always made). Later calls do
    // nothing. Once the application quits, the lookup ends where it stands: no request, no retry and
    // no event follow.
    static void Init(int timeout, int maxRetryAttemptsCount);

    static const std::string& CountryCode() { return countryCode_; }
    static const std::string& RegionCode() { return regionCode_; }

    // Raised once, when the lookup completes, with the codes of that moment; every subscription is
    // dropped right after.
    static Engine::EventSink<void(const std::string&, const std::string&)> CountryCodeGotEvent() {
        return Engine::EventSink<void(const std::string&, const std::string&)>(countryCodeGotEvent_);
    }

private:
    static constexpr std::string_view CountryCodeKey = GeoIPReply::CountryCodeKey;
    static constexpr std::string_view RegionCodeKey = GeoIPReply::RegionCodeKey;
    static constexpr std::string_view PlayerPrefsCountryCode = "GeoCountryCode";
    static constexpr std::string_view PlayerPrefsRegionCode = "GeoRegionCode";

    static std::string GetCountryCodeFromDevice();
    static void GetCountry();
    static Engine::FireAndForget SendRequest();
    // `refusal`: why the web request refused the reply, which then reaches here without a body.
    static void ParseResponse(const std::string& responseText, const std::string& refusal = {});
    static Engine::FireAndForget HandleGetCountryServiceNotAvailable();
    static void Complete();
    static void CallCountryCodeGotEvent();

    static inline std::string countryCode_;
    static inline std::string regionCode_;
    static inline int _timeout = 0;
    static inline int _maxRetryAttemptsCount = 0;
    static inline int _loadAttemptsMade = 0;
    static inline bool _isInitialized = false;
    // Set when the application quits: the aborted request is no failed attempt, and nothing new starts.
    static inline bool _applicationQuit = false;
    static inline Engine::Event<void(const std::string&, const std::string&)> countryCodeGotEvent_;
};

}  // namespace Zelvo::Tools::Internet
