// The channel's six panels drawn in the window with the stand-in's rows and icons, one
// screenshot each in the test output folder (named after the panel's class), and the
// link text's rectangles checked against the glyphs the window drew.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "EndpointServer.h"
#include "channel/Agrt/QzrAgrtHandler.h"
#include "channel/Base/PanelKit.h"
#include "channel/Chnl/ChnlControl.h"
#include "channel/Cred/QzrCredHandler.h"
#include "channel/Link/QzrLinkHandler.h"
#include "channel/Plat/PlatGeneric.h"
#include "channel/Rec/QzrRecHandler.h"
#include "channel/Upd/QzrUpdHandler.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "engine/gfx/Fonts.h"
#include "engine/gfx/Window.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "testing/WindowChild.h"

namespace {

using endpoints::EndpointScenario;
using endpoints::EndpointServer;
using engine::Object;
namespace ui = engine::ui;
namespace gfx = engine::gfx;

// Tells the two processes of the test apart: the parent starts the child with this flag, and only
// the child finds it set and opens a window.
const char* kChildFlag = "TOLMAR_CHANNEL_WINDOW_CHILD";

class PanelWindowTest : public ::testing::Test {
 protected:
  // Prefs live in memory and addresses are recorded instead of opened, so a run leaves nothing on
  // the machine. The fixed seed makes the random draws of RecForm repeat from run to run.
  void SetUp() override {
    engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data");
    engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
    chnl::PlatGeneric::Reset();
    chnl::PlatGeneric::SetUrlOpener(std::make_unique<chnl::RecordingUrlOpener>());
    chnl::AppEnv::SetVersion("0.1.0");
    chnl::RecForm::Random().seed(2026);
  }
  void TearDown() override { chnl::PlatGeneric::Reset(); }
};

// Drives the network and the engine in turn until the condition holds. It gives up after 2000
// rounds, which is 100 s of engine time at 0.05 s a step, and looks once more after the last step.
bool RunUntil(engine::Engine& eng, const std::function<bool()>& pred) {
  for (int i = 0; i < 2000; ++i) {
    if (pred()) return true;
    eng.Http().Poll(5);
    eng.Step(0.05f);
  }
  return pred();
}

// Pixels of a canvas rectangle in the frame that pass a test.
template <class Pred>
int Count(const engine::Texture2D& frame, const gfx::CanvasMap& m, float fs, const ui::WorldRect& r, Pred pred) {
  // Canvas y grows upwards and frame rows grow downwards, so the top row comes from r.y1 and the
  // bottom row from r.y0. The factor fs turns window units into frame pixels, and the bounds are
  // clamped so that a rectangle partly off the frame reads no pixel outside it.
  int n = 0;
  const int x0 = std::max(0, static_cast<int>(m.ToWindowX(r.x0) * fs));
  const int x1 = std::min(frame.width, static_cast<int>(m.ToWindowX(r.x1) * fs));
  const int y0 = std::max(0, static_cast<int>(m.ToWindowY(r.y1) * fs));
  const int y1 = std::min(frame.height, static_cast<int>(m.ToWindowY(r.y0) * fs));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = &frame.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
                                             static_cast<std::size_t>(x)) * 4];
      // Four bytes a pixel; the test gets red, green and blue, and alpha is left out.
      if (pred(p[0], p[1], p[2])) ++n;
    }
  }
  return n;
}

TEST_F(PanelWindowTest, EveryPanelIsDrawnWithItsRowsAndIcons) {
  // The parent only starts this same test in a child process and passes on its result. The name
  // given must match the suite and test name, or the child would run something else.
  if (!testing_support::InWindowChild(kChildFlag)) {
    ASSERT_EQ(testing_support::RunWindowChild("PanelWindowTest.EveryPanelIsDrawnWithItsRowsAndIcons", kChildFlag), 0);
    return;
  }
  engine::Engine eng;
  gfx::WindowOptions options;
  options.hidden = true;
  options.audio = false;
  std::string why;
  std::unique_ptr<gfx::Window> win = gfx::Window::Open(options, &why);
  ASSERT_TRUE(win) << why;
  ASSERT_TRUE(win->fonts().HasCjk());

  EndpointServer server(EndpointScenario::OptionalUpdate);
  ASSERT_TRUE(server.ok());
  Object* canvas = ui::CreateNode("Canvas", nullptr, 720, 1280);
  // The backdrop's channels lie only 23 apart (0x2F less 0x18), below the 60 that the icon check
  // asks for, so bare background never counts as an icon.
  canvas->AddComponent<ui::Image>()->color = {0x18, 0x20, 0x2F, 255};
  ui::Driver driver(eng, 0.05f);

  Object* sdk = Object::Create("SDK");
  auto* facade = sdk->AddComponent<chnl::ChnlControl>();
  facade->Init(chnl::JsonTool::jsonDecode(R"({"plat":3,"chnl":10000,"game":42,
    "agrt":{"hdlr":"QzrAgrtHandler","save":"Agreed","priv":"https://example.com/privacy","serv":"https://example.com/service"},
    "upd":{"hdlr":"QzrUpdHandler","url":")" + server.Url("/upd") + R"(","save":"LastVer"},
    "link":{"hdlr":"QzrLinkHandler","url":")" + server.Url("/link") + R"("},
    "rec":{"hdlr":"QzrRecHandler","url":")" + server.Url("/rec") + R"("},
    "cred":{"hdlr":"QzrCredHandler","url":")" + server.Url("/cred") + R"("}})"));
  // The count runs through the whole test: 5 after this loop, 6 after the second update check and
  // 7 after the empty list. Another Init that reports here shifts the later waits.
  int inits = 0;
  for (const char* serv : {"agrt", "upd", "link", "rec", "cred"}) facade->Init(serv, [&] { ++inits; });
  ASSERT_TRUE(RunUntil(eng, [&] { return inits == 5; }));

  const std::string out = std::string(TOLMAR_BINARY_DIR) + "/test-output";
  std::filesystem::create_directories(out);
  const gfx::CanvasMap& map = win->canvas();
  // An ASSERT in a lambda leaves only the lambda, so after a failed screenshot the test is marked
  // failed but goes on.
  auto shoot = [&](const char* name) {
    win->DrawFrame(eng);
    win->DrawFrame(eng);
    const std::string shot = out + "/" + name + ".png";
    ASSERT_TRUE(win->SaveScreenshot(shot));
    std::cout << "screenshot: " << shot << std::endl;
  };
  // Reads back what was drawn last and draws nothing itself, so a change to the panels needs a
  // DrawFrame first. EXPECT is used because ASSERT cannot return from a function that yields a
  // value.
  auto frame = [&] {
    engine::Texture2D f(win->Width(), win->Height(), 4);
    EXPECT_TRUE(win->ReadPixels(0, 0, f.width, f.height, f));
    return f;
  };
  // Frame pixels per window unit: a display that gives twice the pixels asked for yields 2.
  const float fs = static_cast<float>(win->Width()) / static_cast<float>(options.width);
  // Every row's icon is drawn: the badge's rim is darker than any row colour.
  auto icons_drawn = [&](const std::string& form) {
    Object* list = driver.Find(form + "/Panel/Content/List/Viewport/ListPanel");
    ASSERT_NE(list, nullptr);
    const engine::Texture2D f = frame();
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
      Object* icon = list->GetChild(i)->FindChild("IconImage");
      if (!icon || !icon->ActiveInHierarchy()) continue;
      // Counts pixels whose strongest and weakest channels differ by more than 60. Greys differ by
      // 0 and drop out, whatever their brightness.
      const int coloured = Count(f, map, fs, ui::RectOf(icon)->World(), [](int r, int g, int b) {
        return std::max({r, g, b}) - std::min({r, g, b}) > 60;
      });
      EXPECT_GT(coloured, 500) << form << " row " << i << " shows no icon";
    }
  };
  auto wait_icons = [&](const std::string& form) {
    Object* list = driver.Find(form + "/Panel/Content/List/Viewport/ListPanel");
    // Icons arrive after their rows, so this waits until each active row with an icon node has a
    // texture. Hidden rows are passed over, since they may never get one.
    return RunUntil(eng, [&] {
      for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        Object* row = list->GetChild(i);
        Object* icon = row->FindChild("IconImage");
        if (row->ActiveSelf() && icon && !icon->GetComponent<ui::Image>()->texture) return false;
      }
      return true;
    });
  };

  // The agreement, its links where the window drew them.
  facade->CallAgrt(nullptr);
  shoot("AgrtForm");
  {
    auto* link = driver.Find("AgrtForm")->GetComponent<chnl::AgrtForm>()->HyperLink;
    // The link rectangles are relative to the centre of the text's box, so the centre is added to
    // each. With the centre at x 360, a rectangle with left -100 and width 80 covers 260 to 340 on
    // the canvas.
    const ui::WorldRect w = ui::RectOf(link->object())->World();
    // The link colour (#7FB2FF) inside each rectangle of each link.
    auto check_ink = [&](std::size_t links, std::size_t rects) {
      // Run again for each text, the links before their rectangles, so that the check works on the
      // text now set and not on the one before.
      link->InitInfo();
      link->InitRect();
      ASSERT_EQ(link->infos.size(), links);
      std::size_t seen = 0;
      const engine::Texture2D f = frame();
      for (const auto& info : link->infos) {
        for (const auto& r : info.rects) {
          const ui::WorldRect box{w.CenterX() + r.left, w.CenterY() + r.bottom, w.CenterX() + r.left + r.width,
                                  w.CenterY() + r.bottom + r.height};
          // #7FB2FF is 127, 178, 255. The limits leave room around it for glyph edges blended with
          // the background.
          const int ink =
              Count(f, map, fs, box, [](int r, int g, int b) { return b > 200 && r < 170 && g > 140 && g < 215; });
          EXPECT_GT(ink, 40) << info.name << " has no link-coloured glyphs in its rectangle";
          ++seen;
        }
      }
      EXPECT_EQ(seen, rects);
    };
    // Two links, each on a single line: one rectangle apiece.
    check_ink(2, 2);
    const std::string text = link->text();
    // A link that wraps onto the next line: one rectangle on each.
    link->SetText("足球协会足球协会足球协会足球协会足球协会足球协会足球协会足球协会<a href=privacy><color=#7FB2FF>《隐私政策》《用户协议》</color></a>。");
    // The new text has to be drawn before its pixels are read back.
    win->DrawFrame(eng);
    check_ink(1, 2);
    link->SetText(text);
    win->DrawFrame(eng);
    // A press on the privacy link through the window opens its address.
    const auto& r = link->infos[0].rects[0];
    // Press and release are queued as window input in window units, without fs, and PollInput then
    // hands them to the engine. This checks the whole path from pointer to opened address, which
    // driver.Click does not cover.
    win->InjectPointer(map.ToWindowX(w.CenterX() + r.left + r.width / 2),
                       map.ToWindowY(w.CenterY() + r.bottom + r.height / 2), true);
    win->InjectPointer(map.ToWindowX(w.CenterX() + r.left + r.width / 2),
                       map.ToWindowY(w.CenterY() + r.bottom + r.height / 2), false);
    win->PollInput(eng);
    // The cast holds because SetUp installed a RecordingUrlOpener.
    auto& opener = static_cast<chnl::RecordingUrlOpener&>(chnl::PlatGeneric::GetUrlOpener());
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], "https://example.com/privacy");
  }
  ASSERT_TRUE(driver.Click("AgrtForm/Panel/ActionBar/AgreeBtn"));
  // One step between panels lets the closing take effect before the next panel opens.
  eng.Step(0.05f);

  facade->CallUpd(nullptr);
  ASSERT_TRUE(driver.Visible("NupdForm"));
  shoot("NupdForm");
  ASSERT_TRUE(driver.Click("NupdForm/Panel/ActionBar/CloseBtn"));
  eng.Step(0.05f);

  // The panel shown follows the reply fetched by Init, so after the scenario changes the service
  // has to be initialised again; calling it alone would still use the optional update.
  server.SetScenario(EndpointScenario::ForcedUpdate);
  facade->Init("upd", [&] { ++inits; });
  ASSERT_TRUE(RunUntil(eng, [&] { return inits == 6; }));
  facade->CallUpd(nullptr);
  ASSERT_TRUE(driver.Visible("FupdForm"));
  shoot("FupdForm");
  // The forced update is taken away by hand, not through a close button as the other panels are.
  driver.Find("FupdForm")->Destroy();
  eng.Step(0.05f);

  // The list panels, once their rows show their icons.
  const std::pair<const char*, const char*> lists[] = {{"link", "LinkForm"}, {"rec", "RecForm"}, {"cred", "CredForm"}};
  for (const auto& [serv, form] : lists) {
    facade->Call(serv, nullptr);
    ASSERT_TRUE(driver.Visible(form));
    ASSERT_TRUE(wait_icons(form));
    // The screenshot comes first because it also draws the frame with the newly arrived icons;
    // icons_drawn only reads that frame.
    shoot(form);
    icons_drawn(form);
    ASSERT_TRUE(driver.Click(std::string(form) + "/Panel/ActionBar/CloseBtn"));
    eng.Step(0.05f);
  }

  // An empty list says so.
  server.SetScenario(EndpointScenario::Empty);
  facade->Init("cred", [&] { ++inits; });
  ASSERT_TRUE(RunUntil(eng, [&] { return inits == 7; }));
  facade->Call("cred", nullptr);
  ASSERT_TRUE(driver.Visible("CredForm/Panel/Content/EmptyDesc"));
  shoot("CredForm_empty");

  // Every character the panels show has a glyph.
  std::vector<std::string> shown;
  // Held in a std::function so that it can call itself for the children. It gathers the text as
  // drawn, since that is what needs glyphs.
  std::function<void(const Object*)> collect = [&](const Object* o) {
    if (auto* t = o->GetComponent<ui::Text>()) shown.push_back(t->DrawnText());
    for (std::size_t i = 0; i < o->ChildCount(); ++i) collect(o->GetChild(i));
  };
  collect(canvas);
  // Each font size is asked separately, so a character missing from just one size is found too.
  for (float size : gfx::FontSet::kSizes) EXPECT_TRUE(gfx::MissingGlyphs(win->fonts().ForSize(size), shown).empty());
}

}  // namespace
