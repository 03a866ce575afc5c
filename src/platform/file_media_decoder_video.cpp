extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/io/files.h"
#include "platform/file_media_decoder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Makes a unique_ptr deleter of FFmpeg's free functions, which take the address of the pointer
// rather than the pointer.
template <class T, void (*Free)(T**)>
struct Freer {
  void operator()(T* object) const { Free(&object); }
};
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;
using Frame = Owned<AVFrame, av_frame_free>;

// One track of a local MP4 file, frame by frame.
class Track {
 public:
  // Keeps the first track of the wanted type and has the container drop the packets of the others.
  // Without such a track no codec is opened, so callers must check Exists before they read, seek
  // or ask for the length.
  Track(fs::path file, AVMediaType type) : _file(std::move(file)) {
    OpenContainer();
    for (AVStream* stream : std::span(_container->streams, _container->nb_streams)) {
      if (_stream == nullptr && stream->codecpar->codec_type == type) {
        _stream = stream;
      } else {
        stream->discard = AVDISCARD_ALL;
      }
    }
    if (Exists()) OpenCodec();
  }

  bool Exists() const { return _stream != nullptr; }
  const AVCodecParameters& Parameters() const { return *_stream->codecpar; }
  // Timestamps count in units of the stream's time base: at 1/12800 of a second, 25600 ticks are 2
  // seconds.
  double ToSeconds(std::int64_t ticks) const {
    return static_cast<double>(ticks) * av_q2d(_stream->time_base);
  }
  double Seconds() const { return ToSeconds(_stream->duration); }

  // Null at the end.
  Frame Next() {
    Frame frame(av_frame_alloc());
    // EAGAIN means that the decoder wants input, so it is fed until it yields a frame, an error
    // or, once drained, AVERROR_EOF.
    int status = 0;
    while ((status = avcodec_receive_frame(_codec.get(), frame.get())) == AVERROR(EAGAIN)) Feed();
    if (status == AVERROR_EOF) return nullptr;
    Require(status >= 0, "it is damaged");
    return frame;
  }

  // To the last key frame at or before that moment.
  void Seek(double seconds) {
    const auto ticks = static_cast<std::int64_t>(seconds / av_q2d(_stream->time_base));
    av_seek_frame(_container.get(), _stream->index, ticks, AVSEEK_FLAG_BACKWARD);
    // Frames still held in the decoder belong to the old position. A decoder that was drained at
    // the end also takes no packets again until it is flushed.
    avcodec_flush_buffers(_codec.get());
  }

  // Throws MediaError with the file's name in front; the streams built on a track report their own
  // failures through it too.
  void Require(bool condition, const char* otherwise) const {
    if (!condition) throw Engine::MediaError("Cannot play " + _file.string() + ": " + otherwise);
  }

 private:
  void OpenContainer() {
    static std::once_flag quietened;
    // The log level is global to the process, so setting it once is enough.
    std::call_once(quietened, av_log_set_level, AV_LOG_QUIET);
    Require(Engine::Files::Exists(_file), "there is no such file");
    // With the protocol and the container fixed, neither a name nor a playlist can lead elsewhere.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* container = nullptr;
    // A failed open leaves the pointer null, which the check below relies on instead of the
    // status.
    avformat_open_input(&container, ("file:" + _file.string()).c_str(), av_find_input_format("mp4"),
                        &options);
    // The call leaves a dictionary of the options it did not use, and that is the caller's to
    // free.
    av_dict_free(&options);
    _container.reset(container);
    Require(container != nullptr, "it is not an MP4 file");
  }

  void OpenCodec() {
    const AVCodec* decoder = avcodec_find_decoder(Parameters().codec_id);
    Require(decoder != nullptr, "its encoding is unknown");
    _codec.reset(avcodec_alloc_context3(decoder));
    // Makes the decoder refuse larger pictures. It limits the area and not the sides, so a long,
    // narrow picture can pass here; Mp4Pictures checks the longer side itself.
    _codec->max_pixels =
        std::int64_t{Engine::VideoFormat::kMaxSide} * Engine::VideoFormat::kMaxSide;
    _codec->pkt_timebase = _stream->time_base;
    Require(avcodec_parameters_to_context(_codec.get(), &Parameters()) >= 0 &&
                avcodec_open2(_codec.get(), decoder, nullptr) >= 0,
            "it is damaged");
  }

  void Feed() {
    // Runs only when the decoder has asked for input, so sending a packet is not answered with
    // EAGAIN.
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    // A failed read counts as the end, whatever its cause. The null packet then starts draining,
    // which brings out the frames that the decoder held back for reordering.
    const bool isEnd = av_read_frame(_container.get(), packet.get()) < 0;
    if (!isEnd && packet->stream_index != _stream->index) return;
    Require(avcodec_send_packet(_codec.get(), isEnd ? nullptr : packet.get()) >= 0,
            "it is damaged");
  }

  fs::path _file;
  Owned<AVFormatContext, avformat_close_input> _container;
  Owned<AVCodecContext, avcodec_free_context> _codec;
  // Points into what _container owns, so it stays valid when the track is moved.
  AVStream* _stream = nullptr;
};

// Holds one decoded picture in advance, because only the timestamp of the next picture tells how
// long the current one lasts. The constructor decodes the first at once and takes the format's
// size from it.
class Mp4Pictures : public Engine::VideoStream {
 public:
  explicit Mp4Pictures(const fs::path& file) : _track(file, AVMEDIA_TYPE_VIDEO) {
    // An unknown length is AV_NOPTS_VALUE, a negative number, so it is turned away here as well.
    _track.Require(_track.Exists() && _track.Seconds() > 0, "it has no pictures");
    _next = _track.Next();
    _track.Require(_next != nullptr, "it is cut short");
    _format = {_next->width, _next->height, _track.Seconds()};
    _track.Require(std::max(_format.width, _format.height) <= Engine::VideoFormat::kMaxSide,
                   "it is too large");
  }

  Engine::VideoFormat Format() const override { return _format; }

  // Returns false and leaves the picture untouched while the last one shown is still due. At 25
  // pictures a second, a call for 0.10 s after one for 0 s passes over 0.04, converts 0.08 and
  // keeps 0.12 in _next.
  bool ReadPicture(double seconds, Engine::Bitmap& picture) override {
    constexpr double kLongestStepWithoutSeek = 3;
    // Going back needs a seek; going forward by up to 3 seconds decodes everything in between
    // instead.
    if (seconds < _position || seconds > _position + kLongestStepWithoutSeek) {
      // This lands on a key frame, often an earlier moment, and the loop below decodes on from
      // there.
      _track.Seek(seconds);
      _next = _track.Next();
      _hasShownAny = false;
    }
    _position = seconds;
    Frame due;
    // The first picture after opening or a seek is taken whatever its time, so there is something
    // to show even if the track begins later than the moment asked for.
    while (_next && (!_hasShownAny || _track.ToSeconds(_next->best_effort_timestamp) <= seconds)) {
      due = std::exchange(_next, _track.Next());
      _hasShownAny = true;
    }
    if (due) Convert(*due, picture);
    return due != nullptr;
  }

 private:
  void Convert(const AVFrame& frame, Engine::Bitmap& picture) {
    // The call either returns the old context or frees it, so ownership is released to it. A new
    // one is made when a frame's size or pixel format changes, but the output keeps the size in
    // _format.
    _scaler.reset(sws_getCachedContext(_scaler.release(), frame.width, frame.height,
                                       static_cast<AVPixelFormat>(frame.format), _format.width,
                                       _format.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, {}, {}, {}));
    // The converter's vector code writes past the end of a row, so it gets a padded frame.
    const Frame padded(av_frame_alloc());
    _track.Require(_scaler && sws_scale_frame(_scaler.get(), padded.get(), &frame) >= 0,
                   "its colours are unknown");
    const int rowBytes = _format.width * 4;
    picture.width = _format.width;
    picture.height = _format.height;
    picture.rgba.resize(static_cast<std::size_t>(rowBytes) * _format.height);
    // Rows lie linesize bytes apart in the frame but exactly width * 4 apart in the bitmap, so the
    // padding is left behind.
    av_image_copy_plane(picture.rgba.data(), rowBytes, padded->data[0], padded->linesize[0],
                        rowBytes, _format.height);
  }

  Track _track;
  Engine::VideoFormat _format;
  Frame _next;
  double _position = 0;
  bool _hasShownAny = false;
  std::unique_ptr<SwsContext, decltype(&sws_freeContext)> _scaler{nullptr, sws_freeContext};
};

// Decoded samples wait in _decoded until they are read, since the length of a decoded frame need
// not match what Read is asked for.
class Mp4Sound : public Engine::SoundStream {
 public:
  explicit Mp4Sound(Track track) : _track(std::move(track)) {}

  Engine::SoundFormat Format() const override { return {kChannels, kSampleRate, _track.Seconds()}; }

  std::size_t Read(std::span<std::int16_t> samples) override {
    try {
      while (_decoded.size() < samples.size() && !_isOver) DecodeMore();
    } catch (const Engine::MediaError&) {
      _isOver = true;  // the pictures go on in silence
    }
    // Falls short only once the track is over or has failed; samples decoded before that are still
    // handed out.
    const std::size_t count = std::min(_decoded.size(), samples.size());
    std::copy_n(_decoded.begin(), count, samples.begin());
    _decoded.erase(_decoded.begin(), _decoded.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
  }

  void Rewind() override {
    _track.Seek(0);
    _decoded.clear();
    // Lets Read decode again, after the end as well as after a failure.
    _isOver = false;
  }

 private:
  static constexpr int kChannels = 2;
  static constexpr int kSampleRate = 44100;

  void DecodeMore() {
    const Frame frame = _track.Next();
    _isOver = frame == nullptr;
    if (_isOver) return;
    const Frame stereo(av_frame_alloc());
    // These three fields describe the output wanted. The first swr_convert_frame call sets up the
    // resampler from them and the decoded frame, and allocates the samples itself.
    av_channel_layout_default(&stereo->ch_layout, kChannels);
    stereo->format = AV_SAMPLE_FMT_S16;
    stereo->sample_rate = kSampleRate;
    _track.Require(swr_convert_frame(_resampler.get(), stereo.get(), frame.get()) >= 0,
                   "its sound is damaged");
    const auto* first = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
    // The count is per channel: 1024 samples in stereo append 2048 values.
    _decoded.insert(_decoded.end(), first, first + std::ptrdiff_t{stereo->nb_samples} * kChannels);
  }

  Track _track;
  Owned<SwrContext, swr_free> _resampler{swr_alloc()};
  std::vector<std::int16_t> _decoded;
  bool _isOver = false;
};

}  // namespace

std::unique_ptr<Engine::VideoStream> FileMediaDecoder::OpenVideo(const fs::path& file) {
  return std::make_unique<Mp4Pictures>(file);
}

std::unique_ptr<Engine::SoundStream> FileMediaDecoder::OpenVideoSound(const fs::path& file) {
  Track track(file, AVMEDIA_TYPE_AUDIO);
  return track.Exists() ? std::make_unique<Mp4Sound>(std::move(track)) : nullptr;
}

}  // namespace Platform
