#include <cstdio>

#include "engine/BuildInfo.h"

// Entry point; the start-up spine takes over from here.
int main(int argc, char** argv) {
    std::printf("Orvane Bible Quiz %s (%d)\n", Engine::BuildInfo::VersionName, Engine::BuildInfo::VersionCode);
    return 0;
}
