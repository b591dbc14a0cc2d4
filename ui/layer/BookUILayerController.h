#pragma once

#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane::UI {

// The layer of the Bible reader's book.
class BookUILayerController : public GameFramework::SingletonBehaviour<BookUILayerController> {
protected:
    // The Bible reader fills this.
    void OnInitialize() override { SingletonBehaviour::OnInitialize(); }
};

}  // namespace Orvane::UI
