#include "ui/result/ResultViewControllers.h"

#include <string>

#include "app/GameSystemManager.h"
#include "app/SystemManager.h"
#include "core/game/GameManager.h"
#include "core/player/PlayerManager.h"
#include "framework/localization/Format.h"
#include "ui/view/Localized.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {
namespace {

::Orvane::Game::GameManager* Manager() {
    auto* game = SystemManager::GameSystem();
    return game ? game->Game() : nullptr;
}

void SetLevelText(Engine::UI::Text* text) {
    auto* game = Manager();
    if (!text || !game) return;
    text->SetText(LocalizedLevel(game->CurrentLevelIndex() + 1));
}

void GoHome(ViewElementSystem* system) {
    if (system) system->ChangeView(ViewType::Home, false, "");
}

}  // namespace

void WinViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    textLevel = binding.Require<Engine::UI::Text>("TextLevel");
    binding.Handler("OnClickNext", [this] { OnClickNext(); });
    binding.Handler("OnClickHome", [this] { OnClickHome(); });
}

void WinViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    SetLevelText(textLevel.Get());
}

void WinViewController::OnClickNext() {
    auto* player = SystemManager::Player();
    auto* game = Manager();
    if (!player || !game) return;
    game->StartGame(::Orvane::Game::GameMode::Normal, player->GetLevelData(::Orvane::Game::GameMode::Normal).currentLevel, 0, true);
}

void WinViewController::OnClickHome() { GoHome(ViewElementSystem()); }

void FailedViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    textLevel = binding.Require<Engine::UI::Text>("TextLevel");
    binding.Handler("OnClickTryAgain", [this] { OnClickTryAgain(); });
    binding.Handler("OnClickHome", [this] { OnClickHome(); });
}

void FailedViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    SetLevelText(textLevel.Get());
}

void FailedViewController::OnClickTryAgain() {
    if (auto* game = Manager()) game->TryAgain();
}

void FailedViewController::OnClickHome() { GoHome(ViewElementSystem()); }

}  // namespace Orvane::UI::View
