#pragma once

namespace GameFramework::UI::View {

// Active while the view is the top of the stack, Background once another view covers it.
enum class ViewElementState : int { Active = 0, Background = 1 };

// A cover view hides everything below it; a float view is drawn over the view below.
enum class ViewElementType : int { Cover = 0, Float = 1 };

}  // namespace GameFramework::UI::View
