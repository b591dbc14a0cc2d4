#pragma once

// A core header that reaches up into the screens: the layer check must refuse it.
#include "ui/view/ViewElementSystem.h"
