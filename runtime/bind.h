// Binds a control event to a window's handler method: the callback holds
// the window and the method, and hands the handler the control as its own class.
#pragma once

namespace rt {

template <class W, class C, class R, class... A>
auto Bind(W* window, R (W::*method)(C&, A...)) {
  return [window, method](auto& control, A... args) -> R {
    return (window->*method)(dynamic_cast<C&>(control), args...);
  };
}

}  // namespace rt
