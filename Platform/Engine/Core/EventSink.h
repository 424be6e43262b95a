#pragma once

#include "Platform/Engine/Core/Event.h"

namespace Engine {

template <class Signature>
class EventSink;

// The subscribing side of an event, for owners that raise the event themselves and hand out only
// subscribe and unsubscribe. Safe from any thread, like the event's own operations.
template <class... Args>
class EventSink<void(Args...)> {
public:
    using Callback = typename Event<void(Args...)>::Callback;

    explicit EventSink(Event<void(Args...)>& event) : event_(&event) {}

    void Subscribe(Callback callback) const { event_->Subscribe(std::move(callback)); }
    void Unsubscribe(const Callback& callback) const { event_->Unsubscribe(callback); }

private:
    Event<void(Args...)>* event_;
};

}  // namespace Engine
