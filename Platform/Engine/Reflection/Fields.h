#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Engine/Reflection/ClassInfo.h"

namespace Engine {

// A JSON value of the wrong kind for a field.
class FieldLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The engine's object test without pulling in the object header: no object, or destroyed.
bool IsLiveObject(const Object* object);

// The values that data files may give an enumeration field, from `first` to `last`. Each
// enumeration that a field holds specialises it:
//   template <> struct Engine::EnumRange<Color> { static constexpr Color first = Color::Red, last = Color::Blue; };
template <class E>
struct EnumRange;

template <class E>
concept HasEnumRange = std::is_enum_v<E> && requires {
    { EnumRange<E>::first } -> std::convertible_to<E>;
    { EnumRange<E>::last } -> std::convertible_to<E>;
};

// Value rules of fields. Records stored inside components or assets provide their own
// `LoadValue(Record&, const nlohmann::json&)`, found by argument-dependent lookup and defined where
// the full JSON header is included. The rules here read the JSON only through calls defined in
// Fields.cpp, so that a header that declares fields does not compile the JSON library.
void LoadValue(bool& value, const nlohmann::json& json);
void LoadValue(std::string& value, const nlohmann::json& json);
// A number beyond the float range is refused rather than turned into infinity.
void LoadValue(float& value, const nlohmann::json& json);
void LoadValue(double& value, const nlohmann::json& json);

// An integer from `min` to `max`; throws FieldLoadError for another kind or a value outside.
std::int64_t LoadSignedInteger(const nlohmann::json& json, std::int64_t min, std::int64_t max);
std::uint64_t LoadUnsignedInteger(const nlohmann::json& json, std::uint64_t max);

// Lists and absent values.
std::size_t LoadListSize(const nlohmann::json& json);  // throws FieldLoadError when not a list
const nlohmann::json& ListItem(const nlohmann::json& json, std::size_t index);
bool IsJsonNull(const nlohmann::json& json);

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void LoadValue(T& value, const nlohmann::json& json) {
    if constexpr (std::is_signed_v<T>) {
        value = static_cast<T>(LoadSignedInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
        value = static_cast<T>(LoadUnsignedInteger(json, std::numeric_limits<T>::max()));
    }
}

template <class T>
requires std::is_enum_v<T>
void LoadValue(T& value, const nlohmann::json& json) {
    static_assert(HasEnumRange<T>, "an enumeration field needs Engine::EnumRange<E> with its first and last values");
    using Raw = std::underlying_type_t<T>;
    Raw raw{};
    LoadValue(raw, json);
    const Raw first = static_cast<Raw>(EnumRange<T>::first);
    const Raw last = static_cast<Raw>(EnumRange<T>::last);
    if (raw < first || raw > last) {
        throw FieldLoadError("expects a value from " + std::to_string(first) + " to " + std::to_string(last) +
                             ", not " + std::to_string(raw));
    }
    value = static_cast<T>(raw);
}

template <class T>
void LoadValue(std::shared_ptr<T>&, const nlohmann::json&) {
    throw FieldLoadError("holds an object reference, which data files cannot set");
}

template <class T>
void LoadValue(std::vector<T>& value, const nlohmann::json& json) {
    const std::size_t size = LoadListSize(json);
    std::vector<T> loaded(size);
    for (std::size_t i = 0; i < size; ++i) LoadValue(loaded[i], ListItem(json, i));
    value = std::move(loaded);
}

template <class T>
void LoadValue(std::optional<T>& value, const nlohmann::json& json) {
    if (IsJsonNull(json)) {
        value.reset();
        return;
    }
    T loaded{};
    LoadValue(loaded, json);
    value = std::move(loaded);
}

template <class T>
bool IsValueSet(const T&) {
    return true;  // numbers, flags, texts, records and lists always count as set
}

template <class T>
bool IsValueSet(const std::shared_ptr<T>& value) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return IsLiveObject(value.get());
    } else {
        return value != nullptr;
    }
}

template <class T>
bool IsValueSet(const std::optional<T>& value) {
    return value.has_value();
}

template <class T>
void CopyValue(T& target, const T& source, const ObjectRemap&) {
    target = source;
}

template <class T>
void CopyValue(std::shared_ptr<T>& target, const std::shared_ptr<T>& source, const ObjectRemap& remap) {
    if constexpr (std::is_base_of_v<Object, T>) {
        if (source) {
            if (auto found = remap.find(source.get()); found != remap.end()) {
                target = std::static_pointer_cast<T>(found->second);
                return;
            }
        }
    }
    target = source;
}

template <class T>
void CopyValue(std::vector<T>& target, const std::vector<T>& source, const ObjectRemap& remap) {
    target.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) CopyValue(target[i], source[i], remap);
}

template <class T>
void CopyValue(std::optional<T>& target, const std::optional<T>& source, const ObjectRemap& remap) {
    if (!source) {
        target.reset();
        return;
    }
    T copy{};
    CopyValue(copy, *source, remap);
    target = std::move(copy);
}

// Collects a class's declarations inside its `DescribeClass`.
template <class C>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class T>
    ClassBuilder& Field(std::string name, T C::*member, Access access, unsigned flags = kNoFlags) {
        FieldInfo field;
        field.name = std::move(name);
        field.access = access;
        field.flags = flags;
        field.declaringClass = &info_;
        field.type = &typeid(T);
        field.isSet = [member](const Inspectable& owner) { return IsValueSet(static_cast<const C&>(owner).*member); };
        field.load = [member](Inspectable& owner, const nlohmann::json& json) {
            LoadValue(static_cast<C&>(owner).*member, json);
        };
        field.copy = [member](Inspectable& target, const Inspectable& source, const ObjectRemap& remap) {
            CopyValue(static_cast<C&>(target).*member, static_cast<const C&>(source).*member, remap);
        };
        if constexpr (std::is_copy_constructible_v<T>) {
            field.assign = [member](Inspectable& owner, std::any& value) {
                T* typed = std::any_cast<T>(&value);
                if (!typed) return false;
                static_cast<C&>(owner).*member = std::move(*typed);
                return true;
            };
        }
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // The editor's tooltip of the field declared last.
    ClassBuilder& Tooltip(std::string text) {
        info_.fields.back().tooltip = std::move(text);
        return *this;
    }

    // Companion components that the engine adds together with this one.
    template <class... Companions>
    ClassBuilder& Require() {
        (info_.requiredComponents.push_back([]() -> const ClassInfo* { return &Companions::StaticClass(); }), ...);
        return *this;
    }

    // Flagged to run in the editor as well as in play.
    ClassBuilder& RunInEditMode() {
        info_.runsInEditMode = true;
        return *this;
    }

private:
    ClassInfo& info_;
};

template <class C>
ClassInfo::ClassInfo(const C*, const char* name, const char* ns, const ClassInfo* baseClass)
    : simpleName(name), fullName(ns && *ns ? std::string(ns) + "::" + name : std::string(name)), base(baseClass) {
    if constexpr (DescribesItself<C>) {
        ClassBuilder<C> builder(*this);
        C::DescribeClass(builder);
    }
    if constexpr (std::is_base_of_v<Object, C> && !std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
        create = []() -> std::shared_ptr<Object> { return std::make_shared<C>(); };
    }
    // A moment that no class below the root overrides is still the root's own member.
    using RootMoment = void (Component::*)();
    if constexpr (requires { &C::OnFrame; }) hasFrameMoment = !std::is_same_v<decltype(&C::OnFrame), RootMoment>;
    if constexpr (requires { &C::OnPhysicsStep; }) {
        hasPhysicsStepMoment = !std::is_same_v<decltype(&C::OnPhysicsStep), RootMoment>;
    }
}

}  // namespace Engine
