#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

#include "Platform/Engine/Core/Delegate.h"
#include "Platform/Engine/Core/MainThread.h"

namespace Engine {

template <class Signature>
class Event;

// A multicast event. Subscribing appends (the same callback twice is called twice); unsubscribing
// removes the last equal occurrence; a null callback changes nothing. A raise calls the list as it
// stood when the raise began, in subscription order.
//
// Subscribing and unsubscribing are safe from any thread: each builds a new list and installs it
// with a compare-and-swap of the list pointer. Raising happens on the main thread and takes no lock
// and no allocation. A replaced list may still be walked by a raise under way, so it is retired and
// freed by the main thread once no raise of this event is running there.
template <class... Args>
class Event<void(Args...)> {
public:
    using Callback = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        delete current_.load(std::memory_order_relaxed);
        for (const List* list : retired_) delete list;
    }

    void Subscribe(Callback callback) {
        if (!callback) return;
        Replace([&](const List* old) {
            auto* next = old ? new List(*old) : new List();
            next->push_back(callback);
            return next;
        });
    }

    void Unsubscribe(const Callback& callback) {
        if (!callback) return;
        Replace([&](const List* old) -> List* {
            if (!old) return nullptr;
            for (std::size_t i = old->size(); i-- > 0;) {
                if ((*old)[i] == callback) {
                    auto* next = new List(*old);
                    next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                    return next;
                }
            }
            return nullptr;
        });
    }

    // Drops every subscription.
    void Clear() {
        Replace([](const List* old) -> List* { return old && !old->empty() ? new List() : nullptr; });
    }

    bool HasSubscribers() const { return Count() != 0; }

    // Under the writers' lock: from another thread the list read could otherwise be one that the
    // main thread frees meanwhile.
    std::size_t Count() const {
        std::lock_guard lock(writers_);
        const List* list = current_.load(std::memory_order_acquire);
        return list ? list->size() : 0;
    }

    // Main thread only. A callback that throws ends the raise; the error reaches the caller.
    void Raise(Args... args) {
        const List* snapshot = current_.load(std::memory_order_acquire);
        if (!snapshot || snapshot->empty()) return;
        RaiseScope scope(*this);
        for (const Callback& callback : *snapshot) callback(args...);
    }

    // Main thread only. Raises, then drops every subscription, also when a callback throws, so that
    // nobody hears a one-time event twice.
    void RaiseAndClear(Args... args) {
        struct ClearAfterwards {
            Event& event;
            ~ClearAfterwards() { event.Clear(); }
        } clear{*this};
        Raise(args...);
    }

private:
    using List = std::vector<Callback>;

    struct RaiseScope {
        explicit RaiseScope(Event& e) : event(e) { ++event.raiseDepth_; }
        ~RaiseScope() {
            if (--event.raiseDepth_ == 0 && event.hasRetired_.load(std::memory_order_relaxed)) {
                std::lock_guard lock(event.writers_);
                event.FreeRetired();
            }
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        Event& event;
    };

    template <class Make>
    void Replace(Make make) {
        // Writers copy the current list under this lock, so a retired list is never freed while
        // another writer still reads it. The swap itself is a compare-and-swap, so the list pointer
        // that a raise reads is always a whole, installed list.
        std::lock_guard lock(writers_);
        const List* old = current_.load(std::memory_order_acquire);
        for (;;) {
            List* next = make(old);
            if (!next) return;
            if (current_.compare_exchange_weak(old, next, std::memory_order_acq_rel, std::memory_order_acquire)) break;
            delete next;
        }
        if (old) {
            retired_.push_back(old);
            hasRetired_.store(true, std::memory_order_relaxed);
        }
        // The depth belongs to the main thread: only it may read it.
        if (IsMainThread() && raiseDepth_ == 0) FreeRetired();
    }

    void FreeRetired() {
        for (const List* list : retired_) delete list;
        retired_.clear();
        hasRetired_.store(false, std::memory_order_relaxed);
    }

    std::atomic<const List*> current_{nullptr};
    mutable std::mutex writers_;
    std::vector<const List*> retired_;
    std::atomic<bool> hasRetired_{false};
    int raiseDepth_ = 0;  // main thread only
};

}  // namespace Engine
