#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "Platform/Engine/Delegate.h"

namespace Engine {

template <class Signature>
class CallbackSet;

// A set of callbacks in which the same callback (the same operation on the same receiver) counts
// once. Kept in the order of adding, so that calls come in a fixed order. A null callback is never
// held. Not thread-safe: for registries that live on the main thread.
template <class... Args>
class CallbackSet<void(Args...)> {
public:
    using Callback = Delegate<void(Args...)>;

    // False when the callback is null or already held.
    bool Add(Callback callback) {
        if (!callback || Contains(callback)) return false;
        callbacks_.push_back(std::move(callback));
        return true;
    }

    bool Remove(const Callback& callback) {
        const auto found = std::find(callbacks_.begin(), callbacks_.end(), callback);
        if (found == callbacks_.end()) return false;
        callbacks_.erase(found);
        return true;
    }

    bool Contains(const Callback& callback) const {
        return std::find(callbacks_.begin(), callbacks_.end(), callback) != callbacks_.end();
    }

    bool Empty() const { return callbacks_.empty(); }
    std::size_t Count() const { return callbacks_.size(); }

    // Calls every callback held when the call began; adding or removing meanwhile changes nothing
    // for this call.
    void CallEach(Args... args) const {
        const std::vector<Callback> snapshot = callbacks_;
        for (const Callback& callback : snapshot) callback(args...);
    }

private:
    std::vector<Callback> callbacks_;
};

}  // namespace Engine
