#pragma once

#include "services/remote/remote_config_manager.h"

namespace ORU::Remote {

// For trying a server: downloads the document of `packageName` and logs its custom text.
class RemoteConfigTest : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Start() override;

 private:
  std::string packageName;
};

}  // namespace ORU::Remote
