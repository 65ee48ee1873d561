// The game's window: SDL2 with an OpenGL 3.3 core context (3.0 when that fails), the
// node tree drawn through Dear ImGui's draw lists on a 720 × 1280 portrait canvas
// scaled uniformly into the window, pointer presses fed to the tree's own hit test,
// the frame readable as the screen source (captures, screenshots).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/gfx/Fonts.h"
#include "engine/gfx/Painter.h"

struct SDL_Window;
struct ImFontAtlas;

namespace engine::gfx {

struct WindowOptions {
  std::string title = "Tolmar";
  int width = 540;
  int height = 960;
  bool hidden = false;
  // Open the audio device (SDL2_mixer) and install it as the game's audio.
  bool audio = true;
  // Written after `screenshot_after` frames; the loop then ends.
  std::string screenshot;
  int screenshot_after = 1;
  // 0: run until the window is closed or the engine asked to quit.
  int max_frames = 0;
  // Bake the font atlas on a worker thread while the engine already runs its frames
  // (the window shows the canvas colour until the fonts are ready, and the text
  // metrics are the deterministic ones until then). Saves the atlas time at start-up.
  bool background_fonts = false;
  // Open the audio device and decode these clips on a worker thread, the first use of
  // the audio waiting for it. Saves the device's opening at start-up.
  bool background_audio = false;
  std::vector<std::string> audio_clips;
};

// Reads the window options from a command line: --screenshot FILE, --after N,
// --frames N, --hidden, --size WxH, --mute. Other arguments are left alone. False,
// with a message in *error, when an option's value is missing or malformed.
bool ParseWindowArgs(int argc, char** argv, WindowOptions& options, std::string* error);

class Window : public IScreenSource {
 public:
  // Opens the window; null with the reason in *error when there is no display or
  // no GL context could be made. Installs itself as the screen source and the
  // text metrics, and (with options.audio) the SDL2_mixer audio.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles the window's events: closing asks the engine to quit, a left-button
  // release presses the topmost target under the pointer, the wheel scrolls the
  // scroll view under it. The engine's input hook calls this.
  void PollInput(Engine& engine);
  // Draws the engine's tree and shows it.
  void DrawFrame(const Engine& engine);
  // Queues a pointer event in window coordinates, as if the mouse did it.
  void InjectPointer(float x, float y, bool down);
  // Takes the picture of the next drawn frame and writes it to path as PNG.
  bool SaveScreenshot(const std::string& path);

  // IScreenSource: the last drawn frame, in drawable pixels.
  int Width() const override;
  int Height() const override;
  bool ReadPixels(int x, int y, int w, int h, Texture2D& into) override;

  const CanvasMap& canvas() const { return map_; }
  const FontSet& fonts() const { return fonts_; }
  // "x11", "wayland", "offscreen", ...
  std::string VideoDriver() const;
  std::string GlVersion() const;
  std::uint64_t FramesDrawn() const { return frames_; }
  // Whether the window has drawn the tree with its fonts (from the first frame drawn
  // after Open without background_fonts; with them, from the second frame after the
  // fonts were baked).
  bool FontsReady() const { return imgui_ && frames_ > 0; }
  // Waits for the fonts and starts drawing.
  void FinishFonts();

 private:
  struct PointerEvent {
    float x, y;
    bool down;
  };
  Window() = default;
  bool StartImGui(std::string* error);
  void BuildFonts(float scale);
  void Render();
  // Clears the whole drawable to an ImGui colour (0xAABBGGRR).
  void ClearTo(unsigned int colour);
  bool ReadBack(int x, int y, int w, int h, Texture2D& into);
  void Press(Engine& engine, float wx, float wy);
  void Scroll(Engine& engine, float wx, float wy, float wheel);

  SDL_Window* window_ = nullptr;
  void* gl_ = nullptr;
  const char* glsl_ = nullptr;
  // The atlas baked on the worker; handed to the ImGui context once it is done.
  std::unique_ptr<ImFontAtlas> atlas_;
  std::thread font_thread_;
  std::atomic<bool> fonts_baked_{false};
  bool imgui_ = false;
  bool sdl_backend_ = false;
  bool gl_backend_ = false;
  FontSet fonts_;
  std::vector<std::string> texts_;
  std::unique_ptr<TextureCache> textures_;
  CanvasMap map_;
  float built_scale_ = 0;
  double resized_at_ = -1;
  std::vector<PointerEvent> injected_;
  float pointer_x_ = -1e6f, pointer_y_ = -1e6f;
  bool pointer_down_ = false;
  std::uint64_t frames_ = 0;
};

// Opens the window and runs the engine's frame loop in it until the window is
// closed, the engine is asked to quit, or the options' frame count or screenshot is
// reached. Installs the UI frame hook (tweens) on the engine. Returns 0, or 1 when
// the window could not be opened or the screenshot not written (the reason logged).
int RunWindow(Engine& engine, const WindowOptions& options);
// The same loop in a window already open; after_frame (when given) runs after each
// drawn frame.
int RunWindow(Engine& engine, Window& win, const WindowOptions& options,
              const std::function<void()>& after_frame = {});

}  // namespace engine::gfx
