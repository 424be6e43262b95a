/*
 * Holds play time, level and active quests in memory as plain values, with no checks or
 * notifications on change.
 */
#pragma once

#include <string>
#include <vector>

namespace Zelvo::Game {

// The part of the player's profile that analytics reads.
class PlayerProfile {
public:
    float TotalGameTime() const { return totalGameTime_; }
    void AddGameTime(float seconds) { totalGameTime_ += seconds; }

    int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }

    const std::vector<std::string>& ActiveQuests() const { return activeQuests_; }
    // Appends without looking for duplicates, so quests keep the order in which they were added
    // and the same text may appear twice.
    void AddActiveQuest(std::string quest) { activeQuests_.push_back(std::move(quest)); }
    void RemoveActiveQuest(const std::string& quest);

private:
    float totalGameTime_ = 0;
    int level_ = 1;
    std::vector<std::string> activeQuests_;
};

}  // namespace Zelvo::Game
