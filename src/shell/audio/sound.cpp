/*
 * Reads the sound table from data and checks it against the code. The check compares the names
 * spelled by the audio helpers with the table's entries, and needs no AudioManager instance.
 */
#include "shell/audio/sound.h"

#include <algorithm>

#include "engine/data/codecs.h"
#include "shell/audio/audio_manager.h"

// `source` is not read here, because the manager's Awake makes it.
void Sound::Describe(Fields& fields) {
  fields.Required("name", name);
  fields.Required("clip", clip);
  fields.Required("output", output);
  fields.Required("volume", volume);
  fields.Required("pitch", pitch);
  fields.Required("loop", loop);
}

void SoundTable::Describe(Fields& fields) { fields.Required("sounds", sounds); }

void SoundTable::Check() {
  const auto table = LoadSettings<SoundTable>(kResourceName);
  for (const std::string_view name : AudioManager::NamesInUse()) {
    // Without a table this never skips, so every name is logged.
    if (table && std::ranges::count(table->sounds, name, &Sound::name) > 0) continue;
    Log::Error("The code asks for the sound '{}', which the sound table lacks", name);
  }
}
