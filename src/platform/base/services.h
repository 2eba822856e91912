#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace penny {

/// All the state of one run of the game, one object a type. Back ends are provided from outside; the rest is made on
/// first use. Since nothing lives in globals, a process can run the game many times over, one run after another.
class Services {
 public:
  Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  ~Services();

  /// Null between runs.
  static Services* Current() { return current_; }

  /// Makes `Service<T>()` answer with `service`, which must outlive the run.
  template <class T>
  void Provide(T& service) {
    SlotOf<T>() = &service;
  }

  template <class T>
  T* Find() {
    return static_cast<T*>(SlotOf<T>());
  }

  template <class T>
  T& Get() {
    if (T* service = Find<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
      auto service = std::make_shared<T>();
      owned_.push_back(service);
      Provide(*service);
      return *service;
    } else {
      throw std::logic_error(std::string("no back end was provided for ") + typeid(T).name());
    }
  }

 private:
  template <class T>
  void*& SlotOf() {
    static const size_t index = typeCount_++;
    if (index >= slots_.size()) slots_.resize(index + 1);
    return slots_[index];
  }

  static inline Services* current_ = nullptr;
  static inline size_t typeCount_ = 0;
  std::vector<void*> slots_;
  std::vector<std::shared_ptr<void>> owned_;
};

/// The running game's one `T`.
template <class T>
T& Service() {
  if (Services::Current() == nullptr) throw std::logic_error("the engine is not running");
  return Services::Current()->Get<T>();
}

}  // namespace penny
