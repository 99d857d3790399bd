#include "platform/libraries/HttpGetRequest.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <mutex>

#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineStatics.h"
#include "engine/runtime/Time.h"

namespace kvl {

namespace {

// The platform layer's one multi handle: every request is an easy handle on it, and one poll advances every
// request under way.
class Pool {
public:
    Pool() : multi_(curl_multi_init()) {}
    ~Pool() {
        if (multi_) curl_multi_cleanup(multi_);
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    CURLM* multi() const { return multi_; }
    /// Whether the pool is due a step: once a frame while an engine runs, however many requests poll in it;
    /// at every poll without one (a caller waiting on its own).
    bool TakeStep() {
        if (!Engine::HasCurrent()) return true;
        const std::int64_t frame = Time::frameCount();
        if (frame == steppedFrame_) return false;
        steppedFrame_ = frame;
        return true;
    }

private:
    CURLM* multi_;
    std::int64_t steppedFrame_ = -1;
};

// Never destroyed at exit: a transfer still open then must not be closed after the TLS library has shut down.
// The process frees it; an engine that stops lets it go once the last request is gone.
std::shared_ptr<Pool>& SharedPool() {
    static auto* pool = new std::shared_ptr<Pool>();
    return *pool;
}

std::shared_ptr<Pool> AcquirePool() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::shared_ptr<Pool>& pool = SharedPool();
    if (!pool || !pool->multi()) pool = std::make_shared<Pool>();
    return pool;
}

void ReleasePool() { SharedPool().reset(); }

// What a reply's status line starts with, for the error text of a status that is not a success.
std::string VersionText(long version) {
    switch (version) {
        case CURL_HTTP_VERSION_1_0:
            return "HTTP/1.0";
        case CURL_HTTP_VERSION_2_0:
            return "HTTP/2";
        case CURL_HTTP_VERSION_3:
            return "HTTP/3";
        default:
            return "HTTP/1.1";
    }
}

// An address libcurl is given as it stands: no credentials, and no byte that would change the request line.
bool Acceptable(std::string_view url) {
    std::string schemeHostPort, pathAndQuery;
    if (!HttpGetRequest::SplitUrl(url, schemeHostPort, pathAndQuery)) return false;
    if (schemeHostPort.find('@') != std::string::npos) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

// Whether the process can open no more files: libcurl reports a socket it could not make as a failed connection.
bool NoDescriptorLeft() {
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe >= 0) {
        ::close(probe);
        return false;
    }
    return errno == EMFILE || errno == ENFILE;
}

// Why a transfer was stopped from one of its callbacks.
enum class StopReason { None, HeaderBound, BodyBound };

}  // namespace

KVL2_RESET_WITH_ENGINE(ReleasePool)

struct HttpGetRequest::Transfer {
    std::shared_ptr<Pool> pool;
    CURL* easy = nullptr;
    Options options;
    bool done = false;
    Result result = Result::InProgress;
    std::string error;
    std::string body;
    bool truncated = false;
    int status = 0;
    std::size_t headerBytes = 0;
    bool headersEnded = false;  // the final reply's header block (not an interim one's) is complete
    StopReason stop = StopReason::None;
    char curlError[CURL_ERROR_SIZE] = {};

    ~Transfer() { Detach(); }

    void Finish(Result outcome, std::string text) {
        result = outcome;
        error = std::move(text);
        done = true;
    }

    // Takes the easy handle off the pool: libcurl calls nothing of this transfer afterwards, and a connection
    // still in the middle of a reply is closed rather than kept.
    void Detach() {
        if (!easy) return;
        curl_multi_remove_handle(pool->multi(), easy);
        curl_easy_cleanup(easy);
        easy = nullptr;
    }

    // The body, kept up to one byte past the limit so that a size check on the text still sees the excess.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const std::size_t length = size * count;
        const std::size_t keep = t.options.maxBodyBytes + 1;
        const std::size_t room = keep - t.body.size();
        t.body.append(data, std::min(length, room));
        if (length < room) return length;
        t.truncated = true;
        t.stop = StopReason::BodyBound;
        return CURL_WRITEFUNC_ERROR;
    }

    // Status lines (interim replies' too), headers and trailers share one byte budget.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const std::size_t length = size * count;
        t.headerBytes += length;
        if (t.headerBytes <= t.options.maxHeaderBytes) {
            if (length >= 1 && length <= 2 && (data[0] == '\r' || data[0] == '\n')) {
                long code = 0;
                curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
                if (code >= 200) t.headersEnded = true;
            }
            return length;
        }
        t.stop = StopReason::HeaderBound;
        return CURL_WRITEFUNC_ERROR;
    }

    void Complete(CURLcode code);
    static void Advance(Pool& pool);
};

// libcurl's own text closes every failure's, after a plain statement of what went wrong.
void HttpGetRequest::Transfer::Complete(CURLcode code) {
    long responseCode = 0, version = 0, osError = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode);
    curl_easy_getinfo(easy, CURLINFO_HTTP_VERSION, &version);
    curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osError);
    status = static_cast<int>(responseCode);
    std::string detail = curlError[0] != '\0' ? curlError : curl_easy_strerror(code);
    Detach();

    auto fail = [&](Result outcome, const std::string& what) { Finish(outcome, what + " (" + detail + ")"); };
    if (code == CURLE_OK || (code == CURLE_WRITE_ERROR && stop == StopReason::BodyBound)) {
        const bool success = status >= 200 && status < 300;
        Finish(success ? Result::Success : Result::ProtocolError,
               success ? std::string() : VersionText(version) + " " + std::to_string(status));
        return;
    }
    // The process's own limit, not the server: no connection was ever tried.
    if (code != CURLE_OPERATION_TIMEDOUT && (osError == EMFILE || osError == ENFILE || NoDescriptorLeft()))
        return fail(Result::DataProcessingError, "no file descriptor is left to open a connection with");
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            Finish(Result::ConnectionError, "Request timeout");
            return;
        case CURLE_WRITE_ERROR:
            if (stop == StopReason::HeaderBound)
                return fail(Result::ProtocolError, "the reply's header is larger than the request takes");
            return fail(Result::DataProcessingError, "the reply could not be kept");
        case CURLE_OUT_OF_MEMORY:
            // libcurl's own bound on one header line, which a budget cannot see before the line ends.
            if (!headersEnded)
                return fail(Result::ProtocolError, "the reply's header is larger than the request takes");
            return fail(Result::DataProcessingError, "out of memory");
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            if (status == 0 && curlError[0] != '\0' &&
                std::string_view(curlError).find("HTTP/0.9") != std::string_view::npos)
                return fail(Result::ProtocolError, "the reply has no status line");
            return fail(Result::ConnectionError, "Cannot connect to destination host: no valid server address");
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return fail(Result::ConnectionError, "Cannot connect to destination host: cannot resolve the name");
        case CURLE_COULDNT_CONNECT:
            return fail(Result::ConnectionError, "Cannot connect to destination host");
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            return fail(Result::ConnectionError, "Cannot connect to destination host: the certificate is refused");
        case CURLE_SSL_CONNECT_ERROR:
            return fail(Result::ConnectionError, "Cannot connect to destination host: TLS failed");
        case CURLE_GOT_NOTHING:
            return fail(Result::ConnectionError, "the server closed the connection without a reply");
        case CURLE_PARTIAL_FILE:
            return fail(Result::ConnectionError, "the connection closed before the end of the reply");
        case CURLE_WEIRD_SERVER_REPLY:
            return fail(Result::ProtocolError, status == 0 ? "the reply has no status line" : "the reply is malformed");
        case CURLE_RECV_ERROR:
            if (osError == ECONNRESET) return fail(Result::ConnectionError, "the server reset the connection");
            if (osError == 0 && detail.find("chunked") != std::string::npos)
                return fail(Result::ProtocolError, "the reply has a bad chunk size or framing");
            return fail(Result::ConnectionError, "cannot read the reply");
        case CURLE_SEND_ERROR:
            if (osError == ECONNRESET) return fail(Result::ConnectionError, "the server reset the connection");
            return fail(Result::ConnectionError, "cannot send the request");
        default:
            return fail(Result::ConnectionError, "the transfer failed");
    }
}

// One step of every transfer on the pool, without waiting, then the outcome of each that has ended.
void HttpGetRequest::Transfer::Advance(Pool& pool) {
    if (!pool.TakeStep()) return;
    int running = 0;
    curl_multi_perform(pool.multi(), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(pool.multi(), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        char* owner = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
        if (owner) reinterpret_cast<Transfer*>(owner)->Complete(code);
    }
}

HttpGetRequest::HttpGetRequest() : transfer_(std::make_unique<Transfer>()) {}

HttpGetRequest::~HttpGetRequest() = default;

std::unique_ptr<HttpGetRequest> HttpGetRequest::Get(std::string url, Options options) {
    return Start(url, options, {});
}

std::unique_ptr<HttpGetRequest> HttpGetRequest::GetTrustingForTests(std::string url, Options options,
                                                                    std::string authorityPem) {
    return Start(url, options, authorityPem);
}

std::unique_ptr<HttpGetRequest> HttpGetRequest::Start(const std::string& url, Options options,
                                                      const std::string& authorityPem) {
    std::unique_ptr<HttpGetRequest> request(new HttpGetRequest());
    Transfer& t = *request->transfer_;
    t.options = options;
    if (!Acceptable(url)) {
        t.Finish(Result::ConnectionError, "Cannot connect to destination host: no valid server address");
        return request;
    }
    t.pool = AcquirePool();
    t.easy = curl_easy_init();
    if (!t.pool->multi() || !t.easy) {
        t.Finish(Result::DataProcessingError, "cannot start a transfer");
        return request;
    }
    CURL* e = t.easy;
    // Never 0, which libcurl reads as no limit at all.
    const double limitMs = std::isfinite(t.options.timeoutSeconds) ? t.options.timeoutSeconds * 1000.0 : 1.0;
    const long timeoutMs = static_cast<long>(std::clamp(limitMs, 1.0, 86'400'000.0));
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<char*>(&t));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.curlError);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // One request, one connection, closed at its end, so that no server keeps a thread waiting on it.
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    // No proxy from the environment: this platform has no system proxy setting to follow.
    curl_easy_setopt(e, CURLOPT_PROXY, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "kvl2");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    if (!authorityPem.empty()) {
        curl_blob authority{const_cast<char*>(authorityPem.data()), authorityPem.size(), CURL_BLOB_COPY};
        curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &authority);
        curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
    }
    if (curl_multi_add_handle(t.pool->multi(), e) != CURLM_OK) {
        curl_easy_cleanup(e);
        t.easy = nullptr;
        t.Finish(Result::DataProcessingError, "cannot start a transfer");
        return request;
    }
    // Under way at once: the connection opens now, not at the first poll (or with the pool's next step, when it
    // has stepped in this frame already).
    Transfer::Advance(*t.pool);
    return request;
}

bool HttpGetRequest::isDone() const {
    if (!transfer_->done && transfer_->pool) Transfer::Advance(*transfer_->pool);
    return transfer_->done;
}

HttpGetRequest::Result HttpGetRequest::result() const { return isDone() ? transfer_->result : Result::InProgress; }

const std::string& HttpGetRequest::error() const { return transfer_->error; }

const std::string& HttpGetRequest::text() const { return transfer_->body; }

bool HttpGetRequest::bodyTruncated() const { return transfer_->truncated; }

int HttpGetRequest::responseCode() const { return transfer_->status; }

bool HttpGetRequest::SplitUrl(std::string_view url, std::string& schemeHostPort, std::string& pathAndQuery) {
    std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    std::string_view scheme = url.substr(0, schemeEnd);
    if (scheme != "http" && scheme != "https") return false;
    std::size_t pathStart = url.find_first_of("/?", schemeEnd + 3);
    std::string_view host = url.substr(0, pathStart);
    if (host.size() == schemeEnd + 3) return false;
    schemeHostPort = std::string(host);
    pathAndQuery = pathStart == std::string_view::npos ? "/" : std::string(url.substr(pathStart));
    if (pathAndQuery.front() == '?') pathAndQuery.insert(0, "/");
    return true;
}
std::string HttpGetRequest::EscapeQueryValue(std::string_view value) {
    std::string out;
    out.reserve(value.size() * 3);
    for (unsigned char c : value) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}

}  // namespace kvl
