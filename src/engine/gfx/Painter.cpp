/*
 * Walks the engine's object tree depth first and turns each node's widgets into shapes, pictures
 * and text on a Dear ImGui draw list. Geometry arrives in canvas units with y up and goes through
 * CanvasMap to window pixels, so the top left corner of a rectangle is (x0, y1). DrawNode picks
 * the drawing code by component type, then recurses into the children with the accumulated scale.
 * Pictures come from TextureCache, which uploads them to OpenGL on first use and hands out entries
 * it still owns. The draw list holds only texture ids, so the textures have to live until the list
 * has been rendered.
 */
#include "engine/gfx/Painter.h"

#include <SDL_opengl.h>
#include <imgui.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine::gfx {

namespace {

constexpr float kPi = 3.14159265358979f;

ImU32 ToU32(const ui::Color& c) { return IM_COL32(c.r, c.g, c.b, c.a); }

const ImU32 kSeriesColours[] = {IM_COL32(230, 70, 60, 255), IM_COL32(50, 130, 230, 255),
                                IM_COL32(40, 175, 95, 255), IM_COL32(245, 175, 30, 255)};
const ImU32 kGrid = IM_COL32(255, 255, 255, 60);
const ImU32 kAxisText = IM_COL32(235, 235, 240, 255);
const ImU32 kRadarFill = IM_COL32(60, 160, 255, 110);
const ImU32 kRadarEdge = IM_COL32(60, 160, 255, 255);

}  // namespace

// Takes the smaller of the two ratios so the whole canvas fits, then splits the spare space
// evenly. A 1000 × 1280 window gives scale min(1.39, 1) = 1, ox = (1000 - 720) / 2 = 140 and oy =
// 0. The floor of 0.01 keeps the scale above zero for a window with no area, because ToCanvasX and
// ToCanvasY divide by it.
CanvasMap CanvasMap::Fit(float window_w, float window_h) {
  CanvasMap m;
  m.scale = std::max(0.01f, std::min(window_w / kWidth, window_h / kHeight));
  m.ox = (window_w - kWidth * m.scale) * 0.5f;
  m.oy = (window_h - kHeight * m.scale) * 0.5f;
  return m;
}

// --- textures

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [name, e] : entries_) {
    // Id 0 marks a picture that failed to load and has no texture to delete.
    if (e.id) glDeleteTextures(1, &e.id);
  }
  entries_.clear();
  for (auto& [key, p] : pictures_) {
    if (p.entry.id) glDeleteTextures(1, &p.entry.id);
  }
  pictures_.clear();
}

namespace {

// Makes a texture from tightly packed rows and leaves it bound. The internal format is RGBA either
// way, so three-channel pixels become fully opaque.
unsigned int Upload(int w, int h, int channels, const unsigned char* px) {
  unsigned int id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // GL's default minifying filter expects mipmaps. Only level 0 is uploaded, so without this line
  // the texture would be incomplete and not sample properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Rows have no padding. An RGB picture 5 pixels wide has rows of 15 bytes, and GL's default
  // alignment of 4 would step 16 bytes per row and skew the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum format = channels == 3 ? GL_RGB : GL_RGBA;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, format, GL_UNSIGNED_BYTE, px);
  return id;
}

}  // namespace

// Pixels are uploaded once per Texture2D object, so changing them in place later does not reach
// the screen; a new object is needed. The returned pointer stays good while other entries are
// added, but not after its own entry is erased or Clear runs.
const TextureCache::Entry* TextureCache::Get(const std::shared_ptr<const Texture2D>& picture) {
  if (!picture || !picture->Valid() || (picture->channels != 3 && picture->channels != 4)) return nullptr;
  // Pictures whose owners let them go are dropped now and then; their address may
  // come back for a new picture, which the weak handle tells apart.
  if (pictures_.size() > 64) {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
      if (it->second.picture.expired()) {
        // An Entry is plain data and frees nothing itself, so the texture has to go before the map
        // entry does.
        if (it->second.entry.id) glDeleteTextures(1, &it->second.entry.id);
        it = pictures_.erase(it);
      } else {
        ++it;
      }
    }
  }
  auto it = pictures_.find(picture.get());
  // An expired handle locks to null, which never equals the non-null picture, so a stale entry at
  // a reused address is dropped here and uploaded afresh below.
  if (it != pictures_.end() && it->second.picture.lock() != picture) {
    if (it->second.entry.id) glDeleteTextures(1, &it->second.entry.id);
    pictures_.erase(it);
    it = pictures_.end();
  }
  if (it == pictures_.end()) {
    Picture p;
    p.picture = picture;
    p.entry.id = Upload(picture->width, picture->height, picture->channels, picture->pixels.data());
    p.entry.width = picture->width;
    p.entry.height = picture->height;
    it = pictures_.emplace(picture.get(), p).first;
  }
  return it->second.entry.id ? &it->second.entry : nullptr;
}

// Failed loads are stored too, with id 0, and give null without touching the disk again. A file
// that appears later is therefore picked up only after Clear.
const TextureCache::Entry* TextureCache::Get(const std::string& sprite) {
  auto it = entries_.find(sprite);
  if (it == entries_.end()) {
    Entry e;
    // Names that are empty, contain ".." or start with a slash are not loaded; they take the same
    // path as a missing file.
    const bool safe = sprite.find("..") == std::string::npos && !sprite.empty() && sprite[0] != '/';
    const std::string path = Resources::PathOf(sprite + ".png");
    int w = 0, h = 0, n = 0;
    // The last argument makes stb_image deliver four channels whatever the file holds, which
    // matches the 4 given to Upload; n only receives the file's own count.
    unsigned char* px = safe ? stbi_load(path.c_str(), &w, &h, &n, 4) : nullptr;
    if (px) {
      e.id = Upload(w, h, 4, px);
      stbi_image_free(px);
      e.width = w;
      e.height = h;
    } else {
      Log::Warning("gfx: no picture \"" + sprite + "\" (" + path + ")");
    }
    it = entries_.emplace(sprite, e).first;
  }
  return it->second.id ? &it->second : nullptr;
}

// --- the tree

void Painter::DrawTree(const Engine& engine) {
  for (std::size_t i = 0; i < engine.RootCount(); ++i) {
    if (const Object* root = engine.GetRoot(i)) DrawNode(root, 1.0f);
  }
}

// An inactive node hides its whole subtree. A node without a rectangle draws nothing itself, but
// its children are still visited. The scale gathers the absolute y scales down the path and is
// used only for text size.
void Painter::DrawNode(const Object* obj, float scale) {
  if (!obj->ActiveInHierarchy()) return;
  scale *= std::fabs(obj->LocalScale().y);
  const ui::RectTransform* rect = ui::RectOf(obj);
  bool clipped = false;
  if (rect) {
    const ui::WorldRect r = rect->World();
    if (const Object* p = obj->parent()) {
      // The scroll view sits on the parent, so a node learns that it is the viewport by asking its
      // parent. The clip then covers the node's own components and all its descendants.
      const auto* sv = p->GetComponent<ui::ScrollView>();
      if (sv && sv->viewport == obj) {
        // The final true intersects with the clip already in force, so a nested viewport cannot
        // draw outside the outer one.
        list_->PushClipRect(ImVec2(map_.ToWindowX(r.x0), map_.ToWindowY(r.y1)),
                            ImVec2(map_.ToWindowX(r.x1), map_.ToWindowY(r.y0)), true);
        clipped = true;
      }
    }
    for (std::size_t i = 0; i < obj->ComponentCount(); ++i) {
      const Component* c = obj->GetComponentAt(i);
      if (const auto* img = dynamic_cast<const ui::Image*>(c)) {
        DrawImage(*img, r);
      } else if (const auto* txt = dynamic_cast<const ui::Text*>(c)) {
        DrawText(*txt, r, scale);
      } else if (const auto* tog = dynamic_cast<const ui::Toggle*>(c); tog && r.x1 - r.x0 >= 1.5f * (r.y1 - r.y0)) {
        // A wide toggle is a switch: a pill track with the knob at the side it is on.
        const ImVec2 a(map_.ToWindowX(r.x0), map_.ToWindowY(r.y1));
        const ImVec2 b(map_.ToWindowX(r.x1), map_.ToWindowY(r.y0));
        const float rad = (b.y - a.y) * 0.5f;
        // The radius is half the height, which makes both ends of the track half circles; the
        // knob's centre lies one radius in from its end.
        list_->AddRectFilled(a, b, tog->isOn() ? IM_COL32(0x2E, 0x9D, 0x57, 255) : IM_COL32(0x3A, 0x45, 0x66, 255), rad);
        const float kx = tog->isOn() ? b.x - rad : a.x + rad;
        list_->AddCircleFilled(ImVec2(kx, a.y + rad), rad * 0.78f, IM_COL32(0xF1, 0xF4, 0xF9, 255));
      } else if (tog) {
        // The box is a square on the shorter side, placed at the rectangle's bottom left corner.
        const float s = std::min(r.x1 - r.x0, r.y1 - r.y0);
        const ImVec2 a(map_.ToWindowX(r.x0), map_.ToWindowY(r.y0 + s));
        const ImVec2 b(map_.ToWindowX(r.x0 + s), map_.ToWindowY(r.y0));
        list_->AddRect(a, b, IM_COL32(240, 240, 240, 255), 4.0f * map_.scale, 0, 2.0f);
        if (tog->isOn()) {
          // An inset of 22 % on each side leaves a mark of 56 %: a box 50 pixels wide gets a mark
          // of 28.
          const float in = 0.22f * (b.x - a.x);
          list_->AddRectFilled(ImVec2(a.x + in, a.y + in), ImVec2(b.x - in, b.y - in), IM_COL32(80, 200, 120, 255),
                               2.0f * map_.scale);
        }
      } else if (const auto* sl = dynamic_cast<const ui::Slider*>(c)) {
        const float span = sl->max_value - sl->min_value;
        // An empty or reversed range puts the knob at the left end instead of dividing by zero.
        const float t = span > 0 ? std::clamp((sl->value() - sl->min_value) / span, 0.0f, 1.0f) : 0.0f;
        const float cy = map_.ToWindowY(r.CenterY());
        const float x0 = map_.ToWindowX(r.x0), x1 = map_.ToWindowX(r.x1);
        list_->AddLine(ImVec2(x0, cy), ImVec2(x1, cy), IM_COL32(200, 200, 210, 255), 4.0f * map_.scale);
        list_->AddLine(ImVec2(x0, cy), ImVec2(x0 + (x1 - x0) * t, cy), IM_COL32(80, 200, 120, 255),
                       4.0f * map_.scale);
        list_->AddCircleFilled(ImVec2(x0 + (x1 - x0) * t, cy), 10.0f * map_.scale, IM_COL32(250, 250, 250, 255));
      } else if (const auto* dd = dynamic_cast<const ui::Dropdown*>(c)) {
        const ImVec2 a(map_.ToWindowX(r.x0), map_.ToWindowY(r.y1));
        const ImVec2 b(map_.ToWindowX(r.x1), map_.ToWindowY(r.y0));
        list_->AddRect(a, b, IM_COL32(240, 240, 240, 200), 6.0f * map_.scale, 0, 2.0f);
        const int v = dd->value();
        // A value outside the options, such as -1, leaves the frame without a label. The sign is
        // tested before the cast, which would turn a negative value into a huge index.
        if (v >= 0 && static_cast<std::size_t>(v) < dd->options.size())
          DrawLabel(dd->options[static_cast<std::size_t>(v)], 24.0f, r.CenterX(), r.CenterY(), kAxisText);
      } else if (const auto* lc = dynamic_cast<const ui::LineChart*>(c)) {
        DrawLineChart(lc->model, r);
      } else if (const auto* rc = dynamic_cast<const ui::RadarChart*>(c)) {
        DrawRadarChart(rc->model, r);
      }
    }
  }
  for (std::size_t i = 0; i < obj->ChildCount(); ++i) DrawNode(obj->GetChild(i), scale);
  // Popped only after the children, which must be clipped as well; each push needs exactly one
  // pop.
  if (clipped) list_->PopClipRect();
}

// Tries the run-time texture first, then the named sprite, then a plain panel. A picture that
// cannot be had thus still shows as a filled rectangle in the image's colour, which otherwise
// tints the picture.
void Painter::DrawImage(const ui::Image& image, const ui::WorldRect& r) {
  // Leaving before the lookups means that a fully transparent image does not load its sprite.
  if (image.color.a == 0) return;
  const ImVec2 a(map_.ToWindowX(r.x0), map_.ToWindowY(r.y1));
  const ImVec2 b(map_.ToWindowX(r.x1), map_.ToWindowY(r.y0));
  if (b.x - a.x < 0.5f || b.y - a.y < 0.5f) return;
  if (image.texture) {
    if (const TextureCache::Entry* tex = textures_.Get(image.texture)) {
      list_->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(tex->id)), a, b, ImVec2(0, 0),
                      ImVec2(1, 1), ToU32(image.color));
      return;
    }
  }
  if (!image.sprite.empty()) {
    if (const TextureCache::Entry* tex = textures_.Get(image.sprite)) {
      list_->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(tex->id)), a, b, ImVec2(0, 0),
                      ImVec2(1, 1), ToU32(image.color));
      return;
    }
  }
  // A picture-less image is a panel: rounded unless it covers the whole canvas.
  const bool full = (r.x1 - r.x0) >= CanvasMap::kWidth - 1 && (r.y1 - r.y0) >= CanvasMap::kHeight - 1;
  // A quarter of the shorter side caps the radius, so a bar 20 pixels high gets 5 rather than 12
  // at scale 1. The full-canvas test above allows one unit of slack.
  const float rounding = full ? 0.0f : std::min(12.0f * map_.scale, 0.25f * std::min(b.x - a.x, b.y - a.y));
  list_->AddRectFilled(a, b, ToU32(image.color), rounding);
}

// Left and Right hang the text from the rectangle's top edge, as a paragraph does;
// Center puts the block in the middle both ways (a button's label). Each line is
// placed on its own, so a wrapped paragraph keeps its lines aligned.
void Painter::DrawText(const ui::Text& text, const ui::WorldRect& r, float scale) {
  const std::string& drawn = text.DrawnText();
  if (drawn.empty() || text.color.a == 0) return;
  ImFont* font = fonts_.ForSize(text.font_size);
  if (!font) return;
  // The font is chosen by canvas size alone; the drawn size in window pixels also takes in the
  // window scale and the node scale. Wrapping is done in the same window pixels.
  const float size = text.font_size * map_.scale * scale;
  const float left = map_.ToWindowX(r.x0), right = map_.ToWindowX(r.x1);
  const float top = map_.ToWindowY(r.y1), bottom = map_.ToWindowY(r.y0);
  const float wrap = text.wrap ? right - left : 0.0f;
  const char* begin = drawn.data();
  const std::vector<TextLine> lines = BreakLines(font, size, wrap, begin, begin + drawn.size());
  float y = top;
  // Lines are exactly one size apart, so the block is size times the line count. Between 100 and
  // 200, two lines of 24 start at (300 - 48) / 2 = 126.
  if (text.align == ui::TextAlign::Center) y = (top + bottom - size * static_cast<float>(lines.size())) * 0.5f;
  const ImU32 colour = ToU32(text.color);
  const std::vector<ui::ColourRun>& runs = text.ColourRuns();
  for (const TextLine& line : lines) {
    if (line.end > line.begin) {
      float x = left;
      if (text.align != ui::TextAlign::Left) {
        const char* last = line.end;
        while (last > line.begin && IsBlank(last[-1])) --last;  // trailing blanks take no room
        const float w = font->CalcTextSizeA(size, 1e30f, 0.0f, line.begin, last).x;
        x = text.align == ui::TextAlign::Right ? right - w : (left + right - w) * 0.5f;
      }
      if (runs.empty()) {
        list_->AddText(font, size, ImVec2(x, y), colour, line.begin, line.end);
      } else {
        // The line in pieces, each in its run's colour, placed after the pieces before.
        const char* p = line.begin;
        while (p < line.end) {
          // Runs are byte ranges of the whole drawn text with the end excluded, so positions are
          // counted from its start, not from the line's. With a run [3, 6) and a line of bytes 0
          // to 10, the pieces are 0–3, 3–6 and 6–10.
          const std::size_t at = static_cast<std::size_t>(p - begin);
          ImU32 c = colour;
          std::size_t stop = static_cast<std::size_t>(line.end - begin);
          for (const ui::ColourRun& run : runs) {
            if (run.begin <= at && at < run.end) {
              c = ToU32(run.color);
              stop = std::min(stop, run.end);
            } else if (run.begin > at) {
              // A run that starts further on ends the current piece, so that its own colour begins
              // on the right byte.
              stop = std::min(stop, run.begin);
            }
          }
          // At least one byte is taken each round, so the loop is sure to end.
          const char* q = begin + std::max(stop, at + 1);
          list_->AddText(font, size, ImVec2(x, y), c, p, q);
          x += font->CalcTextSizeA(size, 1e30f, 0.0f, p, q).x;
          p = q;
        }
      }
    }
    y += size;
  }
}

// Centres one unwrapped line on a canvas point; size is in canvas units too.
void Painter::DrawLabel(const std::string& s, float size, float cx, float cy, unsigned int colour) {
  ImFont* font = fonts_.ForSize(size);
  if (!font || s.empty()) return;
  const float px = size * map_.scale;
  const ImVec2 ts = font->CalcTextSizeA(px, 1e30f, 0.0f, s.data(), s.data() + s.size());
  list_->AddText(font, px, ImVec2(map_.ToWindowX(cx) - ts.x * 0.5f, map_.ToWindowY(cy) - ts.y * 0.5f), colour,
                 s.data(), s.data() + s.size());
}

void Painter::DrawLineChart(const ui::LineChartModel& m, const ui::WorldRect& r) {
  constexpr float kLabel = 20.0f;
  // Plot area inside the rectangle, leaving a band for the category labels.
  const float x0 = r.x0 + 16, x1 = r.x1 - 16, y0 = r.y0 + kLabel * 1.8f, y1 = r.y1 - 12;
  // A rectangle too small for the margins and the label band draws nothing, which also keeps the
  // divisions below meaningful.
  if (x1 <= x0 || y1 <= y0) return;
  // Starting lo and hi at 0 keeps zero on the value axis: values from 5 to 10 give 0 to 10, then
  // 11 with the headroom. The x range is seeded from the first finite point instead, so it need
  // not include 0.
  float lo = 0, hi = 0, xmin = 0, xmax = 0;
  bool any = false;
  for (const ui::LineSeries& s : m.Series()) {
    if (!s.shown) continue;
    for (const ui::ChartPoint& p : s.points) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      if (!any) xmin = xmax = p.x;
      lo = std::min(lo, p.y);
      hi = std::max(hi, p.y);
      xmin = std::min(xmin, p.x);
      xmax = std::max(xmax, p.x);
      any = true;
    }
  }
  const std::size_t labels = m.Labels().size();
  if (labels > 1) {
    // Label i stands at x = i, so the range is widened to hold every label even where no series
    // has a point.
    xmin = std::min(xmin, 0.0f);
    xmax = std::max(xmax, static_cast<float>(labels - 1));
  }
  // Flat data at zero would give an empty range and a division by zero in py; the x range gets the
  // same guard below.
  if (hi <= lo) hi = lo + 1;
  hi += (hi - lo) * 0.1f;
  if (xmax <= xmin) xmax = xmin + 1;
  auto px = [&](float x) { return map_.ToWindowX(x0 + (x - xmin) / (xmax - xmin) * (x1 - x0)); };
  auto py = [&](float y) { return map_.ToWindowY(y0 + (y - lo) / (hi - lo) * (y1 - y0)); };

  // Five lines at even quarters of the plot area, both edges included; they do not mark round data
  // values.
  for (int g = 0; g <= 4; ++g) {
    const float gy = map_.ToWindowY(y0 + (y1 - y0) * static_cast<float>(g) / 4.0f);
    list_->AddLine(ImVec2(map_.ToWindowX(x0), gy), ImVec2(map_.ToWindowX(x1), gy), kGrid, 1.0f);
  }
  // Labels too many to stand side by side are thinned to every step-th, counted back
  // from the newest, so the latest value is always named.
  std::size_t step = 1;
  if (labels > 1) {
    float widest = 0;
    if (ImFont* font = fonts_.ForSize(kLabel)) {
      for (const std::string& l : m.Labels()) {
        // Measured at the unscaled label size, so the width is in canvas units like the spacing it
        // is compared with.
        widest = std::max(widest, font->CalcTextSizeA(kLabel, 1e30f, 0.0f, l.data(), l.data() + l.size()).x);
      }
    }
    const float spacing = (x1 - x0) / (xmax - xmin);
    // The 8 is the gap between labels. With a spacing of 20 and a widest label of 50, the step is
    // ceil(58 / 20) = 3, so 30 labels show indices 29, 26 and so on down to 2.
    if (spacing > 0) step = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil((widest + 8.0f) / spacing)));
  }
  for (std::size_t i = 0; i < labels; ++i) {
    if ((labels - 1 - i) % step != 0) continue;
    const float cx = labels > 1 ? x0 + (static_cast<float>(i) - xmin) / (xmax - xmin) * (x1 - x0) : (x0 + x1) * 0.5f;
    DrawLabel(m.Labels()[i], kLabel, cx, r.y0 + kLabel * 0.8f, kAxisText);
  }
  std::size_t colour = 0;
  std::vector<ImVec2> pts;
  for (const ui::LineSeries& s : m.Series()) {
    // The colour advances before the shown test, so hiding a series does not recolour the ones
    // after it. A fifth series starts again with the first colour.
    const ImU32 col = kSeriesColours[colour++ % std::size(kSeriesColours)];
    if (!s.shown) continue;
    pts.clear();
    for (const ui::ChartPoint& p : s.points)
      if (std::isfinite(p.x) && std::isfinite(p.y)) pts.emplace_back(px(p.x), py(p.y));
    // Points that are not finite were left out, so the line runs straight across the gap; a single
    // point shows as a dot only.
    if (pts.size() > 1) list_->AddPolyline(pts.data(), static_cast<int>(pts.size()), col, 0, 3.0f * map_.scale);
    for (const ImVec2& p : pts) list_->AddCircleFilled(p, 4.5f * map_.scale, col);
  }
}

void Painter::DrawRadarChart(const ui::RadarChartModel& m, const ui::WorldRect& r) {
  const std::size_t n = m.Indicators().size();
  // Fewer than three axes enclose no area.
  if (n < 3) return;
  constexpr float kLabel = 20.0f;
  const float cxc = r.CenterX(), cyc = r.CenterY();
  // The margin of 44 units leaves room for the names, centred 24 beyond the outer ring. A 400 ×
  // 400 rectangle gives a radius of 156 and names at 180, inside its half width of 200.
  const float radius = std::min(r.x1 - r.x0, r.y1 - r.y0) * 0.5f - kLabel * 2.2f;
  if (radius <= 4) return;
  // Angles go down from straight up in y-up space, so the axes run clockwise: of four, the second
  // points right.
  auto dir = [&](std::size_t i) {
    const float a = kPi * 0.5f - 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);  // first one up
    return ImVec2(std::cos(a), std::sin(a));
  };
  auto at = [&](std::size_t i, float f) {
    const ImVec2 d = dir(i);
    return ImVec2(map_.ToWindowX(cxc + d.x * radius * f), map_.ToWindowY(cyc + d.y * radius * f));
  };
  std::vector<ImVec2> ring(n);
  for (int k = 1; k <= 4; ++k) {
    for (std::size_t i = 0; i < n; ++i) ring[i] = at(i, static_cast<float>(k) / 4.0f);
    list_->AddPolyline(ring.data(), static_cast<int>(n), kGrid, ImDrawFlags_Closed, 1.0f);
  }
  const ImVec2 centre(map_.ToWindowX(cxc), map_.ToWindowY(cyc));
  for (std::size_t i = 0; i < n; ++i) list_->AddLine(centre, at(i, 1.0f), kGrid, 1.0f);

  std::vector<ImVec2> poly(n);
  for (std::size_t i = 0; i < n; ++i) {
    const ui::RadarIndicator& ind = m.Indicators()[i];
    // An indicator without a value counts as 0, which is then placed in its own range like any
    // other value.
    const float v = i < m.Values().size() ? m.Values()[i] : 0.0f;
    const float span = ind.max - ind.min;
    // Gives the share of the axis: 60 in a range of 20 to 100 is 0.5. NaN and infinities go to the
    // centre, since clamp would let a NaN through into the vertices.
    const float f = span > 0 && std::isfinite(v) ? std::clamp((v - ind.min) / span, 0.0f, 1.0f) : 0.0f;
    poly[i] = at(i, f);
  }
  // The polygon is star-shaped around the centre but usually concave, so it is filled
  // as a fan from the centre; the anti-aliased outline hides the fan's outer edges.
  const ImDrawListFlags saved = list_->Flags;
  // With smoothing on, each triangle would get its own soft border, and these would show as seams
  // along the shared spokes of the translucent fill.
  list_->Flags &= ~ImDrawListFlags_AntiAliasedFill;
  for (std::size_t i = 0; i < n; ++i) list_->AddTriangleFilled(centre, poly[i], poly[(i + 1) % n], kRadarFill);
  // The flags belong to the whole list, so they are put back for whatever is drawn next.
  list_->Flags = saved;
  list_->AddPolyline(poly.data(), static_cast<int>(n), kRadarEdge, ImDrawFlags_Closed, 2.5f * map_.scale);
  for (std::size_t i = 0; i < n; ++i) {
    const ImVec2 d = dir(i);
    DrawLabel(m.Indicators()[i].name, kLabel, cxc + d.x * (radius + kLabel * 1.2f),
              cyc + d.y * (radius + kLabel * 1.2f), kAxisText);
  }
}

}  // namespace engine::gfx
