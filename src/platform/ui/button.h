#pragma once

#include "platform/ui/tap_area.h"

namespace penny {

class Emphasis;

/// Sinks while it is held and is greyed while it is not interactable; neither touches the node's transform or colours.
class Button final : public TapArea {
 public:
  Button() { SetMainField(onClick); }

  /// The scene file's listener. It runs first, and clearing `clicked` leaves it.
  Field<Callback> onClick{this, "onClick", {}};
  Field<bool> interactable{this, "interactable", true};
  Event<> clicked;

  bool Responds() const override { return interactable; }
  void SetPressed(bool pressed) override { pressed_ = pressed; }
  void OnTap() override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDeactivate() override;

  Handle<Emphasis> look_;
  bool pressed_ = false;
};

}  // namespace penny
