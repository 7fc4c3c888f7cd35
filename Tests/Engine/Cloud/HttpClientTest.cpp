/*
 * Runs the HTTP client against a real server on the loopback address, which the fixture starts and
 * stops with each test. Each route of the server produces one situation, such as an unchanged
 * file, a broken transfer or a reply that comes too late. Fetch passes a request to the client and
 * steps frames until the callback has filled in the response, because the server replies from a
 * thread of its own. The tests then compare result, status and error text, which together tell the
 * outcomes apart.
 */
#include "Engine/Cloud/HttpClient.h"

#include "Tests/Engine/Cloud/CloudTest.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

namespace varnel {
namespace {

/// A real HTTP server on the loopback address, serving what the skill configuration download meets.
class LoopbackServer {
public:
    // The inner quotes belong to the tag as HTTP writes it, and the comparison with If-None-Match
    // is exact.
    static constexpr std::string_view kTag = "\"v13\"";
    static constexpr std::string_view kConfig = R"({"version": 13, "nodes": [{"id": "glide", "cost": 20}]})";

    LoopbackServer() {
        _server.Get("/cfg.json", [](const httplib::Request& request, httplib::Response& response) {
            if (request.get_header_value("If-None-Match") == kTag) {
                response.status = 304;
                return;
            }
            response.set_header("ETag", std::string(kTag));
            response.set_content(std::string(kConfig), "application/json");
        });
        _server.Get("/broken", [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
        _server.Get("/cut-short", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("{\"ver", 5);
                return false; // Drops the connection with most of the promised body unsent.
            });
        });
        _server.Get("/large", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(4096, 'x'), "text/plain");
        });
        _server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            // Holds the reply for up to 10 seconds, far beyond the client's timeout in the test,
            // unless the destructor releases it sooner.
            std::unique_lock lock(_mutex);
            _released.wait_for(lock, std::chrono::seconds(10), [this] { return _isReleased; });
            response.set_content("late", "text/plain");
        });
        // The system picks a free port, so parallel runs do not collide. Binding here, before the
        // thread starts, means the port is known by the time Url needs it.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Keeps a request, or the stop() in the destructor, from getting ahead of the listening
        // thread.
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        {
            // Setting the flag under the lock ensures that a handler between its check and its
            // wait cannot miss the notification.
            const std::lock_guard lock(_mutex);
            _isReleased = true;
        }
        _released.notify_all();
        _server.stop();
        // The stalled handler is released first, so that joining does not have to sit out its 10
        // seconds. The join itself is required: destroying a thread that is still joinable ends
        // the program.
        _thread.join();
    }

    [[nodiscard]] std::string Url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", _port, path);
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _isReleased = false;
};

class HttpClientTest : public CloudTest {
protected:
    /// Steps frames until the answer, giving the loopback server real time to reply.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> response;
        Http().Get(std::move(request), [&](HttpResponse answer) { response = std::move(answer); });
        // Limits the wait by real time, since the number of frames that pass before a reply is not
        // fixed.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!response && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(response) << "no answer";
        return response.value_or(HttpResponse{});
    }

    LoopbackServer server;
};

TEST_F(HttpClientTest, AConditionalDownloadGetsTheBodyThenNotModified) {
    const HttpResponse fresh = Fetch({.url = server.Url("/cfg.json")});
    EXPECT_EQ(fresh.result, HttpResult::Success);
    EXPECT_EQ(fresh.status, 200);
    EXPECT_EQ(fresh.body, LoopbackServer::kConfig);
    // Header names are found whatever their case: "etag", "ETAG" and "ETag" all reach the same
    // value.
    ASSERT_TRUE(fresh.Header("etag"));
    EXPECT_EQ(*fresh.Header("ETAG"), LoopbackServer::kTag);

    const HttpResponse same =
        Fetch({.url = server.Url("/cfg.json"), .headers = {{"If-None-Match", *fresh.Header("ETag")}}});
    // A 304 counts as a protocol error although it is the hoped-for answer here, so a caller has
    // to look at the status to recognise an unchanged file.
    EXPECT_EQ(same.result, HttpResult::ProtocolError);
    EXPECT_EQ(same.status, 304);
    EXPECT_EQ(same.body, "");
}

TEST_F(HttpClientTest, FailuresAreToldApart) {
    struct Case {
        HttpRequest request;
        HttpResult result;
        long status;
    };
    // The cut-short reply keeps its 200 because the headers arrived before the connection dropped.
    // The large one, 4096 bytes against a limit of 1024, reports status 0 even though the server
    // answered. Schemes other than HTTP end as connection errors.
    const std::vector<Case> cases{
        {{.url = server.Url("/broken")}, HttpResult::ProtocolError, 500},
        {{.url = server.Url("/cut-short")}, HttpResult::ConnectionError, 200},
        {{.url = server.Url("/large"), .maxBodyBytes = 1024}, HttpResult::TooLarge, 0},
        {{.url = server.Url("/stall"), .timeoutSeconds = 0.3}, HttpResult::TimedOut, 0},
        {{.url = "ftp://127.0.0.1/cfg.json"}, HttpResult::ConnectionError, 0},
        {{.url = "file:///etc/passwd"}, HttpResult::ConnectionError, 0},
    };
    for (const Case& attempt : cases) {
        const HttpResponse response = Fetch(attempt.request);
        EXPECT_EQ(response.result, attempt.result) << attempt.request.url << ": " << response.error;
        EXPECT_EQ(response.status, attempt.status) << attempt.request.url;
        EXPECT_FALSE(response.error.empty()) << attempt.request.url;
    }
}

TEST_F(HttpClientTest, AnInjectedFaultReplacesOneRequest) {
    // Calls are counted per request: the first is cancelled, the second fails, and the third
    // reaches the server.
    Http().faults.Add({.kind = FaultKind::Cancel, .call = 0});
    Http().faults.Add({.kind = FaultKind::Fail, .call = 1});
    EXPECT_EQ(Fetch({.url = server.Url("/cfg.json")}).result, HttpResult::Cancelled);
    EXPECT_EQ(Fetch({.url = server.Url("/cfg.json")}).error, FaultPlan::kInjectedFault);
    EXPECT_EQ(Fetch({.url = server.Url("/cfg.json")}).result, HttpResult::Success);
}

} // namespace
} // namespace varnel
