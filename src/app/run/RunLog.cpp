/*
 * Routes the process's default spdlog logger through one distributing sink for as long as a RunLog
 * exists. The constructor puts an error-stream sink with a chosen threshold, and optionally a file
 * sink, behind a RepeatCountingSink, then installs the logger. Log calls from any code then pass
 * through that sink, which holds back repeated warnings. Destruction writes the repeat counts and
 * then restores the earlier logger, so the error stream must outlive the object.
 */
#include "app/run/RunLog.h"

#include <array>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "app/NumberOptions.h"

namespace kvl {

namespace {

// Names must stay lower case here, because ParseLevel lowers the input before comparing.
constexpr std::array<std::pair<const char*, RunLog::Level>, 4> kLevels = {{{"error", RunLog::Level::Error},
                                                                           {"warning", RunLog::Level::Warning},
                                                                           {"info", RunLog::Level::Info},
                                                                           {"debug", RunLog::Level::Debug}}};

spdlog::level::level_enum SpdLevel(RunLog::Level level) {
    switch (level) {
        case RunLog::Level::Error:
            return spdlog::level::err;
        case RunLog::Level::Warning:
            return spdlog::level::warn;
        case RunLog::Level::Info:
            return spdlog::level::info;
        case RunLog::Level::Debug:
            return spdlog::level::debug;
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return spdlog::level::warn;
}

}  // namespace

// Passes every line on but a warning already said, which it counts; the counts are written on request.
class RepeatCountingSink : public spdlog::sinks::dist_sink<std::mutex> {
public:
    void WriteRepeats() {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& text : order_) {
            const std::size_t times = counts_[text];
            if (times < 2) continue;
            const std::string line = text + ": " + std::to_string(times) + " times";
            // The message only views the text, so the string must outlive the call below.
            spdlog::details::log_msg msg("", spdlog::level::warn, line);
            // Calling the base directly skips the counting and the lock already held here; each
            // sink's own level still applies, so with Error chosen the counts reach just the file.
            dist_sink<std::mutex>::sink_it_(msg);
        }
        dist_sink<std::mutex>::flush_();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (msg.level == spdlog::level::warn) {
            std::string text(msg.payload.data(), msg.payload.size());
            // A text logged three times passes on once and ends with a count of 3, the first
            // included.
            auto [entry, first] = counts_.try_emplace(text, 0);
            ++entry->second;
            if (!first) return;
            order_.push_back(std::move(text));
        }
        dist_sink<std::mutex>::sink_it_(msg);
    }

private:
    std::unordered_map<std::string, std::size_t> counts_;
    std::vector<std::string> order_;  // first said first
};

bool RunLog::ParseLevel(const std::string& name, Level& level) {
    for (const auto& [text, value] : kLevels)
        if (CLI::detail::to_lower(name) == text) {
            level = value;
            return true;
        }
    return false;
}

CLI::Validator RunLog::LevelValidator() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // The parsed level is thrown away and the text left unchanged; an empty result means
            // the option is accepted.
            Level level{};
            if (ParseLevel(text, level)) return {};
            return "must be error, warning, info or debug, not '" + Echo(text) + "'";
        },
        "");
}

RunLog::RunLog(Level level, const std::string& file, std::ostream& err) : previous_(spdlog::default_logger()) {
    sink_ = std::make_shared<RepeatCountingSink>();
    auto toErr = std::make_shared<spdlog::sinks::ostream_sink_mt>(err, true);
    toErr->set_level(SpdLevel(level));
    // Sinks go in before the pattern is set, as dist_sink hands its formatter to the sinks it
    // holds at that moment.
    sink_->add_sink(toErr);
    if (!file.empty()) {
        std::shared_ptr<spdlog::sinks::basic_file_sink_mt> toFile;
        try {
            // True truncates, so an existing file loses its earlier content.
            toFile = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file, true);
        } catch (const spdlog::spdlog_ex& e) {
            throw std::runtime_error("cannot write the log file " + Echo(file) + ": " + e.what());
        }
        toFile->set_level(spdlog::level::trace);
        sink_->add_sink(toFile);
    }
    // The lines as the default log writes them, without the name of this logger.
    sink_->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    auto logger = std::make_shared<spdlog::logger>("kvl2-run", sink_);
    // A logger's default level is info, which would drop debug lines before they reach a sink.
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::trace);
    // Installed last, so a failed file open leaves the earlier logger in place.
    spdlog::set_default_logger(logger);
}

RunLog::~RunLog() {
    WriteRepeats();
    spdlog::set_default_logger(previous_);
    // The registry would otherwise keep the sink, and through it a stream that may be gone.
    spdlog::drop("kvl2-run");
}

void RunLog::WriteRepeats() {
    // Makes the destructor's call do nothing after an explicit one.
    if (repeatsWritten_) return;
    repeatsWritten_ = true;
    sink_->WriteRepeats();
}

}  // namespace kvl
