/*
 * Runs the country lookup against servers on the local machine and checks codes, stored
 * preferences, log lines, events and request counts. Init sets codes at once, from the preferences
 * or else the device locale, and starts a request; a readable reply updates, stores and logs them
 * and raises the event. A failed request is retried after three seconds until the attempts run
 * out, and then the event carries the codes from Init. An unreadable reply ends the lookup with an
 * error line and no event. PumpFramesUntil waits for network progress, while Advance moves the
 * engine's clock.
 */
#include "Tools/Internet/GeoIP.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <typeinfo>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Storage/PlayerPrefs.h"
#include "Platform/Engine/Web/WebRequest.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FramePump.h"
#include "tests/Support/LoopbackServer.h"
#include "tests/Support/Printers.h"

namespace {

using Engine::LogLevel;
using Engine::PlayerPrefs;
using Engine::WebRequest;
using Testing::LoopbackServer;
using Testing::PumpFramesUntil;
using Zelvo::Tools::Internet::GeoIP;
using Codes = std::pair<std::string, std::string>;
using Lines = std::vector<Engine::CapturingLogSink::Line>;

constexpr double kJustBefore = 1.0 / 32;  // a binary fraction keeps the manual clock exact
const Codes kInitCodes{"BR", ""};         // the device's country, no region

// The handler owns its status and body, so it can answer after this function has returned and as
// often as it is asked.
LoopbackServer::Handler Reply(int status, std::string body) {
    return [status, body = std::move(body)](auto&, auto&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/json");
    };
}

class GeoIPTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // LC_ALL and LC_MESSAGES take precedence over LANG, so they have to go for pt_BR to decide
        // the device country, BR.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "pt_BR.UTF-8", 1);
        // Subscribed before any Init, because the event isn't repeated for those who come after it
        // was raised.
        GeoIP::CountryCodeGotEvent().Subscribe(
            [this](const std::string& country, const std::string& region) { heard_.emplace_back(country, region); });
    }

    LoopbackServer& Serve(LoopbackServer::Handler handler) {
        // To be called before Init, which starts the request to the address set here. The fixture
        // owns the server so that it keeps answering until the test ends.
        server_ = std::make_unique<LoopbackServer>(std::move(handler));
        Engine::Application::SetSetting("GeoPluginUrl", server_->Url("/json.gp"));
        return *server_;
    }

    void ServeNobody() {
        refusing_ = std::make_unique<Testing::RefusingPort>();
        Engine::Application::SetSetting("GeoPluginUrl", refusing_->Url("/json.gp"));
    }

    // Also true while no request has been started yet, so waiting on it makes sense only after
    // Init or a due retry has begun one.
    static bool RequestEnded() { return WebRequest::RunningCount() == 0; }

    // Keeps a missing key apart from a stored empty string, which the lookup treats differently.
    static std::optional<std::string> Stored(const char* key) {
        if (!PlayerPrefs::HasKey(key)) return std::nullopt;
        return PlayerPrefs::GetString(key);
    }

    std::vector<Codes> heard_;
    std::unique_ptr<LoopbackServer> server_;
    std::unique_ptr<Testing::RefusingPort> refusing_;
};

struct ReplyCase {
    std::string name;
    std::string body;
    Codes codes;
    std::optional<std::string> storedCountry;
    std::optional<std::string> storedRegion;
};

void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

class GeoIPReplyTest : public GeoIPTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(GeoIPReplyTest, FirstRunHasTheDeviceCountryAtOnceThenTakesAndStoresTheReply) {
    const ReplyCase& c = GetParam();
    LoopbackServer& server = Serve(Reply(200, c.body));

    GeoIP::Init(5, 3);
    // No frame has run yet, so these codes come from Init itself and not from the reply.
    EXPECT_EQ(Codes(GeoIP::CountryCode(), GeoIP::RegionCode()), kInitCodes);
    EXPECT_TRUE(heard_.empty());

    ASSERT_TRUE(PumpFramesUntil([&] { return !heard_.empty(); }));
    EXPECT_EQ(heard_, std::vector<Codes>{c.codes});
    EXPECT_EQ(Codes(GeoIP::CountryCode(), GeoIP::RegionCode()), c.codes);
    EXPECT_EQ(Stored("GeoCountryCode"), c.storedCountry);
    EXPECT_EQ(Stored("GeoRegionCode"), c.storedRegion);
    EXPECT_EQ(LogLines(),
              (Lines{{LogLevel::Info, "[GeoIP] CountryCode: " + c.codes.first + ", RegionCode: " + c.codes.second}}));
    EXPECT_EQ(server.RequestCount(), 1);
}

// A missing member leaves the code from Init and stores nothing: RegionOnly keeps BR. A null
// member counts as present, turns into an empty string, replaces BR and is stored. Member names
// must match in case too.
INSTANTIATE_TEST_SUITE_P(
    Replies, GeoIPReplyTest,
    ::testing::Values(
        ReplyCase{
            "BothMembers", R"({"geoplugin_countryCode":"DE","geoplugin_regionCode":"BY"})", {"DE", "BY"}, "DE", "BY"},
        ReplyCase{"CountryOnly", R"({"geoplugin_countryCode":"FR"})", {"FR", ""}, "FR", std::nullopt},
        ReplyCase{"RegionOnly", R"({"geoplugin_regionCode":"ON"})", {"BR", "ON"}, std::nullopt, "ON"},
        ReplyCase{"NullCountry", R"({"geoplugin_countryCode":null,"geoplugin_regionCode":"CA"})", {"", "CA"}, "", "CA"},
        ReplyCase{"NeitherMemberAsNamed", R"({"geoplugin_CountryCode":"XX","countryCode":"YY"})", kInitCodes,
                  std::nullopt, std::nullopt}),
    Testing::CaseName());

struct StoredCase {
    std::string name;
    std::optional<std::string> country;
    std::optional<std::string> region;
    Codes codes;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class GeoIPNextRunTest : public GeoIPTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(GeoIPNextRunTest, StoredCodesApplyAtOnceBeforeTheDeviceCountry) {
    const StoredCase& c = GetParam();
    // Written before Init, these stand for what an earlier run left behind; nullopt leaves the key
    // unset.
    if (c.country) PlayerPrefs::SetString("GeoCountryCode", *c.country);
    if (c.region) PlayerPrefs::SetString("GeoRegionCode", *c.region);
    // A reply with neither member changes no code, so the event below carries the stored ones.
    Serve(Reply(200, "{}"));

    GeoIP::Init(5, 3);
    EXPECT_EQ(Codes(GeoIP::CountryCode(), GeoIP::RegionCode()), c.codes);
    ASSERT_TRUE(PumpFramesUntil([&] { return !heard_.empty(); }));
    EXPECT_EQ(heard_, std::vector<Codes>{c.codes});
}

// A stored empty country still wins over the device's BR, while a missing one falls back to it.
// The region has no such fallback and stays empty.
INSTANTIATE_TEST_SUITE_P(Stored, GeoIPNextRunTest,
                         ::testing::Values(StoredCase{"BothCodes", "IT", "21", {"IT", "21"}},
                                           StoredCase{"EmptyCountryCounts", "", std::nullopt, {"", ""}},
                                           StoredCase{"RegionOnly", std::nullopt, "05", {"BR", "05"}}),
                         Testing::CaseName());

TEST_F(GeoIPTest, OnlyTheFirstInitStartsALookupAndALateSubscriberIsNeverCalled) {
    LoopbackServer& server = Serve(Reply(200, R"({"geoplugin_countryCode":"DE","geoplugin_regionCode":"BY"})"));
    GeoIP::Init(5, 1);
    // Ignored while the first lookup runs; the call further down shows the same once it has ended.
    GeoIP::Init(10, 4);
    EXPECT_EQ(WebRequest::RunningCount(), 1u);
    ASSERT_TRUE(PumpFramesUntil([&] { return !heard_.empty(); }));

    int lateCalls = 0;
    GeoIP::CountryCodeGotEvent().Subscribe([&](const std::string&, const std::string&) { ++lateCalls; });
    GeoIP::Init(5, 3);
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
    Advance(10);
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(heard_, (std::vector<Codes>{{"DE", "BY"}}));
    EXPECT_EQ(lateCalls, 0);
}

struct FailureCase {
    std::string name;
    LoopbackServer::Handler handler;  // none: nobody listens, or the raw reply below
    int timeout;
    std::string rawReply = {};  // sent below HTTP when given, then the server closes
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class GeoIPFailureTest : public GeoIPTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(GeoIPFailureTest, LastFailedAttemptCompletesSilentlyWithTheCodesFromInit) {
    const FailureCase& c = GetParam();
    // Declared out here so that the server lives until the connection count is checked at the end.
    std::unique_ptr<Testing::RawReplyServer> raw;
    if (c.handler) {
        Serve(c.handler);
    } else if (!c.rawReply.empty()) {
        raw = std::make_unique<Testing::RawReplyServer>(c.rawReply);
        Engine::Application::SetSetting("GeoPluginUrl", raw->Url("/json.gp"));
    } else {
        ServeNobody();
    }

    GeoIP::Init(c.timeout, 1);
    ASSERT_TRUE(PumpFramesUntil([&] { return !heard_.empty(); }));
    EXPECT_EQ(heard_, std::vector<Codes>{kInitCodes});
    EXPECT_EQ(LogLines(), Lines{});
    EXPECT_FALSE(PlayerPrefs::HasKey("GeoCountryCode"));
    EXPECT_FALSE(PlayerPrefs::HasKey("GeoRegionCode"));
    Advance(10);
    EXPECT_TRUE(RequestEnded());
    if (server_) {
        EXPECT_EQ(server_->RequestCount(), 1);
    }
    if (raw) {
        EXPECT_EQ(raw->ConnectionCount(), 1);
    }
}

// The status decides, not the body: NotFound sends readable JSON and still counts as a failure.
// TimedOut has the shortest timeout because its server holds the answer back and the test has to
// wait it out.
INSTANTIATE_TEST_SUITE_P(
    Failures, GeoIPFailureTest,
    ::testing::Values(FailureCase{"NotFound", Reply(404, "{}"), 5}, FailureCase{"ServerError", Reply(500, ""), 5},
                      FailureCase{"ConnectionRefused", nullptr, 5},
                      FailureCase{"TimedOut", [](LoopbackServer& s, auto&, auto&) { s.Stall(); }, 1},
                      FailureCase{"CutInsideTheHeaders", nullptr, 5, "HTTP/1.1 200 OK\r\nContent-Le"}),
    Testing::CaseName());

struct RetryCase {
    std::string name;
    // Counts requests in total, not retries after the first: 3 gives up to three requests, and 0
    // or less still gives one.
    int maxRetryAttemptsCount;
    int failuresFirst;  // the service fails this many requests, then answers
    int requests;
    Codes codes;
};

void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.name; }

class GeoIPRetryTest : public GeoIPTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(GeoIPRetryTest, FailedRequestIsRetriedThreeSecondsLaterWhileAttemptsRemain) {
    const RetryCase& c = GetParam();
    LoopbackServer& server = Serve([&c](LoopbackServer& s, auto&, httplib::Response& response) {
        // The count already includes the request being answered: with failuresFirst 1, request 1
        // fails and request 2 is served.
        if (s.RequestCount() <= c.failuresFirst) {
            response.status = 500;
        } else {
            response.set_content(R"({"geoplugin_countryCode":"DE","geoplugin_regionCode":"BY"})", "application/json");
        }
    });

    GeoIP::Init(5, c.maxRetryAttemptsCount);
    // Each round waits for one attempt to end, then steps through the pause in two parts to show
    // that the next request starts at its end and no earlier. The last expected attempt has no
    // pause after it.
    for (int attempt = 1; attempt <= c.requests; ++attempt) {
        ASSERT_TRUE(PumpFramesUntil(RequestEnded)) << attempt;
        ASSERT_EQ(server.RequestCount(), attempt);
        if (attempt == c.requests) break;
        EXPECT_TRUE(heard_.empty()) << attempt;
        // 2.96875 seconds, then 0.03125: together exactly 3, with nothing sent after the first
        // part.
        Advance(3 - kJustBefore);
        EXPECT_TRUE(RequestEnded()) << attempt;
        EXPECT_EQ(server.RequestCount(), attempt);
        Advance(kJustBefore);
    }
    EXPECT_EQ(heard_, std::vector<Codes>{c.codes});
    Advance(10);
    EXPECT_TRUE(RequestEnded());
    EXPECT_EQ(server.RequestCount(), c.requests);
    EXPECT_EQ(heard_.size(), 1u);
}

// 99 failures are more than any case requests, so the service never answers there; with 1 the
// second request gets DE and BY.
INSTANTIATE_TEST_SUITE_P(Attempts, GeoIPRetryTest,
                         ::testing::Values(RetryCase{"ThreeAttemptsAllFail", 3, 99, 3, kInitCodes},
                                           RetryCase{"SecondAttemptAnswers", 3, 1, 2, {"DE", "BY"}},
                                           RetryCase{"TwoAttemptsAllFail", 2, 99, 2, kInitCodes},
                                           RetryCase{"ZeroStillMakesOneRequest", 0, 99, 1, kInitCodes},
                                           RetryCase{"NegativeStillMakesOneRequest", -1, 99, 1, kInitCodes}),
                         Testing::CaseName());

struct UnreadableCase {
    std::string name;
    std::string body;
    std::string line;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

// The line GeoIP logs when the JSON library refuses a body: the exception's type and text as this
// version of the library names and words them.
std::string JsonErrorLine(const std::string& body) {
    try {
        // Two steps can throw: parse for text that isn't JSON, such as the empty body, and get for
        // valid JSON that isn't an object, such as the array.
        nlohmann::json::parse(body).get<nlohmann::json::object_t>();
    } catch (const nlohmann::json::exception& error) {
        int status = 0;
        // __cxa_demangle allocates its result with malloc, so it is released with std::free.
        // typeid on the caught reference yields the exception's actual class, not the base named
        // in the catch.
        const std::unique_ptr<char, void (*)(void*)> type(
            abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), std::free);
        return std::string("[GeoIP] ") + (status == 0 ? type.get() : typeid(error).name()) + ": " + error.what();
    }
    return "no error from the JSON library";
}

class GeoIPUnreadableReplyTest : public GeoIPTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(GeoIPUnreadableReplyTest, EndsTheLookupWithTheErrorAndNeitherEventNorRetry) {
    const UnreadableCase& c = GetParam();
    LoopbackServer& server = Serve(Reply(200, c.body));

    GeoIP::Init(5, 3);
    ASSERT_TRUE(PumpFramesUntil(RequestEnded));
    EXPECT_EQ(LogLines(), (Lines{{LogLevel::Error, c.line}}));
    Advance(10);
    EXPECT_TRUE(RequestEnded());
    // Three attempts were allowed and one was used: a reply that arrived but can't be read isn't a
    // failed attempt.
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(Codes(GeoIP::CountryCode(), GeoIP::RegionCode()), kInitCodes);
    EXPECT_FALSE(PlayerPrefs::HasKey("GeoCountryCode"));
}

// The first three expected lines are produced by the JSON library itself, so they follow its
// wording. In BodyOverTheLimit the letters alone fill the limit of 1048576 bytes, and the JSON
// around them takes the body over it.
INSTANTIATE_TEST_SUITE_P(
    Replies, GeoIPUnreadableReplyTest,
    ::testing::Values(
        UnreadableCase{"EmptyBody", "", JsonErrorLine("")},
        UnreadableCase{"TopLevelArray", R"(["DE","BY"])", JsonErrorLine(R"(["DE","BY"])")},
        UnreadableCase{"NotJson", "<html>DE</html>", JsonErrorLine("<html>DE</html>")},
        // Deep enough to overflow the stack of a reader that recursed once per level.
        UnreadableCase{"NestedTooDeep",
                       R"({"geoplugin_countryCode":)" + std::string(200000, '[') + std::string(200000, ']') + "}",
                       "[GeoIP] std::runtime_error: The reply nests deeper than 64 levels"},
        // Refused by the web request: no body reaches the parser, and the line says why.
        UnreadableCase{"BodyOverTheLimit",
                       R"({"geoplugin_countryCode":")" + std::string(WebRequest::kMaxBodyBytes, 'D') + R"("})",
                       "[GeoIP] std::runtime_error: The reply was refused: The reply body is larger than 1048576 "
                       "bytes"}),
    Testing::CaseName());

// After the application quits the lookup ends where it stands: the aborted request is no failed
// attempt, so neither a retry nor a new request (nor a new transfer thread) follows, and nobody hears.
TEST_F(GeoIPTest, QuittingDuringTheRequestEndsTheLookupWithoutRetry) {
    LoopbackServer& server = Serve([](LoopbackServer& s, auto&, auto&) { s.Stall(); });
    GeoIP::Init(30, 3);
    // Quitting has to hit a request that is under way, so the test waits until the server has
    // received it.
    ASSERT_TRUE(PumpFramesUntil([&] { return server.RequestCount() == 1; }));
    Engine::Application::Quit();
    ASSERT_TRUE(PumpFramesUntil(RequestEnded));
    Advance(10, 40);
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(LogLines(), Lines{});
}

TEST_F(GeoIPTest, QuittingDuringTheRetryPauseSendsNoFurtherRequest) {
    LoopbackServer& server = Serve(Reply(500, ""));
    GeoIP::Init(5, 3);
    ASSERT_TRUE(PumpFramesUntil(RequestEnded));
    ASSERT_EQ(server.RequestCount(), 1);
    // One second into the three-second pause, so the retry is still pending when the application
    // quits.
    Advance(1);
    Engine::Application::Quit();
    Advance(10, 40);
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_TRUE(heard_.empty());
}

TEST_F(GeoIPTest, SubscriberThatThrowsIsCalledOnceAndTheErrorIsLogged) {
    Serve(Reply(200, R"({"geoplugin_countryCode":"DE","geoplugin_regionCode":"BY"})"));
    int throwerCalls = 0;
    // Added after the fixture's own subscriber, which therefore has recorded the codes before this
    // one throws.
    GeoIP::CountryCodeGotEvent().Subscribe([&](const std::string&, const std::string&) {
        ++throwerCalls;
        throw std::runtime_error("subscriber failed");
    });

    GeoIP::Init(5, 3);
    ASSERT_TRUE(PumpFramesUntil(RequestEnded));
    EXPECT_EQ(heard_, (std::vector<Codes>{{"DE", "BY"}}));
    EXPECT_EQ(throwerCalls, 1);
    // The codes are logged before the event is raised; the subscriber's error comes second and
    // under its own prefix.
    EXPECT_EQ(LogLines(), (Lines{{LogLevel::Info, "[GeoIP] CountryCode: DE, RegionCode: BY"},
                                 {LogLevel::Error, "[GeoIP] An exception showed up: subscriber failed"}}));
}

}  // namespace
