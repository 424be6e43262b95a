/*
 * Keeps the player's user properties and announces changes to them. A change goes into the
 * dictionary chosen by isImportant first and is raised as an event afterwards, so a listener that
 * reads the dictionaries sees the new state. Providers read the same dictionaries when they
 * activate, which gives them the values set earlier.
 */
#include "Analytics/AnalyticsUserProperties.h"

#include "Analytics/AnalyticsPropertyName.h"
#include "Platform/Engine/App/Application.h"
#include "Tools/Log/Log.h"

namespace Zelvo::Analytics {

AnalyticsUserProperties::AnalyticsUserProperties() {
    SetProperty("InstallerName", AnalyticsValue(Engine::Application::InstallerName()), true);
    SetProperty(AnalyticsPropertyName::InstallMode,
                AnalyticsValue(Engine::InstallModeName(Engine::Application::GetInstallMode())), false);
}

void AnalyticsUserProperties::SetProperty(const std::string& name, const AnalyticsValue& value, bool isImportant) {
    if (value.IsAbsent()) {
        WarnAbsent(name);
        UnsetProperty(name, isImportant);
        return;
    }
    // Only the selected dictionary is touched, so one name can be held as important and as common
    // at the same time.
    Selected(isImportant).insert_or_assign(name, value);
    propertySet_.Raise(name, value, isImportant);
}

void AnalyticsUserProperties::SetProperties(const ParameterDictionary& properties, bool isImportant) {
    // Collects what was really stored. For A = 1 and B absent, B is unset with its own event
    // first, and then one event carries just A. That last event is raised even when nothing was
    // stored.
    ParameterDictionary stored;
    for (const auto& [name, value] : properties) {
        if (value.IsAbsent()) {
            WarnAbsent(name);
            UnsetProperty(name, isImportant);
            continue;
        }
        Selected(isImportant).insert_or_assign(name, value);
        stored.insert_or_assign(name, value);
    }
    propertiesSet_.Raise(stored, isImportant);
}

void AnalyticsUserProperties::UnsetProperty(const std::string& name, bool isImportant) {
    Selected(isImportant).erase(name);
    propertyUnset_.Raise(name, isImportant);
}

void AnalyticsUserProperties::WarnAbsent(const std::string& name) {
    Tools::Log::Log::Warning(this, "Property " + name + " is null");
}

}  // namespace Zelvo::Analytics
