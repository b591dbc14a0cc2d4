#pragma once

namespace Orvane {

// Creates the scene's start-up objects; called once before the first frame.
void BuildMainScene();

}  // namespace Orvane
