#pragma once

#include <string>

#include "Analytics/AnalyticsValue.h"
#include "Analytics/ParameterDictionary.h"
#include "Platform/Engine/Core/Event.h"
#include "Platform/Engine/Core/EventSink.h"
#include "Platform/Engine/Reflection/Fields.h"

namespace Zelvo::Analytics {

// The player's user properties, important and common ones in two separate dictionaries, with an
// event for every change.
class AnalyticsUserProperties final : public Engine::Inspectable {
    ZELVO_ROOT_CLASS(AnalyticsUserProperties, "Zelvo::Analytics")

public:
    using PropertySetSignature = void(const std::string& name, const AnalyticsValue& value, bool isImportant);
    using UserPropertiesSetSignature = void(const ParameterDictionary& properties, bool isImportant);
    using PropertyUnsetSignature = void(const std::string& name, bool isImportant);
    using PropertySetDelegate = Engine::Delegate<PropertySetSignature>;
    using UserPropertiesSetDelegate = Engine::Delegate<UserPropertiesSetSignature>;
    using PropertyUnsetDelegate = Engine::Delegate<PropertyUnsetSignature>;

    // Records the installer name (important) and the install mode (common); nobody hears of it.
    AnalyticsUserProperties();
    AnalyticsUserProperties(const AnalyticsUserProperties&) = delete;
    AnalyticsUserProperties& operator=(const AnalyticsUserProperties&) = delete;

    Engine::EventSink<PropertySetSignature> PropertySetEvent() {
        return Engine::EventSink<PropertySetSignature>(propertySet_);
    }
    Engine::EventSink<UserPropertiesSetSignature> PropertiesSetEvent() {
        return Engine::EventSink<UserPropertiesSetSignature>(propertiesSet_);
    }
    Engine::EventSink<PropertyUnsetSignature> PropertyUnsetEvent() {
        return Engine::EventSink<PropertyUnsetSignature>(propertyUnset_);
    }

    // The live dictionaries. They never hold an absent value.
    const ParameterDictionary& ImportantProperties() const { return importantProperties_; }
    const ParameterDictionary& CommonProperties() const { return commonProperties_; }

    // An absent value is a removal: it is logged as a warning and unsets the name.
    void SetProperty(const std::string& name, const AnalyticsValue& value, bool isImportant);
    // Raises one PropertiesSetEvent with the entries that had a value, after the removals that the
    // absent ones caused.
    void SetProperties(const ParameterDictionary& properties, bool isImportant);
    // Raises PropertyUnsetEvent whether or not the name was held.
    void UnsetProperty(const std::string& name, bool isImportant);

private:
    ParameterDictionary& Selected(bool isImportant) { return isImportant ? importantProperties_ : commonProperties_; }
    void WarnAbsent(const std::string& name);

    Engine::Event<PropertySetSignature> propertySet_;
    Engine::Event<UserPropertiesSetSignature> propertiesSet_;
    Engine::Event<PropertyUnsetSignature> propertyUnset_;
    ParameterDictionary importantProperties_;
    ParameterDictionary commonProperties_;
};

}  // namespace Zelvo::Analytics
