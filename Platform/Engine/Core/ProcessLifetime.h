#pragma once

namespace Engine {

// The one `T` of the process for `Tag`: made at first use and never destroyed, so that it stays
// usable while other statics are torn down and by threads still running at exit.
template <class T, class Tag = T>
T& ProcessLifetime() {
    static T* const object = new T();
    return *object;
}

}  // namespace Engine
