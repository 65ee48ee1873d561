/*
 * Fetches an image over HTTP and turns it into a four-channel texture within fixed limits of bytes
 * and side length. Download is a routine that yields its request, then checks the transport, the
 * status and the decoded picture in that order, and calls `shown` only when all of them pass.
 * Decode does not log; it hands its reason back as text, and Download writes it to the log.
 */
#include "channel/Base/IconLoader.h"

#include <stb_image.h>

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace chnl {

Picture IconLoader::Decode(std::string_view bytes, std::string* why) {
  auto fail = [&](std::string reason) -> Picture {
    if (why) *why = std::move(reason);
    return nullptr;
  };
  if (bytes.empty()) return fail("empty body");
  if (bytes.size() > kMaxBytes) return fail("more than " + std::to_string(kMaxBytes) + " bytes");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  // The cast cannot overflow, as the size was limited to 1048576 bytes above.
  const int len = static_cast<int>(bytes.size());
  int w = 0, h = 0, n = 0;
  if (!stbi_info_from_memory(data, len, &w, &h, &n)) return fail("not an image");
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    return fail("image of " + std::to_string(w) + "x" + std::to_string(h) + " beyond " + std::to_string(kMaxSide) +
                "x" + std::to_string(kMaxSide));
  }
  // The 4 asks for four channels whatever the image holds, so a 64x32 picture gives 8192 bytes to
  // copy; n still receives the image's own count.
  stbi_uc* px = stbi_load_from_memory(data, len, &w, &h, &n, 4);
  if (!px) return fail(std::string("not decoded: ") + (stbi_failure_reason() ? stbi_failure_reason() : "?"));
  auto picture = std::make_shared<engine::Texture2D>(w, h, 4);
  std::copy(px, px + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, picture->pixels.begin());
  stbi_image_free(px);
  return picture;
}

engine::HttpOptions IconLoader::RequestOptions() {
  engine::HttpOptions options;
  options.timeout_seconds = 60.0;
  options.connect_timeout_seconds = 60.0;
  options.max_body_bytes = kMaxBytes;
  options.max_redirects = 5;
  return options;
}

engine::Routine IconLoader::Download(std::string url, Report report, std::function<void(Picture)> shown) {
  auto* engine = engine::Engine::Current();
  if (!engine) co_return;
  std::shared_ptr<engine::HttpRequest> request = engine->Http().Get(url, RequestOptions());
  co_yield request;
  // A reference into the request, which the local shared_ptr keeps alive until the routine ends.
  const engine::HttpResult& result = request->result();
  const bool info = report == Report::Info;
  auto log = [info](const std::string& line) { info ? engine::Log::Info(line) : engine::Log::Error(line); };
  if (!result.transport_ok) {
    const std::string error = result.error.empty() ? std::string("no answer") : result.error;
    log((info ? "Server Data Load " : "Server Data Load Fail: ") + error);
    co_return;
  }
  if (result.status != 200) {
    // As the service requests count them: 400 and above is a failed request.
    if (info) log("Server Data Load " + std::to_string(result.status));
    else if (result.status >= 400) log("Server Data Load Fail: HTTP " + std::to_string(result.status));
    else log("Server Data Load Error: " + std::to_string(result.status));
    co_return;
  }
  std::string why;
  Picture picture = Decode(result.body, &why);
  if (!picture) {
    log("icon not shown (" + why + "): " + url.substr(0, 200));
    co_return;
  }
  if (shown) shown(std::move(picture));
}

}  // namespace chnl
