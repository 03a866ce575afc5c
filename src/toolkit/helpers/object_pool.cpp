/*
 * Moves copies of a template between a free list and a handed-out list. Free copies are reused in
 * the order they came back, and GetObjInPool makes a new one only when none is free.
 */
#include "toolkit/helpers/object_pool.h"

#include "engine/core/callback.h"

ObjectPool::Item ObjectPool::GetObjInPool() {
  std::erase(_listAvailable, nullptr);
  if (_listAvailable.empty()) InitantiateObj();
  listCurrent.push_back(_listAvailable.front());
  _listAvailable.pop_front();
  return listCurrent.back();
}

void ObjectPool::InitantiateObj() { _listAvailable.push_back(Instantiate(templateObject, parent)); }

void ObjectPool::RemoveObj(Item obj) {
  // The erase comes before the null test so that null entries leave the list too; otherwise
  // RemoveAllCurrentObj would never get past one.
  if (std::erase(listCurrent, obj) == 0 || !obj) return;
  _listAvailable.push_back(obj);
  if (obj->Parent() != parent) obj->SetParent(parent);
  Engine::CallIfSet(OnObjRemoved, obj);
}

void ObjectPool::RemoveAllCurrentObj() {
  while (!listCurrent.empty()) RemoveObj(listCurrent.front());
}
