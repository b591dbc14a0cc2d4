#include <cstdio>
#include <string>

#include "game/MainScene.h"
#include "engine/Application.h"
#include "engine/Launcher.h"

int main(int argc, char** argv) {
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
