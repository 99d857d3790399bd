#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "LoopbackHttpServer.h"
#include "core/context/ZTContext.h"
#include "core/texts/ZRes.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "platform/libraries/HttpGetRequest.h"
#include "services/coupons/RedeemCouponParser.h"
#include "services/coupons/VouClient.h"
#include "services/coupons/VouConsts.h"
#include "services/coupons/VouContext.h"
#include "services/coupons/VouHelper.h"
#include "support/BoundedChild.h"
#include "support/StateGuard.h"
#include "support/TextAssetsFolder.h"

namespace kvl {
namespace {

// A coupon service on the loopback address: the validation page answers each code with a canned reply,
// and one code is never answered until the test ends.
class LocalCouponServer {
public:
    LocalCouponServer() {
        http_.server().Get("/coupons/validate_coupon.php",
                           [this](const httplib::Request& request, httplib::Response& response) {
                               std::string code = request.get_param_value("r");
                               {
                                   std::lock_guard lock(mutex_);
                                   lastQuery_ = request.params;
                                   lastTarget_ = request.target;
                               }
                               if (code == "never") {
                                   http_.HoldUntilStopped();
                                   return;
                               }
                               if (code == "missing") {
                                   response.status = 404;
                                   return;
                               }
                               auto reply = replies.find(code);
                               response.set_content(reply == replies.end() ? "10" : reply->second, "text/plain");
                               if (auto status = statuses.find(code); status != statuses.end()) {
                                   response.status = status->second;
                                   // A redirect points at a real coupon of this server.
                                   if (status->second / 100 == 3)
                                       response.set_header("Location", Address() + "validate_coupon.php?r=spring");
                               }
                           });
        http_.Start();
    }
    ~LocalCouponServer() { http_.Stop(); }

    std::string Address() const { return http_.Address("/coupons/"); }
    std::multimap<std::string, std::string> LastQuery() {
        std::lock_guard lock(mutex_);
        return lastQuery_;
    }
    std::string LastTarget() {
        std::lock_guard lock(mutex_);
        return lastTarget_;
    }

    std::map<std::string, std::string> replies;
    std::map<std::string, int> statuses;  // a code answered with another status than 200

private:
    testing::LoopbackHttpServer http_;
    std::mutex mutex_;
    std::multimap<std::string, std::string> lastQuery_;
    std::string lastTarget_;
};

std::unique_ptr<HttpGetRequest> Finished(std::unique_ptr<HttpGetRequest> request) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request->isDone() && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return request;
}

class CouponClientTest : public testing::StateGuardTest {
protected:
    CouponClientTest() : previousAddress_(VouConsts::SERVER_ADDRESS()) {
        texts_.Write("Lang/zres.txt", "onlineconnectionerror=No connection\nonlineDataError=Bad data");
        VouConsts::SetServerAddress(server_.Address());
        Clock::SetFixed(DateTime::FromParts(2026, 12, 27, 10, 30, 0));
    }
    ~CouponClientTest() override {
        VouConsts::SetServerAddress(previousAddress_);
        Clock::UseSystem();
    }

    std::shared_ptr<RedeemCouponResult> Validate(const std::string& code) {
        auto request = Finished(HttpGetRequest::Get(VouClient::GetValidateCoupons(code), VouClient::RequestOptions()));
        EXPECT_EQ(request->result(), HttpGetRequest::Result::Success) << request->error();
        return RedeemCouponParser::ParseResult(request->text());
    }

    testing::TextAssetsFolder texts_;
    LocalCouponServer server_;
    std::string previousAddress_;
};

// Guards query injection: the code and the culture code (read from a restorable file) each arrive as one value.
TEST_F(CouponClientTest, EveryQueryValueArrivesEscapedAsOneValue) {
    ZTContext::CurrentCulture = "en&r=FREE";
    auto request =
        Finished(HttpGetRequest::Get(VouClient::GetValidateCoupons("a&b #c d"), VouClient::RequestOptions()));
    ASSERT_EQ(request->result(), HttpGetRequest::Result::Success) << request->error();
    auto query = server_.LastQuery();
    EXPECT_EQ(query.count("r"), 1u);
    EXPECT_EQ(query.find("r")->second, "a&b #c d");
    EXPECT_EQ(query.find("t")->second, "en&r=FREE");
    EXPECT_EQ(query.find("s")->second, "kvlegends2");
    EXPECT_EQ(query.find("w")->second, "10014");
    EXPECT_EQ(query.find("z")->second, VouContext::DeviceId);
    EXPECT_EQ(query.find("x")->second, VouContext::OsVersion);
    EXPECT_EQ(query.find("xxx")->second, std::to_string(DateTime::FromParts(2026, 12, 27, 10, 30, 0).ticks));
    EXPECT_EQ(query.count("y"), 0u);
    // The parameters go in the protocol's order.
    std::string target = server_.LastTarget();
    EXPECT_LT(target.find("?z="), target.find("&x="));
    EXPECT_LT(target.find("&x="), target.find("&w="));
    EXPECT_LT(target.find("&w="), target.find("&t="));
    EXPECT_LT(target.find("&t="), target.find("&xxx="));
    EXPECT_LT(target.find("&xxx="), target.find("&s="));
    EXPECT_LT(target.find("&s="), target.find("&r="));
    EXPECT_NE(VouClient::GetRedeemCoupons("x").find("/coupons/redeemcoupons.php?z="), std::string::npos);
}

// Guards the reply table: every reply form of the validation page reads as the protocol says.
TEST_F(CouponClientTest, EveryReplyOfTheValidationPage) {
    server_.replies = {
        {"ok", "77#SPRING#kvl2_consumables_std2#1#Spring pack"},
        {"extra", "77#SPRING#kvl2_consumables_std3#x##more#fields"},
        {"short", "77#SPRING#kvl2_consumables_std3"},
        {"empty", ""},
        {"db", "998"},
        {"query", "997"},
        {"generic", "996"},
        {"params", "999"},
        {"message", "XXX#Come back tomorrow"},
        {"bare", "XXX"},
        {"blank", "XXX#"},
        {"expired", "11"},
        {"used", "12"},
        {"old", "13"},
        {"spaced", " 10"},
        {"at500", std::string(500, 'a')},
        {"at501", std::string(501, 'a')},
    };
    struct Row {
        std::string code;
        bool ok;
        std::string message;
        std::string errorCode;
    };
    const Row rows[] = {
        {"ok", true, "", ""},
        {"short", false, "Bad data", ""},
        {"empty", false, "No connection\n(ERRER01)", ""},
        {"db", false, "No connection(998)", "998"},
        {"query", false, "No connection(997)", "997"},
        {"generic", false, "No connection(996)", "996"},
        {"params", false, "No connection(ERRPM01)", "999"},
        {"message", false, "Come back tomorrow", ""},
        {"bare", false, "No connection(!777!)", ""},
        {"blank", false, "No connection(!777!)", ""},
        {"spaced", false, "Bad data", ""},
        {"at500", false, "Bad data", ""},
        {"at501", false, "No connection\n(ERREX01)", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        auto result = Validate(row.code);
        EXPECT_EQ(result->IsOk, row.ok);
        EXPECT_EQ(result->HasError, !row.ok);
        EXPECT_EQ(result->ErrorMessage, row.message);
        EXPECT_EQ(result->ErrorCode, row.errorCode);
        EXPECT_FALSE(result->IsNotFound);
    }

    auto ok = Validate("ok");
    EXPECT_EQ(ok->CouponId, "77");
    EXPECT_EQ(ok->CouponCode, "SPRING");
    EXPECT_EQ(ok->PerkCode, "kvl2_consumables_std2");
    EXPECT_EQ(ok->PerkQuantity, 1);
    EXPECT_EQ(ok->PerkDescription, "Spring pack");
    auto extra = Validate("extra");
    EXPECT_TRUE(extra->IsOk);
    EXPECT_EQ(extra->PerkQuantity, 0);
    EXPECT_EQ(extra->PerkDescription, "");

    EXPECT_TRUE(Validate("unknown")->IsNotFound);
    EXPECT_TRUE(Validate("expired")->IsExpired);
    EXPECT_TRUE(Validate("used")->IsAlreadyUsed);
    EXPECT_TRUE(Validate("old")->IsMinAppVersionOld);
    for (const char* negative : {"unknown", "expired", "used", "old"}) EXPECT_FALSE(Validate(negative)->HasError);
}

// Guards memory and the size rule: an oversized body stops downloading at the limit and still reads as too long.
TEST_F(CouponClientTest, AnOversizedBodyStopsAtTheLimit) {
    server_.replies = {{"huge", std::string(5'000'000, 'a')}};
    auto request = Finished(HttpGetRequest::Get(VouClient::GetValidateCoupons("huge"), VouClient::RequestOptions()));
    ASSERT_EQ(request->result(), HttpGetRequest::Result::Success) << request->error();
    EXPECT_TRUE(request->bodyTruncated());
    EXPECT_EQ(request->text().size(), VouClient::RequestOptions().maxBodyBytes + 1);
    EXPECT_EQ(RedeemCouponParser::ParseResult(request->text())->ErrorMessage, "No connection\n(ERREX01)");
}

// Guards the transport failures: no server, an error status and a server that never answers all end, as errors.
TEST_F(CouponClientTest, TransportFailuresEndTheRequest) {
    auto hung = Finished(HttpGetRequest::Get(VouClient::GetValidateCoupons("never"), {0.3f, 1000}));
    EXPECT_TRUE(hung->isDone());
    EXPECT_EQ(hung->result(), HttpGetRequest::Result::ConnectionError);
    EXPECT_EQ(hung->error(), "Request timeout");

    // Disposing of a request still waiting does not wait with it.
    auto disposedAt = std::chrono::steady_clock::now();
    HttpGetRequest::Get(VouClient::GetValidateCoupons("never"), {5.0f, 1000}).reset();
    EXPECT_LT(std::chrono::steady_clock::now() - disposedAt, std::chrono::seconds(3));

    auto missing = Finished(HttpGetRequest::Get(VouClient::GetValidateCoupons("missing"), VouClient::RequestOptions()));
    EXPECT_EQ(missing->result(), HttpGetRequest::Result::ProtocolError);
    EXPECT_EQ(missing->responseCode(), 404);

    VouConsts::SetServerAddress("");
    auto unset = Finished(HttpGetRequest::Get(VouClient::GetValidateCoupons("ok"), VouClient::RequestOptions()));
    EXPECT_EQ(unset->result(), HttpGetRequest::Result::ConnectionError);
    EXPECT_FALSE(unset->error().empty());

    VouConsts::SetServerAddress("http://127.0.0.1:1/");
    auto refused = Finished(HttpGetRequest::Get(VouClient::GetValidateCoupons("ok"), VouClient::RequestOptions()));
    EXPECT_EQ(refused->result(), HttpGetRequest::Result::ConnectionError);
}

// A server on the loopback address that answers one connection at a time with whatever a case writes on the raw
// socket (endless headers, a trickle, a reset), which no ordinary server would send.
class RawServer {
public:
    using Behaviour = std::function<void(int socket)>;
    explicit RawServer(Behaviour behaviour) : behaviour_(std::move(behaviour)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            char request[4096];
            (void)::recv(client, request, sizeof request, 0);
            behaviour_(client);
            ::close(client);
        });
    }
    ~RawServer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/coupons/"; }

private:
    Behaviour behaviour_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

bool SendText(int socket, std::string_view text) {
    return ::send(socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// Sends the text a byte at a time, each byte well within any read timeout, until the client goes.
void Trickle(int socket, std::string_view text) {
    for (std::size_t i = 0;; i = (i + 1) % text.size()) {
        if (!SendText(socket, text.substr(i, 1))) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// Guards memory and time from the reply's first byte: endless or huge headers stop at the header budget, trickled
// status, header and chunk lines and a silent server end at the request's time limit, oversized and endless bodies
// stop at the body bound, replies that fail at once say what happened, and none of them credits a coupon. Each
// case runs in a child watched for memory and time.
TEST(HttpGetRequestTest, EveryReplyIsBoundedFromItsFirstByte) {
    struct Row {
        const char* what;
        RawServer::Behaviour serve;
        HttpGetRequest::Result result;
        const char* error;
        double atMostSeconds;
        bool truncated = false;  // the body stopped at the bound, its first bytes kept
    };
    const std::string coupon = "77#SPRING#kvl2_consumables_std2#1#Spring pack";
    const std::string pad = "X-Pad: " + std::string(1000, 'a') + "\r\n";
    const Row rows[] = {
        {"endless headers",
         [&](int c) {
             SendText(c, "HTTP/1.1 200 OK\r\n");
             while (SendText(c, pad)) {
             }
         },
         HttpGetRequest::Result::ProtocolError, "header is larger", 3},
        {"one endless header line",
         [&](int c) {
             SendText(c, "HTTP/1.1 200 OK\r\nX-Pad: ");
             while (SendText(c, std::string(65536, 'a'))) {
             }
         },
         HttpGetRequest::Result::ProtocolError, "header is larger", 3},
        {"a trickled status line", [](int c) { Trickle(c, "HTTP/1.1 200 OK"); },
         HttpGetRequest::Result::ConnectionError, "Request timeout", 3},
        {"trickled headers",
         [](int c) {
             SendText(c, "HTTP/1.1 200 OK\r\n");
             Trickle(c, "X: y\r\n");
         },
         HttpGetRequest::Result::ConnectionError, "Request timeout", 3},
        {"a trickled chunk size line",
         [](int c) {
             SendText(c, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
             Trickle(c, "0000");
         },
         HttpGetRequest::Result::ConnectionError, "Request timeout", 3},
        {"a trickled body",
         [](int c) {
             SendText(c, "HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n");
             Trickle(c, "a");
         },
         HttpGetRequest::Result::ConnectionError, "Request timeout", 3},
        {"no status line", [](int c) { SendText(c, "hello\r\n\r\n"); }, HttpGetRequest::Result::ProtocolError,
         "no status line", 1},
        {"a bad chunk size", [](int c) { SendText(c, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n"); },
         HttpGetRequest::Result::ProtocolError, "bad chunk size", 1},
        {"a reset",
         [](int c) {
             linger reset{1, 0};
             ::setsockopt(c, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
         },
         HttpGetRequest::Result::ConnectionError, "reset", 1},
        {"a close before any reply", [](int c) { ::shutdown(c, SHUT_WR); }, HttpGetRequest::Result::ConnectionError,
         "closed the connection without a reply", 1},
        {"a body cut short", [](int c) { SendText(c, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"); },
         HttpGetRequest::Result::ConnectionError, "before the end of the reply", 1},
        {"a redirect with a success body",
         [](int c) {
             SendText(c,
                      "HTTP/1.1 302 Found\r\nLocation: /x\r\nContent-Length: 45\r\n\r\n"
                      "77#SPRING#kvl2_consumables_std2#1#Spring pack");
         },
         HttpGetRequest::Result::ProtocolError, "HTTP/1.1 302", 1},
        {"one header line of 1 MB",
         [&](int c) {
             SendText(c, "HTTP/1.1 200 OK\r\nX-Pad: " + std::string(1 << 20, 'a') + "\r\nContent-Length: 45\r\n\r\n" +
                             coupon);
         },
         HttpGetRequest::Result::ProtocolError, "header is larger", 3},
        {"a body over the bound, with its length",
         [&](int c) { SendText(c, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(100'000, 'a')); },
         HttpGetRequest::Result::Success, "", 2, true},
        {"a body over the bound, without a length",
         [&](int c) { SendText(c, "HTTP/1.1 200 OK\r\n\r\n" + std::string(100'000, 'a')); },
         HttpGetRequest::Result::Success, "", 2, true},
        {"a body that never ends",
         [&](int c) {
             SendText(c, "HTTP/1.1 200 OK\r\n\r\n");
             while (SendText(c, std::string(65536, 'a'))) {
             }
         },
         HttpGetRequest::Result::Success, "", 2, true},
        {"a chunked body that never ends",
         [&](int c) {
             SendText(c, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
             while (SendText(c, "1000\r\n" + std::string(4096, 'a') + "\r\n")) {
             }
         },
         HttpGetRequest::Result::Success, "", 2, true},
        {"a redirect to a valid address",
         [&](int c) {
             sockaddr_in self{};
             socklen_t length = sizeof self;
             ::getsockname(c, reinterpret_cast<sockaddr*>(&self), &length);
             SendText(c, "HTTP/1.1 301 Moved\r\nLocation: http://127.0.0.1:" + std::to_string(ntohs(self.sin_port)) +
                             "/coupons/validate_coupon.php?r=SPRING\r\nContent-Length: 45\r\n\r\n" + coupon);
         },
         HttpGetRequest::Result::ProtocolError, "HTTP/1.1 301", 1},
        {"a 204", [](int c) { SendText(c, "HTTP/1.1 204 No Content\r\n\r\n"); }, HttpGetRequest::Result::Success, "",
         1},
        {"a 500 with a coupon", [&](int c) { SendText(c, "HTTP/1.1 500 Oops\r\nContent-Length: 45\r\n\r\n" + coupon); },
         HttpGetRequest::Result::ProtocolError, "HTTP/1.1 500", 1},
        {"a server that never answers",
         [](int c) {
             pollfd wait{c, POLLIN, 0};
             (void)::poll(&wait, 1, 10'000);
         },
         HttpGetRequest::Result::ConnectionError, "Request timeout", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        testing::ChildOutcome outcome = testing::RunBounded(
            512 * 1024,
            [&] {
                RawServer server(row.serve);
                auto started = std::chrono::steady_clock::now();
                auto request = HttpGetRequest::Get(server.Address() + "validate_coupon.php?r=SPRING", {1.0f, 2000});
                while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
                // What came, for the parent's report of a mismatch.
                std::fprintf(stderr, "%s: result %d, error \"%s\"\n", row.what, static_cast<int>(request->result()),
                             request->error().c_str());
                if (request->result() != row.result) return 10;
                if (request->error().find(row.error) == std::string::npos) return 11;
                if (took.count() > row.atMostSeconds) return 12;
                if (request->bodyTruncated() != row.truncated) return 13;
                if (row.truncated && request->text().size() != 2001) return 13;
                if (RedeemCouponParser::ParseValidateReply(*request, "SPRING")->IsOk) return 14;
                return 0;
            },
            std::chrono::seconds(20));
        EXPECT_FALSE(outcome.overLimit) << "peak " << outcome.peakKb << " kB";
        EXPECT_EQ(outcome.exitCode, 0) << "10: wrong result, 11: wrong error text, 12: too slow, 13: wrong body "
                                       << "bound, 14: a coupon credited; peak " << outcome.peakKb << " kB";
    }
}

// Guards the disposed request: its transfer stops and its connection closes at once, not when the server gives up.
TEST(HttpGetRequestTest, ADisposedRequestClosesItsConnection) {
    std::atomic<bool> closed{false};
    auto disposedAt = std::chrono::steady_clock::now();
    {
        RawServer server([&](int c) {
            char byte;
            // The client's end closing wakes this read.
            pollfd wait{c, POLLIN, 0};
            if (::poll(&wait, 1, 10'000) > 0 && ::recv(c, &byte, 1, 0) <= 0) closed = true;
        });
        auto request = HttpGetRequest::Get(server.Address() + "validate_coupon.php?r=x", {15.0f, 2000});
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        disposedAt = std::chrono::steady_clock::now();
        request.reset();
    }
    EXPECT_TRUE(closed.load());
    EXPECT_LT(std::chrono::steady_clock::now() - disposedAt, std::chrono::seconds(3));
}

// Guards the shared transfer pool: a request dropped in the middle of its body is never called back while the
// engine steps and another request runs on, and its connection closes at once.
TEST(HttpGetRequestTest, ARequestDroppedMidBodyIsNeverCalledAgain) {
    std::atomic<bool> closed{false};
    RawServer slow([&](int c) {
        SendText(c, "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n" + std::string(1000, 'a'));
        while (SendText(c, std::string(1000, 'b'))) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        closed = true;
    });
    RawServer quick([](int c) { SendText(c, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"); });
    Engine engine{EngineSettings{30.0f, 7}};
    // Each frame lets a little real time pass, as the game's frames do.
    auto frame = [](const std::function<bool()>& ready) {
        return [ready] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return ready();
        };
    };
    auto dropped = HttpGetRequest::Get(slow.Address() + "validate_coupon.php?r=x", {15.0f, 2'000'000});
    ASSERT_TRUE(engine.RunUntil(frame([&] { return dropped->isDone() || dropped->text().size() > 1000; }), 1500));
    ASSERT_FALSE(dropped->isDone());
    dropped.reset();
    auto next = HttpGetRequest::Get(quick.Address() + "validate_coupon.php?r=x", {5.0f, 1000});
    ASSERT_TRUE(engine.RunUntil(frame([&] { return next->isDone(); }), 1500));
    EXPECT_EQ(next->result(), HttpGetRequest::Result::Success) << next->error();
    EXPECT_EQ(next->text(), "ok");
    engine.RunFrames(10);
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!closed && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(closed.load());
}

// Guards the message of a process out of file descriptors: it used to say the host could not be reached, sending
// the player to look at a server that was never asked.
TEST(HttpGetRequestTest, NoDescriptorLeftIsNotCalledAConnectionFailure) {
    RawServer server([](int c) { SendText(c, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"); });
    testing::ChildOutcome outcome = testing::RunBounded(
        512 * 1024,
        [&] {
            // A request that ends at once first, so that nothing of the pool is made for the first time below.
            auto refused = HttpGetRequest::Get("http://127.0.0.1:1/", {2.0f, 1000});
            while (!refused->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Every descriptor a small limit allows is taken.
            rlimit few{};
            ::getrlimit(RLIMIT_NOFILE, &few);
            few.rlim_cur = std::min<rlim_t>(few.rlim_cur, 256);
            ::setrlimit(RLIMIT_NOFILE, &few);
            std::vector<int> taken;
            for (int fd = ::dup(0); fd >= 0; fd = ::dup(0)) taken.push_back(fd);
            auto request = HttpGetRequest::Get(server.Address() + "validate_coupon.php?r=x", {2.0f, 1000});
            while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            for (int fd : taken) ::close(fd);
            std::fprintf(stderr, "result %d, error \"%s\"\n", static_cast<int>(request->result()),
                         request->error().c_str());
            if (request->error().find("no file descriptor is left") == std::string::npos) return 10;
            return request->result() == HttpGetRequest::Result::DataProcessingError ? 0 : 11;
        },
        std::chrono::seconds(20));
    EXPECT_EQ(outcome.exitCode, 0) << "10: another message, 11: another result";
}

// Guards the cost of polling: each poll used to step every transfer of the shared pool, so a frame of a thousand
// requests under way took a thousand steps. Within a frame the pool steps once, however often it is polled.
TEST(HttpGetRequestTest, ThePoolStepsOnceAFrameHoweverOftenItIsPolled) {
    RawServer quick([](int c) { SendText(c, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"); });
    Engine engine{EngineSettings{30.0f, 7}};
    auto request = HttpGetRequest::Get(quick.Address() + "validate_coupon.php?r=x", {5.0f, 1000});
    // The start stepped the pool in this frame: no poll of the same frame steps it again, the reply long there.
    bool doneWithinTheFrame = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (!doneWithinTheFrame && std::chrono::steady_clock::now() < until) {
        doneWithinTheFrame = request->isDone();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(doneWithinTheFrame);
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return request->isDone();
        },
        1500));
    EXPECT_EQ(request->text(), "ok");
}

// Guards the coupon's checks: only a 200 reply naming the code asked, a pack of the catalogue and a quantity in
// range is a coupon; anything else is the protocol's data error, and nothing is granted.
TEST_F(CouponClientTest, OnlyAValidReplyForTheCodeAskedIsACoupon) {
    texts_.Write("Lang/zres.txt",
                 "onlineconnectionerror=No connection\nonlineDataError=Bad data\nredeemCodeError=Cannot redeem");
    ZRes::Reset();
    const std::string tooMany = std::to_string(static_cast<long long>(RedeemCouponParser::MaxPerkQuantity()) + 1);
    server_.replies = {
        {"spring", "77#SPRING#kvl2_consumables_std2#1#Spring pack"},
        {"other", "77#SPRING#kvl2_consumables_std2#1#Spring pack"},
        {"perk", "77#PERK#kvl2_unknown#1#?"},
        {"zero", "77#ZERO#kvl2_consumables_std2#0#"},
        {"negative", "77#NEGATIVE#kvl2_consumables_std2#-3#"},
        {"many", "77#MANY#kvl2_consumables_std2#" + tooMany + "#"},
        {"largest", "77#LARGEST#kvl2_consumables_std2#" + std::to_string(RedeemCouponParser::MaxPerkQuantity()) + "#"},
        {"moved", "77#MOVED#kvl2_consumables_std2#1#Spring pack"},
        {"broken", "77#BROKEN#kvl2_consumables_std2#1#Spring pack"},
        {"nocontent", "77#NOCONTENT#kvl2_consumables_std2#1#Spring pack"},
    };
    server_.statuses = {{"moved", 302}, {"broken", 500}, {"nocontent", 204}};
    struct Row {
        std::string code;
        bool ok;
        std::string message;
    };
    const Row rows[] = {
        {"spring", true, ""},
        {"other", false, "Bad data"},
        {"perk", false, "Bad data (PRD)"},
        {"zero", false, "Bad data"},
        {"negative", false, "Bad data"},
        {"many", false, "Bad data"},
        {"largest", true, ""},
        {"missing", false, "Cannot redeem HTTP/1.1 404"},
        {"moved", false, "Cannot redeem HTTP/1.1 302"},
        {"broken", false, "Cannot redeem HTTP/1.1 500"},
        {"nocontent", false, "Cannot redeem HTTP/1.1 204"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        auto request =
            Finished(HttpGetRequest::Get(VouClient::GetValidateCoupons(row.code), VouClient::RequestOptions()));
        auto result = RedeemCouponParser::ParseValidateReply(*request, row.code);
        // The redirect is not followed: the server saw no request after the one asked.
        EXPECT_EQ(server_.LastQuery().find("r")->second, row.code);
        EXPECT_EQ(result->IsOk, row.ok);
        EXPECT_EQ(result->HasError, !row.ok);
        EXPECT_EQ(result->ErrorMessage, row.message);
    }
}

// Guards the reply-field converters against malformed server values.
TEST(VouHelperTest, ConvertersFallBackOnMalformedValues) {
    EXPECT_EQ(VouHelper::ConvertServerToInt("42"), 42);
    EXPECT_EQ(VouHelper::ConvertServerToInt("x"), 0);
    EXPECT_EQ(VouHelper::ConvertServerToInt(""), 0);
    EXPECT_EQ(VouHelper::ConvertServerToInt("99999999999"), 0);
    EXPECT_EQ(VouHelper::ConvertServerToLong("99999999999"), 99999999999);
    EXPECT_TRUE(VouHelper::ConvertServerToBool("1"));
    EXPECT_TRUE(VouHelper::ConvertServerToBool("true"));
    EXPECT_FALSE(VouHelper::ConvertServerToBool("True"));
    EXPECT_EQ(VouHelper::GetSafeValue("a#b|c-d é_ 9"), "a*b*c*d *_ 9");
    EXPECT_EQ(VouHelper::GetSafeValue(""), "");
    Clock::SetFixed(DateTime::FromParts(2026, 6, 1, 0, 0, 0, 0, 120));
    DateTime local = VouHelper::ConvertServerToLocalDate("2026-05-31 22:15:00");
    EXPECT_EQ(local.offsetMinutes, 120);
    EXPECT_EQ(local.hour(), 0);
    EXPECT_EQ(local.day(), 1);
    EXPECT_EQ(VouHelper::ConvertServerToLocalDate("2026-02-30 10:00:00").ticks, 0);
    EXPECT_EQ(VouHelper::ConvertServerToLocalDate("2026-05-31T22:15:00").ticks, 0);
    Clock::UseSystem();
}

}  // namespace
}  // namespace kvl
