// Draws the node tree on a Dear ImGui draw list: images and panels, texts, toggles,
// sliders, drop-downs, scroll viewports (clipped) and the two charts, in tree order
// so later siblings lie on top, exactly the order hit testing assumes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/gfx/Fonts.h"
#include "engine/ui/Widgets.h"

struct ImDrawList;

namespace engine::gfx {

// Canvas space (720 × 1280 centred on 0, y up) to window pixels: uniform scale,
// letterboxed in the middle of the window.
struct CanvasMap {
  static constexpr float kWidth = 720.0f;
  static constexpr float kHeight = 1280.0f;
  float scale = 1.0f;
  float ox = 0.0f;
  float oy = 0.0f;

  static CanvasMap Fit(float window_w, float window_h);
  float ToWindowX(float x) const { return ox + (x + kWidth * 0.5f) * scale; }
  float ToWindowY(float y) const { return oy + (kHeight * 0.5f - y) * scale; }
  float ToCanvasX(float wx) const { return (wx - ox) / scale - kWidth * 0.5f; }
  float ToCanvasY(float wy) const { return kHeight * 0.5f - (wy - oy) / scale; }
};

// Sprites as GL textures, loaded on first use from <resources>/<name>.png; a name
// that does not load is remembered (and logged once). Needs the GL context.
class TextureCache {
 public:
  struct Entry {
    unsigned int id = 0;
    int width = 0;
    int height = 0;
  };
  ~TextureCache();
  const Entry* Get(const std::string& sprite);
  // A picture made at run time, uploaded on first use and kept while it lives.
  const Entry* Get(const std::shared_ptr<const Texture2D>& picture);
  void Clear();

 private:
  struct Picture {
    std::weak_ptr<const Texture2D> picture;
    Entry entry;
  };
  std::unordered_map<std::string, Entry> entries_;
  std::map<const Texture2D*, Picture> pictures_;
};

class Painter {
 public:
  Painter(ImDrawList* list, const FontSet& fonts, TextureCache& textures, const CanvasMap& map)
      : list_(list), fonts_(fonts), textures_(textures), map_(map) {}
  void DrawTree(const Engine& engine);
  void DrawNode(const Object* obj, float scale);

 private:
  void DrawImage(const ui::Image& image, const ui::WorldRect& r);
  void DrawText(const ui::Text& text, const ui::WorldRect& r, float scale);
  void DrawLineChart(const ui::LineChartModel& m, const ui::WorldRect& r);
  void DrawRadarChart(const ui::RadarChartModel& m, const ui::WorldRect& r);
  void DrawLabel(const std::string& s, float size, float cx, float cy, unsigned int colour);

  ImDrawList* list_;
  const FontSet& fonts_;
  TextureCache& textures_;
  CanvasMap map_;
};

}  // namespace engine::gfx
