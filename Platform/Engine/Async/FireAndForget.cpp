#include "Platform/Engine/Async/FireAndForget.h"

#include <exception>
#include <string>

#include "Platform/Engine/Core/EngineLog.h"

namespace Engine {

void FireAndForget::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        EngineLog::LogError(std::string(error.what()));
    } catch (...) {
        EngineLog::LogError("An asynchronous step ended with an exception that is not a std::exception");
    }
}

}  // namespace Engine
