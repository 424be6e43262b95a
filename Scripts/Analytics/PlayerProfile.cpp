/*
 * Removes an active quest by its text.
 */
#include "Scripts/Analytics/PlayerProfile.h"

#include <algorithm>

namespace Zelvo::Game {

void PlayerProfile::RemoveActiveQuest(const std::string& quest) {
    auto it = std::find(activeQuests_.begin(), activeQuests_.end(), quest);
    // Only the first match goes: removing "a" from "a", "b", "a" leaves "b", "a". An unknown quest
    // changes nothing.
    if (it != activeQuests_.end()) activeQuests_.erase(it);
}

}  // namespace Zelvo::Game
