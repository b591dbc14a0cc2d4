#pragma once

#include <string>

#include "tools/sprite-sheet/SpriteManifest.h"

namespace Tools::Sprites {

// Draws a game screen, a win popup, a home screen and a settings popup of one theme through the
// engine's UI (images by sprite name, sliced with the manifest's borders, texts) at the
// 1080 x 1920 reference and writes them as `<prefix>-game.png`, `-win.png`, `-home.png` and
// `-settings.png`. Needs the resource roots set.
bool DrawSampleScreens(const SpriteManifest& manifest, const std::string& theme, const std::string& prefix);

}  // namespace Tools::Sprites
