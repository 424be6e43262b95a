#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Engine/Rendering/Camera.h"
#include "Tools/Components/RequiredFieldsComponent.h"

namespace Zelvo::Tools::Components {

// Sizes orthographic cameras, once at creation, so that a given width fits the screen. Later
// changes of the screen size are not followed.
class OrthographicWidth : public RequiredFieldsComponent {
    ZELVO_CLASS(OrthographicWidth, RequiredFieldsComponent, "Zelvo::Tools::Components")

public:
    using CameraList = std::optional<std::vector<std::shared_ptr<Engine::Camera>>>;

    static void DescribeClass(Engine::ClassBuilder<OrthographicWidth>& b) {
        b.Field("targetCameras", &OrthographicWidth::targetCameras, Engine::Access::Private, Engine::kSerialized);
        b.Field("orthographicWidth", &OrthographicWidth::orthographicWidth, Engine::Access::Private,
                Engine::kSerialized);
        b.Field("orthographicSizeMin", &OrthographicWidth::orthographicSizeMin, Engine::Access::Private,
                Engine::kSerialized);
        b.Field("orthographicSizeMax", &OrthographicWidth::orthographicSizeMax, Engine::Access::Private,
                Engine::kSerialized);
    }

protected:
    void OnCreated() override;

private:
    CameraList targetCameras;  // none: no list at all, which validation reports
    float orthographicWidth = 0;
    // A bound of 0 or less is off.
    float orthographicSizeMin = -1;
    float orthographicSizeMax = -1;
};

}  // namespace Zelvo::Tools::Components
