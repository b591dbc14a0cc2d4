#include "ui/view/ViewScript.h"

#include <string>

#include "app/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/UISystemManager.h"
#include "core/game/GameManager.h"
#include "engine/headless/Script.h"
#include "ui/game/GameViewController.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {
namespace {

ViewElementSystem* System() {
    auto* ui = SystemManager::UI();
    return ui ? ui->View() : nullptr;
}

std::string PathOf(const Engine::GameObject* node) {
    std::string path = node->Name();
    for (const Engine::GameObject* p = node->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

void ExpectView(Engine::ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    ViewType expected;
    if (!TryParseViewType(call.Arg(0), expected)) return call.Fail("expect-view: no view type '" + call.Arg(0) + "'");
    ViewElementSystem* system = System();
    if (!system || !system->HasCurrentView()) return call.Fail("expect-view: no view is current");
    if (system->CurrentViewType() != expected)
        call.Fail("expect-view: the current view is " + std::string(ToString(system->CurrentViewType())) + ", not " +
                  call.Arg(0));
}

void Answer(Engine::ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    const std::string& which = call.Arg(0);
    if (which != "right" && which != "wrong") return call.Fail("answer: say right or wrong");
    ViewElementSystem* system = System();
    auto* screen = system ? dynamic_cast<GameViewController*>(system->CurrentViewElementController()) : nullptr;
    auto* game = SystemManager::GameSystem() ? SystemManager::GameSystem()->Game() : nullptr;
    if (!screen || !game) return call.Fail("answer: the game screen is not current");
    const auto& options = game->Options();
    int index = -1;
    for (std::size_t i = 0; i < options.size() && i < GameViewController::OptionCount; ++i)
        if (options[i] && options[i]->IsAnswer() == (which == "right")) {
            index = static_cast<int>(i);
            break;
        }
    if (index < 0) return call.Fail("answer: no " + which + " option on screen");
    Game::OptionButton* button = screen->GetOption(index);
    Engine::GameObject* node = button ? button->Owner() : nullptr;
    const Engine::ScriptHandler* tap = Engine::ScriptCommands::Find("tap");
    if (!node || !tap) return call.Fail("answer: the option cannot be tapped");
    Engine::ScriptLine line{call.LineNumber(), "tap", {PathOf(node)}};
    Engine::ScriptCall tapCall(line);
    (*tap)(tapCall);
    if (tapCall.Failed()) call.Fail("answer: " + tapCall.Message());
}

}  // namespace

void RegisterViewScriptCommands() {
    Engine::ScriptCommands::Register("expect-view", ExpectView);
    Engine::ScriptCommands::Register("answer", Answer);
}

}  // namespace Orvane::UI::View
