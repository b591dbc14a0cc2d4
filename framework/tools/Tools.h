#pragma once

#include <functional>

namespace FrameworkTools {

class Tools {
public:
    // When `function` is given and answers true and `get` is given, value = get() and true;
    // otherwise value is reset and false.
    template <class T>
    static bool TryOutValue(const std::function<bool()>& function, const std::function<T()>& get, T& value) {
        if (function && function() && get) {
            value = get();
            return true;
        }
        value = T{};
        return false;
    }
};

}  // namespace FrameworkTools
