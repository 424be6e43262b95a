// A process of its own that writes player preferences, for the tests that need two at once.
// Arguments: data folder, key prefix, number of writes, a descriptor to read until its end before
// starting. Every engine log line goes to stderr; the exit status is 0 when every set call returned.

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Storage/PlayerPrefs.h"

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const std::string prefix = argv[2];
    const int writes = std::atoi(argv[3]);
    const int gate = std::atoi(argv[4]);
    Engine::Application::SetDataPath(argv[1]);
    char byte = 0;
    while (read(gate, &byte, 1) > 0) {
    }
    for (int i = 0; i < writes; ++i) Engine::PlayerPrefs::SetInt(prefix + std::to_string(i), i);
    return 0;
}
