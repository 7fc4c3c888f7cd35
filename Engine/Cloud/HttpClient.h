#pragma once

#include "Engine/Cloud/Backend/CloudCompletions.h"
#include "Engine/Cloud/Backend/FaultPlan.h"
#include "Engine/Core/Enums.h"

#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace varnel {

VARNEL_DEFINE_ENUM(HttpResult,
                   Success,         // A 2xx status.
                   ConnectionError, // No answer: no server, a broken transfer, bad certificates.
                   ProtocolError,   // An answer whose status is not 2xx (304 included).
                   TimedOut,        // The whole request took longer than its time-out.
                   TooLarge,        // The body grew beyond the size limit.
                   Cancelled);

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// http:// or https:// only; certificates are always checked.
    std::string url;
    HttpHeaders headers;
    /// For the whole request, connection included.
    double timeoutSeconds = 15;
    std::size_t maxBodyBytes = 1 << 20;
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    /// 0 without an answer.
    long status = 0;
    HttpHeaders headers;
    std::string body;
    /// What went wrong, for logs; empty on success.
    std::string error;

    /// The first header of that name, compared without case; null when missing.
    [[nodiscard]] const std::string* Header(std::string_view name) const;
};

/// GET requests on a background thread; answers arrive on the main thread as soon as they are ready (see
/// CloudCompletions), never holding up a frame. Requests run one after another. Ending the client abandons what is in
/// flight. A world service.
class HttpClient {
public:
    FaultPlan faults;

    HttpClient() = default;
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Get(HttpRequest request, std::function<void(HttpResponse)> callback);

private:
    [[nodiscard]] HttpResponse Perform(const HttpRequest& request) const;

    std::atomic<bool> _isEnding = false;
    WorkerThread _worker; // Last, so that it ends first.
};

[[nodiscard]] inline HttpClient& Http() {
    return Service<HttpClient>();
}

} // namespace varnel
