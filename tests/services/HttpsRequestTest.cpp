#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <httplib.h>

#include "platform/libraries/HttpGetRequest.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

// A certificate and its key made for one test with the standard tool; the certificate is its own authority.
struct SelfSigned {
    std::string certificateFile;
    std::string keyFile;
    std::string pem;  // the certificate's text, given as the authority to trust
};

SelfSigned MakeCertificate(const std::filesystem::path& folder, const std::string& name, const std::string& names) {
    SelfSigned made{(folder / (name + ".crt")).string(), (folder / (name + ".key")).string(), ""};
    std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "
        "/CN=kvl2-test -addext subjectAltName=" +
        names + " -keyout " + made.keyFile + " -out " + made.certificateFile + " 2>/dev/null";
    if (std::system(command.c_str()) != 0) return made;
    std::ostringstream text;
    text << std::ifstream(made.certificateFile).rdbuf();
    made.pem = text.str();
    return made;
}

// A secure server on the loopback address answering every GET with a coupon.
class LocalSecureServer {
public:
    explicit LocalSecureServer(const SelfSigned& certificate)
        : server_(certificate.certificateFile.c_str(), certificate.keyFile.c_str()) {
        server_.Get("/validate_coupon.php", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("77#SPRING#kvl2_consumables_std2#1#Spring pack", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalSecureServer() {
        server_.stop();
        thread_.join();
    }
    bool valid() const { return server_.is_valid(); }
    std::string Address() const { return "https://127.0.0.1:" + std::to_string(port_) + "/validate_coupon.php?r=x"; }

private:
    httplib::SSLServer server_;
    std::thread thread_;
    int port_ = 0;
};

// Guards the certificate check: a certificate no trusted authority signed is refused, one signed by the authority
// trusted is accepted, and a trusted certificate that names another host is refused all the same.
TEST(HttpsRequestTest, OnlyATrustedCertificateForTheHostIsAccepted) {
    testing::StateGuard guard;
    const SelfSigned forAddress = MakeCertificate(guard.DataFolder(), "address", "IP:127.0.0.1");
    const SelfSigned forOtherHost = MakeCertificate(guard.DataFolder(), "other", "DNS:elsewhere.test");
    ASSERT_FALSE(forAddress.pem.empty());
    ASSERT_FALSE(forOtherHost.pem.empty());
    struct Row {
        const char* what;
        const SelfSigned& served;
        bool trusted;
        HttpGetRequest::Result result;
        const char* error;
    };
    const Row rows[] = {
        {"an authority not trusted", forAddress, false, HttpGetRequest::Result::ConnectionError,
         "the certificate is refused"},
        {"the test's own authority", forAddress, true, HttpGetRequest::Result::Success, ""},
        {"a trusted certificate of another host", forOtherHost, true, HttpGetRequest::Result::ConnectionError,
         "the certificate is refused"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LocalSecureServer server(row.served);
        ASSERT_TRUE(server.valid());
        const HttpGetRequest::Options options{2.0f, 2000};
        auto request = row.trusted ? HttpGetRequest::GetTrustingForTests(server.Address(), options, row.served.pem)
                                   : HttpGetRequest::Get(server.Address(), options);
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!request->isDone() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->result(), row.result) << request->error();
        EXPECT_NE(request->error().find(row.error), std::string::npos) << request->error();
        EXPECT_EQ(request->text(),
                  row.result == HttpGetRequest::Result::Success ? "77#SPRING#kvl2_consumables_std2#1#Spring pack" : "");
    }
}

}  // namespace
}  // namespace kvl
