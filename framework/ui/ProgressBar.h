#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateReader.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace GameFramework::UI {

// A bar shown by the fill amount of a filled image, with an optional marker that follows the
// end of the fill.
class ProgressBar : public GameFrameworkBehaviour {
public:
    // Reads the "progressBar" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    ProgressBar() = default;
    // A copy keeps its two references, mapped into the copied tree.
    ProgressBar(const ProgressBar& other)
        : GameFrameworkBehaviour(other), imageMask(other.imageMask), progressPosition(other.progressPosition) {}

    Engine::UI::Image* ImageMask() const { return imageMask.Get(); }
    void SetImageMask(Engine::UI::Image* image) { imageMask = image; }
    Engine::GameObject* ProgressPosition() const { return progressPosition.Get(); }
    void SetProgressPosition(Engine::GameObject* marker) { progressPosition = marker; }

    // 0 to 1; 0 without an image.
    float Progress() const;
    void SetProgress(float value);

protected:
    void OnCopied(const Engine::CloneMap& map) override;
    void Update() override;

private:
    Engine::WeakRef<Engine::UI::Image> imageMask;
    Engine::WeakRef<Engine::GameObject> progressPosition;
};

}  // namespace GameFramework::UI
