/*
 * Keeps the profile, the bus and the user id in one object and hands out references to it, so
 * every caller sees the same state.
 */
#include "Scripts/Analytics/GameServices.h"

#include "Platform/Engine/Core/ProcessLifetime.h"

namespace Zelvo::Game {

namespace {
struct Services {
    PlayerProfile profile;
    GameMessageBus bus;
    std::string userId;
};
// The single access point: all the accessors below reach the same instance through it.
Services& TheServices() { return Engine::ProcessLifetime<Services>(); }
}  // namespace

PlayerProfile& GameServices::Profile() { return TheServices().profile; }
GameMessageBus& GameServices::Bus() { return TheServices().bus; }
const std::string& GameServices::UserId() { return TheServices().userId; }
void GameServices::SetUserId(std::string userId) { TheServices().userId = std::move(userId); }

}  // namespace Zelvo::Game
