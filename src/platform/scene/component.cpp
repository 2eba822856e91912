/*
 * Fills a component's fields from scene values, starts its routines and leads it through creation,
 * activation and destruction. Values must be spelled out as a map before they are bound. The three
 * flags for created, activated and first frame record which handlers have run, so following the
 * activity again repeats none of them.
 */
#include "platform/scene/component.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/scene/field.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace penny {
namespace {

// Takes its arguments by value, since the coroutine lives on after the caller has returned.
Sequence CallLater(Seconds delay, Callback callback) {
  co_await delay;
  callback();
}

}  // namespace

std::string Component::TypeName() const { return ComponentRegistry::NameOf(typeid(*this)); }

Data Component::SpelledOut(const Data& values) const {
  if (values.IsMap() || values.IsEmpty()) return values;
  if (fields_.empty()) values.Fail(fmt::format("{} takes no value", TypeName()));
  // With a main field `speed`, the value 5 becomes `{speed: 5}`.
  const FieldBase* main = mainField_ != nullptr ? mainField_ : fields_.front();
  return values.WithEntries({{std::string(main->Name()), values}});
}

void Component::Bind(const Data& values) {
  // All names are checked before the first field is assigned, so a misspelt one is reported rather
  // than passed over.
  for (const auto& entry : values.Entries()) {
    if (std::ranges::any_of(fields_, [&](const FieldBase* field) { return field->Name() == entry.first; })) continue;
    std::vector<std::string> names(fields_.size());
    std::ranges::transform(fields_, names.begin(), &FieldBase::Name);
    entry.second.Fail(UnknownName(TypeName() + " field", entry.first, names));
  }
  for (FieldBase* field : fields_) {
    if (const Data* value = values.Find(field->Name())) {
      field->Assign(*value, *node);
    } else {
      field->AssignDefault(values, *node);
    }
  }
}

void Component::After(Seconds delay, Callback callback) { Run({}, CallLater(delay, std::move(callback))); }

void Component::Run(RoutineId routine, Sequence sequence) {
  if (node->IsActive()) Service<Scheduler>().Start(*this, routine, std::move(sequence));
}

void Component::FollowActivity(const std::vector<Handle<Component>>& components) {
  // Any handler may destroy or switch the components after it, so each is looked at afresh.
  for (const auto& component : components) {
    // Creation has a loop of its own, so every component that is active by then has had `OnCreate`
    // before the first `OnActivate` runs.
    if (!component || !component->node->IsActive() || component->created_) continue;
    component->created_ = true;
    component->OnCreate();
  }
  for (const auto& handle : components) {
    Component* component = handle.Get();
    if (component == nullptr) continue;
    const bool active = component->node->IsActive();
    // Comes before the check for a change, so routines are stopped even if the component was never
    // marked as activated.
    if (!active) Service<Scheduler>().StopAll(*component);
    if (component->activated_ == active) continue;
    // Set before the handler, which may switch nodes and lead back here; the same change is then
    // not announced twice.
    component->activated_ = active;
    if (active) {
      if (!component->hadFirstFrame_) Service<World>().AwaitFirstFrame(*component);
      component->OnActivate();
    } else {
      component->OnDeactivate();
    }
  }
}

void Component::NotifyDestroyed() {
  // Clearing the flag makes a second call do nothing, and a component that was never created gets
  // no `OnDestroy`.
  if (std::exchange(created_, false)) OnDestroy();
}

}  // namespace penny
