#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Engine {

// Names an object without keeping it alive. A slot is reused, its generation never is.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const;
  bool operator==(const ObjectId&) const = default;
};

// The base of everything that a `Ref` can point at. Main thread only.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Identity() const { return _identity; }

 private:
  ObjectId _identity;
};

[[noreturn]] void ThrowAbsentRef();

// A weak handle. It reads as absent once its object is destroyed, and using it then throws, which
// the frame loop logs.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _id(object ? object->Identity() : ObjectId{}) {}
  template <class U>
  requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Ref(U& object)
      : Ref(&object) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : _object(other.Get()), _id(other.Identity()) {}

  T* Get() const { return _id.IsAlive() ? _object : nullptr; }
  T& operator*() const {
    if (!_id.IsAlive()) ThrowAbsentRef();
    return *_object;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return _id.IsAlive(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

  ObjectId Identity() const { return _id; }

 private:
  T* _object = nullptr;
  ObjectId _id;
};

// Whom a callback belongs to: it is dropped once that object is destroyed. With `nullptr` it
// belongs to nobody and stays.
class Owner {
 public:
  Owner() = default;
  Owner(std::nullptr_t) {}
  Owner(const Object* object) : _id(object ? object->Identity() : ObjectId{}) {}
  template <class T>
  Owner(const Ref<T>& object) : _id(object.Identity()) {}

  bool IsGone() const { return _id != ObjectId{} && !_id.IsAlive(); }
  bool operator==(const Owner&) const = default;

 private:
  ObjectId _id;
};

}  // namespace Engine
