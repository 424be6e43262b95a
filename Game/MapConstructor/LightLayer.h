#pragma once

// The physics layer of light volumes and light proxies: their triggers meet on it.
inline constexpr int kLightLayer = 30;
