#include <benchmark/benchmark.h>

#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <curl/curl.h>
#include <httplib.h>

#include "PairedTiming.h"
#include "core/context/ZTContext.h"
#include "engine/runtime/Application.h"
#include "platform/libraries/HttpGetRequest.h"
#include "platform/libraries/ZipArchive.h"
#include "platform/libraries/ZipReader.h"
#include "services/online/CloudSavesRestore.h"

namespace kvl {

namespace {

namespace fs = std::filesystem;

// A loopback server answering the coupon page with a coupon-sized reply and another page with 1 MB.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/validate_coupon.php", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("77#SPRING#kvl2_consumables_std2#1#" + std::string(400, 'd'), "text/plain");
        });
        server_.Get("/megabyte", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(megabyte_, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    const std::string megabyte_ = std::string(1 << 20, 'm');
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

LoopbackServer& Server() {
    static LoopbackServer server;
    return server;
}

std::size_t AppendTo(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// The coupon page fetched with plain libcurl as the game's request fetches it: an easy handle on a multi handle
// of its own, the same transfer settings (time limit, no redirects, a connection closed at the end, the same
// agent), advanced without waiting until it ends; the body kept, the headers left to libcurl.
class PlainMultiGet {
public:
    PlainMultiGet() : multi_(curl_multi_init()) {}
    ~PlainMultiGet() { curl_multi_cleanup(multi_); }
    PlainMultiGet(const PlainMultiGet&) = delete;
    PlainMultiGet& operator=(const PlainMultiGet&) = delete;

    /// The body's size, or 0 when the transfer failed.
    std::size_t Get(const std::string& url, long timeoutMs) {
        std::string body;
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "kvl2");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendTo);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_multi_add_handle(multi_, easy);
        CURLcode result = CURLE_OK;
        for (bool done = false; !done;) {
            int running = 0, left = 0;
            curl_multi_perform(multi_, &running);
            while (CURLMsg* message = curl_multi_info_read(multi_, &left))
                if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                    result = message->data.result;
                    done = true;
                }
            if (!done) std::this_thread::yield();
        }
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        return result == CURLE_OK ? body.size() : 0;
    }

private:
    CURLM* multi_;
};

// One coupon request through the game's request (time and size limits, polled), paired in each iteration with
// the same request through plain libcurl's multi interface, polled the same way: "ratio" is ours over plain.
void BM_HttpGetRequestCoupon(benchmark::State& state) {
    std::string url = Server().Base() + "/validate_coupon.php?z=1&r=SPRING";
    PlainMultiGet plain;
    bench::PairClock oursClock, plainClock;
    for (auto _ : state) {
        oursClock.Start();
        auto request = HttpGetRequest::Get(url, {15.0f, 2000});
        while (!request->isDone()) std::this_thread::yield();
        const std::size_t ours = request->text().size();
        request.reset();
        state.SetIterationTime(oursClock.Stop());
        plainClock.Start();
        const std::size_t theirs = plain.Get(url, 15'000);
        plainClock.Stop();
        if (ours == 0 || ours != theirs) {
            state.SkipWithError("the two sides did not fetch the same page");
            break;
        }
    }
    bench::ReportPair(state, oursClock.nanoseconds(), plainClock.nanoseconds(), state.iterations());
}
BENCHMARK(BM_HttpGetRequestCoupon)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A 1 MB body through the game's request, polled until it ends as the frame loop polls it (without the frames'
// pauses), with its bounds set above the body.
void BM_HttpGetRequestMegabyte(benchmark::State& state) {
    std::string url = Server().Base() + "/megabyte";
    for (auto _ : state) {
        auto request = HttpGetRequest::Get(url, {15.0f, 2 << 20});
        while (!request->isDone()) std::this_thread::yield();
        if (request->text().size() != 1 << 20) state.SkipWithError(request->error().c_str());
    }
    state.SetBytesProcessed(state.iterations() * (1 << 20));
}
BENCHMARK(BM_HttpGetRequestMegabyte)->Unit(benchmark::kMicrosecond);

// The same body through a plain blocking libcurl transfer, a handle and a connection of its own each time.
void BM_PlainCurlMegabyte(benchmark::State& state) {
    std::string url = Server().Base() + "/megabyte";
    for (auto _ : state) {
        std::string body;
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendTo);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_easy_perform(easy);
        curl_easy_cleanup(easy);
        if (body.size() != 1 << 20) state.SkipWithError("the body did not arrive whole");
    }
    state.SetBytesProcessed(state.iterations() * (1 << 20));
}
BENCHMARK(BM_PlainCurlMegabyte)->Unit(benchmark::kMicrosecond);

// A save folder of a long game: the index, settings, statistics, help flags, purchase record and ten slots.
struct BackupFixture {
    BackupFixture() {
        root = fs::temp_directory_path() / ("kvl2-bench-" + std::to_string(::getpid()));
        fs::create_directories(root / "kvl2svs");
        // Records padded with white space to their usual sizes, so that the reload reads them without complaint.
        for (int i = 0; i < 10; ++i)
            std::ofstream(root / "kvl2svs" / ("zvss_" + std::to_string(i) + ".ztss"))
                << "{" << std::string(60'000, ' ') << "}";
        for (const char* name : {"zvsfis", "usrsettx", "stssher", "ztlhlpmsgs"})
            std::ofstream(root / "kvl2svs" / name) << "{" << std::string(2'000, ' ') << "}";
        archive = ZipArchive::ZipFolder((root / "kvl2svs").string());
        archivePath = root / "backup.zip";
        std::ofstream(archivePath, std::ios::binary)
            .write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
    }
    ~BackupFixture() { fs::remove_all(root); }
    fs::path root;
    fs::path archivePath;
    std::vector<std::uint8_t> archive;
};

// Reading every entry of a backup through the restore's checks: the directory checked, then each entry read
// within its stated size.
void BM_CheckedBackupRead(benchmark::State& state) {
    BackupFixture fixture;
    for (auto _ : state) {
        ZipReader reader(fixture.archivePath.string());
        CloudSavesRestore::CheckEntries(reader.entries());
        std::size_t total = 0;
        for (const auto& entry : reader.entries()) total += reader.Read(entry, CloudSavesRestore::MaxTotalBytes).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_CheckedBackupRead)->Unit(benchmark::kMicrosecond);

// The same reading with the plain library and no checks.
void BM_PlainLibzipBackupRead(benchmark::State& state) {
    BackupFixture fixture;
    for (auto _ : state) {
        int error = 0;
        zip_t* zip = zip_open(fixture.archivePath.c_str(), ZIP_RDONLY, &error);
        std::size_t total = 0;
        zip_int64_t count = zip_get_num_entries(zip, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t stat;
            zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
            std::vector<char> content(static_cast<std::size_t>(stat.size));
            zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
            total += static_cast<std::size_t>(zip_fread(file, content.data(), content.size()));
            zip_fclose(file);
        }
        zip_discard(zip);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainLibzipBackupRead)->Unit(benchmark::kMicrosecond);

// The whole restore of that backup: temporary archive, checks, staging copy, swap and the reload of every
// record.
void BM_RestoreFromBytes(benchmark::State& state) {
    BackupFixture fixture;
    std::string previous = Application::persistentDataPath();
    Application::SetPersistentDataPath(fixture.root.string());
    for (auto _ : state) CloudSavesRestore::RestoreFromBytes(fixture.archive);
    Application::SetPersistentDataPath(previous);
    ZTContext::Reset();
}
BENCHMARK(BM_RestoreFromBytes)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kvl
