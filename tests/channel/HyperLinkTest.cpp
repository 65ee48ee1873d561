// The link text: its scan, the rectangles made from the drawn glyphs' quads, and
// presses on them. The text metrics are the headless ones: at size 20 an ASCII
// character is 10 wide, a Chinese one 20, a line 24 high.
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "channel/Agrt/HyperLink.h"
#include "channel/Agrt/QzrAgrtHandler.h"

namespace {

using chnl::HyperLink;
using Rect = HyperLink::Rect;

class HyperLinkTest : public chnl_test::PanelTest {
 protected:
  // A text of the given width (200 high, centred on the canvas origin, so its local
  // coordinates are the canvas's).
  HyperLink* MakeText(float width, const std::string& text) {
    engine::Object* node = engine::ui::CreateNode("Text", nullptr, width, 200);
    HyperLink* link = HyperLink::AddTo(node);
    link->font_size = 20;
    link->SetText(text);
    return link;
  }
};

TEST_F(HyperLinkTest, ScansLinksAndMakesOneRectanglePerLine) {
  struct Link {
    std::string name;
    int start, end;
    std::vector<Rect> rects;
  };
  struct Case {
    const char* what;
    float width;
    std::string text;
    std::string drawn;
    std::vector<Link> links;
  };
  const Case cases[] = {
      {"one line", 240, "ab <a href=privacy>cd</a> e", "ab cd e", {{"privacy", 2, 4, {{-90, 76, 20, 24}}}}},
      // The link's own blank stays counted; the quads have none for it.
      {"wrapped", 100, "aaaa <a href=x>bb cccccc</a>", "aaaa bb cccccc",
       {{"x", 4, 13, {{0, 76, 20, 24}, {-50, 52, 60, 24}}}}},
      {"quoted name", 240, "<a href=\"privacy\">x</a>", "x", {{"\"privacy\"", 0, 1, {{-120, 76, 10, 24}}}}},
      {"colour tag", 240, "go <a href=p><color=#FF0000>red</color></a>", "go red", {{"p", 2, 5, {{-90, 76, 30, 24}}}}},
      {"tag without its close", 240, "see <a href=p>here", "see <a href=p>here", {}},
      {"two links, blanks between", 240, "<a href=a>x</a> and\n<a href=b>y</a>", "x and\ny",
       {{"a", 0, 1, {{-120, 76, 10, 24}}}, {"b", 4, 5, {{-120, 52, 10, 24}}}}},
      {"Chinese", 240, "请阅读<a href=privacy>《隐私政策》</a>", "请阅读《隐私政策》",
       {{"privacy", 3, 9, {{-60, 76, 120, 24}}}}},
      // Past the last drawn character: nothing to press.
      {"nothing drawn", 240, "ab<a href=p> </a>", "ab ", {{"p", 2, 3, {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HyperLink* link = MakeText(c.width, c.text);
    EXPECT_EQ(link->DrawnText(), c.drawn);
    ASSERT_EQ(link->infos.size(), c.links.size());
    for (std::size_t i = 0; i < c.links.size(); ++i) {
      EXPECT_EQ(link->infos[i].name, c.links[i].name);
      EXPECT_EQ(link->infos[i].start, c.links[i].start);
      EXPECT_EQ(link->infos[i].end, c.links[i].end);
      EXPECT_EQ(link->infos[i].rects, c.links[i].rects);
    }
    link->object()->Destroy();
    Frames(1);
  }
}

TEST_F(HyperLinkTest, TheColourTagColoursTheLinkText) {
  HyperLink* link = MakeText(240, "go <a href=p><color=#FF000080>red</color></a>!");
  ASSERT_EQ(link->ColourRuns().size(), 1u);
  EXPECT_EQ(link->ColourRuns()[0].begin, 3u);
  EXPECT_EQ(link->ColourRuns()[0].end, 6u);
  EXPECT_EQ(link->ColourRuns()[0].color, (engine::ui::Color{255, 0, 0, 128}));
  link->SetText("<a href=p><color=red>x</color></a>");  // not a colour it knows: drawn plain
  EXPECT_TRUE(link->ColourRuns().empty());
  EXPECT_EQ(link->DrawnText(), "x");
}

TEST_F(HyperLinkTest, APressHitsInsideTheRectangleAndOnItsLeftAndBottomEdges) {
  HyperLink* link = MakeText(240, "ab <a href=privacy>cd</a> e");
  std::vector<std::string> clicked;
  link->OnLinkClick.Add([&](const std::string& name) { clicked.push_back(name); });
  struct Press {
    float x, y;
    bool hit;
  };
  // The link's rectangle: left -90, bottom 76, 20 wide, 24 high.
  const Press presses[] = {{-80, 88, true},  {-90, 88, true},  {-80, 76, true},  {-70, 88, false},
                           {-80, 100, false}, {-91, 88, false}, {-80, 75, false}, {-70.5f, 99.5f, true}};
  for (const Press& p : presses) {
    clicked.clear();
    engine::ui::PressAt(*engine_, p.x, p.y);
    EXPECT_EQ(clicked.size(), p.hit ? 1u : 0u) << p.x << "," << p.y;
    if (p.hit && !clicked.empty()) EXPECT_EQ(clicked[0], "privacy");
  }
}

TEST_F(HyperLinkTest, TheAgreementOpensOnlyARegisteredLink) {
  WriteResource("flow.json", R"({"load":[{"kind":1,"servs":["agrt"]}]})");
  WriteResource("chnl.json", R"({"agrt":{"hdlr":"QzrAgrtHandler","save":"Test.Agreed",
                                  "priv":"https://example.com/privacy","serv":"https://example.com/service"}})");
  MakeCanvas();
  ASSERT_TRUE(RunLoad());
  chnl::ChnlControl::Instance().CallAgrt(nullptr);
  engine::ui::Driver ui(*engine_, 0.05f);
  auto* form = ui.Find("AgrtForm")->GetComponent<chnl::AgrtForm>();
  ASSERT_NE(form, nullptr);
  HyperLink* link = form->HyperLink;
  // The centre of a link's first rectangle, on the canvas.
  auto press = [&](std::size_t i) {
    const Rect r = link->infos.at(i).rects.at(0);
    const engine::ui::WorldRect w = engine::ui::RectOf(link->object())->World();
    engine::ui::PressAt(*engine_, w.CenterX() + r.left + r.width / 2, w.CenterY() + r.bottom + r.height / 2);
  };
  ASSERT_EQ(link->infos.size(), 2u);
  press(1);
  press(0);
  EXPECT_EQ(opener_->opened, (std::vector<std::string>{"https://example.com/service", "https://example.com/privacy"}));
  // A quoted name is registered nowhere; a press on the rest of the text opens nothing.
  link->SetText("<a href=\"privacy\">《隐私政策》</a>");
  press(0);
  engine::ui::PressAt(*engine_, 0, -300);
  EXPECT_EQ(opener_->opened.size(), 2u);
  EXPECT_TRUE(ui.Visible("AgrtForm"));
}

}  // namespace
