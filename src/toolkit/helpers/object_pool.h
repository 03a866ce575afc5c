#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/data/template.h"

// Hands out copies of a template and takes them back. It never hides or destroys one.
class ObjectPool {
 public:
  using Item = Engine::Ref<Engine::SceneObject>;

  ObjectPool(Engine::Template templateObject, Item parent)
      : templateObject(std::move(templateObject)), parent(parent) {}

  Item GetObjInPool();
  // Makes one more copy ready.
  void InitantiateObj();
  // Does nothing for an object that is not handed out.
  void RemoveObj(Item obj);
  void RemoveAllCurrentObj();

  std::function<void(Item)> OnObjRemoved;
  // What is handed out, oldest first.
  std::vector<Item> listCurrent;
  const Engine::Template templateObject;
  const Item parent;

 private:
  std::deque<Item> _listAvailable;
};
