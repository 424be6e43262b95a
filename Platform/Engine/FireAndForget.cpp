/*
 * Logs an exception that escapes the coroutine instead of passing it on; the bare throw rethrows
 * the current exception to sort it by type.
 */
#include "Platform/Engine/FireAndForget.h"

#include <exception>
#include <string>

#include "Platform/Engine/Debug.h"

namespace Engine {

void FireAndForget::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(error.what()));
    } catch (...) {
        Debug::LogError("An asynchronous step ended with an exception that is not a std::exception");
    }
}

}  // namespace Engine
