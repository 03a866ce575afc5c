/*
 * Chooses the implementation behind each service that the engine asks for by its type. The desktop
 * game and the simulated run share files, pictures, video, HTTP and the worker, and differ in the
 * device, the sound and the pace. Settle is for the simulated run, where it lets background work
 * proceed at a fixed point between frames.
 */
#include "app/host_services.h"

#include "engine/core/services.h"
#include "engine/io/key_value_store.h"
#include "platform/curl_http_client.h"
#include "platform/desktop_device.h"
#include "platform/file_media_decoder.h"
#include "platform/openal_output.h"
#include "platform/sdl_image_codec.h"

namespace App {
namespace {

constexpr const char* kKeyValueFile = "key_values.json";

// Registers a new Implementation under the type Port. With no Implementation named, Port itself is
// constructed, as for the key-value store.
template <class Port, class Implementation = Port, class... Arguments>
void Provide(Arguments&&... arguments) {
  Engine::Services::Provide<Port>(
      std::make_shared<Implementation>(std::forward<Arguments>(arguments)...));
}

void ProvideCommonServices(const Engine::DataFolders& folders, Engine::Pace pace) {
  Provide<Engine::DataFolders>(folders);
  Provide<Engine::KeyValueStore>(folders.persistent / kKeyValueFile);
  Provide<Engine::ImageCodec, Platform::SdlImageCodec>();
  Provide<Engine::MediaDecoder, Platform::FileMediaDecoder>();
  Provide<Engine::HttpClient, Platform::CurlHttpClient>();
  Provide<Engine::Worker>(pace);
}

}  // namespace

void ProvideDesktopServices(const Engine::DataFolders& folders) {
  ProvideCommonServices(folders, Engine::Pace::Free);
  Provide<Engine::Device, Platform::DesktopDevice>(folders.persistent);
  Provide<Engine::AudioOutput, Platform::OpenAlOutput>();
  const Sdk::StandIns standIns(Engine::Pace::Free);
}

// The device is kept as a member and also provided as the service, so a test that changes it
// through the member changes what the game sees.
SimulatedServices::SimulatedServices(const Engine::DataFolders& folders, Engine::Pace pace)
    : device(std::make_shared<Engine::SimulatedDevice>()), standIns(pace) {
  ProvideCommonServices(folders, pace);
  Engine::Services::Provide<Engine::Device>(device);
  Provide<Engine::AudioOutput>();
}

void SimulatedServices::Settle() const {
  auto& worker = Engine::Services::Get<Engine::Worker>();
  // At a free pace the threads run by themselves, so there is nothing to step.
  if (worker.GetPace() == Engine::Pace::Free) return;
  worker.Settle();
  standIns.Settle();
}

}  // namespace App
