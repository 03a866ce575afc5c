#include "toolkit/common/file_lib.h"

#include "engine/core/services.h"
#include "engine/io/background_task.h"
#include "engine/io/http.h"
#include "engine/io/image_codec.h"
#include "engine/render/texture.h"

namespace ORU::Common {
namespace {

HttpRequest FileRequest(std::string url) {
  return {.url = std::move(url),
          .maxReplyBytes = HttpRequest::kFileLimit,
          .timeout = std::chrono::minutes(10)};
}

Sprite ToSprite(Bitmap bitmap) {
  return Sprite::FromTexture(std::make_shared<Texture>(std::move(bitmap)), {0, 0});
}

// `digest` turns the reply into the result on the run's worker; it throws when it cannot.
template <class Result>
Routine Download(HttpRequest request, std::function<Result(const std::string&)> digest,
                 FileLib::Completion<Result> onComplete, FileLib::Progress onProgress) {
  const auto fail = [&onComplete](const std::string& error) {
    Log::Error("Error: " + error);
    CallIfSet(onComplete, false, Result());
  };

  auto transfer = Services::Get<HttpClient>().Send(std::move(request));
  while (!transfer.IsDone()) {
    CallIfSet(onProgress, transfer.Progress());
    co_yield NextFrame();
  }
  HttpResponse& response = transfer.Response();
  if (response.result != HttpResult::Success) co_return fail(response.error);

  BackgroundTask<Result> task(Services::Get<Worker>(),
                              std::bind_front(digest, std::move(response.body)));
  while (!task.IsDone()) co_yield NextFrame();
  Result result;
  try {
    result = task.Take();
  } catch (const std::runtime_error& error) {
    co_return fail(error.what());
  }
  CallIfSet(onComplete, true, result);
}

}  // namespace

void FileLib::DownloadText(Component& host, std::string url, Completion<std::string> onComplete,
                           Progress onProgress) {
  host.StartRoutine(Download<std::string>({std::move(url)}, std::identity(), std::move(onComplete),
                                          std::move(onProgress)));
}

void FileLib::DownloadAndSaveVideo(Component& host, std::string videoUrl,
                                   const std::string& shortPath, Completion<std::string> onComplete,
                                   Progress onProgress) {
  const auto save = [path = ConvertShortPathToFullPath(shortPath)](const std::string& body) {
    Files::WriteAtomically(path, AsBytes(body));
    return path;
  };
  host.StartRoutine(Download<std::string>(FileRequest(std::move(videoUrl)), save,
                                          std::move(onComplete), std::move(onProgress)));
}

void FileLib::DownloadTexture(Component& host, std::string imageUrl, Completion<Sprite> onComplete,
                              Progress onProgress) {
  const auto decode = [codec = Services::Find<ImageCodec>()](const std::string& body) {
    auto bitmap = codec->Decode(AsBytes(body));
    if (!bitmap) throw std::runtime_error("The picture is damaged or too large");
    return ToSprite(std::move(*bitmap));
  };
  host.StartRoutine(Download<Sprite>(FileRequest(std::move(imageUrl)), decode,
                                     std::move(onComplete), std::move(onProgress)));
}

Bytes FileLib::ConvertSpriteToBytes(const Sprite& sprite) {
  return Services::Get<ImageCodec>().EncodePng(sprite->texture->Pixels());
}

Sprite FileLib::ConvertBytesToSprite(std::span<const std::uint8_t> bytes) {
  auto bitmap = Services::Get<ImageCodec>().Decode(bytes);
  return bitmap ? ToSprite(std::move(*bitmap)) : Sprite();
}

std::string FileLib::ConvertShortPathToFullPath(const std::string& shortPath) {
  return Services::Get<DataFolders>().persistent.string() + "/" + shortPath;
}

bool FileLib::CheckFileOnDisk(const std::string& shortPath) {
  return Files::Exists(ConvertShortPathToFullPath(shortPath));
}

void FileLib::SaveFileOnDisk(const std::string& shortPath, std::span<const std::uint8_t> bytes) {
  Files::WriteAtomically(ConvertShortPathToFullPath(shortPath), bytes);
}

std::optional<Bytes> FileLib::LoadFileOnDisk(const std::string& shortPath) {
  return Files::Read(ConvertShortPathToFullPath(shortPath));
}

void FileLib::CopyFile(const std::string& source, const std::string& destination) {
  if (CheckFileOnDisk(destination)) throw IoError(destination + " exists already");
  Files::Copy(ConvertShortPathToFullPath(source), ConvertShortPathToFullPath(destination));
}

void FileLib::DeleteFile(const std::string& shortPath) {
  Files::Delete(ConvertShortPathToFullPath(shortPath));
}

}  // namespace ORU::Common
