#pragma once

#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Reflection/ClassInfo.h"

namespace Engine {

// A JSON value of the wrong kind for a field.
class FieldLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The engine's object test without pulling in the object header: no object, or destroyed.
bool IsLiveObject(const Object* object);

// Value rules of fields. Records stored inside components or assets provide their own
// `LoadValue(Record&, const nlohmann::json&)`, found by argument-dependent lookup.
inline void LoadValue(bool& value, const nlohmann::json& json) {
    if (!json.is_boolean()) throw FieldLoadError("expects a boolean");
    value = json.get<bool>();
}

inline void LoadValue(std::string& value, const nlohmann::json& json) {
    if (!json.is_string()) throw FieldLoadError("expects a text");
    value = json.get<std::string>();
}

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void LoadValue(T& value, const nlohmann::json& json) {
    if (!json.is_number_integer()) throw FieldLoadError("expects an integer");
    if (json.is_number_unsigned()) {
        const auto raw = json.get<std::uint64_t>();
        if (raw > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            throw FieldLoadError("expects an integer in range");
        }
        value = static_cast<T>(raw);
        return;
    }
    const auto raw = json.get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
        if (raw < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            raw > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
            throw FieldLoadError("expects an integer in range");
        }
    } else if (raw < 0 || static_cast<std::uint64_t>(raw) > std::numeric_limits<T>::max()) {
        throw FieldLoadError("expects an integer in range");
    }
    value = static_cast<T>(raw);
}

template <class T>
requires std::is_floating_point_v<T>
void LoadValue(T& value, const nlohmann::json& json) {
    if (!json.is_number()) throw FieldLoadError("expects a number");
    value = json.get<T>();
}

template <class T>
requires std::is_enum_v<T>
void LoadValue(T& value, const nlohmann::json& json) {
    std::underlying_type_t<T> raw{};
    LoadValue(raw, json);
    value = static_cast<T>(raw);
}

template <class T>
void LoadValue(std::shared_ptr<T>&, const nlohmann::json&) {
    throw FieldLoadError("holds an object reference, which data files cannot set");
}

template <class T>
void LoadValue(std::vector<T>& value, const nlohmann::json& json) {
    if (!json.is_array()) throw FieldLoadError("expects a list");
    std::vector<T> loaded(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) LoadValue(loaded[i], json[i]);
    value = std::move(loaded);
}

template <class T>
void LoadValue(std::optional<T>& value, const nlohmann::json& json) {
    if (json.is_null()) {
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
