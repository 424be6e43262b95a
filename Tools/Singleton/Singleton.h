#pragma once

#include "Platform/Engine/ClassInfo.h"

namespace Zelvo::Tools::Singleton {

// One shared instance of a plain class, constructed on first use. The most recently constructed T
// is the instance, however it was made.
template <class T>
class Singleton : public Engine::Inspectable {
    ZELVO_ROOT_CLASS(Singleton, "Zelvo::Tools::Singleton")

public:
    static T& Instance() {
        if (instance_ == nullptr) new T();  // registers itself; the slot keeps it for the process
        return *instance_;
    }
    // The instance when one exists, without constructing one.
    static T* Current() { return instance_; }

protected:
    Singleton() { instance_ = static_cast<T*>(this); }
    ~Singleton() override {
        if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static inline T* instance_ = nullptr;
};

}  // namespace Zelvo::Tools::Singleton
