/*
 * Performs one HTTP or HTTPS GET on a worker thread and leaves status, body and error in a state
 * shared with the request object. Get starts the thread, and Run parses the address, opens a
 * Connection, sends the request and reads the reply through a ReplyReader. Helpers at any depth
 * end the transfer by throwing Failure, which Run turns into the final result. Finish publishes
 * that result last, so the other fields are to be read only once the request is done. Destroying
 * an unfinished request wakes the worker through an eventfd and detaches it.
 */
#include "platform/HttpGetRequest.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace kvl {

namespace {

using Clock = std::chrono::steady_clock;

// Why a transfer ended early; its text is the request's error.
struct Failure {
    HttpGetRequest::Result result;
    std::string text;
};

// Failure does not derive from std::exception, so Run needs its own handler for it; a plain
// std::exception handler would let it pass.
[[noreturn]] void Fail(HttpGetRequest::Result result, std::string text) { throw Failure{result, std::move(text)}; }

[[noreturn]] void FailConnection(std::string text) { Fail(HttpGetRequest::Result::ConnectionError, std::move(text)); }

[[noreturn]] void FailReply(std::string text) { Fail(HttpGetRequest::Result::ProtocolError, std::move(text)); }

[[noreturn]] void TimedOut() { FailConnection("Request timeout"); }

std::string SystemText(int error) { return std::strerror(error); }

std::string OpenSslText() {
    // Reads the oldest queued error and then empties the thread's queue, so that leftovers do not
    // colour a later SSL_get_error or message.
    unsigned long code = ERR_get_error();
    if (code == 0) return "no details";
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    ERR_clear_error();
    return buffer;
}

// Where a request goes.
struct Address {
    bool secure = false;
    std::string host;  // without brackets
    std::string port;
    std::string hostHeader;
    std::string target;
};

// Splits a URL into what the socket, TLS and the request line need; nullopt means the URL is not
// usable. For "host:8080" the host is "host" and the port "8080", while hostHeader keeps the whole
// "host:8080".
std::optional<Address> ParseAddress(std::string_view url) {
    std::string schemeHostPort, path;
    if (!HttpGetRequest::SplitUrl(url, schemeHostPort, path)) return std::nullopt;
    Address address;
    std::size_t schemeEnd = schemeHostPort.find("://");
    // SplitUrl has let only "http" and "https" through, so anything else here is plain "http".
    address.secure = schemeHostPort.compare(0, schemeEnd, "https") == 0;
    std::string_view authority = std::string_view(schemeHostPort).substr(schemeEnd + 3);
    if (authority.find('@') != std::string_view::npos) return std::nullopt;  // no credentials in addresses
    std::string_view host = authority, port;
    // An IPv6 host contains colons itself, so it comes in brackets and its port is looked for only
    // after the closing one. The brackets are dropped for name lookup and certificate check but
    // stay in hostHeader.
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            port = rest.substr(1);
        }
    } else if (std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) return std::nullopt;
    for (char c : port)
        if (c < '0' || c > '9') return std::nullopt;
    if (port.size() > 5) return std::nullopt;
    for (unsigned char c : path)
        if (c <= 0x20 || c == 0x7f) return std::nullopt;  // the request line takes the target as it is
    address.host = std::string(host);
    // A missing port, and also an empty one as in "host:", falls back to the scheme's default.
    address.port = port.empty() ? (address.secure ? "443" : "80") : std::string(port);
    address.hostHeader = std::string(authority);
    address.target = path;
    return address;
}

// The connection of one request: a socket, TLS over it for "https", and every wait bounded by the request's
// deadline and ended at once when the request is disposed of.
class Connection {
public:
    Connection(Clock::time_point deadline, int wakeFd) : deadline_(deadline), wakeFd_(wakeFd) {}
    // SSL_set_fd does not hand the socket over to the TLS object, so the socket is closed here on
    // its own, after the objects that use it. The destructor also runs when Open throws, because
    // the Connection is already constructed by then.
    ~Connection() {
        if (ssl_) SSL_free(ssl_);
        if (context_) SSL_CTX_free(context_);
        if (fd_ >= 0) ::close(fd_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Tries the resolved addresses in order until one connects. An address that refuses lets the
    // loop go on to the next, but a timeout or a disposal in Wait ends the whole attempt, since
    // all addresses share one deadline.
    void Open(const Address& address) {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        int resolved = ::getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &found);
        if (resolved != 0)
            FailConnection("Cannot connect to destination host: cannot resolve the name (" +
                           std::string(::gai_strerror(resolved)) + ")");
        std::string lastError = "no address";
        for (addrinfo* at = found; at && fd_ < 0; at = at->ai_next) {
            int fd = ::socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, at->ai_protocol);
            if (fd < 0) continue;
            // The socket is non-blocking, so connect normally returns at once with EINPROGRESS,
            // which means that the attempt is under way and not that it failed.
            if (::connect(fd, at->ai_addr, at->ai_addrlen) != 0 && errno != EINPROGRESS) {
                lastError = SystemText(errno);
                ::close(fd);
                continue;
            }
            // Stored before waiting, because Wait polls fd_ and the destructor closes it if Wait
            // throws.
            fd_ = fd;
            try {
                Wait(POLLOUT);
            } catch (...) {
                ::freeaddrinfo(found);
                // The address list is plain C memory, so it is freed by hand before the exception
                // goes on.
                throw;
            }
            // Writability only says that the attempt has ended; SO_ERROR tells whether it
            // succeeded. After an error fd_ goes back to -1, which keeps the loop running and
            // stops the destructor from closing the descriptor twice.
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length);
            if (error != 0) {
                lastError = SystemText(error);
                ::close(fd_);
                fd_ = -1;
            }
        }
        ::freeaddrinfo(found);
        if (fd_ < 0) FailConnection("Cannot connect to destination host (" + lastError + ")");
        if (address.secure) StartTls(address.host);
    }

    void SendAll(std::string_view bytes) {
        while (!bytes.empty()) {
            // One call may send only part of the bytes, so the loop drops what went out and sends
            // the rest. The const_cast is there because SslIo uses one buffer parameter for both
            // directions; when writing it only reads from it.
            long sent = ssl_ ? SslIo(false, const_cast<char*>(bytes.data()), bytes.size()) : PlainSend(bytes);
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    // Up to size bytes; 0 once the server has closed the connection.
    std::size_t Receive(char* buffer, std::size_t size) {
        if (ssl_) return static_cast<std::size_t>(SslIo(true, buffer, size));
        while (true) {
            ssize_t got = ::recv(fd_, buffer, size, 0);
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno == EINTR) continue;
            // Nothing has arrived yet on the non-blocking socket: wait, then read again.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                Wait(POLLIN);
                continue;
            }
            if (errno == ECONNRESET) FailConnection("the server reset the connection");
            FailConnection("cannot read the reply (" + SystemText(errno) + ")");
        }
    }

private:
    // Waits until the socket is ready for the events, the deadline passes or the request is disposed of.
    void Wait(short events) {
        while (true) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
            // The count is cut to whole milliseconds, so less than one left already counts as
            // timed out.
            if (left <= 0) TimedOut();
            pollfd fds[2] = {{fd_, events, 0}, {wakeFd_, POLLIN, 0}};
            // Adding 1 makes up for the cut: with 2.7 ms left the cast gives 2 and poll waits 3,
            // instead of waking early and spinning. The cap keeps the value within poll's int;
            // after it expires the loop simply computes the time left again.
            int ready = ::poll(fds, 2, static_cast<int>(std::min<long long>(left + 1, 60'000)));
            if (ready < 0 && errno != EINTR) FailConnection("cannot wait for the server (" + SystemText(errno) + ")");
            if (ready <= 0) continue;
            // Disposal is looked at first, so it wins even when the socket is ready too. If the
            // eventfd could not be created its descriptor is -1, which poll ignores, and only the
            // deadline or the socket ends the wait.
            if (fds[1].revents) FailConnection("the request was disposed of");
            // Any event counts, also an error or hang-up that was not asked for; the caller's next
            // socket call then reports it.
            if (fds[0].revents) return;
        }
    }

    long PlainSend(std::string_view bytes) {
        while (true) {
            // MSG_NOSIGNAL turns a send to a closed connection into an error code; without it the
            // process would get SIGPIPE, which ends it by default.
            ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent >= 0) return sent;
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                Wait(POLLOUT);
                continue;
            }
            FailConnection("cannot send the request (" + SystemText(errno) + ")");
        }
    }

    // Sets up TLS on the connected socket and completes the handshake. The checks on version,
    // certificate chain and host name must be in place before SSL_connect, which applies them.
    void StartTls(const std::string& host) {
        context_ = SSL_CTX_new(TLS_client_method());
        if (!context_) FailConnection("Cannot connect to destination host: no TLS (" + OpenSslText() + ")");
        SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION);
        SSL_CTX_set_default_verify_paths(context_);
        SSL_CTX_set_verify(context_, SSL_VERIFY_PEER, nullptr);
        ssl_ = SSL_new(context_);
        if (!ssl_ || SSL_set_fd(ssl_, fd_) != 1)
            FailConnection("Cannot connect to destination host: no TLS (" + OpenSslText() + ")");
        // Names the host during the handshake, so a server with several sites on one address can
        // pick the matching certificate.
        SSL_set_tlsext_host_name(ssl_, host.c_str());
        // The certificate must name the host (or its address).
        X509_VERIFY_PARAM* check = SSL_get0_param(ssl_);
        X509_VERIFY_PARAM_set_hostflags(check, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        // The first call succeeds only when the host is an IP address in text form, which is then
        // matched against the certificate's addresses; for any other host the name is matched.
        if (X509_VERIFY_PARAM_set1_ip_asc(check, host.c_str()) != 1) SSL_set1_host(ssl_, host.c_str());
        while (true) {
            int result = SSL_connect(ssl_);
            if (result == 1) return;
            int error = SSL_get_error(ssl_, result);
            // On a non-blocking socket the handshake stops whenever it needs the network. It says
            // which direction it waits for, and the same call is repeated once the socket is
            // ready.
            if (error == SSL_ERROR_WANT_READ) {
                Wait(POLLIN);
            } else if (error == SSL_ERROR_WANT_WRITE) {
                Wait(POLLOUT);
            } else {
                // A refused certificate also shows up as a plain handshake failure, so the
                // verification result is asked for to give the more telling message.
                long verified = SSL_get_verify_result(ssl_);
                FailConnection(verified != X509_V_OK
                                   ? "Cannot connect to destination host: the certificate is refused (" +
                                         std::string(X509_verify_cert_error_string(verified)) + ")"
                                   : "Cannot connect to destination host: TLS failed (" + OpenSslText() + ")");
            }
        }
    }

    // Reads or writes once over TLS, returning the bytes moved, or 0 when a read finds the end.
    // Either direction may have to wait for reading or writing, because TLS exchanges messages of
    // its own. A retry passes the same buffer and size, as OpenSSL requires for an unfinished
    // write.
    long SslIo(bool reading, char* buffer, std::size_t size) {
        while (true) {
            std::size_t done = 0;
            int result = reading ? SSL_read_ex(ssl_, buffer, size, &done) : SSL_write_ex(ssl_, buffer, size, &done);
            if (result == 1) return static_cast<long>(done);
            int error = SSL_get_error(ssl_, result);
            if (error == SSL_ERROR_WANT_READ) {
                Wait(POLLIN);
            } else if (error == SSL_ERROR_WANT_WRITE) {
                Wait(POLLOUT);
            } else if (reading && error == SSL_ERROR_ZERO_RETURN) {
                return 0;
            } else if (error == SSL_ERROR_SYSCALL && errno == ECONNRESET) {
                FailConnection("the server reset the connection");
            } else if (reading && error == SSL_ERROR_SYSCALL) {
                return 0;  // closed without the TLS goodbye: the framing below tells whether the body is whole
            } else {
                FailConnection("the secure connection failed (" + OpenSslText() + ")");
            }
        }
    }

    Clock::time_point deadline_;
    int wakeFd_;
    int fd_ = -1;
    SSL_CTX* context_ = nullptr;
    SSL* ssl_ = nullptr;
};

// Reads a reply off the connection: lines bounded by the header budget, the body by its limit.
class ReplyReader {
public:
    // Lines and body share one buffer, so body bytes that arrived together with the header are
    // handed out by Body afterwards. The connection is held by reference and must outlive the
    // reader.
    ReplyReader(Connection& connection, std::size_t headerBudget)
        : connection_(connection), headerLeft_(headerBudget) {}

    // One line of the status line or headers, without its line end, counted against the header budget; empty
    // when the server closed the connection before any byte of it.
    std::optional<std::string> HeaderLine() { return Line(headerLeft_); }
    // One line of chunk framing, bounded on its own: the chunks' number is bounded by the body's limit.
    std::optional<std::string> FramingLine() {
        std::size_t budget = kMaxFramingLine;
        return Line(budget);
    }

    // Up to size bytes of body (fewer at the end of the connection); 0 at the end.
    std::size_t Body(char* out, std::size_t size) {
        // Refills at most once and returns what is buffered, which may be less than asked for
        // although more is to come; callers loop until they have enough.
        if (at_ == filled_ && !Fill()) return 0;
        std::size_t take = std::min(size, filled_ - at_);
        std::memcpy(out, buffer_ + at_, take);
        at_ += take;
        return take;
    }

private:
    static constexpr std::size_t kMaxFramingLine = 1024;

    // Collects a line that may span several fills, and takes every byte of it, line end included,
    // off the caller's budget. An empty line is returned as an empty string, whereas nullopt means
    // that the connection ended before the line began.
    std::optional<std::string> Line(std::size_t& budget) {
        std::string line;
        while (true) {
            if (at_ == filled_ && !Fill()) {
                if (line.empty()) return std::nullopt;
                FailReply("the reply ends inside a line of its header");
            }
            std::size_t end = at_;
            while (end < filled_ && buffer_[end] != '\n') ++end;
            const bool complete = end < filled_;
            const std::size_t used = end - at_ + (complete ? 1 : 0);
            // Checked before the bytes are appended, so the line in memory never outgrows the
            // budget, even if its end never comes.
            if (used > budget) FailReply("the reply's header is larger than the request takes");
            budget -= used;
            line.append(buffer_ + at_, end - at_);
            at_ = complete ? end + 1 : filled_;
            if (complete) {
                // The '\r' is optional: lines ending in a bare '\n' are taken as well.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                return line;
            }
        }
    }
    // Overwrites the buffer from its start, so it may be called only when everything in it has
    // been consumed, that is when at_ equals filled_.
    bool Fill() {
        at_ = 0;
        filled_ = connection_.Receive(buffer_, sizeof buffer_);
        return filled_ > 0;
    }

    Connection& connection_;
    std::size_t headerLeft_;
    char buffer_[16384];
    std::size_t at_ = 0;
    std::size_t filled_ = 0;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Takes the three digits at positions 9 to 11; the reason text is optional. For "HTTP/1.1 204 No
// Content" the value grows from 2 to 20 to 204. Codes below 100, such as "099", are refused.
int ParseStatusLine(const std::string& line) {
    // "HTTP/1.x SSS reason"
    if (line.size() < 12 || line.compare(0, 7, "HTTP/1.") != 0 || line[8] != ' ' ||
        (line.size() > 12 && line[12] != ' '))
        FailReply("the reply has no status line");
    int status = 0;
    for (std::size_t i = 9; i < 12; ++i) {
        if (line[i] < '0' || line[i] > '9') FailReply("the reply has no status line");
        status = status * 10 + (line[i] - '0');
    }
    if (status < 100) FailReply("the reply has no status line");
    return status;
}

// How the body ends.
struct Framing {
    bool chunked = false;
    // Without a length and without chunks the body runs until the server closes the connection.
    std::optional<std::uint64_t> length;
};

std::uint64_t ParseLength(std::string_view text, int base, const char* what) {
    text = Trimmed(text);
    std::uint64_t value = 0;
    // The whole text must be digits of the base: "1a" in base 16 gives 26, but in base 10 parsing
    // stops at the 'a' and fails. Signs, a "0x" prefix and values beyond 64 bits fail too.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) FailReply(what);
    return value;
}

}  // namespace

std::unique_ptr<HttpGetRequest> HttpGetRequest::Get(std::string url, Options options) {
    std::unique_ptr<HttpGetRequest> request(new HttpGetRequest());
    request->state_->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // The thread gets its own shared pointer to the state and its own copy of the URL, so it can
    // go on after the request object is destroyed.
    request->worker_ =
        std::thread([state = request->state_, url = std::move(url), options] { Run(state, url, options); });
    return request;
}

HttpGetRequest::~HttpGetRequest() {
    if (!worker_.joinable()) return;
    // The result is already published, so joining waits only for the thread to leave its function.
    if (isDone()) {
        worker_.join();
        return;
    }
    // The transfer stops at its next wait; it holds the shared state, which closes the wake-up once it ends.
    if (state_->wakeFd >= 0) {
        std::uint64_t one = 1;
        (void)::write(state_->wakeFd, &one, sizeof one);
    }
    worker_.detach();
}

HttpGetRequest::State::~State() {
    if (wakeFd >= 0) ::close(wakeFd);
}

void HttpGetRequest::State::Finish(Result outcome, std::string text) {
    result = outcome;
    error = std::move(text);
    // Stored last and with release order: a thread that sees done through an acquire load also
    // sees the result, error, status and body written before it.
    done.store(true, std::memory_order_release);
}

// Cuts the URL at the first '/' or '?' after the scheme. The second part always starts with '/':
// "host/a?x=1" gives "/a?x=1", "host?x=1" gives "/?x=1" and a bare "host" gives "/". The outputs
// are left untouched when it returns false.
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

// Keeps letters, digits and "-_.~" and writes any other byte as '%' and two hex digits, so "a b"
// becomes "a%20b". It works byte by byte, so a UTF-8 character of two bytes turns into two
// escapes.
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

// Every wait of the exchange (name, connection, TLS, request, status line, headers, chunk framing, body)
// ends at the one deadline, so a server that trickles bytes cannot stretch it; the status line and headers
// share a small byte budget, so a server that never ends them cannot fill memory.
void HttpGetRequest::Run(const std::shared_ptr<State>& state, const std::string& url, Options options) {
    State& s = *state;
    try {
        std::optional<Address> address = ParseAddress(url);
        if (!address) FailConnection("Cannot connect to destination host: no valid server address");
        // A negative timeout counts as 0, which makes the first wait end with the timeout error.
        auto limit = std::chrono::duration<double>(std::max(0.0f, options.timeoutSeconds));
        Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
        Connection connection(deadline, s.wakeFd);
        connection.Open(*address);
        connection.SendAll("GET " + address->target + " HTTP/1.1\r\nHost: " + address->hostHeader +
                           "\r\nAccept: */*\r\nUser-Agent: kvl2\r\nConnection: close\r\n\r\n");

        ReplyReader reader(connection, options.maxHeaderBytes);
        Framing framing;
        int status = 0;
        // Interim replies (1xx) come before the real one and share its header budget.
        do {
            std::optional<std::string> statusLine = reader.HeaderLine();
            if (!statusLine) FailConnection("the server closed the connection without a reply");
            status = ParseStatusLine(*statusLine);
            // Framing headers of an interim reply must not carry over to the real one.
            framing = {};
            while (true) {
                std::optional<std::string> line = reader.HeaderLine();
                if (!line) FailReply("the reply ends inside its header");
                if (line->empty()) break;
                std::size_t colon = line->find(':');
                if (colon == std::string::npos || colon == 0) FailReply("the reply has a malformed header line");
                std::string_view name = Trimmed(std::string_view(*line).substr(0, colon));
                std::string_view value = Trimmed(std::string_view(*line).substr(colon + 1));
                if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
                    if (!EqualsIgnoringCase(value, "chunked")) FailReply("the reply has an unknown transfer coding");
                    framing.chunked = true;
                } else if (EqualsIgnoringCase(name, "Content-Length")) {
                    std::uint64_t length = ParseLength(value, 10, "the reply has a bad content length");
                    // A repeated header is accepted as long as it states the same length.
                    if (framing.length && *framing.length != length) FailReply("the reply has two content lengths");
                    framing.length = length;
                }
            }
        } while (status < 200);
        // Set before the body is read, so the status is there even if the body then fails.
        s.status = status;

        // The body, kept up to one byte past the limit so that a size check on the text still sees the excess.
        const std::size_t keep = options.maxBodyBytes + 1;
        char chunk[16384];
        // Adds what still fits and returns false once the kept size is reached. With a limit of
        // 100 bytes, keep is 101: if 90 are stored and 20 arrive, room is 11, so 11 are added and
        // the body is marked truncated. A body of exactly 100 bytes is not.
        auto append = [&](const char* data, std::size_t length) {
            std::size_t room = keep - s.body.size();
            s.body.append(data, std::min(length, room));
            if (length >= room) s.truncated = true;
            return !s.truncated;
        };
        // Reads exactly `length` bytes (or to the end of the connection, without a length) into the body.
        auto readBody = [&](std::optional<std::uint64_t> length) {
            std::uint64_t left = length.value_or(UINT64_MAX);
            while (left > 0) {
                std::size_t got =
                    reader.Body(chunk, static_cast<std::size_t>(std::min<std::uint64_t>(left, sizeof chunk)));
                if (got == 0) {
                    // With a stated length an early close means a cut-off body; without one, the
                    // close is the regular end.
                    if (length) FailConnection("the connection closed before the end of the reply");
                    return true;
                }
                left -= got;
                if (!append(chunk, got)) return false;
            }
            return true;
        };
        // These two statuses have no body whatever their headers say, so waiting for one could
        // last until the deadline.
        if (status == 204 || status == 304) {
            // No body.
        } else if (framing.chunked) {
            while (true) {
                std::optional<std::string> sizeLine = reader.FramingLine();
                if (!sizeLine) FailConnection("the connection closed before the end of the reply");
                std::string_view size = *sizeLine;
                // Anything after ';' is a chunk extension and is ignored: "1a;x=y" leaves "1a", a
                // chunk of 26 bytes.
                size = size.substr(0, size.find(';'));
                std::uint64_t length = ParseLength(size, 16, "the reply has a bad chunk size");
                if (length == 0) {
                    // Trailer lines until the empty one.
                    while (true) {
                        // Trailer lines are read and dropped, and they draw on what is left of the
                        // header budget.
                        std::optional<std::string> line = reader.HeaderLine();
                        if (!line || line->empty()) break;
                    }
                    break;
                }
                // The body has reached its limit; the remaining chunks are left unread, and the
                // connection closes with its object.
                if (!readBody(length)) break;
                // Each chunk's data is followed by a line end of its own, which has to read as an
                // empty line; anything else means the stated size did not match the data.
                std::optional<std::string> end = reader.FramingLine();
                if (!end || !end->empty()) FailReply("the reply has a bad chunk size");
            }
        } else {
            readBody(framing.length);
        }

        bool success = status >= 200 && status < 300;
        // A status such as 404 ends as ProtocolError with the text "HTTP/1.1 404", and the body
        // read so far stays available. A truncated body does not change the result.
        s.Finish(success ? Result::Success : Result::ProtocolError,
                 success ? std::string() : "HTTP/1.1 " + std::to_string(status));
    } catch (const Failure& failure) {
        s.Finish(failure.result, failure.text);
    } catch (const std::exception& e) {
        // Other exceptions, such as running out of memory, must be caught here as well: one that
        // left the thread's function would end the whole program.
        s.Finish(Result::DataProcessingError, e.what());
    }
}

}  // namespace kvl
