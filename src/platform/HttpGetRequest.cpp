#include "platform/HttpGetRequest.h"

#include <chrono>
#include <cstdio>

#include <httplib.h>

namespace kvl {

std::unique_ptr<HttpGetRequest> HttpGetRequest::Get(std::string url, Options options) {
    std::unique_ptr<HttpGetRequest> request(new HttpGetRequest());
    HttpGetRequest* self = request.get();
    request->worker_ =
        std::thread([self, url = std::move(url), options]() mutable { self->Run(std::move(url), options); });
    return request;
}

HttpGetRequest::~HttpGetRequest() {
    if (worker_.joinable()) worker_.join();
}

void HttpGetRequest::Finish(Result result, std::string error) {
    result_ = result;
    error_ = std::move(error);
    done_.store(true, std::memory_order_release);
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

void HttpGetRequest::Run(std::string url, Options options) {
    std::string base, path;
    if (!SplitUrl(url, base, path)) {
        Finish(Result::ConnectionError, "Cannot connect to destination host: no valid server address");
        return;
    }
    try {
        httplib::Client client(base);
        if (!client.is_valid()) {
            Finish(Result::ConnectionError, "Cannot connect to destination host: unsupported address");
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
        auto onReply = [this](const httplib::Response& response) {
            status_ = response.status;
            return true;
        };
        auto onBody = [&](const char* data, std::size_t length) {
            if (std::chrono::steady_clock::now() > deadline) {
                timedOut = true;
                return false;
            }
            std::size_t room = options.maxBodyBytes + 1 - body_.size();
            if (length >= room) {
                // One byte beyond the limit is kept so that a size check on the text still sees the excess.
                body_.append(data, room);
                truncated_ = true;
                return false;
            }
            body_.append(data, length);
            return true;
        };
        httplib::Result response = client.Get(path, onReply, onBody);
        if (truncated_) {
            Finish(status_ >= 400 ? Result::ProtocolError : Result::Success,
                   status_ >= 400 ? "HTTP/1.1 " + std::to_string(status_) : std::string());
            return;
        }
        if (timedOut) {
            Finish(Result::ConnectionError, "Request timeout");
            return;
        }
        if (!response) {
            httplib::Error error = response.error();
            bool timeout = error == httplib::Error::Read || error == httplib::Error::ConnectionTimeout;
            Finish(Result::ConnectionError,
                   timeout ? std::string("Request timeout")
                           : "Cannot connect to destination host (" + httplib::to_string(error) + ")");
            return;
        }
        if (status_ >= 400) {
            Finish(Result::ProtocolError, "HTTP/1.1 " + std::to_string(status_));
            return;
        }
        Finish(Result::Success, {});
    } catch (const std::exception& e) {
        Finish(Result::DataProcessingError, e.what());
    }
}

}  // namespace kvl
