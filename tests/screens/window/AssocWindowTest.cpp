// Every screen of the association, club and sponsor screens drawn in the real window
// with a game of the shipped world after a played season, one screenshot per screen
// named after its class in test-output/screens. The window runs in a child process
// that is given a display.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "../AssocScene.h"
#include "testing/WindowChild.h"
#include "screens/assoc/AssocText.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/place/CityData.h"
#include "world/timing/TimingData.h"
#include "world/union/ContData.h"

#include "engine/gfx/Window.h"

namespace {

using namespace assoc_test;

class ScreensWindow : public AssocScene {};

TEST_F(ScreensWindow, EveryScreenDrawnWithAPlayedSeason) {
  constexpr const char* kFlag = "TOLMAR_SCREENS3_WINDOW_CHILD";
  if (!testing_support::InWindowChild(kFlag)) {
    ASSERT_EQ(testing_support::RunWindowChild("ScreensWindow.EveryScreenDrawnWithAPlayedSeason", kFlag), 0);
    return;
  }
  engine::gfx::WindowOptions options;
  options.hidden = true;
  options.audio = false;
  options.width = 720;
  options.height = 1280;
  std::string why;
  std::unique_ptr<engine::gfx::Window> win = engine::gfx::Window::Open(options, &why);
  ASSERT_TRUE(win) << why;
  ASSERT_TRUE(win->fonts().HasCjk());

  ChiefData& root = Game(3);
  PlayDays(root, 365);
  CntryData& master = *root.Master();
  int other_cont = -1;
  for (int id : root.ContMgr().Datas().Keys())
    if (id != master.ContUnion()) other_cont = id;
  const CityData* city = master.Citys().front();
  // The club with the most players (and a ground), so its list shows people.
  ClubData* club = nullptr;
  for (const auto& [id, k] : root.ClubMgr().Datas())
    if (k->FieldData() && (!club || k->PlayerSet().Count() > club->PlayerSet().Count())) club = k.get();
  ASSERT_NE(club, nullptr);
  TimingData* offer = root.TimingMgr().GetData(TimingKindSpons);
  if (offer->State() != TimingStateShow) offer->SetState(TimingStateShow);
  if (offer->State() != TimingStateShow) {
    offer = root.TimingMgr().GetData(TimingKindSupot);
    offer->SetState(TimingStateShow);
  }

  // The history of the country with the most placings, so its honours list shows rows.
  const CntryData* honoured = &master;
  for (int id : root.CntryMgr().Datas().Keys()) {
    const CntryData* c = root.CntryMgr().GetData(id);
    if (c->Prizes().Size() > honoured->Prizes().Size()) honoured = c;
  }

  struct Shot {
    const char* screen;
    int data;  // -1: no parameters
  };
  const std::vector<Shot> shots = {
      {"Cntry1Control", master.ID()},  {"Cntry2Control", master.ID()}, {"CntryHistory", honoured->ID()},
      {"UnionsControl", -1},           {"UnionControl", 0},            {"UnionJoin", other_cont},
      {"CitysControl", master.ID()},   {"ClubBuild", city->ID()},      {"ClubsControl", master.ID()},
      {"ClubControl", club->ID()},     {"ClubSupot", club->ID()},      {"FieldControl", club->Field()},
      {"TimingControl", offer->Kind()}, {"SponssControl", -1},
  };
  const std::string out = std::string(TOLMAR_BINARY_DIR) + "/test-output/screens";
  std::filesystem::create_directories(out);
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.screen);
    ASSERT_TRUE(driver.Open(s.screen, s.data < 0 ? nullptr : assoc::DataParam(s.data)));
    driver.Frames(2);
    win->DrawFrame(engine);
    win->DrawFrame(engine);
    const std::string path = out + "/" + s.screen + ".png";
    ASSERT_TRUE(win->SaveScreenshot(path));
    std::cout << "screenshot: " << path << std::endl;
    FormRegistry::Instance().Find(s.screen)->Close();
    // The offer shown is then accepted, so the sponsors' list that follows has a row.
    if (std::string(s.screen) == "TimingControl") offer->SetState(TimingStateLast);
  }
}

}  // namespace
