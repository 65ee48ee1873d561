/*
 * Runs the engine's node tree in an SDL window, with OpenGL and Dear ImGui doing the drawing. Open
 * makes the window and bakes the font atlas, at once or on a worker thread; StartImGui then takes
 * the atlas over, and until that has happened DrawFrame shows a plain colour. RunWindow hooks
 * PollInput into the engine as its input and calls DrawFrame for each frame. Both share map_:
 * drawing refreshes it from the window's size, and input uses it to turn window coordinates into
 * canvas ones. The GL context is made current on the thread that calls Open, so drawing belongs
 * there.
 */
#include "engine/gfx/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/gfx/SdlAudio.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"

namespace engine::gfx {

namespace {

const ImU32 kLetterbox = IM_COL32(12, 14, 18, 255);
const ImU32 kCanvas = IM_COL32(28, 34, 44, 255);
constexpr float kWheelStep = 60.0f;       // canvas pixels per wheel notch
constexpr double kResizeSettle = 0.3;     // seconds of calm before the atlas is rebuilt
constexpr float kRebuildRatio = 0.05f;    // scale change that makes a rebuild worth it

// The number must fill the string to its end: "12x" stops at the x and is refused. A value too
// large for long is clamped by strtol and then fails the hi test. *out is written only on success,
// so a refused option keeps its earlier value.
bool ParseInt(const char* s, int lo, int hi, int* out) {
  if (!s || !*s) return false;
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  if (*end != '\0' || v < lo || v > hi) return false;
  *out = static_cast<int>(v);
  return true;
}

// The topmost active scroll view under a canvas point.
ui::ScrollView* ScrollViewAt(const Object* obj, float x, float y, ui::ScrollView* best) {
  // An inactive node hands back the best match so far without visiting its children, so a scroll
  // view below it can't be found.
  if (!obj->ActiveInHierarchy()) return best;
  if (auto* sv = obj->GetComponent<ui::ScrollView>()) {
    const ui::RectTransform* r = ui::RectOf(obj);
    if (r && r->World().Contains(x, y)) best = sv;
  }
  // Children are visited after their parent and in order, and a later match replaces an earlier
  // one. A nested view therefore wins over the one around it, and a later sibling over an earlier
  // one.
  for (std::size_t i = 0; i < obj->ChildCount(); ++i) best = ScrollViewAt(obj->GetChild(i), x, y, best);
  return best;
}

}  // namespace

bool ParseWindowArgs(int argc, char** argv, WindowOptions& options, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    // Null after the last argument. Each option that takes a value checks for that before it moves
    // i past the value.
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    if (std::strcmp(a, "--screenshot") == 0) {
      if (!next || !*next) return fail("--screenshot needs a file name");
      options.screenshot = argv[++i];
    } else if (std::strcmp(a, "--after") == 0) {
      if (!ParseInt(next, 1, 1000000, &options.screenshot_after)) return fail("--after needs a frame count >= 1");
      ++i;
    } else if (std::strcmp(a, "--frames") == 0) {
      if (!ParseInt(next, 0, 100000000, &options.max_frames)) return fail("--frames needs a frame count");
      ++i;
    } else if (std::strcmp(a, "--hidden") == 0) {
      options.hidden = true;
    } else if (std::strcmp(a, "--mute") == 0) {
      options.audio = false;
    } else if (std::strcmp(a, "--size") == 0) {
      const char* x = next ? std::strchr(next, 'x') : nullptr;
      int w = 0, h = 0;
      // For "540x960", x points at the separator, so "540" and "960" are parsed apart. Both must
      // lie in 64 to 16384 before either is stored, so a bad height doesn't leave a new width
      // behind.
      if (!x || !ParseInt(std::string(next, x).c_str(), 64, 16384, &w) || !ParseInt(x + 1, 64, 16384, &h))
        return fail("--size needs WIDTHxHEIGHT");
      options.width = w;
      options.height = h;
      ++i;
    }
  }
  return true;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<Window> {
    if (error) *error = why;
    return nullptr;
  };
  // Audio is opened on its own later: a failing audio driver must not take video down.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    return fail(std::string("no display: ") + SDL_GetError());
  // Created only once the subsystems are up, because the destructor quits them unconditionally.
  // From here on an early return cleans up through that destructor, which checks each handle
  // before releasing it.
  std::unique_ptr<Window> w(new Window());

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  struct Attempt {
    int major, minor, profile;
    const char* glsl;
  };
  // Tried in order. The second entry asks for no profile, since profiles only came with OpenGL
  // 3.2. Each has the GLSL version line that the ImGui backend puts in its shaders.
  const Attempt attempts[] = {{3, 3, SDL_GL_CONTEXT_PROFILE_CORE, "#version 330 core"},
                              {3, 0, 0, "#version 130"}};
  const char* glsl = nullptr;
  std::string why;
  for (const Attempt& a : attempts) {
    // GL attributes take effect when a window is created, so each attempt sets them afresh and
    // makes its own window instead of reusing the last one.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(64, options.width), std::max(64, options.height), flags);
    if (w->window_) w->gl_ = SDL_GL_CreateContext(w->window_);
    if (w->gl_) {
      glsl = a.glsl;
      break;
    }
    // Read before the window is destroyed, as later SDL calls may replace the message.
    why = SDL_GetError();
    if (w->window_) SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
  }
  if (!w->gl_) return fail("no OpenGL context: " + why);
  SDL_GL_MakeCurrent(w->window_, w->gl_);
  SDL_GL_SetSwapInterval(0);  // the engine paces the frames
  SDL_DisableScreenSaver();

  w->glsl_ = glsl;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w->window_, &ww, &wh);
  // A first map, needed before any frame is drawn: it gives the scale the fonts are baked at, and
  // PollInput may convert pointer positions with it.
  w->map_ = CanvasMap::Fit(static_cast<float>(ww), static_cast<float>(wh));
  w->texts_ = ShippedTexts();
  w->atlas_ = std::make_unique<ImFontAtlas>();
  Screen::SetSource(w.get());
  if (options.audio && options.background_audio) {
    InstallSdlAudioInBackground(options.audio_clips);
  } else if (options.audio) {
    InstallSdlAudio();
  }
  // The worker only runs while no ImGui context exists (ImGui's allocator touches the
  // current context) and logs nothing: a missing font is found out here, first.
  if (options.background_fonts && !FindCjkFont().path.empty()) {
    // The raw pointer stays good while the worker runs: the Window lives on the heap, and its
    // destructor joins the thread before anything is released.
    Window* raw = w.get();
    const float scale = w->map_.scale;
    w->font_thread_ = std::thread([raw, scale] {
      raw->fonts_.Build(raw->atlas_.get(), raw->texts_, scale);
      // The pixels the GL backend uploads, made here rather than in the frame that
      // starts drawing.
      unsigned char* pixels = nullptr;
      int width = 0, height = 0;
      raw->atlas_->GetTexDataAsRGBA32(&pixels, &width, &height);
      // Set last, so a DrawFrame that sees it true joins a thread whose work is done and doesn't
      // stall on the bake.
      raw->fonts_baked_ = true;
    });
  } else {
    w->BuildFonts(w->map_.scale);
    w->fonts_baked_ = true;
    if (!w->StartImGui(error)) return nullptr;
  }
  Log::Info("window: " + w->VideoDriver() + ", " + w->GlVersion());
  return w;
}

// Second half of the start-up, run by Open itself or later through FinishFonts. The join comes
// first because the worker writes fonts_ and atlas_; only after it may this thread read the scale
// or give the atlas to a context. Without a worker the thread isn't joinable and the join is
// skipped.
bool Window::StartImGui(std::string* error) {
  if (font_thread_.joinable()) font_thread_.join();
  built_scale_ = fonts_.scale();
  IMGUI_CHECKVERSION();
  ImGui::CreateContext(atlas_.get());
  // Set before the backends start, so that if one of them fails the destructor still destroys the
  // context, while each backend's own flag decides whether it is shut down.
  imgui_ = true;
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  sdl_backend_ = ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
  gl_backend_ = ImGui_ImplOpenGL3_Init(glsl_);
  if (!sdl_backend_ || !gl_backend_) {
    if (error) *error = "Dear ImGui backends did not start";
    return false;
  }
  textures_ = std::make_unique<TextureCache>();
  // The metrics hold a plain pointer to fonts_, which is why the destructor uninstalls them before
  // the members go.
  ui::InstallMetrics(std::make_shared<ImGuiTextMetrics>(&fonts_));
  return true;
}

// Does nothing once the context exists. Called while the worker is still baking, it blocks in
// StartImGui's join until the atlas is done.
void Window::FinishFonts() {
  if (imgui_) return;
  std::string why;
  if (!StartImGui(&why)) Log::Error("window: " + why);
}

// The order matters. The worker is joined first because it uses fonts_ and atlas_. The GL context
// is made current so the textures and the GL backend can free their objects in it. Backends go
// before the ImGui context they are attached to, the atlas after the context that refers to it,
// and the GL context, window and subsystems last.
Window::~Window() {
  if (font_thread_.joinable()) font_thread_.join();
  // Cleared only when this window is still the source, so one installed since then is left in
  // place.
  if (Screen::Source() == this) Screen::SetSource(nullptr);
  if (imgui_) ui::InstallMetrics(nullptr);
  if (gl_) SDL_GL_MakeCurrent(window_, gl_);
  textures_.reset();
  if (gl_backend_) ImGui_ImplOpenGL3_Shutdown();
  if (sdl_backend_) ImGui_ImplSDL2_Shutdown();
  if (imgui_) ImGui::DestroyContext();
  atlas_.reset();  // shared with the context, not owned by it
  if (gl_) SDL_GL_DeleteContext(gl_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

void Window::BuildFonts(float scale) {
  if (!fonts_.Build(atlas_.get(), texts_, scale)) {
    Log::Error("window: texts are shown without a CJK font");
  }
  // Recorded even when the build failed; otherwise DrawFrame would see the old scale and try again
  // on every frame.
  built_scale_ = scale;
}

std::string Window::VideoDriver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

std::string Window::GlVersion() const {
  const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return v ? v : "";
}

// Drawable pixels, which on a high-DPI display can outnumber the window units that mouse events
// and map_ use.
int Window::Width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

// Only queued here; the next PollInput plays the events in order, after the real ones. A click
// takes two calls, one with down true and one with down false.
void Window::InjectPointer(float x, float y, bool down) { injected_.push_back({x, y, down}); }

void Window::Press(Engine& engine, float wx, float wy) {
  ui::PressAt(engine, map_.ToCanvasX(wx), map_.ToCanvasY(wy));
}

void Window::Scroll(Engine& engine, float wx, float wy, float wheel) {
  const float x = map_.ToCanvasX(wx), y = map_.ToCanvasY(wy);
  ui::ScrollView* sv = nullptr;
  // The match is carried from root to root, so a view in a later root wins.
  for (std::size_t i = 0; i < engine.RootCount(); ++i) sv = ScrollViewAt(engine.GetRoot(i), x, y, sv);
  // One notch of +1 lowers the offset by 60 canvas pixels, and -1 raises it by as much. With no
  // view under the pointer the wheel is ignored.
  if (sv) sv->SetVerticalOffset(sv->VerticalOffset() - wheel * kWheelStep);
}

void Window::PollInput(Engine& engine) {
  SDL_Event e;
  // Shared by real buttons and injected events. Only a change from down to up presses, at the
  // point of release; an up with no down before it just moves the pointer.
  auto pointer = [&](float x, float y, bool down) {
    pointer_x_ = x;
    pointer_y_ = y;
    ui::SetPointerPosition({map_.ToCanvasX(x), map_.ToCanvasY(y)});
    // A click is a press and a release; the release is where it lands.
    if (pointer_down_ && !down) Press(engine, x, y);
    pointer_down_ = down;
  };
  while (SDL_PollEvent(&e)) {
    if (sdl_backend_) ImGui_ImplSDL2_ProcessEvent(&e);
    switch (e.type) {
      case SDL_QUIT:
        engine.RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) engine.RequestQuit();
        // Each size change restarts the calm period that DrawFrame waits for before it rebuilds
        // the atlas.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized_at_ = WallClock::Monotonic();
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) ui::ClearPointerPosition();
        break;
      case SDL_MOUSEMOTION:
        pointer_x_ = static_cast<float>(e.motion.x);
        pointer_y_ = static_cast<float>(e.motion.y);
        ui::SetPointerPosition({map_.ToCanvasX(pointer_x_), map_.ToCanvasY(pointer_y_)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
          pointer(static_cast<float>(e.button.x), static_cast<float>(e.button.y), e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEWHEEL:
        Scroll(engine, pointer_x_, pointer_y_, e.wheel.preciseY);
        break;
      default:
        break;
    }
  }
  std::vector<PointerEvent> events;
  // Taken out before playing, because a press may run code that calls InjectPointer; such an event
  // then waits for the next poll instead of growing the vector being walked.
  events.swap(injected_);
  for (const PointerEvent& p : events) pointer(p.x, p.y, p.down);
}

// Needs a current GL context but no ImGui one, since the colour conversion is plain arithmetic.
// DrawFrame relies on that while the fonts are still baking.
void Window::ClearTo(unsigned int colour) {
  int fw = 0, fh = 0;
  SDL_GL_GetDrawableSize(window_, &fw, &fh);
  glViewport(0, 0, fw, fh);
  const ImVec4 c = ImGui::ColorConvertU32ToFloat4(colour);
  glClearColor(c.x, c.y, c.z, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

// ImGui keeps the draw data until its next NewFrame, so ReadPixels can call this again and get the
// same picture.
void Window::Render() {
  ClearTo(kLetterbox);
  if (ImDrawData* d = ImGui::GetDrawData()) ImGui_ImplOpenGL3_RenderDrawData(d);
}

void Window::DrawFrame(const Engine& engine) {
  SDL_GL_MakeCurrent(window_, gl_);
  if (!imgui_) {
    // Still baking, or just baked: the canvas colour, so the window is not left blank.
    // The frame the fonts arrive in only starts drawing (the shaders and the atlas's
    // texture); the tree is drawn from the next, so that no frame does both.
    if (fonts_baked_) {
      FinishFonts();
      if (imgui_) ImGui_ImplOpenGL3_CreateDeviceObjects();
    }
    ClearTo(kCanvas);
    SDL_GL_SwapWindow(window_);
    // Leaves without raising frames_, so ReadPixels and FontsReady don't take the plain colour for
    // a drawn tree.
    return;
  }
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const CanvasMap fit = CanvasMap::Fit(static_cast<float>(ww), static_cast<float>(wh));
  // The change is measured against the baked scale: at 0.75 the limit is 0.0375, so a fit of 0.78
  // keeps the atlas and 0.80 rebuilds it once the size has settled.
  if (std::fabs(fit.scale - built_scale_) > kRebuildRatio * built_scale_ &&
      WallClock::Monotonic() - resized_at_ > kResizeSettle) {
    // Text stays crisp only at the atlas's own pixel sizes: bake them again.
    BuildFonts(fit.scale);
    // The texture still holds the old glyphs, so it is replaced right after the bake and before
    // the new frame begins.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
  ImGui_ImplOpenGL3_NewFrame();
  // The atlas's pixels are in the texture now (the backend made it at the latest just
  // above); a rebuild bakes them again.
  if (atlas_->TexPixelsAlpha8 || atlas_->TexPixelsRGBA32) atlas_->ClearTexData();
  ImGui_ImplSDL2_NewFrame();
  // The SDL backend reads the desktop's pointer; ours comes from the window's events.
  ImGuiIO& io = ImGui::GetIO();
  // Must stand between the two NewFrame calls: the SDL backend may write these fields, and
  // ImGui::NewFrame reads them.
  io.MousePos = ImVec2(pointer_x_, pointer_y_);
  io.MouseDown[0] = pointer_down_;
  ImGui::NewFrame();
  // Stored for the next PollInput too, so clicks are converted with the map of the picture on
  // screen.
  map_ = CanvasMap::Fit(io.DisplaySize.x, io.DisplaySize.y);
  ImDrawList* list = ImGui::GetBackgroundDrawList();
  list->AddRectFilled(ImVec2(map_.ox, map_.oy),
                      ImVec2(map_.ox + CanvasMap::kWidth * map_.scale, map_.oy + CanvasMap::kHeight * map_.scale),
                      kCanvas);
  // Fonts and metrics work in the atlas's scale, which lags a resize a little.
  Painter(list, fonts_, *textures_, map_).DrawTree(engine);
  ImGui::Render();
  Render();
  SDL_GL_SwapWindow(window_);
  ++frames_;
}

// x and y count from the top left, while GL counts from the bottom. With a drawable 960 high, y 0
// and h 100 read from GL row 860, and the copy below then turns the rows over.
bool Window::ReadBack(int x, int y, int w, int h, Texture2D& into) {
  const int fw = Width(), fh = Height();
  if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > fw || y + h > fh) return false;
  // The target may be larger than the area read; rows are placed by its own width, and the pixels
  // outside the area stay as they were.
  if (!into.Valid() || into.width < w || into.height < h) return false;
  std::vector<unsigned char> buf(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(x, fh - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, buf.data());
  if (glGetError() != GL_NO_ERROR) return false;
  const std::size_t ch = static_cast<std::size_t>(into.channels);
  for (int row = 0; row < h; ++row) {
    // GL's rows start at the bottom.
    const unsigned char* src = buf.data() + static_cast<std::size_t>(h - 1 - row) * static_cast<std::size_t>(w) * 4;
    unsigned char* dst = into.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(into.width) * ch;
    for (int col = 0; col < w; ++col) {
      for (std::size_t k = 0; k < ch; ++k) dst[static_cast<std::size_t>(col) * ch + k] = src[col * 4 + static_cast<int>(k)];
      // The back buffer's alpha is a leftover of blending, so the copy is made opaque.
      if (ch == 4) dst[static_cast<std::size_t>(col) * 4 + 3] = 255;
    }
  }
  return true;
}

bool Window::ReadPixels(int x, int y, int w, int h, Texture2D& into) {
  // Before the first drawn tree there is no draw data to repeat.
  if (frames_ == 0) return false;
  SDL_GL_MakeCurrent(window_, gl_);
  // The back buffer is undefined after a swap: draw the last frame's lists again.
  Render();
  return ReadBack(x, y, w, h, into);
}

// Saves the last drawn tree at full drawable size, rendered again by ReadPixels, so it fails while
// no tree has been drawn.
bool Window::SaveScreenshot(const std::string& path) {
  Texture2D image(Width(), Height(), 4);
  if (!ReadPixels(0, 0, image.width, image.height, image)) {
    Log::Error("window: reading the frame back failed");
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
    Log::Error("window: cannot write the screenshot " + path);
    return false;
  }
  Log::Info("window: screenshot written to " + path);
  return true;
}

int RunWindow(Engine& engine, const WindowOptions& options) {
  std::string why;
  std::unique_ptr<Window> win = Window::Open(options, &why);
  if (!win) {
    Log::Error("window: " + why);
    return 1;
  }
  return RunWindow(engine, *win, options);
}

int RunWindow(Engine& engine, Window& win, const WindowOptions& options, const std::function<void()>& after_frame) {
  const int hook = ui::InstallUiFrameHook(engine);
  // The hook refers to win and engine by reference, so it is removed below before this function
  // returns.
  engine.SetInputHook([&] { win.PollInput(engine); });
  int frames = 0;
  bool ok = true;
  engine.Run([&] {
    win.DrawFrame(engine);
    ++frames;
    if (after_frame) after_frame();
    // Tested before the frame limit, so when both fall on the same frame the picture is still
    // written. A screenshot_after below 1 counts as 1.
    if (!options.screenshot.empty() && frames >= std::max(1, options.screenshot_after)) {
      ok = win.SaveScreenshot(options.screenshot);
      return false;
    }
    // True keeps the loop going: with max_frames 3 it holds after frames 1 and 2 and ends the loop
    // after the third.
    return options.max_frames <= 0 || frames < options.max_frames;
  });
  engine.SetInputHook(nullptr);
  engine.RemoveFrameHook(hook);
  return ok ? 0 : 1;
}

}  // namespace engine::gfx
