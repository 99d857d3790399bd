#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace kvl {

// One HTTP GET of an address, as the engine's web requests run it: the transfer goes on beside the main
// thread, and the main thread polls isDone() (a timed routine waits on it) before reading the outcome.
// The body is read only up to a size limit, and the whole request has a time limit, so a hostile or hung
// server can neither fill memory nor keep the caller waiting.
class HttpGetRequest {
public:
    /// How a finished request ended.
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    /// Limits of one request.
    struct Options {
        float timeoutSeconds = 10.0f;          // from the start of the connection to the end of the body
        std::size_t maxBodyBytes = 1'000'000;  // reading stops once the body grows beyond this
    };

    /// Starts a GET of an "http://" or "https://" address; never throws (a bad address fails the request).
    static std::unique_ptr<HttpGetRequest> Get(std::string url, Options options);
    /// Starts a GET with the default limits.
    static std::unique_ptr<HttpGetRequest> Get(std::string url) { return Get(std::move(url), Options{}); }
    /// Waits for the transfer to end (at most the time limit) and frees it.
    ~HttpGetRequest();
    HttpGetRequest(const HttpGetRequest&) = delete;
    HttpGetRequest& operator=(const HttpGetRequest&) = delete;

    /// Whether the transfer has ended, one way or another.
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    /// How it ended; InProgress until isDone().
    Result result() const { return isDone() ? result_ : Result::InProgress; }
    /// Text of the failure (empty on success); read after isDone().
    const std::string& error() const { return error_; }
    /// The body as text; after a stopped oversized download, its first maxBodyBytes + 1 bytes.
    const std::string& text() const { return body_; }
    /// Whether reading stopped because the body grew beyond the limit.
    bool bodyTruncated() const { return truncated_; }
    /// The HTTP status code, 0 when no reply came.
    int responseCode() const { return status_; }

    /// Splits an address into "scheme://host[:port]" and "/path?query"; false when it is not http(s).
    static bool SplitUrl(std::string_view url, std::string& schemeHostPort, std::string& pathAndQuery);
    /// Percent-encodes every byte except letters, digits and "-_.~", so that the value stays one query value.
    static std::string EscapeQueryValue(std::string_view value);

private:
    HttpGetRequest() = default;
    void Run(std::string url, Options options);
    void Finish(Result result, std::string error);

    std::atomic<bool> done_{false};
    Result result_ = Result::InProgress;
    std::string error_;
    std::string body_;
    bool truncated_ = false;
    int status_ = 0;
    std::thread worker_;
};

}  // namespace kvl
