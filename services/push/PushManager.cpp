#include "services/push/PushManager.h"

#include "engine/Log.h"

namespace Orvane::PushUtil {

PushManager* PushManager::Instance() {
    PushManager* manager = SingletonBehaviour<PushManager>::Instance();
    if (!manager) Engine::Log::Error("未实例化PushManager，请在启动场景挂载PushMananger预置体");
    return manager;
}

bool PushManager::IsPushLoaded() const { return false; }

int PushManager::Push() { return -1; }

void PushManager::Pull() {}

int PushManager::ShowedCount() const { return 0; }

}  // namespace Orvane::PushUtil
