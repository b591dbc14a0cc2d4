#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/view/PopupViewController.h"

namespace Orvane::UI::View {

// The rating rules: how a level's score is made and what each grade needs, as one text built
// from the localized rule lines. Node "TextContent".
class RatingTipViewController : public PopupViewController {
public:
    // The text of a key, false when the language has none.
    using Lookup = std::function<bool(const std::string& key, std::string& text)>;

    RatingTipViewController() = default;
    RatingTipViewController(const RatingTipViewController& other) : PopupViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    // The rules text, the grade lines and the category list in `highlight` ("#RRGGBB"); a
    // line whose key has no text is left out.
    static std::string GenerateUI(const Lookup& lookup, const std::string& highlight);

protected:
    void OnInitialize() override;
    // A dark gold: the classic page is light, where a pale yellow would not read.
    virtual const char* Highlight() const { return "#B8660B"; }

private:
    Engine::WeakRef<Engine::UI::Text> textContent;
};

// The rules in the New theme: a darker highlight on its light page.
class NewRatingTipViewController : public RatingTipViewController {
public:
    NewRatingTipViewController() = default;
    NewRatingTipViewController(const NewRatingTipViewController& other) : RatingTipViewController(other) {}

protected:
    const char* Highlight() const override { return "#185803"; }
};

}  // namespace Orvane::UI::View
