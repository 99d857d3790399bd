#include "platform/HttpGetRequest.h"

#include <chrono>
#include <cstdio>

#include <httplib.h>

namespace kvl {

std::unique_ptr<HttpGetRequest> HttpGetRequest::Get(std::string url, Options options) {
    std::unique_ptr<HttpGetRequest> request(new HttpGetRequest());
    request->worker_ =
        std::thread([state = request->state_, url = std::move(url), options] { Run(state, url, options); });
    return request;
}

HttpGetRequest::~HttpGetRequest() {
    if (!worker_.joinable()) return;
    if (isDone())
        worker_.join();
    else
        worker_.detach();  // it holds the shared state and ends within its time limit
}

void HttpGetRequest::State::Finish(Result outcome, std::string text) {
    result = outcome;
    error = std::move(text);
    done.store(true, std::memory_order_release);
}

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

void HttpGetRequest::Run(const std::shared_ptr<State>& state, const std::string& url, Options options) {
    State& s = *state;
    std::string base, path;
    if (!SplitUrl(url, base, path)) {
        s.Finish(Result::ConnectionError, "Cannot connect to destination host: no valid server address");
        return;
    }
    try {
        httplib::Client client(base);
        if (!client.is_valid()) {
            s.Finish(Result::ConnectionError, "Cannot connect to destination host: unsupported address");
            return;
        }
        auto limit = std::chrono::duration<double>(options.timeoutSeconds);
        auto whole = std::chrono::duration_cast<std::chrono::microseconds>(limit);
        time_t seconds = static_cast<time_t>(whole.count() / 1'000'000);
        time_t micros = static_cast<time_t>(whole.count() % 1'000'000);
        client.set_connection_timeout(seconds, micros);
        client.set_read_timeout(seconds, micros);
        client.set_write_timeout(seconds, micros);
        client.set_follow_location(false);
        client.set_url_encode(false);  // the caller's address is escaped already and is sent exactly

        auto deadline = std::chrono::steady_clock::now() + whole;
        bool timedOut = false;
        auto onReply = [&s](const httplib::Response& response) {
            s.status = response.status;
            return true;
        };
        auto onBody = [&](const char* data, std::size_t length) {
            if (std::chrono::steady_clock::now() > deadline) {
                timedOut = true;
                return false;
            }
            std::size_t room = options.maxBodyBytes + 1 - s.body.size();
            if (length >= room) {
                // One byte beyond the limit is kept so that a size check on the text still sees the excess.
                s.body.append(data, room);
                s.truncated = true;
                return false;
            }
            s.body.append(data, length);
            return true;
        };
        httplib::Result response = client.Get(path, onReply, onBody);
        if (s.truncated) {
            s.Finish(s.status >= 400 ? Result::ProtocolError : Result::Success,
                     s.status >= 400 ? "HTTP/1.1 " + std::to_string(s.status) : std::string());
            return;
        }
        if (timedOut) {
            s.Finish(Result::ConnectionError, "Request timeout");
            return;
        }
        if (!response) {
            httplib::Error error = response.error();
            bool timeout = error == httplib::Error::Read || error == httplib::Error::ConnectionTimeout;
            s.Finish(Result::ConnectionError,
                     timeout ? std::string("Request timeout")
                             : "Cannot connect to destination host (" + httplib::to_string(error) + ")");
            return;
        }
        if (s.status >= 400) {
            s.Finish(Result::ProtocolError, "HTTP/1.1 " + std::to_string(s.status));
            return;
        }
        s.Finish(Result::Success, {});
    } catch (const std::exception& e) {
        s.Finish(Result::DataProcessingError, e.what());
    }
}

}  // namespace kvl
