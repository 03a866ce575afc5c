#pragma once

#include <string>

#include "toolkit/common/master.h"

// Keeps its canvas in front of the main camera of whichever scene is loaded.
class CanvasAttachedCamera : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("sortingLayerName", _sortingLayerName);
    fields.Optional("orderInLayer", _orderInLayer);
  }

 protected:
  void Awake() override { Scenes::onLoaded.Add(this, &CanvasAttachedCamera::Attach); }
  void Start() override { Attach(); }

 private:
  void Attach() { ORU::Common::Master::AttachCanvas(object(), _sortingLayerName, _orderInLayer); }

  std::string _sortingLayerName = "Default";
  int _orderInLayer = 0;
};
