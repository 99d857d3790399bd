#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/Component.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/ObjectReference.h"

namespace kvl {

// Where described fields are read: the load in progress, which keeps references until its whole tree is
// built, and the JSON path that errors name.
class DescriptionContext {
public:
    /// The JSON path of a key of the fields being read ("objects[0].components[1].fields.Speed").
    static std::string PathOf(std::string_view key);
    /// Whether references wait for the end of the load (true while a load builds its tree).
    static bool Deferring();
    /// Re-applies {key: value} to the holder once the load's tree is built.
    static void Defer(Component& holder, std::string key, nlohmann::json value);
    /// The object or component a reference names for a holder; throws DescriptionError naming `path` when
    /// it names nothing, or a class the object lacks.
    static Object* Resolve(const ObjectReference& reference, Component& holder, const std::string& path);
};

template <typename V>
struct HoldsReference : std::false_type {};
template <typename U>
struct HoldsReference<Ref<U>> : std::true_type {};
template <typename V>
struct HoldsReference<std::vector<V>> : HoldsReference<V> {};

// The scene-data fields of a component class (or of a record inside one), declared once by name with a
// typed member, so that descriptions set them and no class parses JSON itself. Values: numbers, bools,
// strings, Vector2, Vector3, Color, enumerations by member name, nested records (keys with dots, or an
// object), Ref<T> to objects or components ("@Child/Path", "@/Root/Path", "#Type"), and lists of these.
//
//   KVL2_DESCRIBED_FIELDS(QuestTaskController, fields) {
//       fields.Field("CompleteOnBossKilled", &QuestTaskController::CompleteOnBossKilled)
//           .Enum("BossEnemyType", &QuestTaskController::BossEnemyType, EnumEntries<EnemyTypes>())
//           .Field("DialogueNpcs", &QuestTaskController::DialogueNpcs);
//   }
template <typename T>
class DescribedFields {
public:
    // Reads one value into a target; `key` is the key as written at the top of the fields, for deferral.
    using Reader = std::function<void(T&, const nlohmann::json&, Component& holder, const std::string& key)>;

    /// A member of a plain value type, a Ref<U> or a list of them.
    template <typename V>
    DescribedFields& Field(std::string name, V T::*member) {
        readers_[std::move(name)] = [member](T& target, const nlohmann::json& value, Component& holder,
                                             const std::string& key) {
            if constexpr (HoldsReference<V>::value) {
                if (DescriptionContext::Deferring()) {
                    DescriptionContext::Defer(holder, key, value);
                    return;
                }
            }
            ReadValue(value, target.*member, holder, DescriptionContext::PathOf(key));
        };
        return *this;
    }
    /// An enumeration member (or a list of them) by member name, from a table of {value, name} entries or
    /// {name, value} pairs.
    template <typename E, typename Table>
    DescribedFields& Enum(std::string name, E T::*member, const Table& table) {
        readers_[std::move(name)] = [member, table](T& target, const nlohmann::json& value, Component&,
                                                    const std::string& key) {
            std::string path = DescriptionContext::PathOf(key);
            if constexpr (requires { typename E::value_type; }) {
                if (!value.is_array()) throw DescriptionError(path, "must be an array");
                E list;
                for (std::size_t i = 0; i < value.size(); ++i)
                    list.push_back(Guarded(path + "[" + std::to_string(i) + "]", [&] {
                        return description::ReadEnum<typename E::value_type>(value[i], table);
                    }));
                target.*member = std::move(list);
            } else {
                target.*member = Guarded(path, [&] { return description::ReadEnum<E>(value, table); });
            }
        };
        return *this;
    }
    /// A nested record, whose own fields are set by "Name.Field" keys or by an object under "Name".
    template <typename R>
    DescribedFields& Record(std::string name, R T::*member) {
        readers_[name] = [member, name](T& target, const nlohmann::json& value, Component& holder,
                                        const std::string& key) {
            if (!value.is_object()) throw DescriptionError(DescriptionContext::PathOf(key), "must be an object");
            for (const auto& [field, inner] : value.items())
                DescribedFields<R>::Table().ApplyOne(target.*member, field, inner, holder, key + "." + field);
        };
        records_[std::move(name)] = [member](T& target, std::string_view rest, const nlohmann::json& value,
                                             Component& holder, const std::string& key) {
            DescribedFields<R>::Table().ApplyOne(target.*member, rest, value, holder, key);
        };
        return *this;
    }
    /// A nested record held by a shared pointer, created when missing before its fields are set.
    template <typename R>
    DescribedFields& Record(std::string name, std::shared_ptr<R> T::*member) {
        readers_[name] = [member](T& target, const nlohmann::json& value, Component& holder, const std::string& key) {
            if (!value.is_object()) throw DescriptionError(DescriptionContext::PathOf(key), "must be an object");
            for (const auto& [field, inner] : value.items())
                DescribedFields<R>::Table().ApplyOne(Made(target.*member), field, inner, holder, key + "." + field);
        };
        records_[std::move(name)] = [member](T& target, std::string_view rest, const nlohmann::json& value,
                                             Component& holder, const std::string& key) {
            DescribedFields<R>::Table().ApplyOne(Made(target.*member), rest, value, holder, key);
        };
        return *this;
    }
    /// Every field of a base class's table (declare the base's fields first).
    template <typename B>
    requires std::derived_from<T, B> DescribedFields& Inherit() {
        for (const auto& [name, base] : DescribedFields<B>::Table().readers_)
            readers_[name] = [reader = base](T& target, const nlohmann::json& value, Component& holder,
                                             const std::string& key) { reader(target, value, holder, key); };
        for (const auto& [name, base] : DescribedFields<B>::Table().records_)
            records_[name] = [record = base](T& target, std::string_view rest, const nlohmann::json& value,
                                             Component& holder,
                                             const std::string& key) { record(target, rest, value, holder, key); };
        return *this;
    }

    /// Sets one field ("Name" or "Record.Field"); throws DescriptionError for a key it does not declare.
    void ApplyOne(T& target, std::string_view field, const nlohmann::json& value, Component& holder,
                  const std::string& key) const {
        if (auto it = readers_.find(field); it != readers_.end()) return it->second(target, value, holder, key);
        std::size_t dot = field.find('.');
        if (dot != std::string_view::npos) {
            if (auto it = records_.find(field.substr(0, dot)); it != records_.end())
                return it->second(target, field.substr(dot + 1), value, holder, key);
        }
        throw DescriptionError(DescriptionContext::PathOf(key), "unknown field");
    }
    /// Sets every key of a `fields` object.
    void ApplyAll(T& target, const nlohmann::json& fields, Component& holder) const {
        if (!fields.is_object()) throw DescriptionError(DescriptionContext::PathOf(""), "fields must be an object");
        for (const auto& [key, value] : fields.items()) {
            description::Take(fields, key);
            ApplyOne(target, key, value, holder, key);
        }
    }

    /// The table of T, declared on first use by the function KVL2_DESCRIBED_FIELDS registered.
    static const DescribedFields& Table() {
        static const DescribedFields table = [] {
            DescribedFields fields;
            if (declare_) declare_(fields);
            return fields;
        }();
        return table;
    }
    /// Registers the function that declares T's fields; for components, also as their described fields.
    static bool Register(void (*declare)(DescribedFields&)) {
        declare_ = declare;
        if constexpr (std::derived_from<T, Component>)
            ComponentRegistry::RegisterFields(typeid(T), [](Component& component, const nlohmann::json& fields) {
                Table().ApplyAll(static_cast<T&>(component), fields, component);
            });
        return true;
    }

private:
    template <typename U>
    friend class DescribedFields;
    using RecordReader =
        std::function<void(T&, std::string_view rest, const nlohmann::json&, Component&, const std::string& key)>;

    template <typename F>
    static auto Guarded(const std::string& path, F&& read) {
        try {
            return read();
        } catch (const DescriptionError&) {
            throw;
        } catch (const std::exception& e) {
            throw DescriptionError(path, e.what());
        }
    }

    template <typename R>
    static R& Made(std::shared_ptr<R>& record) {
        if (!record) record = std::make_shared<R>();
        return *record;
    }

    template <typename V>
    static void ReadValue(const nlohmann::json& value, V& out, Component& holder, const std::string& path) {
        if constexpr (requires { typename V::value_type; } && !std::same_as<V, std::string>) {
            if (!value.is_array()) throw DescriptionError(path, "must be an array");
            V list;
            list.resize(value.size());
            for (std::size_t i = 0; i < value.size(); ++i)
                ReadValue(value[i], list[i], holder, path + "[" + std::to_string(i) + "]");
            out = std::move(list);
        } else if constexpr (HoldsReference<V>::value) {
            using Target = std::remove_reference_t<decltype(*out)>;
            if (value.is_null()) {
                out.Reset();
                return;
            }
            if (!value.is_string()) throw DescriptionError(path, "a reference must read \"@path\"");
            ObjectReference reference =
                Guarded(path, [&] { return ObjectReference::Parse(value.get_ref<const std::string&>()); });
            Object* found = DescriptionContext::Resolve(reference, holder, path);
            Target* target = dynamic_cast<Target*>(found);
            if (!target && found) {
                if (auto* object = dynamic_cast<GameObject*>(found); object && reference.type.empty())
                    for (auto& component : object->components())
                        if (!target) target = dynamic_cast<Target*>(component.get());
            }
            if (!target)
                throw DescriptionError(path, "'" + reference.ToString() + "' is of another class than the field's");
            out.Reset(target);
        } else if constexpr (std::same_as<V, bool>) {
            if (!value.is_boolean()) throw DescriptionError(path, "must be true or false");
            out = value.get<bool>();
        } else if constexpr (std::integral<V>) {
            if (!value.is_number_integer()) throw DescriptionError(path, "must be a whole number");
            out = value.get<V>();
        } else if constexpr (std::floating_point<V>) {
            if (!value.is_number()) throw DescriptionError(path, "must be a number");
            out = value.get<V>();
        } else if constexpr (std::same_as<V, std::string>) {
            if (!value.is_string()) throw DescriptionError(path, "must be a string");
            out = value.get<std::string>();
        } else if constexpr (std::same_as<V, Vector3>) {
            out = Guarded(path, [&] { return description::ReadVector3(value); });
        } else if constexpr (std::same_as<V, Vector2>) {
            out = Guarded(path, [&] { return description::ReadVector2(value); });
        } else {
            static_assert(std::same_as<V, Color>, "no described form for this field's type");
            out = Guarded(path, [&] { return description::ReadColor(value); });
        }
    }

    std::map<std::string, Reader, std::less<>> readers_;
    std::map<std::string, RecordReader, std::less<>> records_;
    static inline void (*declare_)(DescribedFields&) = nullptr;
};

}  // namespace kvl

/// Declares the described fields of a component class or record (use at namespace scope in its source file,
/// followed by the body that declares them on `fields`).
#define KVL2_DESCRIBED_FIELDS(Class, fields)                                       \
    static void kvl2DescribeFields_##Class(::kvl::DescribedFields<Class>& fields); \
    [[maybe_unused]] static const bool kvl2DescribedFieldsRegistered_##Class =     \
        ::kvl::DescribedFields<Class>::Register(&kvl2DescribeFields_##Class);      \
    static void kvl2DescribeFields_##Class(::kvl::DescribedFields<Class>& fields)
