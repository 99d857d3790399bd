#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kvl {

// One HTTP GET of an address ("http://" or "https://", the certificate checked against the system's
// authorities and the host), as the engine's web requests run it: no thread of its own, the transfer advances
// when the main thread polls isDone() (from a timed routine) and never blocks it. All requests share one
// connection pool of the platform layer, made on first use and let go as the engine stops; one step of it
// advances every request, so while an engine runs the pool steps once a frame, at the first poll of the frame,
// however many requests are under way (without an engine, at every poll).
// From the first byte the reply is bounded: the status line and headers by a byte budget, the body by a
// size limit, and the whole exchange by one time limit whatever arrives, so a hostile or hung server can
// neither fill memory nor keep the caller waiting. Requests are made, polled and freed on one thread.
class HttpGetRequest {
public:
    /// How a finished request ended.
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    /// Limits of one request.
    struct Options {
        float timeoutSeconds = 10.0f;          // from the start of the connection to the end of the body
        std::size_t maxBodyBytes = 1'000'000;  // reading stops once the body grows beyond this
        std::size_t maxHeaderBytes = 8192;     // status line, headers and trailers together
    };

    /// Starts a GET of an "http://" or "https://" address; never throws (a bad address fails the request).
    static std::unique_ptr<HttpGetRequest> Get(std::string url, Options options);
    /// Starts a GET with the default limits.
    static std::unique_ptr<HttpGetRequest> Get(std::string url) { return Get(std::move(url), Options{}); }
    /// For tests only: a GET that trusts the given PEM authority in place of the system's, so that a local
    /// server's own certificate can be checked (host name included). The game never calls it.
    static std::unique_ptr<HttpGetRequest> GetTrustingForTests(std::string url, Options options,
                                                               std::string authorityPem);
    /// Frees the request; a transfer still under way stops at once and closes its connection, and nothing of it
    /// runs afterwards, so that disposing of a request never stalls the main thread.
    ~HttpGetRequest();
    HttpGetRequest(const HttpGetRequest&) = delete;
    HttpGetRequest& operator=(const HttpGetRequest&) = delete;

    /// Whether the transfer has ended, one way or another; advances the pool (without waiting) when it is due.
    bool isDone() const;
    /// How it ended; InProgress until isDone(). Success needs a 2xx status; any other status (a redirect too,
    /// which is never followed) is a ProtocolError.
    Result result() const;
    /// Text of the failure (empty on success); read after isDone().
    const std::string& error() const;
    /// The body as text; after a stopped oversized download, its first maxBodyBytes + 1 bytes.
    const std::string& text() const;
    /// Whether reading stopped because the body grew beyond the limit.
    bool bodyTruncated() const;
    /// The HTTP status code, 0 when no reply came.
    int responseCode() const;

    /// Splits an address into "scheme://host[:port]" and "/path?query"; false when it is not http(s).
    static bool SplitUrl(std::string_view url, std::string& schemeHostPort, std::string& pathAndQuery);
    /// Percent-encodes every byte except letters, digits and "-_.~", so that the value stays one query value.
    static std::string EscapeQueryValue(std::string_view value);

private:
    struct Transfer;
    HttpGetRequest();
    static std::unique_ptr<HttpGetRequest> Start(const std::string& url, Options options,
                                                 const std::string& authorityPem);

    std::unique_ptr<Transfer> transfer_;
};

}  // namespace kvl
