#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/prelude.h"
#include "toolkit/common/load_source.h"

// What the services' dialogs and screens have in common.
namespace ORU::Dialog {

// Makes a copy of the template of that resource name and gives the T on its root.
template <class T>
Ref<T> Create(const std::string& templateName, Ref<SceneObject> parent = {}) {
  const auto source = Common::LoadSource::LoadObject<Template>(templateName);
  if (!source) throw std::runtime_error("There is no template '" + templateName + "'");
  return Instantiate(source, parent)->template GetComponent<T>();
}

// Shows the panel with a little overshoot, in game time.
void PopUp(SceneObject& panel);

}  // namespace ORU::Dialog
