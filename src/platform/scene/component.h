#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/services.h"
#include "platform/content/data.h"
#include "platform/scene/node.h"
#include "platform/sequence/scheduler.h"

namespace penny {

class FieldBase;

/// A behaviour on a node. The engine drives it through the `On...` handlers; the scene file fills in its fields.
class Component : public Trackable {
 public:
  /// Set before any handler runs; not yet in the constructor.
  Node* node = nullptr;

  /// The component's name in scene files, which for a level is also its scene's.
  std::string TypeName() const;

  /// A tap on this node's tap area or interface element: pressed and released on it.
  virtual void OnTap() {}
  virtual void OnPointerDown() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  /// An operation that scene files can bind to an event. It is made from the binding's argument, which may be empty.
  struct Action {
    std::string name;
    std::function<Callback(const Data& argument, Node& scope)> bind;
  };
  const std::vector<Action>& Actions() const { return actions_; }

  /// `values` as a map of fields: a value that is no map is short for the main field.
  Data SpelledOut(const Data& values) const;
  /// Fills in the fields from a map of their values.
  void Bind(const Data& values);
  /// The whole scene has its values, and nothing runs yet. Called on inactive objects too, parents first.
  virtual void OnLoad(const Data& /*values*/) {}

 protected:
  /// When the node is first active; before any first-frame handler of its scene.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  virtual void OnFirstFrame() {}
  /// First-frame handlers that fall in one frame run in rising order of this, then in tree order.
  virtual int FirstFrameOrder() const { return 0; }
  /// Overrides must not call this one: it is how the engine learns that there is nothing to do every frame.
  virtual void OnUpdate() { updates_ = false; }
  virtual void OnDeactivate() {}
  /// Only after an `OnCreate`.
  virtual void OnDestroy() {}

  /// Runs the routine's first step at once. The run ends when the node is deactivated, and on an inactive node nothing
  /// starts. A routine takes its arguments by value: it outlives the call.
  template <class Self, class... Params, class... Args>
  void Start(Sequence (Self::*routine)(Params...), Args&&... args) {
    static_assert(!(std::is_reference_v<Params> || ...), "a sequence outlives its caller's references");
    Run(RoutineId(routine), (static_cast<Self*>(this)->*routine)(std::forward<Args>(args)...));
  }
  /// Stops every run of the routine.
  template <class Self, class... Params>
  void Stop(Sequence (Self::*routine)(Params...)) {
    Service<Scheduler>().Stop(*this, RoutineId(routine));
  }
  /// Calls `callback` after `delay` of game time, unless the node is deactivated first.
  void After(Seconds delay, Callback callback);

  /// A callback that calls `method`, or starts it when it is a sequence; it does nothing once this component is gone.
  template <class Self, class Result>
  Callback Call(Result (Self::*method)()) {
    return [self = Handle<Self>(static_cast<Self*>(this)), method] {
      if (!self) return;
      if constexpr (std::is_same_v<Result, Sequence>) {
        self->Start(method);
      } else {
        (self.Get()->*method)();
      }
    };
  }

  /// Lets scene files bind `method`: `onClick: Toggle`. Called from the constructor.
  template <class Self, class Result>
  void Expose(std::string name, Result (Self::*method)()) {
    Expose(std::move(name), Call(method));
  }
  void Expose(std::string name, Callback callback) {
    actions_.push_back({std::move(name), [callback = std::move(callback)](const Data&, Node&) { return callback; }});
  }
  /// The same with an argument: `onClick: {SelectTab: sofaPage}`.
  template <class Self, class Param>
  void Expose(std::string name, void (Self::*method)(Param)) {
    actions_.push_back({std::move(name), [this, method](const Data& data, Node& scope) -> Callback {
                          std::remove_cvref_t<Param> argument{};
                          Decode(data, argument, scope);
                          return [self = Handle<Self>(static_cast<Self*>(this)), method, argument] {
                            if (self) (self.Get()->*method)(argument);
                          };
                        }});
  }

  /// Makes `field` the one that `Type: value` sets. Without this call it is the first field declared.
  void SetMainField(FieldBase& field) { mainField_ = &field; }

 private:
  friend class FieldBase;
  friend class Node;
  friend class World;

  void Run(RoutineId routine, Sequence sequence);
  static void FollowActivity(const std::vector<Handle<Component>>& components);
  void NotifyDestroyed();

  std::vector<FieldBase*> fields_;
  FieldBase* mainField_ = nullptr;
  std::vector<Action> actions_;
  bool created_ = false;
  bool activated_ = false;
  bool hadFirstFrame_ = false;
  bool updates_ = true;
};

}  // namespace penny
