#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "Platform/Engine/Core/Delegate.h"

namespace Engine {

template <class Signature>
class CallbackRegistry;

// A plain callback list for main-thread registries, in registration order and without duplicates:
// adding a callback equal to one already held changes nothing, removing takes out the first equal
// one. A pass walks the live list by position and reads the count afresh before every call, so a
// callback added during the pass is called in it, and a removal during the pass shifts the later
// callbacks down by one. No locks: main thread only.
template <class... Args>
class CallbackRegistry<void(Args...)> {
public:
    using Callback = Delegate<void(Args...)>;

    // False when an equal callback is held already. A null callback is refused.
    bool Add(Callback callback) {
        if (!callback) throw std::invalid_argument("Cannot register a null callback");
        if (Contains(callback)) return false;
        callbacks_.push_back(std::move(callback));
        return true;
    }

    // False when no equal callback is held.
    bool Remove(const Callback& callback) {
        auto found = std::find(callbacks_.begin(), callbacks_.end(), callback);
        if (found == callbacks_.end()) return false;
        callbacks_.erase(found);
        return true;
    }

    bool Contains(const Callback& callback) const {
        return std::find(callbacks_.begin(), callbacks_.end(), callback) != callbacks_.end();
    }
    bool Empty() const { return callbacks_.empty(); }
    std::size_t Count() const { return callbacks_.size(); }

    // A callback that throws ends the pass; the error reaches the caller.
    void CallAll(Args... args) {
        for (std::size_t i = 0; i < callbacks_.size(); ++i) {
            // A copy, so that the callback may remove itself while it runs.
            const Callback callback = callbacks_[i];
            callback(args...);
        }
    }

    // Calls every callback held when the call began: adding or removing meanwhile changes nothing
    // for this call.
    void CallSnapshot(Args... args) const {
        const std::vector<Callback> snapshot = callbacks_;
        for (const Callback& callback : snapshot) callback(args...);
    }

private:
    std::vector<Callback> callbacks_;
};

}  // namespace Engine
