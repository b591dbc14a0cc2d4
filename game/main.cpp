#include <malloc.h>

#include <cstdio>
#include <string>

#include "game/MainScene.h"
#include "engine/Application.h"
#include "engine/Launcher.h"

int main(int argc, char** argv) {
    // Workers that each kept a heap of their own would keep its freed blocks too: a few heaps
    // shared by every thread hold far less memory for the same work.
    mallopt(M_ARENA_MAX, 2);
    Engine::LaunchOptions options;
    std::string error;
    if (!Engine::LaunchOptions::TryParse(argc, argv, options, error)) {
        std::fprintf(stderr, "orvane: %s\n%s", error.c_str(), Engine::LaunchOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(Engine::LaunchOptions::Usage(), stdout);
        return 0;
    }
    if (!Engine::Launcher::Setup(options)) return 1;
    Orvane::BuildMainScene();
    int code = Engine::Launcher::Run(options);
    Engine::Application::Shutdown();
    return code;
}
