#pragma once

#include "SampleOptions.h"

namespace Sample {

// Starts the engine stand-in the way the game does, plays a few seconds of frames in which the game
// completes a quest, levels up and buys something, quits, and prints what each service received.
int RunSampleGame(const SampleOptions& options);

}  // namespace Sample
