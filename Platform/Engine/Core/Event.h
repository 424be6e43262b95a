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
// and no allocation. A replaced list may still be walked by a raise under way, so it is retired:
// a list replaced on the main thread during a raise goes when the outermost raise ends; any other
// is freed by the change itself when no raise is running, or else by the next change that finds
// none running. Changes from other threads therefore never pile up lists, raise or no raise.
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
        for (const List* list : retiredInRaise_) delete list;
    }

    void Subscribe(Callback callback) {
        if (!callback) return;
        Replace([&](const List* old, List*& next) {
            next = old ? new List(*old) : new List();
            next->push_back(callback);
            return true;
        });
    }

    void Unsubscribe(const Callback& callback) {
        if (!callback) return;
        Replace([&](const List* old, List*& next) {
            if (!old) return false;
            for (std::size_t i = old->size(); i-- > 0;) {
                if ((*old)[i] == callback) {
                    if (old->size() == 1) return true;  // no list at all rather than an empty one
                    next = new List(*old);
                    next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                    return true;
                }
            }
            return false;
        });
    }

    // Drops every subscription.
    void Clear() {
        Replace([](const List* old, List*&) { return old != nullptr; });
    }

    bool HasSubscribers() const { return Count() != 0; }

    // Under the writers' lock: from another thread the list read could otherwise be one that a
    // writer frees meanwhile.
    std::size_t Count() const {
        std::lock_guard lock(writers_);
        const List* list = current_.load(std::memory_order_acquire);
        return list ? list->size() : 0;
    }

    // Diagnostic: replaced lists not freed yet because a raise was running when they were replaced.
    std::size_t PendingRetiredLists() const {
        std::lock_guard lock(writers_);
        return retired_.size() + retiredInRaiseCount_.load(std::memory_order_relaxed);
    }

    // Main thread only. A callback that throws ends the raise; the error reaches the caller.
    void Raise(Args... args) {
        // With nothing subscribed there is no list to keep alive. Never dereferenced: the list read
        // here is not yet protected.
        if (!current_.load(std::memory_order_acquire)) return;
        RaiseScope scope(*this);
        const List* snapshot = current_.load(std::memory_order_seq_cst);
        if (!snapshot) return;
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

    // Counts the raise before it reads the list. A writer that installs a list and then finds no
    // raise counted knows that every later raise reads that list or a newer one, so none can still
    // hold a list retired before: the two sequentially consistent steps on each side see to that.
    struct RaiseScope {
        explicit RaiseScope(Event& e) : event(e) { event.raising_.fetch_add(1, std::memory_order_seq_cst); }
        ~RaiseScope() {
            if (event.raising_.fetch_sub(1, std::memory_order_seq_cst) == 1 && !event.retiredInRaise_.empty()) {
                event.FreeRetiredInRaise();
            }
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        Event& event;
    };

    // `make` returns false when nothing changes; otherwise it sets `next` to the new list, or leaves
    // it null for no list.
    template <class Make>
    void Replace(Make make) {
        // Writers copy the current list under this lock, so a retired list is never freed while
        // another writer still reads it. The swap itself is a compare-and-swap, so the list pointer
        // that a raise reads is always a whole, installed list.
        std::lock_guard lock(writers_);
        const List* old = current_.load(std::memory_order_acquire);
        for (;;) {
            List* next = nullptr;
            if (!make(old, next)) return;
            if (current_.compare_exchange_weak(old, next, std::memory_order_seq_cst, std::memory_order_acquire)) break;
            delete next;
        }
        const bool raising = raising_.load(std::memory_order_seq_cst) != 0;
        if (!raising) {
            for (const List* list : retired_) delete list;
            retired_.clear();
            delete old;
        } else if (old && IsMainThread()) {
            // A raise of the main thread is under way, which this change is part of: that raise's
            // end frees it, with no lock.
            retiredInRaise_.push_back(old);
            retiredInRaiseCount_.store(retiredInRaise_.size(), std::memory_order_relaxed);
        } else if (old) {
            retired_.push_back(old);
        }
    }

    // Main thread, at the end of the outermost raise.
    void FreeRetiredInRaise() {
        for (const List* list : retiredInRaise_) delete list;
        retiredInRaise_.clear();
        retiredInRaiseCount_.store(0, std::memory_order_relaxed);
    }

    std::atomic<const List*> current_{nullptr};  // never an empty list: no subscriber, no list
    mutable std::mutex writers_;
    std::vector<const List*> retired_;         // under the writers' lock
    std::vector<const List*> retiredInRaise_;  // main thread only
    std::atomic<std::size_t> retiredInRaiseCount_{0};
    std::atomic<int> raising_{0};
};

}  // namespace Engine
