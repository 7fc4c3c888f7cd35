/*
 * Runs FirebaseBootstrap's conditional download of the skill price table against an HTTP server in
 * the same process, then checks the active config and the preferences. The server answers on its
 * own threads in real time, while the download is a task that moves on as frames are stepped, so
 * the Download helper steps and sleeps in turn until the task has written its result. The cached
 * text, tag and version live under PP_JSON, PP_ETAG and PP_VER; tests seed these keys before a
 * download or read them after it.
 */
#include "Engine/Cloud/RemoteConfig.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Services/Cloud/FirebaseBootstrap.h"
#include "Tests/Scripts/Services/ServicesTest.h"

#include <httplib.h>

#include <thread>

namespace varnel {
namespace {

constexpr std::string_view kTable = R"({"version": 13, "nodes": [{"id": "glide", "cost": 20}]})";
constexpr std::string_view kTag = "\"v13\"";

/// A real HTTP server on the loopback address: /cfg answers with the table and its tag, or 304 to that tag;
/// /untagged the table without a tag; /broken 500; /garbled a text that is not a table; /stall nothing for a while.
class ConfigServer {
public:
    ConfigServer() {
        _server.Get("/cfg", [this](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            // A request without the header gives an empty string here, which differs from kTag and
            // so gets the full table.
            lastTag = request.get_header_value("If-None-Match");
            if (lastTag == kTag) {
                response.status = 304;
                return;
            }
            response.set_header("ETag", std::string(kTag));
            response.set_content(std::string(kTable), "application/json");
        });
        _server.Get("/untagged", [](const httplib::Request&, httplib::Response& response) {
            // Version 0 lets the test see which number is stored: with 7 passed to Download,
            // PP_VER ends up as 7.
            response.set_content(R"({"version": 0, "nodes": [{"id": "flames", "cost": 9}]})", "application/json");
        });
        _server.Get("/broken", [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
        _server.Get("/garbled", [](const httplib::Request&, httplib::Response& response) {
            // The status is a success and the text breaks off inside the array, so it is the
            // parsing that fails and not the transfer.
            response.set_content("{\"nodes\": [", "application/json");
        });
        _server.Get("/stall", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            response.set_content("late", "text/plain");
        });
        // The system picks a free port, so test runs side by side do not collide. Binding happens
        // before the thread starts, which means _port is already set when Url is first called.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // httplib's stop() has an effect only on a running server. Without this wait a very short
        // test could call it too early, and the join in the destructor would never return.
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConfigServer() {
        // Stopping makes listen_after_bind return; joining first would wait forever, and
        // destroying a thread that is still joinable ends the process.
        _server.stop();
        _thread.join();
    }

    [[nodiscard]] std::string Url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", _port, path);
    }

    // Atomic because the handler counts on a server thread while the test reads on its own.
    std::atomic<int> requests = 0;
    std::string lastTag;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

class SkillConfigDownloadTest : public ServicesTest {
protected:
    SkillConfigDownloadTest() {
        bootstrap = Spawn(R"({"components": {"FirebaseBootstrap": {}}})").GetComponent<FirebaseBootstrap>();
        // Its own start-up runs on simulated frames; let it end first.
        EXPECT_TRUE(RunUntil([] { return FirebaseBootstrap::IsReady(); }, 2));
    }

    /// Real time passes for the server while frames are stepped.
    bool Download(std::string url, std::string forceEtag = "", int version = 1) {
        // Empty means the task has not finished, which the loop must tell apart from a download
        // that finished with false.
        std::optional<bool> result;
        // The coroutine takes all it needs as parameters and captures nothing. The closure is a
        // temporary that is gone after this statement, whereas parameters are moved into the
        // coroutine frame and stay valid across co_await.
        StartTask(listener,
                  [](Handle<FirebaseBootstrap> component, std::string address, std::string tag, int rcVersion,
                     std::optional<bool>* done) -> Task<> {
                      *done = co_await component->TryDownloadWithETag(std::move(address), std::move(tag), rcVersion);
                  }(bootstrap, std::move(url), std::move(forceEtag), version, &result));
        // A limit in real time, so a download that never answers fails the test instead of hanging
        // it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!result && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(result) << "no answer";
        return result.value_or(false);
    }

    // Needs an active config. An unknown id gives -1, which cannot be mistaken for a node whose
    // cost is 0.
    static int Cost(std::string_view id) {
        const SkillConfig::Node* node = FirebaseBootstrap::ActiveSkillConfig()->Find(id);
        return node ? node->cost : -1;
    }

    ConfigServer server;
    Handle<FirebaseBootstrap> bootstrap;
};

TEST_F(SkillConfigDownloadTest, ATableIsCachedWithItsTagAndRevalidated) {
    EXPECT_TRUE(log.Contains("[Bootstrap] Ready. version=")) << "no address, so no table";
    EXPECT_FALSE(FirebaseBootstrap::ActiveSkillConfig());

    EXPECT_TRUE(Download(server.Url("/cfg")));
    EXPECT_EQ(Cost("glide"), 20);
    EXPECT_EQ(Prefs().GetString(FirebaseBootstrap::PP_ETAG), kTag);
    EXPECT_EQ(Prefs().GetString(FirebaseBootstrap::PP_JSON), kTable);
    // Download passed version 1, yet 13 is stored: a version in the table wins over the caller's.
    EXPECT_EQ(Prefs().GetInt(FirebaseBootstrap::PP_VER), 13);

    // The same tag asks with it and is told nothing changed; another tag asks without one.
    EXPECT_TRUE(Download(server.Url("/cfg"), std::string(kTag)));
    EXPECT_EQ(server.lastTag, kTag);
    EXPECT_TRUE(log.Contains("[SkillConfig] 304 Not Modified — using cache"));
    EXPECT_TRUE(Download(server.Url("/cfg"), "\"v14\""));
    EXPECT_EQ(server.lastTag, "");
}

// The first request carries the seeded tag and gets a 304, but the cached text does not parse. The
// second goes out without a tag and brings the whole table, hence two requests and an empty last
// tag.
TEST_F(SkillConfigDownloadTest, A304WithAnUnusableCacheAsksOnceMoreWithoutTheTag) {
    Prefs().SetString(FirebaseBootstrap::PP_ETAG, kTag);
    Prefs().SetString(FirebaseBootstrap::PP_JSON, "{ damaged");
    EXPECT_TRUE(Download(server.Url("/cfg")));
    EXPECT_EQ(server.requests, 2);
    EXPECT_EQ(server.lastTag, "") << "the second request goes without the tag";
    EXPECT_EQ(Cost("glide"), 20);
    EXPECT_EQ(Prefs().GetString(FirebaseBootstrap::PP_JSON), kTable);
}

TEST_F(SkillConfigDownloadTest, ANewTextNeverKeepsTheOldTag) {
    Prefs().SetString(FirebaseBootstrap::PP_ETAG, kTag);
    EXPECT_TRUE(Download(server.Url("/untagged"), "", 7));
    EXPECT_EQ(Cost("flames"), 9);
    // The seeded tag belongs to another text. If it stayed beside the new one, a later 304 would
    // confirm a text the server never gave that tag to.
    EXPECT_FALSE(Prefs().HasKey(FirebaseBootstrap::PP_ETAG));
    EXPECT_EQ(Prefs().GetInt(FirebaseBootstrap::PP_VER), 7) << "version 0 takes the remote value's";
}

TEST_F(SkillConfigDownloadTest, FailuresLeaveTheCacheAsItWas) {
    // Fills the cache once for all the cases below; none of them refills it, so damage done by one
    // would also show in the next.
    ASSERT_TRUE(Download(server.Url("/cfg")));
    struct Case {
        std::string path;
        std::string_view warning;
    };
    for (const Case& failing : {Case{"/broken", "[SkillConfig] Download failed: ProtocolError 500"},
                                Case{"/garbled", "[SkillConfig] Remote JSON invalid"},
                                Case{"/missing", "[SkillConfig] Download failed: ProtocolError 404"}}) {
        EXPECT_FALSE(Download(server.Url(failing.path))) << failing.path;
        EXPECT_TRUE(log.Contains(failing.warning)) << failing.path;
        EXPECT_EQ(Prefs().GetString(FirebaseBootstrap::PP_JSON), kTable) << failing.path;
        EXPECT_EQ(Prefs().GetString(FirebaseBootstrap::PP_ETAG), kTag) << failing.path;
    }
}

TEST_F(SkillConfigDownloadTest, AStalledServerIsGivenUpAndTheCacheStays) {
    Prefs().SetString(FirebaseBootstrap::PP_JSON, kTable);
    // Well below the two seconds that /stall sleeps, so the client gives up first.
    bootstrap->downloadTimeoutSeconds = 0.3f;
    EXPECT_FALSE(Download(server.Url("/stall")));
    EXPECT_TRUE(log.Contains("[SkillConfig] Download failed: TimedOut 0"));
    EXPECT_EQ(Prefs().GetString(FirebaseBootstrap::PP_JSON), kTable);
}

} // namespace
} // namespace varnel
