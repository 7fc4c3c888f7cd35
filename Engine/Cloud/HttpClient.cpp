/*
 * Runs each GET as one blocking curl transfer on the client's worker and hands the answer back as
 * a closure for the completions to call. Perform sets up a handle whose callbacks fill a Transfer
 * on its stack, and Outcome then turns curl's code and the HTTP status into the response. The
 * ending flag is shared between threads: the destructor raises it, and both queued work and the
 * progress callback read it.
 */
#include "Engine/Cloud/HttpClient.h"

#include "Engine/Core/Text.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace varnel {
namespace {

constexpr long kMostRedirects = 5;
constexpr std::string_view kAllowedProtocols = "http,https";

// Each client has its own worker, so two could get here at once; call_once makes the later ones
// wait until curl is ready.
void InitializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasAllowedScheme(std::string_view url) {
    const std::string lower = ToLower(url.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

struct Transfer {
    const HttpRequest& request;
    const std::atomic<bool>& isEnding;
    HttpResponse response;
    bool isTooLarge = false;
};

std::size_t ReceiveBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    const std::size_t bytes = size * count;
    // A body of exactly the limit passes. With a limit of 10 and 8 bytes held, a chunk of 3 is
    // refused whole. The flag is needed because curl reports the short count as a plain write
    // error.
    if (transfer.response.body.size() + bytes > transfer.request.maxBodyBytes) {
        transfer.isTooLarge = true;
        return 0; // Ends the transfer.
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

std::size_t ReceiveHeader(char* data, std::size_t size, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    const std::string_view line(data, size * count);
    // A redirect starts the headers again with its own status line.
    if (line.starts_with("HTTP/"))
        transfer.response.headers.clear();
    // Curl passes one line per call. The split is at the first colon, so an address in a Location
    // value stays whole; a line without a colon, such as the blank last one, adds nothing.
    // Repeated names are kept in order.
    if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
        transfer.response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    return size * count;
}

int CheckProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero result makes curl stop with CURLE_ABORTED_BY_CALLBACK, which Outcome reports as
    // Cancelled.
    return static_cast<Transfer*>(context)->isEnding.load() ? 1 : 0;
}

HttpResponse Failure(HttpResult result, std::string error) {
    return {.result = result, .error = std::move(error)};
}

/// Asks for the request's address over http or https only, verified, within its time and size limits, with its
/// headers, the answer landing in the transfer.
void SetOptions(CURL* handle, Transfer& transfer, curl_slist* headers) {
    // A local is enough, as curl copies string options. It does not copy the header list or the
    // Transfer, which must live until the transfer is over.
    const std::string protocols(kAllowedProtocols);
    curl_easy_setopt(handle, CURLOPT_URL, transfer.request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols.c_str());
    // Get checks only the first address, so redirects need their own limit to the same schemes.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols.c_str());
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its time-outs, which is unfit for a transfer off the main
    // thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.request.timeoutSeconds * 1000));
    // Lets curl refuse by the announced length before the body arrives; ReceiveBody counts the
    // bytes when none is announced.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.request.maxBodyBytes));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, ReceiveBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, ReceiveHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, CheckProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default, and without this CheckProgress would not run.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
}

/// The response, or the failure that the library's code or the status tells of.
HttpResponse Outcome(CURLcode code, Transfer& transfer) {
    const HttpRequest& request = transfer.request;
    HttpResponse& response = transfer.response;
    // Must come before the general error below, or a transfer stopped by ReceiveBody would be
    // reported as a ConnectionError.
    if (transfer.isTooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return Failure(HttpResult::TooLarge, fmt::format("The body is larger than {} bytes", request.maxBodyBytes));
    if (code == CURLE_OPERATION_TIMEDOUT)
        return Failure(HttpResult::TimedOut, curl_easy_strerror(code));
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return Failure(HttpResult::Cancelled, "The client has ended");
    if (code != CURLE_OK) {
        HttpResponse failure = Failure(HttpResult::ConnectionError, curl_easy_strerror(code));
        // The status line may have arrived before the failure, for example a 200 whose body broke
        // off or a redirect past the limit.
        failure.status = response.status;
        return failure;
    }
    if (response.status < 200 || response.status >= 300) {
        // Unlike the failures above, this keeps the headers and body, so the caller can read the
        // server's error text.
        response.result = HttpResult::ProtocolError;
        response.error = fmt::format("HTTP status {}", response.status);
    } else {
        response.result = HttpResult::Success;
    }
    return std::move(response);
}

} // namespace

// The pointer leads into this response's headers and holds only while they live unchanged.
const std::string* HttpResponse::Header(std::string_view name) const {
    const std::string wanted = ToLower(name);
    for (const auto& [key, value] : headers)
        if (ToLower(key) == wanted)
            return &value;
    return nullptr;
}

HttpClient::~HttpClient() {
    // Runs before the members are destroyed, so the flag is already up when the worker ends.
    _isEnding = true;
}

void HttpClient::Get(HttpRequest request, std::function<void(HttpResponse)> callback) {
    const auto deliver = [callback = std::move(callback)](HttpResponse response) {
        return [callback, response = std::move(response)] {
            if (callback)
                callback(response);
        };
    };
    if (!HasAllowedScheme(request.url)) {
        Completions().Reply(deliver(Failure(HttpResult::ConnectionError, "Only http and https addresses are allowed")));
        return;
    }
    Completions().Run(_worker, Delivery::WhenReady,
                      [this, request = std::move(request), deliver](CloudCompletions::Answer& answer) {
                          int extraFrames = 0;
                          HttpResponse response;
                          // A failing or cancelling fault skips the network, while a delay still
                          // performs the request and only holds back its answer.
                          const std::optional<Fault> fault = faults.Next("Get");
                          if (fault && fault->kind == FaultKind::Fail)
                              response = Failure(HttpResult::ConnectionError, std::string(FaultPlan::kInjectedFault));
                          else if (fault && fault->kind == FaultKind::Cancel)
                              response = Failure(HttpResult::Cancelled, "Cancelled");
                          else if (_isEnding)
                              response = Failure(HttpResult::Cancelled, "The client has ended");
                          else
                              response = Perform(request);
                          if (fault && fault->kind == FaultKind::Delay)
                              extraFrames = fault->frames;
                          answer.Set(deliver(std::move(response)), extraFrames);
                      });
}

HttpResponse HttpClient::Perform(const HttpRequest& request) const {
    InitializeCurlOnce();
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return Failure(HttpResult::ConnectionError, "The HTTP library cannot start a request");
    curl_slist* headerList = nullptr;
    for (const auto& [name, value] : request.headers)
        headerList = curl_slist_append(headerList, fmt::format("{}: {}", name, value).c_str());
    // Owned here so that the list outlives the transfer; it stays null when the request has no
    // headers.
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(headerList, curl_slist_free_all);

    Transfer transfer{request, _isEnding, {}};
    CURL* handle = curl.get();
    SetOptions(handle, transfer, headers.get());

    const CURLcode code = curl_easy_perform(handle);
    // Asked for even after a failed transfer, and before Outcome, which reads the status in both
    // cases.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &transfer.response.status);
    return Outcome(code, transfer);
}

} // namespace varnel
