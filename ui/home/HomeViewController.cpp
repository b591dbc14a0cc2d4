#include "ui/home/HomeViewController.h"

#include "ui/layer/BookUILayerController.h"

#include <string>

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "strategy/StrategyManager.h"
#include "core/game/GameManager.h"
#include "core/player/PlayerManager.h"
#include "engine/Application.h"
#include "framework/localization/Format.h"
#include "ui/view/Localized.h"
#include "ui/view/ViewElementSystem.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::View {

void HomeViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    textLevel = binding.Require<Engine::UI::Text>("TextLevel");
    binding.Handler("OnClickLevel", [this] { OnClickLevel(); });
    binding.Handler("OnClickSettings", [this] { OnClickSettings(); });
}

void HomeViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    isFirstEnter = FirstEnter;
    FirstEnter = false;
    UpdateLevelText();
    // The book of the book layer rests closed and hidden on the home screen.
    if (auto* book = BookUILayerController::Instance()) {
        book->SetBookRawImageShow(false, 0.25f, true);
        book->ResetBook();
        book->ToScale(BookUILayerController::RestScale, 0, true);
        book->ToPosition(BookUILayerController::RestPosition, 0, true);
    }
    if (auto* player = SystemManager::Player())
        levelSubscription = player->OnCurrentLevelChanged().Subscribe([this](::Orvane::Game::GameMode) { UpdateLevelText(); });
}

void HomeViewController::UpdateLevelText() {
    auto* player = SystemManager::Player();
    auto* text = textLevel.Get();
    if (!player || !text) return;
    const int level = player->GetCurrentLevel(::Orvane::Game::GameMode::Normal) + 1;
    ShowLevel(text, level);
}

void HomeViewController::OnClickLevel() {
    auto* player = SystemManager::Player();
    auto* game = SystemManager::GameSystem();
    if (!player || !game) return;
    if (!game->Game().StartGame(::Orvane::Game::GameMode::Normal, player->GetCurrentLevel(::Orvane::Game::GameMode::Normal), 0, true))
        UI::Toast::ShowNothingToPlay();
}

bool HomeViewController::MustStartByItself() {
    auto* strategy = SystemManager::Strategy();
    auto* storage = SystemManager::Storage();
    if (!strategy || !storage) return false;
    return !strategy->Guide().IsGuideComplete(Strategy::Guide::GuideType::QuestionAndOptions) &&
           storage->Application().Version().LaunchCount() < 2 &&
           ViewElementSystem::CurrentTheme() == Strategy::Theme::ThemeType::Normal;
}

void HomeViewController::OnVisibleShowing() {
    ViewElementController::OnVisibleShowing();
    // Only the first home view of the run: until the guide can complete the rule, a player
    // coming back home would be sent straight into the next level.
    if (isFirstEnter && MustStartByItself()) StartCoroutine(StartByItself());
}

void HomeViewController::OnVisibleShown() {
    ViewElementController::OnVisibleShown();
    auto* strategy = SystemManager::Strategy();
    if (strategy && strategy->Update().CheckUpdate())
        if (auto* system = ViewElementSystem()) system->EnterView(ViewType::AppUpdate, false, "");
}

Engine::Routine HomeViewController::StartByItself() {
    // Out of the view change that is showing this view.
    co_await Engine::NextFrame();
    OnClickLevel();
}

void HomeViewController::OnClickSettings() {
    if (auto* system = ViewElementSystem()) system->EnterView(ViewType::Settings, false, "");
}

void HomeViewController::OnEscapeKeyDown() {
    if (auto* system = ViewElementSystem()) system->EnterView(ViewType::Quit, false, "");
}

void QuitViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    binding.Handler("OnClickQuit", [this] { OnClickQuit(); });
}

void QuitViewController::OnClickQuit() { Engine::Application::Quit(); }

}  // namespace Orvane::UI::View
