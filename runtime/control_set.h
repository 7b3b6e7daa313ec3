// Control sets: controls of one window that share a name and differ by
// index. Each set has a member class of its own, made from this template:
// Base is the controls' class, W the window's, SetName the set's name. W
// gives the stored record of member 0 (W::MemberRecord) and binds a
// control's events (W::BindEvents).
#pragma once

#include <string>

#include "errors.h"
#include "record.h"
#include "window.h"

namespace rt {

template <class Base, class W, const char* SetName>
class SetMember : public Base {
 public:
  explicit SetMember(rt::Window& window) : Base(window) {}

  // A member made while its window is built: the window then registers it,
  // applies its own record and binds its events.
  void Constructor(Int64 index) { this->Index(index); }

  // A new member made in code: a clone of member 0 as stored, not as member
  // 0 is now, with the same event handlers.
  void Constructor() override {
    _SetProperties(*this, W::MemberRecord(SetName));
    auto* window = dynamic_cast<W*>(this->Window());
    if (!window) throw TypeMismatchException(std::string("the window of a ") + SetName + " member");
    window->BindEvents(*this);
    this->Index(0);
    window->_AddControl(SetName, this->shared_from_this());
  }
};

}  // namespace rt
