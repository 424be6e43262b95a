#pragma once

#include <memory>

#include "Tools/Components/RequiredFieldsComponent.h"

namespace Zelvo::Tools::Singleton {

// A scene component whose instance is the component of its class that was created last.
template <class T>
class ComponentSingleton : public Components::RequiredFieldsComponent {
    ZELVO_CLASS(ComponentSingleton, Components::RequiredFieldsComponent, "Zelvo::Tools::Singleton")

public:
    // Handed out as it is: empty before the first component, and still the old one after that
    // component was destroyed.
    static std::shared_ptr<T> Instance() { return instance_; }

protected:
    ComponentSingleton() { Engine::RequireOwnClass<T>(); }
    virtual void Init() = 0;

    // The creation moment. A subclass that needs it too calls this first.
    void OnCreated() override {
        instance_ = std::static_pointer_cast<T>(shared_from_this());
        Init();
    }

    static inline std::shared_ptr<T> instance_;
};

}  // namespace Zelvo::Tools::Singleton
