#pragma once

#include "core/saves/ObjectHelper.h"

namespace kvl {

// Like ObjectHelper, but its output also carries the members kept out of save files; meant for
// developer tools that show a record whole. No save file or copy goes through it.
template <typename T>
class MultiObjectHelper {
public:
    /// Compact JSON of the record, ignored members included; "null" for null.
    static std::string JSonSerialize(const std::shared_ptr<T>& source) {
        return ObjectHelper<T>::Serialize(source, JsonSerializerSettings{true});
    }
    /// Reads a record in the plain mode.
    static std::shared_ptr<T> JSonDeserialize(std::string_view contents) {
        return ObjectHelper<T>::Deserialize(contents, JsonDeserializerSettings{json::ReadMode::Plain, true});
    }
    /// Deep copy through this helper's text; null for null.
    static std::shared_ptr<T> JSonClone(const std::shared_ptr<T>& source) {
        if (!source) return nullptr;
        return JSonDeserialize(JSonSerialize(source));
    }
    /// The same as JSonClone.
    static std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) { return JSonClone(source); }
};

}  // namespace kvl
