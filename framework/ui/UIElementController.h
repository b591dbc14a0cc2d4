#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/TemplateReader.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "framework/ui/IInteractable.h"
#include "framework/ui/IRaycast.h"
#include "framework/ui/IVisibleElement.h"

namespace GameFramework::UI {

// The life of a piece of interface: it takes its show/hide animations from the IVisible on
// `visibleObject` and its input switch from the IInteractable on `interactableObject`. It
// blocks touches from the moment it starts showing until it is hidden, accepts input only
// once fully shown, and destroys its object once hidden after Destroy().
class UIElementController : public GameFrameworkBehaviour {
public:
    // Reads the "uiElement" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    UIElementController() = default;
    // A copy keeps the two object references (mapped into the copied tree) and nothing else.
    UIElementController(const UIElementController& other);

    Engine::GameObject* VisibleObject() const { return visibleObject.Get(); }
    void SetVisibleObject(Engine::GameObject* object) { visibleObject = object; }
    Engine::GameObject* InteractableObject() const { return interactableObject.Get(); }
    void SetInteractableObject(Engine::GameObject* object) { interactableObject = object; }

    // Empty before initialisation and when the object is not set.
    IVisibleElement* VisibleElement() const { return visibleElement.get(); }
    IInteractableElement* InteractableElement() const { return interactableElement.get(); }
    IRaycast* RaycastElement() const;

protected:
    void OnCopied(const Engine::CloneMap& map) override;
    void OnInitialize() override;

    virtual void OnVisibleShowing();
    virtual void OnVisibleShown();
    virtual void OnVisibleHiding();
    virtual void OnVisibleHid();
    virtual void OnVisibleElementDestroy();
    virtual void OnInteractableEnable() {}
    virtual void OnInteractableDisable() {}

    const std::shared_ptr<IVisibleElement>& SharedVisibleElement() const { return visibleElement; }
    const std::shared_ptr<IInteractableElement>& SharedInteractableElement() const { return interactableElement; }

private:
    void VisibleStateChanged(VisibleElementState state);

    Engine::WeakRef<Engine::GameObject> visibleObject;
    Engine::WeakRef<Engine::GameObject> interactableObject;
    std::shared_ptr<IVisibleElement> visibleElement;
    std::shared_ptr<IInteractableElement> interactableElement;
    IRaycast* raycastElement = nullptr;
    Engine::WeakRef<Engine::Object> raycastObject;
    EventHandlerEvent<IVisibleElement*, VisibleElementState>::Subscription visibleSubscription;
    EventHandlerEvent<IInteractableElement*, bool>::Subscription interactableSubscription;
};

}  // namespace GameFramework::UI
