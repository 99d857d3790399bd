#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "core/helpers/LogHelper.h"
#include "core/texts/BaseResourceManager.h"

namespace kvl {

// The shape every text resource shares: a static holder of one manager, created on first use and dropped when the
// language changes, so that the next lookup loads the resource of the new language. Resource is the named
// facade deriving from it; it provides FileName (the resource's file name) and IsAutoGen (whether generated).
template <typename Resource>
class TextFacade {
public:
    TextFacade() = delete;

    // Shared, so that a caller still holding the manager of the previous language keeps a valid one.
    static std::shared_ptr<BaseResourceManager> ResourceManager() { return Manager(); }

    // A lookup must never take a screen down: a failure shows as a blank text.
    static std::string GetString(std::string_view key) {
        return Guarded([key] { return Manager()->GetString(key); });
    }

    // Called when the language changes; the files are read again on the next lookup.
    static void Reset() { manager_.reset(); }

protected:
    // Public only on the facades whose callers map a shown text back to its key.
    static std::string GetCodeByString(std::string_view value) {
        return Guarded([value] { return Manager()->GetCodeByString(value); });
    }

private:
    static const std::shared_ptr<BaseResourceManager>& Manager() {
        if (!manager_) {
            manager_ = std::make_shared<BaseResourceManager>(std::string(Resource::FileName), Resource::IsAutoGen);
        }
        return manager_;
    }

    template <typename Lookup>
    static std::string Guarded(Lookup lookup) {
        try {
            return lookup();
        } catch (const std::exception& e) {
            LogHelper::LogDebug(std::string("Error getting string: ") + e.what());
        } catch (...) {
            LogHelper::LogDebug("Error getting string: unknown exception");
        }
        return {};
    }

    static inline std::shared_ptr<BaseResourceManager> manager_;
};

}  // namespace kvl
