#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/object/Event.h"

namespace kvl {

class Object;

/// Severity of an engine log line.
enum class LogType { Log, Warning, Error, Exception };

// The engine log: every line goes to the process's logger and to the listeners of LogMessageReceived.
class Debug {
public:
    /// Writes an information line.
    static void Log(std::string_view message, const Object* context = nullptr);
    /// Writes a warning line.
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    /// Writes an error line.
    static void LogError(std::string_view message, const Object* context = nullptr);
    /// Writes an exception line (its type-independent text).
    static void LogException(const std::exception& exception, const Object* context = nullptr);
    /// Writes an exception line from a text, for exceptions caught as anything.
    static void LogExceptionText(std::string_view text, const Object* context = nullptr);

    /// Raised for every line written: its type and text (listeners see each line once).
    static Event<LogType, const std::string&>& LogMessageReceived();

private:
    static void Write(LogType type, std::string_view message, const Object* context);
};

}  // namespace kvl
