/*
 * Exercises the connection checker against a real HTTP server on the loopback interface, or a port
 * that refuses connections. Each test points the PingIp setting at one of these, sets a time-out
 * with Init, starts a check and pumps frames until the event has been heard. The fixture's
 * subscriber records each result with the status read at that moment, and the tests compare these
 * records with the status, the captured log and the server's request count. The checker is used
 * through static calls, so a test needs to start with no status, subscriber or time-out left from
 * another.
 */
#include "Tools/Internet/InternetConnectionChecker.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <gtest/gtest.h>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Web/WebRequest.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FramePump.h"
#include "tests/Support/LoopbackServer.h"
#include "tests/Support/Printers.h"

namespace {

using Zelvo::Tools::Internet::InternetConnectionChecker;
using Status = InternetConnectionChecker::Status;
using Engine::LogLevel;
using Engine::WebRequest;
using Testing::LoopbackServer;
using Testing::PumpFramesUntil;
using Lines = std::vector<Engine::CapturingLogSink::Line>;
// What a subscriber was told, and the status it read at that moment.
using Heard = std::pair<bool, Status>;

// A failed check logs the request's own error text: libcurl's for the code, in this version's wording.
std::string Disconnected(CURLcode code) { return std::string("Disconnected, error: ") + curl_easy_strerror(code); }

// The lambda is not mutable, so its captured body is const and is copied into each response; one
// handler can therefore answer repeated checks alike. An empty body leaves the content unset, as
// the 204 case needs.
LoopbackServer::Handler Answer(int status, std::string body = "") {
    return [status, body = std::move(body)](auto&, auto&, httplib::Response& response) {
        response.status = status;
        if (!body.empty()) response.set_content(body, "text/html");
    };
}

class InternetConnectionCheckerTest : public Testing::EngineTest {
protected:
    // This recorder subscribes before any subscriber a test adds. Tests whose own subscriber
    // starts a new check or throws rely on the recorder having run first.
    void SetUp() override {
        EngineTest::SetUp();
        InternetConnectionChecker::OnConnectionCheckedEvent().Subscribe([this](bool isConnected) {
            heard_.emplace_back(isConnected, InternetConnectionChecker::ConnectionStatus());
        });
    }

    // Must run before CheckInternet, so that the check finds the new address. The fixture owns the
    // server, and a second call would replace it and leave earlier references dangling.
    LoopbackServer& Serve(LoopbackServer::Handler handler) {
        server_ = std::make_unique<LoopbackServer>(std::move(handler));
        Engine::Application::SetSetting("PingIp", server_->Url());
        return *server_;
    }

    // The port object is kept in the fixture so that it lasts until the check has finished.
    void ServeNobody() {
        refusing_ = std::make_unique<Testing::RefusingPort>();
        Engine::Application::SetSetting("PingIp", refusing_->Url());
    }

    // Tests with at least as many events, so a surplus event still ends the wait and then fails
    // the exact comparison that follows.
    bool Heard(std::size_t count) const { return heard_.size() >= count; }

    // Inside the class the method Heard hides the alias of the same name, hence the leading
    // colons.
    std::vector<::Heard> heard_;
    std::unique_ptr<LoopbackServer> server_;
    std::unique_ptr<Testing::RefusingPort> refusing_;
};

// The server is ready to answer, so a request sent despite the missing Init would show up in its
// count. Advancing afterwards gives a wrongly started check the chance to report.
TEST_F(InternetConnectionCheckerTest, CheckBeforeInitOnlyLogsAnError) {
    Serve(Answer(200, "<html></html>"));
    InternetConnectionChecker::CheckInternet();
    EXPECT_EQ(LogLines(), (Lines{{LogLevel::Error, "[InternetConnectionChecker] Not initialized!"}}));
    EXPECT_EQ(InternetConnectionChecker::ConnectionStatus(), Status::Unknown);
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
    Advance(1);
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(server_->RequestCount(), 0);
}

struct OutcomeCase {
    std::string name;
    LoopbackServer::Handler handler;  // none: nobody listens
    // In seconds, as passed to Init.
    int timeout;
    bool isConnected;
    // Expected log text without the component prefix, which the test adds.
    std::string line;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of the raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class InternetConnectionCheckerOutcomeTest : public InternetConnectionCheckerTest,
                                             public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(InternetConnectionCheckerOutcomeTest, CheckIsPendingThenSettlesTheStatusBeforeTheEvent) {
    const OutcomeCase& c = GetParam();
    if (c.handler) {
        Serve(c.handler);
    } else {
        ServeNobody();
    }
    const Status settled = c.isConnected ? Status::Connected : Status::Disconnected;

    InternetConnectionChecker::Init(c.timeout);
    InternetConnectionChecker::CheckInternet();
    // Has to be read before any frame is pumped, because the result arrives during pumping.
    EXPECT_EQ(InternetConnectionChecker::ConnectionStatus(), Status::Pending);
    ASSERT_TRUE(PumpFramesUntil([&] { return Heard(1); }));
    // The recorded status is the one seen inside the event, so this fails if the event is raised
    // while the status is still Pending.
    EXPECT_EQ(heard_, (std::vector<::Heard>{{c.isConnected, settled}}));
    EXPECT_EQ(InternetConnectionChecker::ConnectionStatus(), settled);
    // A failed check is also logged at Info, and exactly one line is expected for each check.
    EXPECT_EQ(LogLines(), (Lines{{LogLevel::Info, "[InternetConnectionChecker] " + c.line}}));
}

// An empty 204 reply counts as connected, while 404 and 500 count as disconnected although a
// server answered. The last case sends kMaxBodyBytes + 1 bytes with status 200, so the error text
// alone must make it a failure.
INSTANTIATE_TEST_SUITE_P(
    Pages, InternetConnectionCheckerOutcomeTest,
    ::testing::Values(
        OutcomeCase{"Ok", Answer(200, "<html></html>"), 5, true, "Connected"},
        OutcomeCase{"NoContent", Answer(204), 5, true, "Connected"},
        OutcomeCase{"NotFound", Answer(404, "missing"), 5, false, "Disconnected, error: HTTP/1.1 404 Not Found"},
        OutcomeCase{"ServerError", Answer(500), 5, false, "Disconnected, error: HTTP/1.1 500 Internal Server Error"},
        OutcomeCase{"ConnectionRefused", nullptr, 5, false, Disconnected(CURLE_COULDNT_CONNECT)},
        OutcomeCase{"TimedOut", [](LoopbackServer& s, auto&, auto&) { s.Stall(); }, 1, false,
                    Disconnected(CURLE_OPERATION_TIMEDOUT)},
        // Finished without a failure flag but with an error text.
        OutcomeCase{"BodyOverTheLimit", Answer(200, std::string(WebRequest::kMaxBodyBytes + 1, 'x')), 5, false,
                    "Disconnected, error: The reply body is larger than 1048576 bytes"}),
    Testing::CaseName());

// The running count is read straight after both calls, while the first request is still in flight.
// The extra Advance after the first event would bring out a second request or event.
TEST_F(InternetConnectionCheckerTest, SecondCallDuringACheckChangesNothing) {
    LoopbackServer& server = Serve(Answer(200, "<html></html>"));
    InternetConnectionChecker::Init(5);
    InternetConnectionChecker::CheckInternet();
    InternetConnectionChecker::CheckInternet();
    EXPECT_EQ(WebRequest::RunningCount(), 1u);
    ASSERT_TRUE(PumpFramesUntil([&] { return Heard(1); }));
    Advance(1);
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(heard_.size(), 1u);
    EXPECT_EQ(LogLines(), (Lines{{LogLevel::Info, "[InternetConnectionChecker] Connected"}}));
}

TEST_F(InternetConnectionCheckerTest, SubscriberMayStartTheNextCheckAndStaysSubscribed) {
    LoopbackServer& server = Serve(Answer(200, "<html></html>"));
    std::vector<Status> afterCheckAgain;
    InternetConnectionChecker::OnConnectionCheckedEvent().Subscribe([&](bool) {
        // Starts only one further check; without this guard every result would start another.
        if (!afterCheckAgain.empty()) return;
        InternetConnectionChecker::CheckInternet();
        afterCheckAgain.push_back(InternetConnectionChecker::ConnectionStatus());
    });

    InternetConnectionChecker::Init(5);
    InternetConnectionChecker::CheckInternet();
    ASSERT_TRUE(PumpFramesUntil([&] { return Heard(2); }));
    // Pending here means the finished check no longer blocked a new one when its event was raised.
    EXPECT_EQ(afterCheckAgain, std::vector<Status>{Status::Pending});
    // Both records say Connected because the recorder read the status before this test's
    // subscriber set it back to Pending.
    EXPECT_EQ(heard_, (std::vector<::Heard>{{true, Status::Connected}, {true, Status::Connected}}));
    EXPECT_EQ(server.RequestCount(), 2);
}

TEST_F(InternetConnectionCheckerTest, NewTimeOutAppliesFromTheNextCheckOn) {
    // Slower than the first time-out, well within the second.
    Serve([](LoopbackServer& s, auto&, httplib::Response& response) {
        // With a stall of 2 seconds, the check started under Init(1) times out and the one started
        // under Init(30) succeeds.
        s.Stall(std::chrono::seconds(2));
        response.set_content("<html></html>", "text/html");
    });
    InternetConnectionChecker::Init(1);
    InternetConnectionChecker::CheckInternet();
    // Called while the first check is running, which must keep its limit of 1.
    InternetConnectionChecker::Init(30);
    ASSERT_TRUE(PumpFramesUntil([&] { return Heard(1); }));
    InternetConnectionChecker::CheckInternet();
    ASSERT_TRUE(PumpFramesUntil([&] { return Heard(2); }));
    EXPECT_EQ(heard_, (std::vector<::Heard>{{false, Status::Disconnected}, {true, Status::Connected}}));
    EXPECT_EQ(LogLines(),
              (Lines{{LogLevel::Info, "[InternetConnectionChecker] " + Disconnected(CURLE_OPERATION_TIMEDOUT)},
                     {LogLevel::Info, "[InternetConnectionChecker] Connected"}}));
}

TEST_F(InternetConnectionCheckerTest, SubscriberThatThrowsDoesNotTurnTheCheckIntoAFailure) {
    LoopbackServer& server = Serve(Answer(200, "<html></html>"));
    InternetConnectionChecker::OnConnectionCheckedEvent().Subscribe(
        [](bool) { throw std::runtime_error("subscriber failed"); });

    InternetConnectionChecker::Init(5);
    InternetConnectionChecker::CheckInternet();
    ASSERT_TRUE(PumpFramesUntil([&] { return Heard(1); }));
    Advance(1);
    EXPECT_EQ(heard_, (std::vector<::Heard>{{true, Status::Connected}}));
    EXPECT_EQ(InternetConnectionChecker::ConnectionStatus(), Status::Connected);
    // The result is logged before the event is raised, so the subscriber's error comes second.
    EXPECT_EQ(LogLines(), (Lines{{LogLevel::Info, "[InternetConnectionChecker] Connected"},
                                 {LogLevel::Error, "subscriber failed"}}));
    // A further check shows that the exception neither left the checker stuck in the finished
    // check nor dropped the recorder's subscription.
    InternetConnectionChecker::CheckInternet();
    EXPECT_EQ(InternetConnectionChecker::ConnectionStatus(), Status::Pending);
    ASSERT_TRUE(PumpFramesUntil([&] { return Heard(2); }));
    EXPECT_EQ(server.RequestCount(), 2);
}

}  // namespace
