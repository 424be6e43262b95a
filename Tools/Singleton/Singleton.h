#pragma once

#include <vector>

#include "Platform/Engine/Reflection/ClassInfo.h"
#include "Platform/Engine/Reflection/Fields.h"

namespace Zelvo::Tools::Singleton {

// One shared instance of a plain class, constructed on first use. The most recently constructed T
// is the instance, however it was made.
template <class T>
class Singleton : public Engine::Inspectable {
    ZELVO_ROOT_CLASS(Singleton, "Zelvo::Tools::Singleton")

public:
    static T& Instance() {
        if (instance_ == nullptr) Keep(new T());  // registers itself in the slot
        return static_cast<T&>(*instance_);
    }
    // The instance when one exists, without constructing one.
    static T* Current() { return static_cast<T*>(instance_); }

protected:
    // The slot holds the base: while this constructor runs, the object is not yet a T.
    Singleton() {
        Engine::RequireOwnClass<T>();
        instance_ = this;
    }
    ~Singleton() override {
        if (instance_ == this) instance_ = nullptr;
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    // What `Instance` made lives for the process, even after another T took the slot, since
    // callers may still hold it.
    static void Keep(T* made) {
        static auto* kept = new std::vector<T*>();
        kept->push_back(made);
    }

    static inline Singleton* instance_ = nullptr;
};

}  // namespace Zelvo::Tools::Singleton
