/*
 * Routes each message to the handlers subscribed for its exact static type. Subscribing,
 * unsubscribing, publishing and counting all go through Channel, which finds the type's event or
 * creates it on first use. A message without subscribers therefore just raises an empty event.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "Platform/Engine/Core/Event.h"

namespace Zelvo::Game {

// The game's own message bus: one event per message type.
class GameMessageBus {
public:
    template <class Message>
    using Handler = Engine::Delegate<void(const Message&)>;

    template <class Message>
    void Subscribe(Handler<Message> handler) {
        Channel<Message>().Subscribe(std::move(handler));
    }
    template <class Message>
    void Unsubscribe(const Handler<Message>& handler) {
        Channel<Message>().Unsubscribe(handler);
    }
    template <class Message>
    void Publish(const Message& message) {
        Channel<Message>().Raise(message);
    }
    // Not const, because asking about a type not used before creates its channel and returns 0.
    template <class Message>
    std::size_t SubscriberCount() {
        return Channel<Message>().Count();
    }

private:
    // A common base lets one map own channels of different types; the virtual destructor lets the
    // map delete them through it.
    struct ChannelBase {
        virtual ~ChannelBase() = default;
    };
    template <class Message>
    struct TypedChannel final : ChannelBase {
        Engine::Event<void(const Message&)> event;
    };

    template <class Message>
    Engine::Event<void(const Message&)>& Channel() {
        auto& slot = channels_[std::type_index(typeid(Message))];
        if (!slot) slot = std::make_unique<TypedChannel<Message>>();
        // The unchecked cast holds because the slot's key is the type its channel was made for.
        return static_cast<TypedChannel<Message>&>(*slot).event;
    }

    std::unordered_map<std::type_index, std::unique_ptr<ChannelBase>> channels_;
};

}  // namespace Zelvo::Game
