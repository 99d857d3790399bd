/*
 * Funnels every log call through Write, which builds one line, sends it to spdlog at the matching
 * level and then raises the event with the same text.
 */
#include "engine/runtime/Debug.h"

#include <spdlog/spdlog.h>

#include "engine/object/Object.h"

namespace kvl {

Event<LogType, const std::string&>& Debug::LogMessageReceived() {
    // Created on first use, so listeners can subscribe during static initialisation too.
    static Event<LogType, const std::string&> event;
    return event;
}

void Debug::Write(LogType type, std::string_view message, const Object* context) {
    // A copy, since the view belongs to the caller and a name may be appended: "Missing clip"
    // about Door becomes "Missing clip (Door)".
    std::string line(message);
    // An object without a name adds nothing a reader could use.
    if (context && !context->name().empty()) line += " (" + context->name() + ")";
    switch (type) {
        case LogType::Log:
            // The text is passed as an argument, not as the format, so braces in a message are
            // printed literally.
            spdlog::info("{}", line);
            break;
        case LogType::Warning:
            spdlog::warn("{}", line);
            break;
        case LogType::Error:
            spdlog::error("{}", line);
            break;
        case LogType::Exception:
            spdlog::critical("{}", line);
            break;
    }
    LogMessageReceived().Invoke(type, line);
}

void Debug::Log(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }

void Debug::LogWarning(std::string_view message, const Object* context) { Write(LogType::Warning, message, context); }

void Debug::LogError(std::string_view message, const Object* context) { Write(LogType::Error, message, context); }

void Debug::LogException(const std::exception& exception, const Object* context) {
    Write(LogType::Exception, exception.what(), context);
}

void Debug::LogExceptionText(std::string_view text, const Object* context) { Write(LogType::Exception, text, context); }

}  // namespace kvl
