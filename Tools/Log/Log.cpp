/*
 * Builds log lines and, for a sender object, adds where that object lives. The object form first
 * extends the message through DescribeSender, then passes to the class form, which passes to the
 * name form, where the line is put together and given to the engine's log. Describers sit in one
 * process-wide list that starts with two built-in entries, so those come before any registered
 * later.
 */
#include "Tools/Log/Log.h"

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Tools/Utils/TransformUtils.h"

namespace Zelvo::Tools::Log {

namespace {

using Registry = std::vector<std::pair<const Engine::ClassInfo*, Log::DescribeDelegate>>;

// Absent until the first object-form call or registration; then it lives for the process.
std::unique_ptr<Registry>& SenderDescribersByType() {
    // Never deleted, so code that logs while static objects are being destroyed still finds the
    // list.
    static auto* registry = new std::unique_ptr<Registry>();
    return *registry;
}

// Puts the location on a line of its own. A scene path "Main" and a transform path "Root/Door"
// give "at Main/Root/Door"; with no scene, or one with an empty path, the result is "at
// Root/Door".
std::string DescribeComponent(const Engine::Inspectable& sender) {
    const auto& component = dynamic_cast<const Engine::Component&>(sender);
    const Engine::SceneObject& object = component.GetSceneObject();
    std::string scenePart;
    if (const Engine::Scene* scene = object.GetScene(); scene && !scene->Path().empty()) {
        scenePart = scene->Path() + "/";
    }
    return "\nat " + scenePart + Utils::TransformUtils::GetPath(&object.GetTransform());
}

std::string DescribeDataAsset(const Engine::Inspectable& sender) {
    return "\nat " + dynamic_cast<const Engine::Object&>(sender).Name();
}

Registry& CheckDescribers() {
    auto& registry = SenderDescribersByType();
    // Logging and Register both come through here, so the built-in entries are present before the
    // first outside one. Registering a describer for exactly one of these two classes is therefore
    // refused as a duplicate.
    if (!registry) {
        registry = std::make_unique<Registry>();
        registry->emplace_back(&Engine::ScriptComponent::StaticClass(), DescribeComponent);
        registry->emplace_back(&Engine::DataAsset::StaticClass(), DescribeDataAsset);
    }
    return *registry;
}

std::string DescribeSender(const Engine::Inspectable& sender, std::string_view message) {
    std::string described(message);
    const Engine::ClassInfo& senderClass = sender.GetClass();
    for (const auto& [type, describer] : CheckDescribers()) {
        // List order decides, not how close the class is: when a sender matches two entries, the
        // earlier one describes it and the search stops. With no match the message stays as it
        // was.
        if (senderClass.IsSubclassOf(*type)) {
            described += describer(sender);
            break;
        }
    }
    return described;
}

}  // namespace

void Log::Register(const Engine::ClassInfo& type, DescribeDelegate describer) {
    Registry& registry = CheckDescribers();
    for (const auto& entry : registry) {
        // Compares the addresses of the class descriptions, not their names. The whole list is
        // searched before anything is appended, so a refused call leaves it unchanged.
        if (entry.first == &type) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + type.fullName);
        }
    }
    registry.emplace_back(&type, std::move(describer));
}

void Log::Write(Engine::LogLevel level, std::string_view senderName, std::string_view message) {
    std::string line;
    // The 3 covers the two brackets and the space: "Shop" and "Opened" need 4 + 6 + 3 = 13
    // characters for "[Shop] Opened".
    line.reserve(senderName.size() + message.size() + 3);
    line += '[';
    line += senderName;
    line += "] ";
    line += message;
    Engine::EngineLog::Write(level, line);
}

void Log::Write(Engine::LogLevel level, const Engine::ClassInfo* senderType, std::string_view message) {
    if (senderType == nullptr) throw std::invalid_argument("Log: senderType must not be null");
    Write(level, std::string_view(senderType->simpleName), message);
}

void Log::Write(Engine::LogLevel level, const Engine::Inspectable* sender, std::string_view message) {
    if (sender == nullptr) throw std::invalid_argument("Log: sender must not be null");
    const std::string described = DescribeSender(*sender, message);
    Write(level, &sender->GetClass(), described);
}

// The public overloads only fix the level. Null checks are left to Write, so a null object or
// class pointer throws std::invalid_argument instead of producing a line.
void Log::Info(const Engine::Inspectable* sender, std::string_view message) {
    Write(Engine::LogLevel::Info, sender, message);
}
void Log::Warning(const Engine::Inspectable* sender, std::string_view message) {
    Write(Engine::LogLevel::Warning, sender, message);
}
void Log::Error(const Engine::Inspectable* sender, std::string_view message) {
    Write(Engine::LogLevel::Error, sender, message);
}
void Log::Info(const Engine::ClassInfo* senderType, std::string_view message) {
    Write(Engine::LogLevel::Info, senderType, message);
}
void Log::Warning(const Engine::ClassInfo* senderType, std::string_view message) {
    Write(Engine::LogLevel::Warning, senderType, message);
}
void Log::Error(const Engine::ClassInfo* senderType, std::string_view message) {
    Write(Engine::LogLevel::Error, senderType, message);
}
// This form has no check of its own: an empty name gives a line that starts with "[] ".
void Log::Info(std::string_view senderName, std::string_view message) {
    Write(Engine::LogLevel::Info, senderName, message);
}
void Log::Warning(std::string_view senderName, std::string_view message) {
    Write(Engine::LogLevel::Warning, senderName, message);
}
void Log::Error(std::string_view senderName, std::string_view message) {
    Write(Engine::LogLevel::Error, senderName, message);
}

}  // namespace Zelvo::Tools::Log
