/*
 * Computes one orthographic size from the screen's proportions, bounds it and gives it to each
 * listed camera.
 */
#include "Tools/Components/OrthographicWidth.h"

#include "Platform/Engine/Core/NullReferenceException.h"
#include "Platform/Engine/Rendering/Screen.h"

namespace Zelvo::Tools::Components {

void OrthographicWidth::OnCreated() {
    const auto height = static_cast<float>(Engine::Screen::Height());
    const auto width = static_cast<float>(Engine::Screen::Width());
    // A width of 10 on a 1000 by 2000 screen gives 10 * 2 = 20, and a maximum of 15 then lowers it
    // to 15. The float casts matter: integer division would drop the fraction.
    float size = orthographicWidth * (height / width);
    if (orthographicSizeMin > 0 && size < orthographicSizeMin) {
        size = orthographicSizeMin;
    } else if (orthographicSizeMax > 0 && size > orthographicSizeMax) {
        size = orthographicSizeMax;
    }
    if (!targetCameras) throw Engine::NullReferenceException("OrthographicWidth has no camera list");
    for (const auto& camera : *targetCameras) {
        // Cameras listed before a missing one have already been resized when this throws.
        if (Engine::IsNull(camera)) throw Engine::NullReferenceException("OrthographicWidth has a missing camera");
        camera->SetOrthographicSize(size);
    }
}

}  // namespace Zelvo::Tools::Components
