#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

namespace kvl::json {

struct WriteContext;
struct ReadContext;
class TextWriter;

/// How one concrete record class is made, written and read when it stands in a member of type Base.
template <typename Base>
struct RecordType {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<Base>()> create;
    std::function<void(const Base&, nlohmann::ordered_json&, WriteContext&)> write;
    std::function<void(const nlohmann::ordered_json&, Base&, ReadContext&)> read;
    // Appends the members as save text; the bool is true while the object has no member yet.
    std::function<void(const Base&, TextWriter&, WriteContext&, bool&)> writeText;
};

// The allow-list of record classes that a "$type" may name. A save file can only ever make the
// registered classes of the game, and only where the member's declared type is one of their bases.
class RecordTypes {
public:
    /// Adds a class to the list for one of its bases.
    template <typename Base>
    static void Add(RecordType<Base> type) {
        auto& r = registry<Base>();
        r.byType.insert_or_assign(type.type, type);
        r.byName.insert_or_assign(type.name, std::move(type));
    }

    /// The registered class of an object held as Base; an unregistered class is a programming error.
    template <typename Base>
    static const RecordType<Base>& ForObject(std::type_index dynamicType) {
        auto& r = registry<Base>();
        auto it = r.byType.find(dynamicType);
        if (it == r.byType.end())
            throw std::logic_error(std::string("record class ") + dynamicType.name() +
                                   " is not registered for saving as a derived record");
        return it->second;
    }

    /// The class a "$type" names, if it is registered for Base; anything else is an error.
    template <typename Base>
    static const RecordType<Base>& ForName(std::string_view name) {
        auto& r = registry<Base>();
        auto it = r.byName.find(name);
        if (it == r.byName.end())
            throw std::invalid_argument("\"$type\" '" + Printable(name) + "' names no record class allowed here");
        return it->second;
    }

private:
    // A short, printable prefix of a name read from a file, for the message.
    static std::string Printable(std::string_view name) {
        std::string out;
        for (char c : name.substr(0, 40)) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
        if (name.size() > 40) out += "...";
        return out;
    }

    template <typename Base>
    struct Registry {
        std::map<std::string, RecordType<Base>, std::less<>> byName;
        std::map<std::type_index, RecordType<Base>> byType;
    };
    template <typename Base>
    static Registry<Base>& registry() {
        static Registry<Base> r;
        return r;
    }
};

}  // namespace kvl::json
