#pragma once

#include <ostream>

#include "Platform/Engine/Core/EngineLog.h"

namespace Engine {

// Readable failure messages for captured log lines.
inline void PrintTo(const CapturingLogSink::Line& line, std::ostream* os) {
    static constexpr const char* kLevels[] = {"Info", "Warning", "Error"};
    *os << kLevels[static_cast<int>(line.level)] << " \"" << line.text << '"';
}

}  // namespace Engine
