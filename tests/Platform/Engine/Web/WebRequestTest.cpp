/*
 * Runs WebRequest against servers on the loopback address and checks the result, status, error
 * text and body it ends with. Most tests follow one path: start a server with a handler, create a
 * request, send it, then pump frames until it is done, because completion reaches the main thread,
 * which the test itself occupies. Two parameterized suites compare whole outcomes, one for replies
 * from an HTTP server and one for replies given as raw bytes. WebRequest::RunningCount is shared
 * by all requests, so the exact counts expected here need earlier tests to leave no transfer
 * running.
 */
#include "Platform/Engine/Web/WebRequest.h"

#include <dirent.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Async/FireAndForget.h"
#include "Platform/Engine/Core/MainThread.h"
#include "Platform/Engine/Web/WebRequestAsyncOperation.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FramePump.h"
#include "tests/Support/LoopbackServer.h"

namespace {

using Engine::WebRequest;
using Result = WebRequest::Result;
using Testing::LoopbackServer;
using Testing::PumpFramesUntil;

constexpr std::size_t kLimit = WebRequest::kMaxBodyBytes;

// Threads of this process that run web transfers.
int TransferThreads() {
    int count = 0;
    // Linux lists each thread of the process as a directory here, so the count comes from the
    // kernel and not from WebRequest's own bookkeeping.
    DIR* tasks = opendir("/proc/self/task");
    while (dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.') continue;
        std::string name;
        // comm holds the thread's name and a newline, which getline drops. If the thread ends
        // before its file is opened, name stays empty and the thread is not counted.
        std::getline(std::ifstream(std::string("/proc/self/task/") + entry->d_name + "/comm"), name);
        // Must equal the name the transfer thread gives itself. Linux keeps at most 15 characters
        // of a thread name, so a longer one would never match in full.
        if (name == "WebRequests") ++count;
    }
    closedir(tasks);
    return count;
}

// Withholds the reply, so a request given this handler ends by its timeout, by Dispose or by Quit.
void Stall(LoopbackServer& server, const httplib::Request&, httplib::Response&) { server.Stall(); }

bool Done(const std::shared_ptr<WebRequest>& request) { return request->IsDone(); }

struct OutcomeCase {
    std::string name;
    LoopbackServer::Handler reply;
    // Passed to SetTimeout unchanged. The stalled case uses 1 to end soon; the others use 10,
    // which they are not meant to reach.
    int timeout;
    Result result;
    long responseCode;
    // Empty on success, the reply's status line for an HTTP error status, and otherwise a message
    // about the transfer.
    std::string error;
    // Stays empty when a transfer fails, but an HTTP error status keeps its body: the 404 case
    // still expects "missing".
    std::string text;
};

// GoogleTest finds this overload through the argument's namespace. Without it a failure would
// print the struct as raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

// The number is written out and not taken from kLimit, so this text has to be kept in step with
// the message and the limit in WebRequest.
std::string OverLimitError() { return "The reply body is larger than 1048576 bytes"; }

// Transfer failures carry libcurl's own text for the code, whatever its wording in this version.
std::string CurlText(CURLcode code) { return curl_easy_strerror(code); }

std::vector<OutcomeCase> OutcomeCases() {
    return {
        {"Ok", [](auto&, auto&, auto& r) { r.set_content("hello", "text/plain"); }, 10, Result::Success, 200, "",
         "hello"},
        {"NoContent", [](auto&, auto&, auto& r) { r.status = 204; }, 10, Result::Success, 204, "", ""},
        {"Redirected",
         [](auto&, const httplib::Request& q, auto& r) {
             // One handler serves both hops. Expecting 200 and "moved here" proves that the client
             // follows the redirect and reports the last reply.
             if (q.path == "/")
                 r.set_redirect("/moved");
             else
                 r.set_content("moved here", "text/plain");
         },
         10, Result::Success, 200, "", "moved here"},
        {"NotFound",
         [](auto&, auto&, auto& r) {
             r.status = 404;
             r.set_content("missing", "text/plain");
         },
         10, Result::ProtocolError, 404, "HTTP/1.1 404 Not Found", "missing"},
        {"ServerError", [](auto&, auto&, auto& r) { r.status = 500; }, 10, Result::ProtocolError, 500,
         "HTTP/1.1 500 Internal Server Error", ""},
        {"TimedOut", Stall, 1, Result::ConnectionError, 0, CurlText(CURLE_OPERATION_TIMEDOUT), ""},
        {"BodyAtTheLimit", [](auto&, auto&, auto& r) { r.set_content(std::string(kLimit, 'x'), "text/plain"); }, 10,
         Result::Success, 200, "", std::string(kLimit, 'x')},
        {"AnnouncedBodyOverTheLimit",
         [](auto&, auto&, auto& r) { r.set_content(std::string(kLimit + 1, 'x'), "text/plain"); }, 10,
         Result::DataProcessingError, 200, OverLimitError(), ""},
        // Streams without announcing a length, far past the limit unless the client hangs up.
        {"StreamedBodyOverTheLimit",
         [](auto&, auto&, auto& r) {
             // offset is the number of body bytes sent so far. With 64 KiB chunks, 16 of them fill
             // the 1 MiB limit exactly and the 17th goes over it.
             r.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                 static const std::string chunk(std::size_t{64} * 1024, 'x');
                 // Bounds the stream at a little over 64 MiB if the client keeps reading.
                 // Returning false breaks the transfer off instead of ending the body properly, so
                 // it could not pass for a complete reply.
                 if (offset > 64 * kLimit) return false;
                 return sink.write(chunk.data(), chunk.size());
             });
         },
         10, Result::DataProcessingError, 200, OverLimitError(), ""},
    };
}

class WebRequestOutcomeTest : public Testing::EngineTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(WebRequestOutcomeTest, CompletionIsReportedOnceOnTheMainThreadWithTheOutcome) {
    const OutcomeCase& c = GetParam();
    LoopbackServer server(c.reply);
    auto request = WebRequest::Get(server.Url());
    request->SetTimeout(c.timeout);
    std::vector<bool> completions;
    // Subscribed before sending, so no completion can be missed. One entry is added per call, so
    // comparing with {true} checks count and thread together: two calls would give {true, true}, a
    // call on another thread {false}.
    request->Completed().Subscribe([&] { completions.push_back(Engine::IsMainThread()); });

    request->SendWebRequest();
    // No frame has been pumped since the send, so the request must still count as running, however
    // quickly the server answers.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->GetResult(), Result::InProgress);
    EXPECT_EQ(WebRequest::RunningCount(), 1u);
    ASSERT_TRUE(PumpFramesUntil([&] { return Done(request); }));

    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
    EXPECT_EQ(request->GetResult(), c.result);
    EXPECT_EQ(request->ResponseCode(), c.responseCode);
    EXPECT_EQ(request->Error(), c.error);
    // A wrong length shows up here as two numbers. The text is then compared through EXPECT_TRUE,
    // which keeps a failure from printing bodies of a megabyte.
    EXPECT_EQ(request->Text().size(), c.text.size());
    EXPECT_TRUE(request->Text() == c.text);
}

INSTANTIATE_TEST_SUITE_P(Replies, WebRequestOutcomeTest, ::testing::ValuesIn(OutcomeCases()), Testing::CaseName());

struct RawCase {
    std::string name;
    std::string reply;  // sent as it stands, then the server closes
    Result result;
    long responseCode;
    std::string error;
    std::string text;
};

void PrintTo(const RawCase& c, std::ostream* os) { *os << c.name; }

// Worded by WebRequest, whereas "Transferred a partial file" in the cases below is libcurl's text
// for CURLE_PARTIAL_FILE.
const std::string kCutInHeaders = "The connection closed before the end of the reply's headers";

class WebRequestRawReplyTest : public Testing::EngineTest, public ::testing::WithParamInterface<RawCase> {};

TEST_P(WebRequestRawReplyTest, ReplyThatEndsEarlyIsAConnectionErrorAndACompleteOneIsNot) {
    const RawCase& c = GetParam();
    Testing::RawReplyServer server(c.reply);
    auto request = WebRequest::Get(server.Url());
    request->SetTimeout(10);
    request->SendWebRequest();
    ASSERT_TRUE(PumpFramesUntil([&] { return Done(request); }));
    // A second connection would mean that the request had been retried after the early close.
    EXPECT_EQ(server.ConnectionCount(), 1);
    EXPECT_EQ(request->GetResult(), c.result);
    EXPECT_EQ(request->ResponseCode(), c.responseCode);
    EXPECT_EQ(request->Error(), c.error);
    EXPECT_EQ(request->Text(), c.text);
}

// The first four replies stop before the blank line that ends the headers, so the status is 0 even
// where the status line arrived whole. CutInsideAnAnnouncedBody has complete headers, hence 200,
// but brings 3 of its 10 bytes, and the partial "hel" is not handed out.
INSTANTIATE_TEST_SUITE_P(
    Replies, WebRequestRawReplyTest,
    ::testing::Values(
        RawCase{"CutInsideAHeader", "HTTP/1.1 200 OK\r\nContent-Le", Result::ConnectionError, 0, kCutInHeaders, ""},
        RawCase{"CutAfterTheStatusLine", "HTTP/1.1 200 OK\r\n", Result::ConnectionError, 0, kCutInHeaders, ""},
        RawCase{"CutBeforeTheBlankLine", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n", Result::ConnectionError, 0,
                kCutInHeaders, ""},
        RawCase{"ErrorStatusCutInsideAHeader", "HTTP/1.1 404 Not Found\r\nContent-Le", Result::ConnectionError, 0,
                kCutInHeaders, ""},
        RawCase{"CutInsideAnAnnouncedBody", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhel", Result::ConnectionError,
                200, "Transferred a partial file", ""},
        // Without a length, the body runs to the close: complete.
        RawCase{"BodyUntilTheClose", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhello", Result::Success, 200, "",
                "hello"},
        RawCase{"HeadersOnlyThenTheClose", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", Result::Success, 200, "",
                ""}),
    Testing::CaseName());

using WebRequestTest = Testing::EngineTest;

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError) {
    Testing::RefusingPort port;
    auto request = WebRequest::Get(port.Url());
    request->SetTimeout(10);
    // A refusal does not make the send throw; it is reported as an outcome, like other failures.
    request->SendWebRequest();
    ASSERT_TRUE(PumpFramesUntil([&] { return Done(request); }));
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_EQ(request->Error(), CurlText(CURLE_COULDNT_CONNECT));
}

// A certificate that nobody vouches for, naming the loopback address.
class SelfSignedCertificate {
public:
    // Subject and issuer are the same name and the signature is made with the certificate's own
    // key, which is what makes it self-signed. Signing comes last because the signature covers the
    // fields set before it.
    SelfSignedCertificate() : key_(EVP_EC_gen("P-256")), certificate_(X509_new()) {
        ASN1_INTEGER_set(X509_get_serialNumber(certificate_), 1);
        // Valid from now for 3600 seconds, so the dates give no ground for refusing it.
        X509_gmtime_adj(X509_getm_notBefore(certificate_), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate_), 3600);
        X509_set_pubkey(certificate_, key_);
        // This pointer belongs to the certificate: adding an entry changes the subject in place,
        // and it must not be freed separately.
        X509_NAME* name = X509_get_subject_name(certificate_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate_, name);
        X509_sign(certificate_, key_, EVP_sha256());
    }
    // The certificate holds its own reference to the key after X509_set_pubkey, so both handles
    // are released here.
    ~SelfSignedCertificate() {
        X509_free(certificate_);
        EVP_PKEY_free(key_);
    }
    // A copy would hold the same two pointers and free them a second time.
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    // Ownership stays with this object, so callers must not free the pointer.
    X509* Certificate() const { return certificate_; }
    EVP_PKEY* Key() const { return key_; }

private:
    EVP_PKEY* key_;
    X509* certificate_;
};

TEST_F(WebRequestTest, UntrustedServerCertificateIsRefused) {
    SelfSignedCertificate certificate;
    // Created after the certificate and therefore destroyed before it.
    LoopbackServer server(std::make_unique<httplib::SSLServer>(certificate.Certificate(), certificate.Key()),
                          [](auto&, auto&, auto& r) { r.set_content("secret", "text/plain"); });
    auto request = WebRequest::Get(server.Url());
    request->SetTimeout(10);
    request->SendWebRequest();
    ASSERT_TRUE(PumpFramesUntil([&] { return Done(request); }));
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    EXPECT_EQ(request->Error(), CurlText(CURLE_PEER_FAILED_VERIFICATION));
    EXPECT_EQ(request->Text(), "");
    // The client gives up during the TLS handshake, before any HTTP request is sent, so the
    // handler must not run.
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(WebRequestTest, DisposeAbortsARunningTransfer) {
    LoopbackServer server(Stall);
    auto request = WebRequest::Get(server.Url());
    // Long enough that the abort ends the request; a timeout would give a different error text.
    request->SetTimeout(60);
    request->SendWebRequest();
    // Waits until the server has the request, so that Dispose meets a transfer in progress and not
    // one still connecting.
    ASSERT_TRUE(PumpFramesUntil([&] { return server.RequestCount() == 1; }));

    request->Dispose();
    ASSERT_TRUE(PumpFramesUntil([&] { return Done(request); }));
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
}

TEST_F(WebRequestTest, QuitAbortsRunningTransfersAndLeavesNoTransferThread) {
    LoopbackServer server(Stall);
    auto request = WebRequest::Get(server.Url());
    request->SetTimeout(60);
    request->SendWebRequest();
    ASSERT_TRUE(PumpFramesUntil([&] { return server.RequestCount() == 1; }));
    // Shows that the thread is found under its name; otherwise the zero expected after Quit would
    // prove nothing.
    ASSERT_EQ(TransferThreads(), 1);

    Engine::Application::Quit();
    // No frame runs between Quit and this count, so the transfer thread must be gone by the time
    // Quit returns.
    EXPECT_EQ(TransferThreads(), 0);
    ASSERT_TRUE(PumpFramesUntil([&] { return Done(request); }));
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
}

TEST_F(WebRequestTest, IsSentOnceAndNotAfterRelease) {
    LoopbackServer server([](auto&, auto&, auto& r) { r.set_content("hello", "text/plain"); });
    auto sent = WebRequest::Get(server.Url());
    sent->SendWebRequest();
    EXPECT_THROW(sent->SendWebRequest(), std::logic_error);
    auto released = WebRequest::Get(server.Url());
    released->Dispose();
    EXPECT_THROW(released->SendWebRequest(), std::logic_error);
    ASSERT_TRUE(PumpFramesUntil([&] { return Done(sent); }));
    // Checks that neither refused send reached the server. It is read after the first request is
    // done, when that request has been counted.
    EXPECT_EQ(server.RequestCount(), 1);
}

// Runs on the caller's stack up to co_await, then returns. The request is taken by value so that
// the coroutine keeps it alive while suspended; steps is a reference and must outlive the
// coroutine.
Engine::FireAndForget AwaitSend(std::shared_ptr<WebRequest> request, std::vector<std::string>& steps) {
    steps.push_back("sending");
    co_await request->SendWebRequest();
    steps.push_back(std::string(Engine::IsMainThread() ? "main" : "other") + " thread, " + request->Text());
}

TEST_F(WebRequestTest, AwaitingStepGoesOnOnTheMainThreadWhenTheRequestCompletes) {
    LoopbackServer server([](auto&, auto&, auto& r) { r.set_content("hello", "text/plain"); });
    std::vector<std::string> steps;
    AwaitSend(WebRequest::Get(server.Url()), steps);
    EXPECT_EQ(steps, std::vector<std::string>{"sending"});
    ASSERT_TRUE(PumpFramesUntil([&] { return steps.size() == 2; }));
    EXPECT_EQ(steps[1], "main thread, hello");
}

// Run under the thread sanitizer too. The test server's listen backlog is 5, so more simultaneous
// connections would wait on SYN retries.
using WebRequestConcurrencyTest = Testing::EngineTest;
constexpr int kParallel = 4;

TEST_F(WebRequestConcurrencyTest, ParallelRequestsEachCompleteOnceWithTheirOwnReply) {
    // Echoes the path, so replies handed to the wrong request would show: request 2 must read
    // "/2".
    LoopbackServer server([](auto&, const httplib::Request& q, auto& r) { r.set_content(q.path, "text/plain"); });
    std::vector<std::shared_ptr<WebRequest>> requests;
    std::vector<int> completions(kParallel, 0);
    for (int i = 0; i < kParallel; ++i) {
        requests.push_back(WebRequest::Get(server.Url("/" + std::to_string(i))));
        requests.back()->SetTimeout(30);
        // The index is captured by value because i changes with the loop; each request then counts
        // in its own slot.
        requests.back()->Completed().Subscribe([&completions, i] { ++completions[i]; });
        requests.back()->SendWebRequest();
    }
    ASSERT_TRUE(PumpFramesUntil([&] { return WebRequest::RunningCount() == 0; }));
    for (int i = 0; i < kParallel; ++i) {
        EXPECT_EQ(completions[i], 1) << i;
        EXPECT_EQ(requests[i]->GetResult(), Result::Success) << i;
        EXPECT_EQ(requests[i]->Text(), "/" + std::to_string(i));
    }
}

TEST_F(WebRequestConcurrencyTest, QuitWhileManyTransfersStallAbortsEveryOne) {
    LoopbackServer server(Stall);
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < kParallel; ++i) {
        requests.push_back(WebRequest::Get(server.Url()));
        requests.back()->SetTimeout(60);
        requests.back()->SendWebRequest();
    }
    // Quit must find all the transfers open at the server, so this waits for the last one to
    // arrive.
    ASSERT_TRUE(PumpFramesUntil([&] { return server.RequestCount() == kParallel; }));
    Engine::Application::Quit();
    ASSERT_TRUE(PumpFramesUntil([&] { return WebRequest::RunningCount() == 0; }));
    for (const auto& request : requests) EXPECT_EQ(request->Error(), "Request aborted");
}

}  // namespace
