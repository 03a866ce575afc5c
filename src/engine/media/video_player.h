#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/io/background_task.h"
#include "engine/media/media_decoder.h"
#include "engine/media/playback.h"
#include "engine/render/visual.h"

namespace Engine {

class Camera;
class Texture;

// A video among the assets: "video/intro" is video/intro.mp4.
struct VideoClip {
  static VideoClip FromData(const DataNode& node);

  std::string path;
};

// A texture for a video to be played into. Data files give its shape as [width, height].
struct RenderTexture {
  static RenderTexture FromData(const DataNode& node);

  Vec2 size;
  std::shared_ptr<Texture> texture;
};

// Plays a local MP4 file, with its sound, into a texture and, given a target camera, over the whole
// view. It follows the unscaled clock and stops when it is hidden. Pictures are decoded on the
// run's worker, and only while the scene is being drawn.
class VideoPlayer : public Visual {
 public:
  VideoPlayer();

  void Describe(Fields& fields) override;
  void Draw(Painter& painter) override;

  // Both stop the player.
  void SetClip(VideoClip clip);
  void SetUrl(std::string path) { SetClip({std::move(path)}); }

  void SetTargetCamera(Ref<Camera> camera);
  float TargetCameraAlpha() const { return _targetCameraAlpha; }
  void SetTargetCameraAlpha(float alpha) { _targetCameraAlpha = glm::clamp(alpha, 0.0f, 1.0f); }
  void SetTargetTexture(const RenderTexture& target) { _texture = target.texture; }
  // Holds the first picture once the player is prepared.
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

  // Opens the file, over the next frames. A failure is logged and the player stays unprepared.
  void Prepare();
  bool IsPrepared() const { return _stream != nullptr; }
  // Prepares first if need be; goes on after a pause.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return _playback.IsRunning(); }

  // The end was reached; the last picture stays. Also raised when what was to be played cannot be
  // opened, so that nobody waits for ever.
  Event<> loopPointReached;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  struct Opened {
    std::shared_ptr<VideoStream> stream;
    Bitmap firstPicture;
  };

  void FinishPreparing();
  void StartFromBeginning();
  void RequestPicture();
  void CollectPicture();

  VideoClip _clip;
  bool _playOnAwake = false;
  bool _loop = false;
  float _volume = 1;
  Ref<Camera> _targetCamera;
  float _targetCameraAlpha = 1;
  std::shared_ptr<Texture> _texture;

  std::optional<BackgroundTask<Opened>> _opening;
  std::shared_ptr<VideoStream> _stream;
  std::optional<BackgroundTask<std::optional<Bitmap>>> _nextPicture;
  Playback _playback;
  double _length = 0;
  double _position = 0;
  bool _playsWhenPrepared = false;
  bool _isDamaged = false;
};

}  // namespace Engine
