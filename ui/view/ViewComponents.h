#pragma once

namespace Orvane::UI::View {

// Makes the view framework's components and the screen controllers known to screen templates.
// Safe to call more than once.
void RegisterViewComponents();

}  // namespace Orvane::UI::View
