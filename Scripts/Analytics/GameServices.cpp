#include "Scripts/Analytics/GameServices.h"

namespace Zelvo::Game {

namespace {
struct Services {
    PlayerProfile profile;
    GameMessageBus bus;
    std::string userId;
};
Services& TheServices() {
    static auto* services = new Services();  // lives as long as the game
    return *services;
}
}  // namespace

PlayerProfile& GameServices::Profile() { return TheServices().profile; }
GameMessageBus& GameServices::Bus() { return TheServices().bus; }
const std::string& GameServices::UserId() { return TheServices().userId; }
void GameServices::SetUserId(std::string userId) { TheServices().userId = std::move(userId); }

}  // namespace Zelvo::Game
