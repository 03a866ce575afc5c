#pragma once

#include <memory>
#include <string>

#include "engine/media/sound_stream.h"

namespace Engine {

class DataNode;

// A sound among the assets: "sound/Star" is sound/Star.ogg. It is streamed when it is played.
class AudioClip {
 public:
  AudioClip() = default;
  // Empty when there is no such file.
  static AudioClip Find(const std::string& name);
  static AudioClip FromData(const DataNode& node);

  explicit operator bool() const { return _file != nullptr; }
  // In seconds. A damaged file logs an error, once, and has no length.
  double Length() const;
  SoundOpener Opener() const;

 private:
  struct File;
  std::shared_ptr<File> _file;
};

// A channel of the mixer, whose volume applies to every source that plays into it. Data files name
// one of the groups of settings/audio_mixer.yaml.
struct AudioMixerGroup {
  static AudioMixerGroup FromData(const DataNode& node);

  std::string name;
  float volume = 1;
};

}  // namespace Engine
