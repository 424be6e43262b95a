#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/EngineLog.h"
#include "Platform/Engine/Reflection/ClassInfo.h"

namespace Zelvo::Tools::Log {

// The toolkit's logger. Every line is "[" + sender + "] " + message. With a sender object, the
// message is followed by a description of where the object lives, from the first registered
// describer whose class the sender's class strictly derives from.
class Log {
public:
    using DescribeDelegate = std::function<std::string(const Engine::Inspectable& sender)>;
    template <class T>
    using TypedDescribeDelegate = std::function<std::string(const T& sender)>;

    // Object form: the sender's run-time class names the line, and its description follows.
    static void Info(const Engine::Inspectable* sender, std::string_view message);
    static void Warning(const Engine::Inspectable* sender, std::string_view message);
    static void Error(const Engine::Inspectable* sender, std::string_view message);
    // Class form: the class's simple name, never a description.
    static void Info(const Engine::ClassInfo* senderType, std::string_view message);
    static void Warning(const Engine::ClassInfo* senderType, std::string_view message);
    static void Error(const Engine::ClassInfo* senderType, std::string_view message);
    static void Info(const Engine::ClassInfo& senderType, std::string_view message) { Info(&senderType, message); }
    static void Warning(const Engine::ClassInfo& senderType, std::string_view message) {
        Warning(&senderType, message);
    }
    static void Error(const Engine::ClassInfo& senderType, std::string_view message) { Error(&senderType, message); }
    // Name form.
    static void Info(std::string_view senderName, std::string_view message);
    static void Warning(std::string_view senderName, std::string_view message);
    static void Error(std::string_view senderName, std::string_view message);

    // Adds a describer for senders of classes strictly derived from T. A second describer for the
    // same class is refused and the first stays.
    template <class T>
    static void RegisterSenderDescriber(TypedDescribeDelegate<T> describer) {
        Engine::RequireOwnClass<T>();
        Register(T::StaticClass(), [describer = std::move(describer)](const Engine::Inspectable& sender) {
            return describer(dynamic_cast<const T&>(sender));
        });
    }

private:
    static void Write(Engine::LogLevel level, const Engine::Inspectable* sender, std::string_view message);
    static void Write(Engine::LogLevel level, const Engine::ClassInfo* senderType, std::string_view message);
    static void Write(Engine::LogLevel level, std::string_view senderName, std::string_view message);
    static void Register(const Engine::ClassInfo& type, DescribeDelegate describer);
};

}  // namespace Zelvo::Tools::Log
