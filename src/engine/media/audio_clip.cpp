/*
 * Resolves asset names to sound files and mixer groups. A clip is a shared handle to a path and
 * its length, so copies of a clip share a length once it is measured. The file is opened only when
 * its length is asked for or an opener is run.
 */
#include "engine/media/audio_clip.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/data/assets.h"
#include "engine/data/data_node.h"
#include "engine/media/media_decoder.h"

namespace Engine {

struct AudioClip::File {
  std::string path;
  std::optional<double> length;
};

AudioClip AudioClip::Find(const std::string& name) {
  AudioClip clip;
  clip._file = Assets::Cached<File>(name, [&name]() -> std::shared_ptr<File> {
    const auto path = Assets::Find(name + ".ogg");
    return path ? std::make_shared<File>(*path) : nullptr;
  });
  return clip;
}

AudioClip AudioClip::FromData(const DataNode& node) {
  AudioClip clip = Find(node.AsAssetName());
  if (!clip) node.Fail("expected a sound, but there is no '" + node.AsAssetName() + "'");
  return clip;
}

double AudioClip::Length() const {
  if (!_file) return 0;
  if (!_file->length) {
    // Stored before the file is opened, so after a MediaError the length stays 0 and later calls
    // neither open the file nor log again.
    _file->length = 0;
    try {
      _file->length = Services::Get<MediaDecoder>().OpenSound(_file->path)->Format().seconds;
    } catch (const MediaError& error) {
      Log::Error(error.what());
    }
  }
  return *_file->length;
}

SoundOpener AudioClip::Opener() const {
  // The path is captured by value, so the opener can outlive the clip. The clip must not be empty
  // here.
  return [decoder = Services::Find<MediaDecoder>(), path = _file->path] {
    return decoder->OpenSound(path);
  };
}

AudioMixerGroup AudioMixerGroup::FromData(const DataNode& node) {
  const DataNode* mixer = Assets::FindData("settings/audio_mixer");
  // A missing settings file and an unknown group both end in the same failure below.
  const DataNode* volume = mixer ? mixer->Find(node.AsString()) : nullptr;
  if (!volume)
    node.Fail("expected a group of the mixer, but there is no '" + node.AsString() + "'");
  return {node.AsString(), volume->AsFloat()};
}

}  // namespace Engine
