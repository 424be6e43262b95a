#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Object;
class Component;
class Inspectable;
struct ClassInfo;
template <class C>
class ClassBuilder;

enum class Access { Public, Protected, Private };

// Markers that a field declaration can carry.
enum FieldFlags : unsigned {
    kNoFlags = 0,
    kSerialized = 1u << 0,        // stored with the scene or asset although not public
    kNotRequiredField = 1u << 1,  // exempt from required-field validation
    kHiddenInEditor = 1u << 2,    // stored, but not shown in the editor
};

// Maps the objects of a cloned hierarchy to their copies, so that references inside the hierarchy
// point into the clone.
using ObjectRemap = std::unordered_map<const Object*, std::shared_ptr<Object>>;

struct FieldInfo {
    std::string name;
    Access access = Access::Private;
    unsigned flags = kNoFlags;
    const ClassInfo* declaringClass = nullptr;
    // False when the value is absent or reports itself equal to nothing (a missing or destroyed
    // engine object).
    std::function<bool(const Inspectable&)> isSet;
    // Reads the field from a JSON value; throws FieldLoadError when the JSON kind does not fit.
    std::function<void(Inspectable&, const nlohmann::json&)> load;
    std::function<void(Inspectable& target, const Inspectable& source, const ObjectRemap&)> copy;
    // Sets the field from a value of exactly its type, as a scene does; false when the type differs.
    std::function<bool(Inspectable&, std::any& value)> assign;
    const std::type_info* type = nullptr;  // the field's declared type, for messages
    std::string tooltip;                   // shown by the editor beside the field

    bool Has(unsigned flag) const { return (flags & flag) != 0; }
    // Stored with the scene or asset: public, or carrying the serialized-field marker.
    bool IsSerialized() const { return access == Access::Public || Has(kSerialized); }
};

// The descriptor of a class: names, base, declared fields, required companions and a factory for
// concrete engine objects. One descriptor serves logging, the instance container, validation, asset
// loading and cloning.
struct ClassInfo {
    std::string simpleName;
    std::string fullName;
    const ClassInfo* base = nullptr;
    std::vector<FieldInfo> fields;  // declared in this class, in declaration order
    std::vector<const ClassInfo* (*)()> requiredComponents;
    std::function<std::shared_ptr<Object>()> create;  // empty for abstract classes and non-objects
    bool runsInEditMode = false;
    // Whether instances have a frame or physics-step moment: false only where the class is known to
    // keep the empty ones of the component root, so that the frame loop can pass them by.
    bool hasFrameMoment = true;
    bool hasPhysicsStepMoment = true;

    template <class C>
    ClassInfo(const C* /*tag*/, const char* name, const char* ns, const ClassInfo* baseClass);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    // Strict: false for the class itself.
    bool IsSubclassOf(const ClassInfo& other) const;
    bool IsSameOrSubclassOf(const ClassInfo& other) const { return this == &other || IsSubclassOf(other); }
    // Every field declared here, whatever its access, then the non-private fields of each base,
    // nearest first.
    std::vector<const FieldInfo*> InstanceFields() const;
    // Every serialized field of the whole chain, base classes first.
    std::vector<const FieldInfo*> SerializedFields() const;
};

// Root of everything that has a class descriptor.
class Inspectable {
public:
    virtual ~Inspectable() = default;
    virtual const ClassInfo& GetClass() const = 0;
};

template <class C>
concept DescribesItself = requires(ClassBuilder<C>& builder) {
    C::DescribeClass(builder);
};

// True when `T` itself declares its class information (ZELVO_CLASS and its kin), not only inherits
// it from a base: a class that only inherits it would be created, named and keyed as its base.
template <class T>
concept DeclaresOwnClass = requires {
    requires std::is_same_v<typename T::ZelvoDeclaredClass, std::remove_cv_t<T>>;
};

// Instantiated by every call that takes a class by its type; refuses, at compile time, a class that
// forgot its macro.
template <class T>
constexpr bool RequireOwnClass() {
    static_assert(DeclaresOwnClass<T>,
                  "this class does not declare its own class information: add "
                  "ZELVO_CLASS(YourType, Base, \"Ns\") to YourType (ZELVO_ROOT_CLASS or ZELVO_STATIC_CLASS "
                  "for a class without a described base)");
    return true;
}

// For calls that also take plain types (interfaces, values): a described class must declare its own.
template <class T>
constexpr bool RequireOwnClassIfDescribed() {
    if constexpr (requires { typename T::ZelvoDeclaredClass; }) RequireOwnClass<T>();
    return true;
}

}  // namespace Engine

// Declares the class descriptor of `Type`. `Ns` is the namespace as written in code ("" for none).
// A class that has fields to expose defines `static void DescribeClass(Engine::ClassBuilder<Type>&)`.
// Every class that is added, loaded, created or named by its type declares its own: a class that
// leaves it out is refused at compile time. Write it first in the class body: it leaves `private:`
// in force after it, as at the start of a class.
#define ZELVO_CLASS_IMPL(Type, Ns, BaseInfo)                                                           \
public:                                                                                                \
    using ZelvoDeclaredClass = Type;                                                                   \
    static const ::Engine::ClassInfo& StaticClass() {                                                  \
        static const ::Engine::ClassInfo info(static_cast<const Type*>(nullptr), #Type, Ns, BaseInfo); \
        return info;                                                                                   \
    }                                                                                                  \
    const ::Engine::ClassInfo& GetClass() const override { return StaticClass(); }                     \
    friend struct ::Engine::ClassInfo;                                                                 \
                                                                                                       \
private:

// The descriptor of a static class (no instances): it only names the class. Leaves `private:` in
// force after it.
#define ZELVO_STATIC_CLASS(Type, Ns)                                                                  \
public:                                                                                               \
    using ZelvoDeclaredClass = Type;                                                                  \
    static const ::Engine::ClassInfo& StaticClass() {                                                 \
        static const ::Engine::ClassInfo info(static_cast<const Type*>(nullptr), #Type, Ns, nullptr); \
        return info;                                                                                  \
    }                                                                                                 \
                                                                                                      \
private:

#define ZELVO_CLASS(Type, Base, Ns) ZELVO_CLASS_IMPL(Type, Ns, &Base::StaticClass())
#define ZELVO_ROOT_CLASS(Type, Ns) ZELVO_CLASS_IMPL(Type, Ns, nullptr)
