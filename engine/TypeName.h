#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// The readable name of a type ("Orvane::UI::Game::Timer"), or the compiler's own name when it
// cannot be made readable.
std::string ReadableTypeName(const std::type_info& type);

}  // namespace Engine
