#pragma once

#include <string>
#include <vector>

#include "engine/media/audio_source.h"
#include "engine/prelude.h"

// One entry of the audio manager's table.
struct Sound {
  void Describe(Fields& fields);

  std::string name;
  AudioClip clip;
  AudioMixerGroup output;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  Ref<AudioSource> source;  // made when the manager wakes
};

struct SoundTable {
  static constexpr char kResourceName[] = "Sounds";

  // Logs an error for each sound that the code can ask for and the table lacks.
  static void Check();

  void Describe(Fields& fields);

  std::vector<Sound> sounds;
};
