#pragma once

#include <string>

#include "Platform/Store/Product.h"

namespace Zelvo::Game {

// The game's messages that analytics listens to.
struct QuestCompletedMessage {
    std::string questId;
};

struct PlayerLevelUpMessage {
    int level = 0;
};

struct TutorialCompletedMessage {
    std::string step;
};

struct RewardedAdMessage {
    std::string placement;
    bool rewarded = false;  // false when the ad has only started
};

struct CheatDetectedMessage {
    std::string reason;
};

struct PurchaseCompletedMessage {
    Store::Product product;
    bool verified = false;  // the store's receipt validation accepted it
};

}  // namespace Zelvo::Game
