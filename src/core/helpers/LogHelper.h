#pragma once

#include <exception>
#include <string_view>

namespace kvl {

class Object;

// The one place game code writes diagnostic lines. Developer traces vanish from release builds; exceptions
// always reach the engine log. Every operation takes the scene object the line concerns, or null.
// Messages given as const char* may be null (read as empty); the const char* overloads also keep a
// string literal from being taken for the isFatal flag.
class LogHelper {
public:
    // Developer traces: written as information lines outside release builds, nothing in a release build.
    static void LogDebug(std::string_view message, const Object* context = nullptr);
    static void LogDebug(const char* message, const Object* context = nullptr);
    // Developer errors: written as error lines outside release builds, nothing in a release build.
    static void LogDebugError(std::string_view message, const Object* context = nullptr);
    static void LogDebugError(const char* message, const Object* context = nullptr);

    // Writes message (when not empty) as an error, then the exception: as an exception line when fatal,
    // otherwise as the error "NON FATAL ERROR: " followed by its text.
    static void LogException(const std::exception& exception, std::string_view message, bool isFatal,
                             const Object* context = nullptr);
    static void LogException(const std::exception& exception, const char* message, bool isFatal,
                             const Object* context = nullptr);
    // The same, fatal, with no message.
    static void LogException(const std::exception& exception, const Object* context = nullptr);
    // The same, fatal.
    static void LogException(const std::exception& exception, std::string_view message,
                             const Object* context = nullptr);
    static void LogException(const std::exception& exception, const char* message, const Object* context = nullptr);
    // The same with no message.
    static void LogException(const std::exception& exception, bool isFatal, const Object* context = nullptr);
};

}  // namespace kvl
