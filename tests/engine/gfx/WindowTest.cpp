// The windowed backend, checked on a real GL frame. The windowed test runs in a child
// process of this suite so that it can be given a display (xvfb-run when there is no
// DISPLAY, SDL's offscreen driver when Xvfb is not installed), a small llvmpipe
// thread count, and no leak check: Mesa and the X libraries keep allocations until
// exit that are none of ours.
#include <gtest/gtest.h>
#include <imgui.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/gfx/Fonts.h"
#include "engine/gfx/SdlAudio.h"
#include "engine/gfx/Window.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Widgets.h"
#include "testing/WindowChild.h"

namespace {

using engine::Object;
namespace ui = engine::ui;
namespace gfx = engine::gfx;

const char* kChildFlag = "TOLMAR_GFX_CHILD";

// Runs this test program again for one test, with a display; its exit status.
int RunChild(const std::string& test) { return testing_support::RunWindowChild(test, kChildFlag); }

bool InChild() { return testing_support::InWindowChild(kChildFlag); }

std::string CodePoints(const std::vector<char32_t>& cps) {
  std::string s;
  for (char32_t c : cps) s += ui::EncodeUtf8(std::u32string(1, c)) + " ";
  return s;
}

class GfxTest : public ::testing::Test {
 protected:
  GfxTest() { engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data"); }
};

TEST_F(GfxTest, EveryShippedCharacterHasAGlyphAtEverySize) {
  const std::vector<std::string> texts = gfx::ShippedTexts();
  ASSERT_GT(texts.size(), 10u);
  ImGui::CreateContext();
  {
    gfx::FontSet fonts;
    ASSERT_TRUE(fonts.Build(ImGui::GetIO().Fonts, texts, 0.75f)) << "install fonts-noto-cjk";
    for (float size : gfx::FontSet::kSizes) {
      SCOPED_TRACE(size);
      const ImFont* f = fonts.ForSize(size);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(gfx::MissingGlyphs(f, texts), std::vector<char32_t>{}) << CodePoints(gfx::MissingGlyphs(f, texts));
      // A character outside the shipped texts is drawn as a visible mark, not a blank.
      EXPECT_NE(f->FallbackChar, ' ');
      EXPECT_NE(f->FindGlyphNoFallback(f->FallbackChar), nullptr);
      EXPECT_EQ(gfx::MissingGlyphs(f, {"\xe4\xb6\xb5"}).size(), 1u);  // U+4DB5, in no shipped text
    }

    // Measuring agrees with the atlas: more text is wider, wrapping makes it taller.
    const gfx::ImGuiTextMetrics metrics(&fonts);
    const ui::TextSize one = metrics.Measure("足球", 24, 0);
    const ui::TextSize two = metrics.Measure("足球足球", 24, 0);
    const ui::TextSize wrapped = metrics.Measure("足球足球", 24, one.width * 1.2f);
    EXPECT_GT(one.width, 30.0f);
    EXPECT_NEAR(two.width, 2 * one.width, 2.0f);
    EXPECT_NEAR(wrapped.height, 2 * one.height, 2.0f);
    EXPECT_NEAR(metrics.Measure("足球", 48, 0).width, 2 * one.width, 3.0f);
  }
  ImGui::DestroyContext();
}

// The window's metrics break Chinese lines as the headless ones do: punctuation stays
// with its neighbour, within the wrap width. Widths are counted in full-width cells.
TEST_F(GfxTest, WindowMetricsKeepPunctuationWithItsNeighbour) {
  struct Case {
    const char* text;
    int cells;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"合理安排时间，享受健康生活。", 6, {"合理安排时", "间，享受健康", "生活。"}},
      {"比赛《足球》开始", 3, {"比赛", "《足", "球》开", "始"}},
      {"好。", 1, {"好", "。"}},
      {"中文中文中文", 2, {"中文", "中文", "中文"}},
  };
  std::vector<std::string> texts = gfx::ShippedTexts();
  for (const Case& c : cases) texts.push_back(c.text);
  ImGui::CreateContext();
  {
    gfx::FontSet fonts;
    ASSERT_TRUE(fonts.Build(ImGui::GetIO().Fonts, texts, 1.0f)) << "install fonts-noto-cjk";
    const gfx::ImGuiTextMetrics metrics(&fonts);
    const float cell = metrics.Measure("中", 24, 0).width;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      const std::u32string cps = ui::DecodeUtf8(c.text);
      for (char32_t cp : cps) ASSERT_FLOAT_EQ(metrics.Measure(ui::EncodeUtf8(std::u32string(1, cp)), 24, 0).width, cell);
      const float wrap = (static_cast<float>(c.cells) + 0.5f) * cell;
      const ui::TextLayout layout = metrics.Layout(c.text, 24, wrap);
      ASSERT_EQ(layout.glyphs.size(), cps.size());
      std::vector<std::string> lines;
      for (std::size_t i = 0; i < cps.size(); ++i) {
        const auto l = static_cast<std::size_t>(layout.glyphs[i].line);
        if (lines.size() <= l) lines.resize(l + 1);
        lines[l] += ui::EncodeUtf8(std::u32string(1, cps[i]));
      }
      EXPECT_EQ(lines, c.lines);
      const ui::TextSize size = metrics.Measure(c.text, 24, wrap);
      EXPECT_LE(size.width, wrap);
      EXPECT_FLOAT_EQ(size.height, static_cast<float>(c.lines.size()) * layout.line_height);
    }
  }
  ImGui::DestroyContext();
}

TEST(WindowArgs, Parse) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
    std::string shot;
    int after, frames, w, h;
    bool hidden, audio;
  };
  const Case cases[] = {
      {{"tolmar"}, true, "", 1, 0, 540, 960, false, true},
      {{"tolmar", "--screenshot", "a.png", "--after", "5", "--hidden"}, true, "a.png", 5, 0, 540, 960, true, true},
      {{"tolmar", "--size", "720x1280", "--frames", "30", "--mute", "--seed", "3"}, true, "", 1, 30, 720, 1280, false,
       false},
      {{"tolmar", "--screenshot"}, false, "", 1, 0, 540, 960, false, true},
      {{"tolmar", "--after", "0"}, false, "", 1, 0, 540, 960, false, true},
      {{"tolmar", "--after", "3x"}, false, "", 1, 0, 540, 960, false, true},
      {{"tolmar", "--size", "720"}, false, "", 1, 0, 540, 960, false, true},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv;
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    SCOPED_TRACE(argv.size() > 1 ? argv[1] : "-");
    gfx::WindowOptions o;
    std::string error;
    EXPECT_EQ(gfx::ParseWindowArgs(static_cast<int>(argv.size()), argv.data(), o, &error), c.ok) << error;
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(o.screenshot, c.shot);
    EXPECT_EQ(o.screenshot_after, c.after);
    EXPECT_EQ(o.max_frames, c.frames);
    EXPECT_EQ(o.width, c.w);
    EXPECT_EQ(o.height, c.h);
    EXPECT_EQ(o.hidden, c.hidden);
    EXPECT_EQ(o.audio, c.audio);
  }
}

TEST(CanvasMap, LetterboxesAndRoundTrips) {
  struct Case {
    float w, h, scale, ox, oy;
  };
  const Case cases[] = {{540, 960, 0.75f, 0, 0}, {1080, 960, 0.75f, 270, 0}, {720, 2000, 1.0f, 0, 360}};
  for (const Case& c : cases) {
    const gfx::CanvasMap m = gfx::CanvasMap::Fit(c.w, c.h);
    EXPECT_FLOAT_EQ(m.scale, c.scale);
    EXPECT_FLOAT_EQ(m.ox, c.ox);
    EXPECT_FLOAT_EQ(m.oy, c.oy);
    EXPECT_FLOAT_EQ(m.ToWindowX(-360), c.ox);  // the canvas's left edge
    EXPECT_FLOAT_EQ(m.ToWindowY(640), c.oy);   // its top edge (canvas y grows upward)
    EXPECT_NEAR(m.ToCanvasX(m.ToWindowX(123)), 123, 1e-3);
    EXPECT_NEAR(m.ToCanvasY(m.ToWindowY(-77)), -77, 1e-3);
  }
}

// --- the windowed run

struct Region {
  int x0, y0, x1, y1;
};

// Pixels of a window region (from a canvas rectangle) that pass a test.
template <class Pred>
int Count(const engine::Texture2D& frame, const Region& r, Pred pred) {
  int n = 0;
  for (int y = std::max(0, r.y0); y < std::min(frame.height, r.y1); ++y) {
    for (int x = std::max(0, r.x0); x < std::min(frame.width, r.x1); ++x) {
      const std::uint8_t* p = &frame.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
                                             static_cast<std::size_t>(x)) * 4];
      if (pred(p[0], p[1], p[2])) ++n;
    }
  }
  return n;
}

Region RegionOf(const Object* obj, const gfx::CanvasMap& m, float frame_scale) {
  const ui::WorldRect r = ui::RectOf(obj)->World();
  return {static_cast<int>(m.ToWindowX(r.x0) * frame_scale), static_cast<int>(m.ToWindowY(r.y1) * frame_scale),
          static_cast<int>(m.ToWindowX(r.x1) * frame_scale), static_cast<int>(m.ToWindowY(r.y0) * frame_scale)};
}

struct Ink {
  bool found = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // canvas units, y up
};

// The bounding box, in canvas units, of the white pixels inside a canvas rectangle.
Ink WhiteInk(const engine::Texture2D& frame, const gfx::CanvasMap& m, float fs, const ui::WorldRect& r) {
  Ink ink;
  const int px0 = std::max(0, static_cast<int>(m.ToWindowX(r.x0) * fs));
  const int px1 = std::min(frame.width, static_cast<int>(m.ToWindowX(r.x1) * fs));
  const int py0 = std::max(0, static_cast<int>(m.ToWindowY(r.y1) * fs));
  const int py1 = std::min(frame.height, static_cast<int>(m.ToWindowY(r.y0) * fs));
  for (int y = py0; y < py1; ++y) {
    for (int x = px0; x < px1; ++x) {
      const std::uint8_t* p = &frame.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
                                             static_cast<std::size_t>(x)) * 4];
      if (p[0] <= 200 || p[1] <= 200 || p[2] <= 200) continue;
      const float cx = m.ToCanvasX((static_cast<float>(x) + 0.5f) / fs);
      const float cy = m.ToCanvasY((static_cast<float>(y) + 0.5f) / fs);
      if (!ink.found) ink = {true, cx, cy, cx, cy};
      ink.x0 = std::min(ink.x0, cx);
      ink.x1 = std::max(ink.x1, cx);
      ink.y0 = std::min(ink.y0, cy);
      ink.y1 = std::max(ink.y1, cy);
    }
  }
  return ink;
}

Object* Panel(const char* name, Object* parent, float w, float h, float x, float y, ui::Color c) {
  Object* o = ui::CreateNode(name, parent, w, h);
  o->SetLocalPosition(x, y, 0);
  o->AddComponent<ui::Image>()->color = c;
  return o;
}

Object* Label(const char* name, Object* parent, const char* text, float size) {
  Object* o = ui::CreateNode(name, parent, 0, 0);
  ui::RectOf(o)->Stretch();
  auto* t = o->AddComponent<ui::Text>();
  t->SetText(text);
  t->font_size = size;
  return o;
}

TEST_F(GfxTest, WindowDrawsChineseTextAToastAndBothChartsAndTakesPresses) {
  if (!InChild()) {
    ASSERT_EQ(RunChild("GfxTest.WindowDrawsChineseTextAToastAndBothChartsAndTakesPresses"), 0);
    return;
  }
  engine::Engine eng;
  gfx::WindowOptions options;
  options.hidden = true;
  options.audio = false;  // opened below, on its own
  std::string why;
  std::unique_ptr<gfx::Window> win = gfx::Window::Open(options, &why);
  ASSERT_TRUE(win) << why;
  std::cout << "video driver " << win->VideoDriver() << ", " << win->GlVersion() << std::endl;
  ASSERT_TRUE(win->fonts().HasCjk());
  EXPECT_EQ(engine::Screen::Source(), win.get());

  // The screen: a header panel with Chinese text, a picture, a line chart, a radar
  // chart, a button, and a toast on top.
  Object* canvas = ui::CreateNode("Canvas", nullptr, 720, 1280);
  Panel("Back", canvas, 720, 1280, 0, 0, {30, 40, 60, 255});
  Object* header = Panel("Header", canvas, 640, 120, 0, 540, {200, 40, 40, 255});
  Object* title = Label("Title", header, "足球协会 中国 国家队", 44);
  Object* badge = ui::CreateNode("Badge", canvas, 128, 128);
  badge->SetLocalPosition(-250, 360, 0);
  badge->AddComponent<ui::Image>()->sprite = "Sprite/club";
  Object* line = ui::CreateNode("Line", canvas, 640, 300);
  line->SetLocalPosition(0, 120, 0);
  auto& lm = line->AddComponent<ui::LineChart>()->model;
  for (const char* l : {"1月", "2月", "3月", "4月", "5月"}) lm.AddLabel(l);
  const std::size_t s0 = lm.AddLineSeries("收入");
  const std::size_t s1 = lm.AddLineSeries("支出");
  for (int i = 0; i < 5; ++i) {
    lm.AddPoint(s0, {static_cast<float>(i), 20.0f + 15.0f * static_cast<float>(i % 3)});
    lm.AddPoint(s1, {static_cast<float>(i), 50.0f - 8.0f * static_cast<float>(i)});
  }
  Object* radar = ui::CreateNode("Radar", canvas, 420, 420);
  radar->SetLocalPosition(0, -260, 0);
  auto& rm = radar->AddComponent<ui::RadarChart>()->model;
  const float values[] = {90, 35, 80, 20, 95, 60};
  const char* names[] = {"进攻", "防守", "体力", "体能", "技术", "士气"};
  for (int i = 0; i < 6; ++i) {
    rm.AddIndicator(names[i], 0, 100);
    rm.SetValue(static_cast<std::size_t>(i), values[i]);
  }
  Object* ok = Panel("OkBtn", canvas, 200, 80, 220, 360, {60, 160, 90, 255});
  Label("Text", ok, "确定", 32);
  int presses = 0;
  ok->AddComponent<ui::Button>()->onClick.Add([&] { ++presses; });
  Object* toast = Panel("Toast", canvas, 440, 70, 0, -560, {20, 20, 20, 230});
  Object* toast_text = Label("Text", toast, "球员已签约，俱乐部实力提升", 24);
  // Two lines of different widths on the dark back, for the alignment checks.
  Object* aligned = ui::CreateNode("Aligned", canvas, 260, 100);
  aligned->SetLocalPosition(-30, 360, 0);
  auto* aligned_text = Label("Text", aligned, "", 32)->GetComponent<ui::Text>();

  eng.Step(0.1f);
  win->DrawFrame(eng);

  // A press and release at the button's centre reaches it through the hit test;
  // one on the toast (no handler) reaches nothing.
  const gfx::CanvasMap& map = win->canvas();
  auto press = [&](const Object* o) {
    const ui::WorldRect r = ui::RectOf(o)->World();
    win->InjectPointer(map.ToWindowX(r.CenterX()), map.ToWindowY(r.CenterY()), true);
    win->InjectPointer(map.ToWindowX(r.CenterX()), map.ToWindowY(r.CenterY()), false);
    win->PollInput(eng);
  };
  press(ok);
  EXPECT_EQ(presses, 1);
  // The pointer is known on the canvas where it was released.
  ASSERT_TRUE(ui::PointerPosition());
  EXPECT_NEAR(ui::PointerPosition()->x, ui::RectOf(ok)->World().CenterX(), 2.0f);
  EXPECT_NEAR(ui::PointerPosition()->y, ui::RectOf(ok)->World().CenterY(), 2.0f);
  press(toast);
  EXPECT_EQ(presses, 1);
  win->DrawFrame(eng);

  engine::Texture2D frame(win->Width(), win->Height(), 4);
  ASSERT_TRUE(win->ReadPixels(0, 0, frame.width, frame.height, frame));
  const float fs = static_cast<float>(frame.width) / 540.0f;  // drawable pixels per window pixel

  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < frame.pixels.size(); i += 4)
    colours.insert(frame.pixels[i] << 16 | frame.pixels[i + 1] << 8 | frame.pixels[i + 2]);
  EXPECT_GT(colours.size(), 100u) << "the frame is blank or nearly one colour";

  auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  EXPECT_GT(Count(frame, RegionOf(title, map, fs), white), 300) << "no header text";
  EXPECT_GT(Count(frame, RegionOf(toast_text, map, fs), white), 200) << "no toast text";
  EXPECT_GT(Count(frame, RegionOf(line, map, fs), [](int r, int g, int b) { return r > 200 && g < 110 && b < 100; }),
            100)
      << "no first series line";
  EXPECT_GT(Count(frame, RegionOf(line, map, fs), [](int r, int g, int b) { return b > 200 && r < 90 && g > 100; }),
            100)
      << "no second series line";
  EXPECT_GT(Count(frame, RegionOf(line, map, fs), [](int r, int g, int b) { return r > 150 && g > 150 && b > 150; }),
            60)
      << "no category labels";
  // The radar's fill is blue over the dark back; the fan covers a good part of it.
  const int fill = Count(frame, RegionOf(radar, map, fs), [](int r, int, int b) { return b > 100 && b > r + 40; });
  EXPECT_GT(fill, 6000) << "no radar fill";
  EXPECT_GT(Count(frame, RegionOf(badge, map, fs), [](int r, int g, int b) { return b > 140 && r < 60 && g < 110; }),
            500)
      << "no sprite";

  // Alignment is line by line: each line's ink starts at the left edge, ends at the
  // right edge or sits on the middle; Center also puts the block in the middle
  // vertically, the others hang it from the top. Lines come from a line break and from
  // wrapping at a width the layout's own metrics give.
  const float line_h = aligned_text->font_size;
  struct AlignCase {
    const char* text;
    float width;
  };
  const AlignCase align_cases[] = {
      {"足球\n足球足球", 260},
      {"足球足球足球 足球", ui::Metrics().Measure("足球足球足球", line_h, 0).width + 10},
  };
  for (const AlignCase& ac : align_cases) {
    aligned_text->SetText(ac.text);
    ui::RectOf(aligned)->SetWidth(ac.width);
    const ui::WorldRect ar = ui::RectOf(aligned)->World();
    for (ui::TextAlign align : {ui::TextAlign::Right, ui::TextAlign::Center, ui::TextAlign::Left}) {
      SCOPED_TRACE(std::string(ac.text) + " align " + std::to_string(static_cast<int>(align)));
      aligned_text->align = align;
      win->DrawFrame(eng);
      ASSERT_TRUE(win->ReadPixels(0, 0, frame.width, frame.height, frame));
      const Ink block = WhiteInk(frame, map, fs, {ar.x0 - 20, ar.y0 - 20, ar.x1 + 20, ar.y1 + 20});
      ASSERT_TRUE(block.found);
      if (align == ui::TextAlign::Center) {
        EXPECT_NEAR((block.y0 + block.y1) * 0.5f, ar.CenterY(), 6.0f);
      } else {
        EXPECT_LT(block.y1, ar.y1 + 1.0f);
        EXPECT_GT(block.y1, ar.y1 - 14.0f);
      }
      const float top = align == ui::TextAlign::Center ? ar.CenterY() + line_h : ar.y1;
      float widths[2] = {0, 0};
      for (int i = 0; i < 2; ++i) {
        // Each line's band, trimmed a little so no stray edge of the other line counts.
        const float band_top = top - line_h * static_cast<float>(i) - 3.0f;
        const Ink ink = WhiteInk(frame, map, fs, {ar.x0 - 20, band_top - line_h + 6.0f, ar.x1 + 20, band_top});
        ASSERT_TRUE(ink.found) << "line " << i;
        widths[i] = ink.x1 - ink.x0;
        const float where = align == ui::TextAlign::Left    ? ink.x0 - ar.x0
                            : align == ui::TextAlign::Right ? ink.x1 - ar.x1
                                                            : (ink.x0 + ink.x1) * 0.5f - ar.CenterX();
        EXPECT_NEAR(where, 0.0f, 5.0f) << "line " << i;
      }
      EXPECT_GT(std::fabs(widths[1] - widths[0]), 25.0f) << "the two lines were not drawn apart";
    }
  }

  // Every shipped character has a glyph in the window's atlas.
  for (float size : gfx::FontSet::kSizes)
    EXPECT_TRUE(gfx::MissingGlyphs(win->fonts().ForSize(size), gfx::ShippedTexts()).empty());

  const std::string out = std::string(TOLMAR_BINARY_DIR) + "/test-output";
  std::filesystem::create_directories(out);
  const std::string shot = out + "/gfx_window.png";
  ASSERT_TRUE(win->SaveScreenshot(shot));
  std::cout << "screenshot: " << shot << std::endl;

  // Audio opens apart from video: with no sound device it plays silently, in time.
  gfx::InstallSdlAudio();
  engine::IAudio& audio = engine::Audio::Current();
  engine::AudioClipPtr bg = audio.LoadClip("bg");
  ASSERT_TRUE(bg) << "audio: " << (dynamic_cast<gfx::SdlAudio*>(&audio) ? "mixer open" : "no mixer");
  EXPECT_NEAR(bg->length(), 8.0, 0.2);
  EXPECT_EQ(audio.LoadClip("nothing"), nullptr);
  EXPECT_EQ(audio.LoadClip("../Config/lang_info"), nullptr);
  auto player = audio.CreatePlayer("music");
  player->SetClip(bg);
  player->SetVolume(1.5f);
  EXPECT_FLOAT_EQ(player->Volume(), 1.0f);
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  engine::Audio::Install(nullptr);
  EXPECT_FALSE(player->IsPlaying());  // a player outliving the mixer stays quiet
  player->Play();
  player.reset();
  bg.reset();

  // Opened on a worker, the clips decoded there: the first use takes the same audio.
  gfx::InstallSdlAudioInBackground({"bg", "nothing"});
  engine::IAudio& later = engine::Audio::Current();
  ASSERT_NE(dynamic_cast<gfx::SdlAudio*>(&later), nullptr);
  bg = later.LoadClip("bg");
  ASSERT_TRUE(bg);
  EXPECT_EQ(later.LoadClip("bg"), bg);  // decoded once, on the worker
  EXPECT_NEAR(bg->length(), 8.0, 0.2);
  EXPECT_EQ(later.LoadClip("nothing"), nullptr);
  bg.reset();
  engine::Audio::Install(nullptr);
  win.reset();
  EXPECT_EQ(engine::Screen::Source(), nullptr);

  // The game's loop: the window opens again, runs frames and leaves a screenshot.
  const std::string loop_shot = out + "/gfx_loop.png";
  std::filesystem::remove(loop_shot);
  gfx::WindowOptions loop;
  loop.hidden = true;
  loop.audio = false;
  loop.screenshot = loop_shot;
  loop.screenshot_after = 3;
  const std::uint64_t before = engine::Time::FrameCount();
  EXPECT_EQ(gfx::RunWindow(eng, loop), 0);
  EXPECT_EQ(engine::Time::FrameCount() - before, 3u);
  EXPECT_TRUE(std::filesystem::exists(loop_shot));
}

}  // namespace
