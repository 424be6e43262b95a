#pragma once

#include <string>

#include "Scripts/Analytics/GameMessageBus.h"
#include "Scripts/Analytics/PlayerProfile.h"

namespace Zelvo::Game {

// The game's services that its analytics code reaches: the player's profile, the message bus and
// the player's id.
class GameServices {
public:
    static PlayerProfile& Profile();
    static GameMessageBus& Bus();
    static const std::string& UserId();
    static void SetUserId(std::string userId);
};

}  // namespace Zelvo::Game
