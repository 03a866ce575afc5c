#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace Engine {

// A multicast event. Listeners are called in the order they were added, and leave with their
// owner, so that nobody has to unsubscribe on destruction.
template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  // `listener` is a method of `owner` or any function; it may take the arguments or none.
  template <class Self, class Listener>
  void Add(Self owner, Listener listener) {
    if constexpr (std::is_constructible_v<bool, Listener> && std::is_class_v<Listener> &&
                  !std::is_empty_v<Listener>) {
      if (!listener) return;
    }
    std::erase_if(_entries, [](const auto& entry) { return entry->owner.IsGone(); });
    _entries.push_back(
        std::make_shared<Entry>(Owner(owner), KeyOf(listener), Adapt(owner, std::move(listener))));
  }

  // Drops the earlier listeners and adds this one.
  template <class Self, class Listener>
  void Set(Self owner, Listener listener) {
    Clear();
    Add(owner, std::move(listener));
  }

  // Removes every registration of that method on that object.
  template <class Method>
  requires std::is_member_function_pointer_v<Method>
  void Remove(Owner owner, Method method) {
    std::erase_if(_entries, [owner, key = KeyOf(method)](const auto& entry) {
      return entry->owner == owner && entry->method == key;
    });
  }

  void RemoveAll(Owner owner) {
    std::erase_if(_entries, [owner](const auto& entry) { return entry->owner == owner; });
  }

  void Clear() { _entries.clear(); }

  bool HasListeners() const {
    for (const auto& entry : _entries) {
      if (!entry->owner.IsGone()) return true;
    }
    return false;
  }

  // Calls those who are listening now; changes made meanwhile count from the next time.
  void Raise(Args... args) const {
    for (const auto& entry : std::vector(_entries)) {
      if (!entry->owner.IsGone()) Guarded([&] { entry->function(args...); });
    }
  }

 private:
  using MethodKey = std::array<char, sizeof(&Object::Identity)>;

  struct Entry {
    Owner owner;
    MethodKey method;
    Function function;
  };

  template <class Listener>
  static MethodKey KeyOf([[maybe_unused]] const Listener& listener) {
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      std::memcpy(key.data(), &listener, key.size());
    }
    return key;
  }

  template <class Self, class Listener>
  static Function Adapt([[maybe_unused]] Self owner, Listener listener) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      return Adapt(nullptr, std::bind_front(listener, &*owner));
    } else if constexpr (std::is_invocable_v<Listener&, Args...>) {
      return listener;
    } else {
      return [listener = std::move(listener)](Args...) mutable { listener(); };
    }
  }

  std::vector<std::shared_ptr<Entry>> _entries;
};

// Lets the runtime empty every `StaticEvent` when a run ends.
class StaticEvents {
 public:
  static void Enlist(Callback clear) { All().push_back(std::move(clear)); }
  static void ClearAll() {
    for (const Callback& clear : All()) clear();
  }

 private:
  static std::vector<Callback>& All() {
    static std::vector<Callback> all;
    return all;
  }
};

// An event for static members: `static inline StaticEvent<int> onScore;`.
template <class... Args>
class StaticEvent : public Event<Args...> {
 public:
  StaticEvent() {
    StaticEvents::Enlist([this] { this->Clear(); });
  }
};

}  // namespace Engine
