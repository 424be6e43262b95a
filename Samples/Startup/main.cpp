#include "Platform/Engine/Debug.h"

int main() {
    Engine::Debug::Log("Zelvo sample");
    return 0;
}
