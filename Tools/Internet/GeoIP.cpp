/*
 * Settles the player's country and region codes in two stages, local values first and a web reply
 * second. Init fills both codes before it sends a request, so the getters have something to return
 * while the lookup runs. A finished request goes either to the parser, which stores the codes it
 * finds, or, after a connection or protocol error, to a handler that waits and asks again until
 * the attempts are used up. All state is static, and the quit flag is tested on both sides of each
 * wait for the service.
 */
#include "Tools/Internet/GeoIP.h"

#include <chrono>
#include <exception>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/App/DeviceLocale.h"
#include "Platform/Engine/Async/RealtimeDelay.h"
#include "Platform/Engine/Reflection/TypeName.h"
#include "Platform/Engine/Storage/PlayerPrefs.h"
#include "Platform/Engine/Web/WebRequest.h"
#include "Platform/Engine/Web/WebRequestAsyncOperation.h"
#include "Tools/Log/Log.h"

namespace Zelvo::Tools::Internet {

namespace {

using Log::Log;

constexpr std::chrono::milliseconds kRetryPause{3000};

// The exception's type and message, as the log shows a failure to read the reply.
std::string FullText(const std::exception& error) { return Engine::DemangledName(typeid(error)) + ": " + error.what(); }

}  // namespace

void GeoIP::Init(int timeout, int maxRetryAttemptsCount) {
    if (_isInitialized) return;
    _timeout = timeout;
    _maxRetryAttemptsCount = maxRetryAttemptsCount;
    _isInitialized = true;
    // The device's code is only the default: one stored by an earlier run wins. The region has no
    // device source, so it starts empty when nothing is stored.
    const std::string deviceCountryCode = GetCountryCodeFromDevice();
    countryCode_ = Engine::PlayerPrefs::GetString(PlayerPrefsCountryCode, deviceCountryCode);
    regionCode_ = Engine::PlayerPrefs::GetString(PlayerPrefsRegionCode, "");
    Engine::Application::AddQuitHandler([] { _applicationQuit = true; });
    GetCountry();
}

std::string GeoIP::GetCountryCodeFromDevice() {
    try {
        return Engine::DeviceLocale::Country();
    } catch (...) {
        // Any failure to read the locale becomes an empty code, so Init still goes on to the web
        // lookup.
        return {};
    }
}

void GeoIP::GetCountry() {
    if (_applicationQuit) return;
    ++_loadAttemptsMade;
    SendRequest();
}

Engine::FireAndForget GeoIP::SendRequest() {
    try {
        const std::string url = Engine::Application::Setting(GeoPluginUrlSetting).value_or(std::string(GeoPluginUrl));
        const auto request = Engine::WebRequest::Get(url);
        request->SetTimeout(_timeout);
        co_await request->SendWebRequest();
        // Tested again after the suspension, because GetCountry's own test was made before the
        // request went out.
        if (_applicationQuit) {
            request->Dispose();
            co_return;
        }
        if (request->GetResult() == Engine::WebRequest::Result::ConnectionError ||
            request->GetResult() == Engine::WebRequest::Result::ProtocolError) {
            HandleGetCountryServiceNotAvailable();
        } else {
            // A result outside the two error kinds may still carry an error text, which the parser
            // treats as a refusal.
            ParseResponse(request->Text(), request->Error());
        }
        request->Dispose();
    } catch (const std::exception& error) {
        Log::Error(StaticClass(), std::string("An exception showed up: ") + error.what());
        Complete();
    }
}

void GeoIP::ParseResponse(const std::string& responseText, const std::string& refusal) {
    try {
        // Thrown to reach the catch below, so a refused reply is logged like an unreadable one.
        // Both cases leave the codes and the stored values untouched, since nothing is assigned
        // before parsing succeeds.
        if (!refusal.empty()) throw std::runtime_error("The reply was refused: " + refusal);
        GeoIPReply reply = GeoIPReply::Parse(responseText);
        // Each code is updated on its own. A member absent from the reply keeps the earlier value,
        // while a null one arrives as empty text and replaces it.
        if (reply.countryCode) {
            countryCode_ = std::move(*reply.countryCode);
            Engine::PlayerPrefs::SetString(PlayerPrefsCountryCode, countryCode_);
        }
        if (reply.regionCode) {
            regionCode_ = std::move(*reply.regionCode);
            Engine::PlayerPrefs::SetString(PlayerPrefsRegionCode, regionCode_);
        }
        Log::Info(StaticClass(), "CountryCode: " + countryCode_ + ", RegionCode: " + regionCode_);
    } catch (const std::exception& error) {
        Log::Error(StaticClass(), FullText(error));
        return;
    }
    Complete();
}

Engine::FireAndForget GeoIP::HandleGetCountryServiceNotAvailable() {
    // The count already includes the request that just failed. With a limit of 3, failures at
    // counts 1 and 2 pause and retry, and the one at 3 completes: three requests, two pauses.
    if (_loadAttemptsMade >= _maxRetryAttemptsCount) {
        Complete();
        co_return;
    }
    co_await Engine::RealtimeDelay(kRetryPause);
    // Goes through GetCountry, not straight to SendRequest, so that a quit during the pause is
    // noticed and the new attempt is counted.
    GetCountry();
}

void GeoIP::Complete() { CallCountryCodeGotEvent(); }

void GeoIP::CallCountryCodeGotEvent() { countryCodeGotEvent_.RaiseAndClear(countryCode_, regionCode_); }

}  // namespace Zelvo::Tools::Internet
