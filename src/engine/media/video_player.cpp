/*
 * Plays a video by letting a Playback keep the time while a worker decodes pictures to match it.
 * Prepare opens the file in the background, Update picks up the result, starts a waiting playback
 * and watches for the end, and Draw collects a finished picture before asking for the next. Play
 * may come before the file is open: the wish is remembered and carried out once preparation ends.
 * Stop returns the player to the unprepared state.
 */
#include "engine/media/video_player.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/data/codecs.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

std::shared_ptr<Texture> MakeEmptyTexture() {
  return std::make_shared<Texture>(Bitmap{}, /*opaque=*/true);
}

}  // namespace

VideoClip VideoClip::FromData(const DataNode& node) {
  const auto path = Assets::Find(node.AsAssetName() + ".mp4");
  if (!path) node.Fail("expected a video, but there is no '" + node.AsAssetName() + "'");
  return {*path};
}

RenderTexture RenderTexture::FromData(const DataNode& node) {
  const Vec2 size = node.AsVec2();
  if (size.x <= 0 || size.y <= 0) node.Fail("expected a width and a height above 0");
  return {size, MakeEmptyTexture()};
}

VideoPlayer::VideoPlayer() : _texture(MakeEmptyTexture()) {}

void VideoPlayer::Describe(Fields& fields) {
  Visual::Describe(fields);
  fields.Optional("clip", _clip);
  fields.Optional("playOnAwake", _playOnAwake);
  fields.Optional("loop", _loop);
  fields.Optional("volume", _volume);
}

void VideoPlayer::SetClip(VideoClip clip) {
  Stop();
  _clip = std::move(clip);
  _texture->SetPixels({});
}

void VideoPlayer::SetTargetCamera(Ref<Camera> camera) { _targetCamera = camera; }

void VideoPlayer::OnEnable() {
  if (_playOnAwake) Play();
}

void VideoPlayer::Prepare() {
  if (IsPrepared() || _opening) return;
  _opening.emplace(Services::Get<Worker>(),
                   [decoder = Services::Find<MediaDecoder>(), path = _clip.path] {
                     Opened opened{decoder->OpenVideo(path)};
                     // The first picture is decoded on the worker too, so it can be shown as soon
                     // as the player is prepared.
                     opened.stream->ReadPicture(0, opened.firstPicture);
                     return opened;
                   });
}

void VideoPlayer::FinishPreparing() {
  // Cleared before anything can throw, so a failed opening leaves no wish to play behind.
  const bool plays = std::exchange(_playsWhenPrepared, false);
  try {
    // The exchange empties `_opening` before Take can throw, so a later Prepare is able to try
    // again.
    Opened opened = std::exchange(_opening, std::nullopt)->Take();
    _stream = std::move(opened.stream);
    _length = _stream->Format().seconds;
    _texture->SetPixels(std::move(opened.firstPicture));
    if (plays) StartFromBeginning();
  } catch (const MediaError& error) {
    Log::Error(error.what());
    if (plays) loopPointReached.Raise();
  }
}

void VideoPlayer::Play() {
  if (!IsPrepared()) {
    _playsWhenPrepared = true;
    Prepare();
  } else if (_playback.IsStarted()) {
    _playback.SetPaused(false);
  } else {
    StartFromBeginning();
  }
}

void VideoPlayer::StartFromBeginning() {
  // Loop is left off in these controls because Update repeats the video by starting sound and
  // picture together again.
  _playback.Start([decoder = Services::Find<MediaDecoder>(),
                   path = _clip.path] { return decoder->OpenVideoSound(path); },
                  {.gain = _volume});
  _position = 0;
}

void VideoPlayer::Pause() {
  // A pause during preparation withdraws the waiting Play; the file still finishes opening.
  _playsWhenPrepared = false;
  _playback.SetPaused(true);
}

void VideoPlayer::Stop() {
  _playback.Stop();
  _opening.reset();
  _nextPicture.reset();
  // A picture request holds its own share of the stream, so dropping this one does not pull it
  // from under the worker.
  _stream.reset();
  _position = 0;
  _playsWhenPrepared = false;
  _isDamaged = false;
}

void VideoPlayer::Update() {
  if (_opening && _opening->IsDone()) FinishPreparing();
  if (!IsPlaying()) return;
  _position = _playback.Position();
  // After the end without a loop, the stream stays open and only the playback stops, so Play
  // starts again from the beginning.
  if (_position < _length) return;
  if (_loop) {
    StartFromBeginning();
  } else {
    _playback.Stop();
  }
  // Raised last, when the restart or stop is complete, so a listener may call Play or Stop.
  loopPointReached.Raise();
}

void VideoPlayer::RequestPicture() {
  // At most one request is under way. If decoding is slower than drawing, moments are skipped
  // instead of queued, as each request takes the position current at that time.
  if (!IsPrepared() || _isDamaged || _nextPicture) return;
  auto& worker = Services::Get<Worker>();
  _nextPicture.emplace(worker, [stream = _stream, position = _position] {
    Bitmap picture;
    return stream->ReadPicture(position, picture) ? std::optional(std::move(picture))
                                                  : std::nullopt;
  });
  // A simulated run draws only now and then, and wants the picture of that very moment.
  if (worker.GetPace() == Pace::Lockstep) {
    worker.Settle();
    CollectPicture();
  }
}

void VideoPlayer::CollectPicture() {
  if (!_nextPicture || !_nextPicture->IsDone()) return;
  try {
    auto picture = std::exchange(_nextPicture, std::nullopt)->Take();
    // No picture means that the one already in the texture is still right.
    if (picture) _texture->SetPixels(std::move(*picture));
  } catch (const MediaError& error) {
    Log::Error(error.what());
    // Ends further requests, and with them repeated errors, until Stop clears it; the clock and
    // sound go on.
    _isDamaged = true;
  }
}

void VideoPlayer::Draw(Painter& painter) {
  CollectPicture();
  RequestPicture();
  // The texture has no width until a first picture arrives. Without a target camera the pictures
  // still reach the texture, since that happened above.
  if (!_targetCamera || _texture->Width() == 0 || _targetCameraAlpha == 0) return;
  const Rect view = VisibleWorld();
  const Vec2 fit = view.Size() / _texture->Size();
  painter.SetTransform({});
  // The larger ratio fills the view and keeps the shape, cropping the rest: a 4 by 3 picture in a
  // 16 by 9 view is scaled by 4 to 16 by 12.
  painter.Draw(Sprite::FromTexture(_texture),
               Rect::Around(view.Center(), _texture->Size() * glm::max(fit.x, fit.y)),
               Color().WithAlpha(_targetCameraAlpha));
}

}  // namespace Engine
