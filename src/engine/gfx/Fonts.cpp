#include "engine/gfx/Fonts.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine::gfx {

namespace {

constexpr ImWchar kReplacement = 0xFFFD;  // drawn for a character the atlas lacks

bool Drawable(char32_t cp) { return cp >= 0x20 && cp != 0x7F && cp != 0xFEFF; }

// Length of the UTF-8 sequence that starts with b (a stray byte counts as one).
std::size_t SequenceLength(unsigned char b) {
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The lines a text is drawn in, broken where ImGui's own wrapping breaks them (the
// font's word-wrap position, blanks after a break skipped), so per-line offsets fit
// the glyphs that AddText would have put on each line. Every step consumes at least
// one character, so the loop ends.
std::vector<TextLine> BreakLines(const ImFont* font, float size, float wrap, const char* s, const char* end,
                                 bool* moved) {
  std::vector<TextLine> lines;
  if (moved) *moved = false;
  const float scale = size / font->FontSize;
  const auto advance = [font, scale](char32_t c) {
    return c > 0xFFFF ? font->FallbackAdvanceX * scale : font->GetCharAdvance(static_cast<ImWchar>(c)) * scale;
  };
  std::u32string cps;             // the paragraph's code points
  std::vector<std::size_t> offs;  // and the byte each starts at
  while (true) {
    const char* para_end = std::find(s, end, '\n');
    if (wrap > 0) {
      cps.clear();
      offs.clear();
      const std::string_view para(s, static_cast<std::size_t>(para_end - s));
      for (std::size_t i = 0; i < para.size();) {
        offs.push_back(i);
        cps.push_back(utf8::Next(para, i));
      }
    }
    const char* p = s;
    do {
      const char* eol = para_end;
      if (wrap > 0 && p < para_end) {
        eol = font->CalcWordWrapPositionA(scale, p, para_end, wrap);
        if (eol <= p) eol = std::min(para_end, p + SequenceLength(static_cast<unsigned char>(*p)));
        if (eol > para_end) eol = para_end;
        // Both ends as code point indices; a break inside a malformed sequence is left alone.
        const auto b = std::lower_bound(offs.begin(), offs.end(), static_cast<std::size_t>(p - s));
        const auto e = std::lower_bound(offs.begin(), offs.end(), static_cast<std::size_t>(eol - s));
        if (eol < para_end && b != offs.end() && e != offs.end() && *b == static_cast<std::size_t>(p - s) &&
            *e == static_cast<std::size_t>(eol - s)) {
          const auto bi = static_cast<std::size_t>(b - offs.begin()), ei = static_cast<std::size_t>(e - offs.begin());
          const std::size_t kept = ui::KeepPunctuation(cps, bi, ei, wrap, advance);
          if (kept != ei) {
            eol = s + offs[kept];
            if (moved) *moved = true;
          }
        }
      }
      lines.push_back({p, eol});
      p = eol;
      if (p < para_end) {
        while (p < para_end && IsBlank(*p)) ++p;
        if (p == para_end) break;  // a break that only left blanks adds no empty line
      }
    } while (p < para_end);
    if (para_end == end) break;
    s = para_end + 1;
  }
  return lines;
}

FontFile FindCjkFont() {
  const FontFile candidates[] = {
      {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
      {"/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf", 0},
      {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
      {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0},
  };
  for (const FontFile& f : candidates) {
    if (Files::Exists(f.path)) return f;
  }
  return {};
}

std::vector<std::string> ShippedTexts() {
  std::vector<std::string> texts;
  std::error_code ec;
  const std::filesystem::path root(Resources::Folder());
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const auto ext = it->path().extension();
    if (it->is_regular_file(ec) && (ext == ".json" || ext == ".txt")) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());  // a stable atlas from run to run
  for (const auto& p : files) {
    if (auto text = Files::ReadAll(p.string())) texts.push_back(std::move(*text));
  }
  return texts;
}

std::vector<char32_t> MissingGlyphs(const ImFont* font, const std::vector<std::string>& texts) {
  std::set<char32_t> missing;
  if (!font) return {};
  for (const std::string& t : texts) {
    for (char32_t cp : ui::DecodeUtf8(t)) {
      if (!Drawable(cp)) continue;
      if (cp > 0xFFFF || !font->FindGlyphNoFallback(static_cast<ImWchar>(cp))) missing.insert(cp);
    }
  }
  return {missing.begin(), missing.end()};
}

FontSet::~FontSet() = default;

bool FontSet::Build(ImFontAtlas* atlas, const std::vector<std::string>& texts, float scale) {
  atlas->Clear();
  fonts_.clear();
  scale_ = std::clamp(scale, 0.1f, 8.0f);
  cjk_ = false;
  void* font_data = nullptr;
  int font_size = 0;
  file_ = FindCjkFont();
  if (file_.path.empty()) {
    Log::Error("fonts: no CJK font installed (apt-get install fonts-noto-cjk); Chinese text cannot be shown");
  } else if (auto data = Files::ReadAll(file_.path); data && !data->empty()) {
    // Handed to the atlas, which would copy data it does not own once for every size
    // (a fifth of a gigabyte for the CJK collection).
    font_data = IM_ALLOC(data->size());
    std::memcpy(font_data, data->data(), data->size());
    font_size = static_cast<int>(data->size());
    cjk_ = true;
  } else {
    Log::Error("fonts: cannot read " + file_.path);
  }

  if (cjk_) {
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(atlas->GetGlyphRangesDefault());  // ASCII, Latin-1 (with '?')
    builder.AddChar(kReplacement);
    for (const std::string& t : texts) builder.AddText(t.data(), t.data() + t.size());
    ImVector<ImWchar> built;
    builder.BuildRanges(&built);
    ranges_.assign(built.begin(), built.end());  // the atlas keeps a pointer to these
    ImFontConfig cfg;
    cfg.FontNo = file_.face;
    cfg.OversampleH = 1;
    cfg.OversampleV = 1;
    cfg.PixelSnapH = true;
    cfg.FontDataOwnedByAtlas = true;
    for (float size : kSizes) {
      ImFont* f = atlas->AddFontFromMemoryTTF(font_data, font_size, std::round(size * scale_), &cfg, ranges_.data());
      if (!f) {
        cjk_ = false;
        break;
      }
      fonts_.push_back(f);
    }
    // Every size reads the one copy; the first of them frees it.
    bool owned = false;
    for (ImFontConfig& c : atlas->ConfigData) {
      if (c.FontData != font_data) continue;
      c.FontDataOwnedByAtlas = !owned;
      owned = true;
    }
    if (!owned) IM_FREE(font_data);
    if (cjk_ && !atlas->Build()) cjk_ = false;
    // Baked: the file's copy is not needed any more (a rebuild reads the file again).
    if (cjk_) atlas->ClearInputData();
    if (!cjk_) {
      Log::Error("fonts: building the atlas from " + file_.path + " failed");
      atlas->Clear();
      fonts_.clear();
    }
  }
  if (!cjk_) {
    for (float size : kSizes) {
      ImFontConfig cfg;
      cfg.SizePixels = std::round(size * scale_);
      fonts_.push_back(atlas->AddFontDefault(&cfg));
    }
    atlas->Build();
  }
  return cjk_;
}

ImFont* FontSet::ForSize(float canvas_size) const {
  if (fonts_.empty()) return nullptr;
  std::size_t best = 0;
  float best_d = 1e30f;
  for (std::size_t i = 0; i < fonts_.size() && i < std::size(kSizes); ++i) {
    const float d = std::fabs(std::log(std::max(canvas_size, 1.0f) / kSizes[i]));
    if (d < best_d) {
      best_d = d;
      best = i;
    }
  }
  return fonts_[best];
}

ui::TextSize ImGuiTextMetrics::Measure(std::string_view utf8, float size, float wrap_width) const {
  const ImFont* f = fonts_ ? fonts_->ForSize(size) : nullptr;
  if (!f || !f->IsLoaded()) return ui::MonoMetrics().Measure(utf8, size, wrap_width);
  const float s = fonts_->scale();
  const float px = size * s, wrap = wrap_width > 0 ? wrap_width * s : 0.0f;
  const char* begin = utf8.data();
  bool moved = false;
  const std::vector<TextLine> lines = wrap > 0 ? BreakLines(f, px, wrap, begin, begin + utf8.size(), &moved)
                                               : std::vector<TextLine>{};
  if (!moved) {
    const ImVec2 v = f->CalcTextSizeA(px, 1e30f, wrap, begin, begin + utf8.size());
    return {v.x / s, v.y / s};
  }
  // Measured line by line as the painter draws them; like ImGui's own measure, a last
  // empty line adds no height.
  ImVec2 v(0, 0);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    if (l + 1 == lines.size() && l > 0 && lines[l].begin == lines[l].end) break;
    v.x = std::max(v.x, f->CalcTextSizeA(px, 1e30f, 0.0f, lines[l].begin, lines[l].end).x);
    v.y += px;
  }
  return {v.x / s, v.y / s};
}

ui::TextLayout ImGuiTextMetrics::Layout(std::string_view utf8, float size, float wrap_width) const {
  const ImFont* f = fonts_ ? fonts_->ForSize(size) : nullptr;
  if (!f || !f->IsLoaded()) return ui::MonoMetrics().Layout(utf8, size, wrap_width);
  const float s = fonts_->scale();
  const float px = size * s;
  const float glyph_scale = px / f->FontSize;
  ui::TextLayout out;
  out.line_height = size;
  const char* begin = utf8.data();
  const std::vector<TextLine> lines = BreakLines(f, px, wrap_width > 0 ? wrap_width * s : 0.0f, begin, begin + utf8.size());
  for (std::size_t l = 0; l < lines.size(); ++l) {
    float x = 0, inked = 0;
    const std::string_view line(lines[l].begin, static_cast<std::size_t>(lines[l].end - lines[l].begin));
    for (std::size_t i = 0; i < line.size();) {
      const char32_t c = utf8::Next(line, i);
      if (c == U'\r') continue;
      const float adv = f->GetCharAdvance(static_cast<ImWchar>(c)) * glyph_scale / s;
      if (c != U' ' && c != U'\n') {
        out.glyphs.push_back({x, x + adv, static_cast<int>(l)});
        inked = x + adv;
      }
      x += adv;
    }
    out.line_widths.push_back(inked);
  }
  return out;
}

}  // namespace engine::gfx
