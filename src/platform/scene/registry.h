#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/scene/component.h"

namespace penny {

/// The component types that scene files can name.
class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  template <class T>
  static bool Register(const char* name) noexcept {
    Register(name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    return true;
  }

  /// An unknown type is blamed on `place`.
  static std::unique_ptr<Component> Create(const std::string& name, const Data& place);
  static std::string NameOf(const std::type_info& type);

 private:
  static void Register(const char* name, const std::type_info& type, Factory factory);
};

}  // namespace penny

/// Lets scene files name the component. Goes after the class, in its .cpp file.
#define REGISTER_COMPONENT(Type) \
  [[maybe_unused]] const bool k##Type##IsRegistered = ::penny::ComponentRegistry::Register<Type>(#Type)
