#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace kvl {

// One HTTP/1.1 GET of an address ("http://" or "https://", the certificate checked against the system's
// authorities and the host), as the engine's web requests run it: the transfer goes on beside the main
// thread, and the main thread polls isDone() (a timed routine waits on it) before reading the outcome.
// From the first byte the reply is bounded: the status line and headers by a byte budget, the body by a
// size limit, and the whole exchange by one time limit whatever arrives, so a hostile or hung server can
// neither fill memory nor keep the caller waiting.
class HttpGetRequest {
public:
    /// How a finished request ended.
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    /// Limits of one request.
    struct Options {
        float timeoutSeconds = 10.0f;          // from the start of the connection to the end of the body
        std::size_t maxBodyBytes = 1'000'000;  // reading stops once the body grows beyond this
        std::size_t maxHeaderBytes = 8192;     // status line, headers and chunk framing together
    };

    /// Starts a GET of an "http://" or "https://" address; never throws (a bad address fails the request).
    static std::unique_ptr<HttpGetRequest> Get(std::string url, Options options);
    /// Starts a GET with the default limits.
    static std::unique_ptr<HttpGetRequest> Get(std::string url) { return Get(std::move(url), Options{}); }
    /// Frees the request; a transfer still under way stops at once (at the latest at its time limit) and closes
    /// its connection, and its outcome is dropped, so that disposing of a request never stalls the main thread.
    ~HttpGetRequest();
    HttpGetRequest(const HttpGetRequest&) = delete;
    HttpGetRequest& operator=(const HttpGetRequest&) = delete;

    /// Whether the transfer has ended, one way or another.
    bool isDone() const { return state_->done.load(std::memory_order_acquire); }
    /// How it ended; InProgress until isDone(). Success needs a 2xx status; any other status (a redirect too,
    /// which is never followed) is a ProtocolError.
    Result result() const { return isDone() ? state_->result : Result::InProgress; }
    /// Text of the failure (empty on success); read after isDone().
    const std::string& error() const { return state_->error; }
    /// The body as text; after a stopped oversized download, its first maxBodyBytes + 1 bytes.
    const std::string& text() const { return state_->body; }
    /// Whether reading stopped because the body grew beyond the limit.
    bool bodyTruncated() const { return state_->truncated; }
    /// The HTTP status code, 0 when no reply came.
    int responseCode() const { return state_->status; }

    /// Splits an address into "scheme://host[:port]" and "/path?query"; false when it is not http(s).
    static bool SplitUrl(std::string_view url, std::string& schemeHostPort, std::string& pathAndQuery);
    /// Percent-encodes every byte except letters, digits and "-_.~", so that the value stays one query value.
    static std::string EscapeQueryValue(std::string_view value);

private:
    // What the transfer writes; shared with the transfer thread, which may outlive the request.
    struct State {
        std::atomic<bool> done{false};
        Result result = Result::InProgress;
        std::string error;
        std::string body;
        bool truncated = false;
        int status = 0;
        int wakeFd = -1;  // written when the request is disposed of, so that the transfer stops waiting
        ~State();
        void Finish(Result outcome, std::string text);
    };

    HttpGetRequest() = default;
    static void Run(const std::shared_ptr<State>& state, const std::string& url, Options options);

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::thread worker_;
};

}  // namespace kvl
