/*
 * Grab reads the screen into an RGB image and StorageTool writes it as a PNG. One FullScreen does
 * both at once and returns the path; the other hands the same steps to a routine on the host,
 * spread over two frames.
 */
#include "framework/CaptureTool.h"

#include <memory>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "framework/StorageTool.h"

namespace {

// The whole screen as an RGB image; null (and the reason logged) when there is none.
std::unique_ptr<engine::Texture2D> Grab() {
  engine::IScreenSource* source = engine::Screen::Source();
  if (!source) {
    engine::Log::Error("CaptureTool: nothing is rendered, no screen to capture");
    return nullptr;
  }
  const int w = source->Width();
  const int h = source->Height();
  if (w <= 0 || h <= 0) {
    engine::Log::Error("CaptureTool: the screen has no size");
    return nullptr;
  }
  auto image = std::make_unique<engine::Texture2D>(w, h, 3);
  if (!source->ReadPixels(0, 0, w, h, *image)) {
    engine::Log::Error("CaptureTool: reading the screen's pixels failed");
    return nullptr;
  }
  return image;
}

// The handler is taken by value because the routine outlives the call that started it.
engine::Routine CaptureRoutine(std::function<void(bool, std::string)> handler) {
  // Waiting for the end of the frame lets drawing finish before the pixels are read.
  co_yield engine::EndOfFrame();
  std::unique_ptr<engine::Texture2D> image = Grab();
  // The file is written a frame later, so reading pixels and saving do not burden the same frame.
  co_yield engine::NextFrame();
  co_yield engine::EndOfFrame();
  const std::string path = StorageTool::DefaultPath() + CaptureTool::kFileName;
  // A failed grab still reports, so the caller is never left waiting.
  const bool ok = image && StorageTool::SavePngDirt(path, image.get());
  // The pixels are freed before the handler runs, however long it takes.
  image.reset();
  if (handler) handler(ok, path);
}

}  // namespace

std::string CaptureTool::FullScreen() {
  std::unique_ptr<engine::Texture2D> image = Grab();
  if (!image) return "";
  const std::string path = StorageTool::DefaultPath() + kFileName;
  return StorageTool::SavePngDirt(path, image.get()) ? path : "";
}

void CaptureTool::FullScreen(engine::Component* host, std::function<void(bool flag, std::string data)> handler) {
  if (!host) {
    engine::Log::Error("CaptureTool: no host for the capture routine");
    return;
  }
  host->StartRoutine(CaptureRoutine(std::move(handler)));
}
