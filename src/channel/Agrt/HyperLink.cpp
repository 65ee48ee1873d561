/*
 * Turns text with link and colour tags into plain drawn text, coloured runs and clickable boxes.
 * Scan finds the links for two users: OnTextChanged builds what is drawn, while InitInfo works out
 * which glyphs belong to each link and InitRect turns those into boxes. A left click goes through
 * PressAt, which maps the point into the text's own space and raises OnLinkClick with the name of
 * the link it hits.
 */
#include "channel/Agrt/HyperLink.h"

#include <algorithm>

#include "channel/Base/JsonTool.h"
#include "engine/ui/RectTransform.h"

namespace chnl {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// "<TAG=VALUE>INNER</CLOSE>" at or after `from`, VALUE one or more characters other
// than '>' and blanks, INNER the shortest run up to the first closing tag: the same
// matches as the pattern "<TAG=([^>\n\s]+)>(.*?)(</CLOSE>)" with '.' taking line feeds.
struct Tag {
  // Byte offsets into the searched text, each end being one past the last byte. For "<a
  // href=x>hi</a>" they are 0, 8, 9, 10, 12 and 16.
  std::size_t begin, value_at, value_end, inner_at, inner_end, end;
};
bool FindTag(const std::string& s, std::size_t from, const std::string& open, const std::string& close, Tag& out) {
  for (std::size_t at = s.find(open, from); at != std::string::npos; at = s.find(open, at + 1)) {
    std::size_t v = at + open.size(), e = v;
    while (e < s.size() && s[e] != '>' && !IsSpace(s[e])) ++e;
    // An empty value, or one cut off by a blank or the end of the text, is no tag; the search
    // resumes one byte after this opening.
    if (e == v || e >= s.size() || s[e] != '>') continue;
    const std::size_t closing = s.find(close, e + 1);
    // Without a closing tag here there is none for any later opening either.
    if (closing == std::string::npos) return false;
    out = {at, v, e, e + 1, closing, closing + close.size()};
    return true;
  }
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Takes '#' with six or eight hex digits; without the last pair alpha is 255. "#FF8000" gives 255,
// 128, 0, 255. On failure out is left unchanged.
bool ParseColour(const std::string& value, engine::ui::Color& out) {
  if ((value.size() != 7 && value.size() != 9) || value[0] != '#') return false;
  std::uint8_t parts[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
    const int hi = HexDigit(value[i + 1]), lo = HexDigit(value[i + 2]);
    if (hi < 0 || lo < 0) return false;
    parts[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

// Links never overlap, as each search starts where the last match ended. Only the first colour tag
// inside a link is split off. "<a href=x><color=#FF0000>hi</color></a>" gives name "x", colour
// "#FF0000" and shown "hi".
std::vector<HyperLink::Match> HyperLink::Scan(const std::string& text) {
  std::vector<Match> out;
  Tag a{};
  for (std::size_t from = 0; FindTag(text, from, "<a href=", "</a>", a); from = a.end) {
    Match m;
    m.begin = a.begin;
    m.end = a.end;
    m.name = text.substr(a.value_at, a.value_end - a.value_at);
    m.text = text.substr(a.inner_at, a.inner_end - a.inner_at);
    Tag c{};
    if (FindTag(m.text, 0, "<color=", "</color>", c)) {
      m.colour = m.text.substr(c.value_at, c.value_end - c.value_at);
      m.shown = m.text.substr(c.inner_at, c.inner_end - c.inner_at);
      // The place of the colour tag itself within the link's inner text, not of its content;
      // OnTextChanged needs it to keep the text around the tag.
      m.shown_at = c.begin;
    } else {
      m.shown = m.text;
    }
    out.push_back(std::move(m));
  }
  return out;
}

// The click handler finds the link with GetComponent, so both components sit on the same object.
HyperLink* HyperLink::AddTo(engine::Object* obj) {
  // Takes the presses on the text and hands them over with the pointer's place.
  class Presses : public engine::ui::PointerHandler {
   public:
    void OnPointerClick(engine::ui::PointerButton button) override {
      if (button != engine::ui::PointerButton::Left) return;
      auto* link = GetComponent<HyperLink>();
      const auto at = engine::ui::PointerPosition();
      if (link && at) link->PressAt(*at);
    }
  };
  auto* link = obj->AddComponent<HyperLink>();
  link->raycast_target = true;
  obj->AddComponent<Presses>();
  return link;
}

void HyperLink::OnTextChanged() {
  // Drawn: the text without the link tags; inside a link, its colour tag's content
  // (with what surrounds the tag) in the tag's colour.
  drawn_.clear();
  runs_.clear();
  const std::string& source = text();
  std::size_t read = 0;
  for (const Match& m : Scan(source)) {
    drawn_ += source.substr(read, m.begin - read);
    if (m.colour.empty()) {
      drawn_ += m.shown;
    } else {
      drawn_ += m.text.substr(0, m.shown_at);
      engine::ui::ColourRun run;
      run.begin = drawn_.size();
      drawn_ += m.shown;
      run.end = drawn_.size();
      // An unreadable colour still loses its tag, but its text gets no coloured run.
      if (ParseColour(m.colour, run.color)) runs_.push_back(run);
      // Always found, because Scan sets a colour only when a closing tag follows the opening one.
      const std::size_t after = m.text.find("</color>", m.shown_at) + std::string("</color>").size();
      drawn_ += m.text.substr(after);
    }
    read = m.end;
  }
  drawn_ += source.substr(read);
}

void HyperLink::OnLayoutRebuilt() {
  // Must come first: InitRect reads the glyph ranges set here.
  InitInfo();
  InitRect();
}

// Counts UTF-16 units, leaving out the spaces and line feeds before a link, so that the result can
// index the glyph quads. "a b <a href=x>hi</a>" leaves "ab" in front, giving start 2 and end 4.
void HyperLink::InitInfo() {
  infos.clear();
  std::u16string buffer;
  const std::string& source = text();
  std::size_t read = 0;
  for (const Match& m : Scan(source)) {
    buffer += Utf8To16(source.substr(read, m.begin - read));
    std::erase(buffer, u' ');
    std::erase(buffer, u'\n');
    LinkInfo info;
    info.start = static_cast<std::int32_t>(buffer.size());
    buffer += Utf8To16(m.shown);
    info.end = static_cast<std::int32_t>(buffer.size());
    info.name = m.name;
    infos.push_back(std::move(info));
    read = m.end;
  }
}

// Each glyph has four corners, so start 2 and end 4 cover corners 8 to 15.
void HyperLink::InitRect() {
  const std::vector<engine::ui::GlyphQuad> quads = GlyphQuads();
  const std::size_t count = quads.size() * 4;
  auto vertex = [&](std::size_t i) { return quads[i / 4].corners[i % 4]; };
  for (LinkInfo& info : infos) {
    info.rects.clear();
    std::size_t i = 4 * static_cast<std::size_t>(std::max(info.start, 0));
    // A link that starts beyond the last glyph gets no box and cannot be clicked.
    if (i >= count) continue;
    // The box grows from the first corner; starting it at zero would stretch it to the origin.
    const engine::ui::Vec2 first = vertex(i);
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    const std::size_t stop = 4 * static_cast<std::size_t>(std::max(info.end, 0));
    for (; i < stop && i < count; ++i) {
      const engine::ui::Vec2 p = vertex(i);
      if (p.x < x0) {
        // Left of the box: a new line has begun.
        info.rects.push_back({x0, y0, x1 - x0, y1 - y0});
        x0 = x1 = p.x;
        y0 = y1 = p.y;
      } else {
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
      }
    }
    // The last line's box is still open when the loop ends.
    info.rects.push_back({x0, y0, x1 - x0, y1 - y0});
  }
}

void HyperLink::PressAt(engine::ui::Vec2 canvas_point) {
  const auto* rect = engine::ui::RectOf(object());
  if (!rect) return;
  // The boxes are rebuilt for each press, so they match the current text and glyphs.
  InitInfo();
  InitRect();
  const engine::ui::WorldRect w = rect->World();
  const float sx = rect->Width() != 0 ? (w.x1 - w.x0) / rect->Width() : 1.0f;
  const float sy = rect->Height() != 0 ? (w.y1 - w.y0) / rect->Height() : 1.0f;
  // Moves the origin to the pivot and undoes the scale. With world x from 100 to 300, width 100
  // and pivot 0.5, the scale is 2 and canvas x 250 becomes (250 - 200) / 2 = 25. A zero size or
  // scale counts as 1 to avoid dividing by zero.
  const float x = (canvas_point.x - (w.x0 + rect->pivot.x * (w.x1 - w.x0))) / (sx != 0 ? sx : 1.0f);
  const float y = (canvas_point.y - (w.y0 + rect->pivot.y * (w.y1 - w.y0))) / (sy != 0 ? sy : 1.0f);
  for (const LinkInfo& info : infos) {
    for (const Rect& r : info.rects) {
      // The left and bottom edges belong to the box, the right and top ones do not, so a point on
      // the border of two adjoining boxes hits one.
      if (r.left <= x && x < r.left + r.width && r.bottom <= y && y < r.bottom + r.height) {
        const std::string name = info.name;  // a listener may change the text
        OnLinkClick.Invoke(name);
        // Leaving at once means one click raises one event, and the lists are not read again after
        // a listener may have changed them.
        return;
      }
    }
  }
}

}  // namespace chnl
