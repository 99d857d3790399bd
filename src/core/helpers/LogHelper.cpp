/*
 * Routes game log calls to the engine's Debug log. The trace methods choose at compile time
 * whether to write at all, while the exception methods have no such switch. The shorter
 * LogException overloads fill in an empty message or a fatal flag and end in the one that takes a
 * string_view, a flag and a context, so the output is decided there.
 */
#include "core/helpers/LogHelper.h"

#include <string>

#include "engine/runtime/Debug.h"

namespace kvl {

namespace {

// Constructing a string_view from a null pointer is undefined, so null becomes an empty view
// first.
std::string_view OrEmpty(const char* message) { return message ? std::string_view(message) : std::string_view(); }

}  // namespace

void LogHelper::LogDebug(std::string_view message, const Object* context) {
#if defined(KVL2_RELEASE) && KVL2_RELEASE
    (void)message;
    (void)context;
#else
    Debug::Log(message, context);
#endif
}

// OrEmpty returns a string_view, which selects the overload above; passing the raw pointer on
// would call this method again.
void LogHelper::LogDebug(const char* message, const Object* context) { LogDebug(OrEmpty(message), context); }

void LogHelper::LogDebugError(std::string_view message, const Object* context) {
#if defined(KVL2_RELEASE) && KVL2_RELEASE
    (void)message;
    (void)context;
#else
    Debug::LogError(message, context);
#endif
}

void LogHelper::LogDebugError(const char* message, const Object* context) { LogDebugError(OrEmpty(message), context); }

void LogHelper::LogException(const std::exception& exception, std::string_view message, bool isFatal,
                             const Object* context) {
    // The message goes first, so the log shows what was being done before the exception that ended
    // it.
    if (!message.empty()) Debug::LogError(message, context);
    if (isFatal) {
        Debug::LogException(exception, context);
    } else {
        Debug::LogError(std::string("NON FATAL ERROR: ") + exception.what(), context);
    }
}

void LogHelper::LogException(const std::exception& exception, const char* message, bool isFatal,
                             const Object* context) {
    LogException(exception, OrEmpty(message), isFatal, context);
}

void LogHelper::LogException(const std::exception& exception, const Object* context) {
    LogException(exception, std::string_view(), true, context);
}

void LogHelper::LogException(const std::exception& exception, std::string_view message, const Object* context) {
    LogException(exception, message, true, context);
}

void LogHelper::LogException(const std::exception& exception, const char* message, const Object* context) {
    LogException(exception, OrEmpty(message), true, context);
}

void LogHelper::LogException(const std::exception& exception, bool isFatal, const Object* context) {
    LogException(exception, std::string_view(), isFatal, context);
}

}  // namespace kvl
