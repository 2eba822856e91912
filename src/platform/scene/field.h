#pragma once

#include <optional>

#include "platform/scene/decode.h"

namespace penny {

/// A member of a component that the scene file fills in. Declaring it is all it takes.
class FieldBase {
 public:
  FieldBase(Component* owner, const char* name) : name_(name) { owner->fields_.push_back(this); }
  FieldBase(const FieldBase&) = delete;
  FieldBase& operator=(const FieldBase&) = delete;

  std::string_view Name() const { return name_; }
  virtual void Assign(const Data& value, Node& scope) = 0;
  /// The component's `values` do not mention this field.
  virtual void AssignDefault(const Data& values, Node& scope) = 0;

 protected:
  ~FieldBase() = default;

 private:
  std::string_view name_;
};

/// A value: `Field<float> speed{this, "speed", 10};`. Without a default, the scene file must give it. With a range,
/// `Field<int> burst{this, "burst", 0, {0, 500}}`, each number that the file gives must lie within it.
template <class T>
class Field final : public FieldBase {
 public:
  Field(Component* owner, const char* name) : FieldBase(owner, name), required_(true) {}
  Field(Component* owner, const char* name, T fallback) : FieldBase(owner, name), value_(std::move(fallback)) {}
  Field(Component* owner, const char* name, T fallback, Range range)
      : FieldBase(owner, name), value_(std::move(fallback)), range_(range) {}

  Field& operator=(const Field& other) { return *this = *other; }
  Field& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator T&() { return value_; }
  operator const T&() const { return value_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

  // A list field reads like the list.
  auto begin() const { return value_.begin(); }  // NOLINT(readability-identifier-naming)
  auto end() const { return value_.end(); }      // NOLINT(readability-identifier-naming)
  decltype(auto) operator[](size_t index) const { return value_.at(index); }

 private:
  void Assign(const Data& value, Node& scope) override {
    Decode(value, value_, scope);
    if (range_) value.RequireWithin(*range_, "'" + std::string(Name()) + "'");
  }
  void AssignDefault(const Data& values, Node& /*scope*/) override {
    if (required_) values.Fail("'" + std::string(Name()) + "' is missing");
  }

  T value_{};
  bool required_ = false;
  std::optional<Range> range_;
};

/// A node or a component of the scene: `Ref<Skeleton> girl{this, "girl"};`. It binds to the node that has the field's
/// name, unless the scene file names another.
template <class T>
class Ref final : public Handle<T>, public FieldBase {
 public:
  using FieldBase::FieldBase;

 private:
  void Assign(const Data& value, Node& scope) override { Decode(value, static_cast<Handle<T>&>(*this), scope); }
  void AssignDefault(const Data& values, Node& scope) override { Assign(values.WithText(std::string(Name())), scope); }
};

/// A reference that stays empty unless the scene file gives it.
template <class T>
class OptionalRef final : public Handle<T>, public FieldBase {
 public:
  using FieldBase::FieldBase;
  using Handle<T>::operator=;

 private:
  void Assign(const Data& value, Node& scope) override {
    if (!value.IsEmpty()) Decode(value, static_cast<Handle<T>&>(*this), scope);
  }
  void AssignDefault(const Data& /*values*/, Node& /*scope*/) override {}
};

/// `Refs<Node> rats{this, "rats"};`, given as `rats: [rat1, rat2]`.
template <class T>
using Refs = Field<std::vector<Handle<T>>>;

}  // namespace penny
