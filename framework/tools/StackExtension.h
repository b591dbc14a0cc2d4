#pragma once

#include <stack>

namespace FrameworkTools {

// Safe pops of stacks. A missing stack is a null pointer.
class StackExtension {
public:
    template <class T, class C>
    static bool CheckPop(const std::stack<T, C>* stack) { return stack != nullptr && !stack->empty(); }

    template <class T, class C>
    static bool TryPop(std::stack<T, C>* stack, T& value) {
        if (!CheckPop(stack)) {
            value = T{};
            return false;
        }
        value = std::move(stack->top());
        stack->pop();
        return true;
    }
    template <class T, class C>
    static bool TryPop(std::stack<T, C>& stack, T& value) { return TryPop(&stack, value); }
};

}  // namespace FrameworkTools
