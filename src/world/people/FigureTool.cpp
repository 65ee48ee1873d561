#include "world/people/FigureTool.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "config/ConfManager.h"
#include "framework/GameToolRandom.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/club/ClubData.h"
#include "world/people/ChiefTool.h"
#include "world/people/CoachData.h"
#include "world/people/JudgeData.h"
#include "world/people/PlayerData.h"
#include "world/place/CityData.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"

namespace {

// A weighted pick over a row's key → weight map, in the map's order, with the weight a
// key gets from the caller (0 or less leaves it out); 0 when nothing can be drawn. Same
// walk as the framework's pick, without building a pool: these picks run in the
// hottest loop of the model (templates spend every ability point one pick each).
template <typename Weigh>
int PickKey(const OrderedMap<int, int>& weights, Weigh weigh) {
  std::int64_t total = 0;
  for (const auto& [key, w] : weights) {
    const int v = weigh(key, w);
    if (v > 0) total += v;
  }
  if (total <= 0) return 0;
  std::int64_t r = GameTool::RandomLong(0, total);
  for (const auto& [key, w] : weights) {
    const int v = weigh(key, w);
    if (v <= 0) continue;
    if (r < v) return key;
    r -= v;
  }
  return 0;
}

// Spends ca points one at a time, each raising a drawn property by the inverse of its
// ability weight; a property whose next step would pass 100 is left out from then on.
// The draw is the same weighted pick as PickKey over the row's order; the row's maps are
// read once up front because national teams spend thousands of points in one refresh.
FigureProps SpendPoints(const OrderedMap<int, int>& grow, const OrderedMap<int, float>& calc, int ca, FigureProps props) {
  if (ca <= 0) return props;
  struct Choice {
    int key;
    int weight;
    float calc;
  };
  // Keys are unique and only 1 to 4 can be raised, so at most four choices remain.
  std::array<Choice, 4> choices{};
  std::size_t count = 0;
  for (const auto& [key, w] : grow) {
    if (key < 1 || key > 4 || w <= 0 || count == choices.size()) continue;
    choices[count++] = Choice{key, w, calc.Get(key, 0.0f)};
  }
  // Running totals of the weights in order; the pick is the number of totals the draw
  // reaches, counted without branches (the draw is random, so a walk mispredicts).
  std::array<std::int64_t, 4> ends{};
  auto sum_up = [&] {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
      if (i < count) sum += choices[i].weight;
      ends[i] = i < count ? sum : INT64_MAX;
    }
    return sum;
  };
  std::int64_t total = sum_up();
  // Nothing left to raise: the remaining points are not spent.
  while (total > 0) {
    const std::int64_t r = GameTool::RandomLong(0, total);
    const std::size_t at = static_cast<std::size_t>(r >= ends[0]) + static_cast<std::size_t>(r >= ends[1]) +
                           static_cast<std::size_t>(r >= ends[2]) + static_cast<std::size_t>(r >= ends[3]);
    if (at >= count) break;
    const Choice& picked = choices[at];
    const float step = picked.calc > 0.0f ? 1.0f / picked.calc : 0.0f;
    if (!(picked.calc > 0.0f) || props[picked.key] + step > 100.0f) {
      for (std::size_t i = at + 1; i < count; ++i) choices[i - 1] = choices[i];
      --count;
      total = sum_up();
      continue;
    }
    props[picked.key] += step;
    if (ca < 2) break;
    --ca;
  }
  return props;
}

float PotentialDraw(float pot) {
  const float v = GameTool::Random(0.9f * pot, 1.1f * pot, -1);
  return std::min(v, 100.0f);
}

// ca = U(0.45 × std, 0.55 × std) + growth for the years past the start age, capped at pa.
int AbilityDraw(float std, float ambit, int age, int start_age, int pa) {
  const float base = GameTool::Random(0.5f * std * 0.9f, 0.5f * std * 1.1f, -1);
  const float ca = base + std / 200.0f * ambit / 100.0f * static_cast<float>(age - start_age) * 12.0f;
  if (ca > static_cast<float>(pa)) return pa;
  return NumTool::ToInt(ca);
}

int HomeCity(const CntryData& cntry) {
  const int city = CityTool::RandomCity(cntry);
  return city < 0 ? 0 : city;
}

}  // namespace

int FigureTool::PlayerLimit(float std, int age) {
  auto& conf = ConfManager::Instance();
  const FigureKind* row = conf.FigureKinds.Find(FigureKindPlayer);
  const int peak = row ? row->peak_age : 0;
  const int start = row ? row->start_age : 0;
  static const ConstIntRef kRatio("PlayerLimitRatio");
  static const ConstIntRef kMean("AmbitMeanValue");
  const float ratio = static_cast<float>(kRatio.Get());
  const float mean = static_cast<float>(kMean.Get());
  const float limit = std * 0.5f * ratio / 100.0f +
                      std / 200.0f * mean / 100.0f * static_cast<float>(std::min(peak, age) - start) * 12.0f;
  return NumTool::ToInt(limit);
}

namespace {

int CompareFigure(const FigureData& a, const FigureData& b, int date) {
  const std::int64_t va = static_cast<std::int64_t>(a.CA()) * 100 + a.CalcScore(date);
  const std::int64_t vb = static_cast<std::int64_t>(b.CA()) * 100 + b.CalcScore(date);
  const std::int64_t diff = vb != va ? vb - va : static_cast<std::int64_t>(b.Impact()) - a.Impact();
  return NumTool::ToInt(static_cast<double>(diff));
}

}  // namespace

int FigureTool::ComparePlayer(const FigureData& a, const FigureData& b, int date) { return CompareFigure(a, b, date); }
int FigureTool::CompareCoach(const FigureData& a, const FigureData& b, int date) { return CompareFigure(a, b, date); }
int FigureTool::CompareJudge(const FigureData& a, const FigureData& b, int date) { return CompareFigure(a, b, date); }

int FigureTool::DrawProp(const FigureData& figure, const OrderedMap<int, int>& weights) {
  return PickKey(weights, [&](int key, int w) { return figure.GetProp(key) >= 100.0f ? 0 : w; });
}

std::string FigureTool::RandomName(const CntryData& cntry) {
  const auto& names = ConfManager::Instance().FigureNames;
  const auto* group = names.Find(cntry.FigureName());
  auto part = [&](int index) -> std::string {
    const std::vector<FigureName>* list = group ? group->Find(index) : nullptr;
    if (!list) return std::string();
    const FigureName* row = GameTool::Random(
        [&] {
          std::vector<const FigureName*> rows;
          rows.reserve(list->size());
          for (const FigureName& r : *list) rows.push_back(&r);
          return rows;
        }(),
        GameWeightEvent<const FigureName*>([](const FigureName*) { return 1; }));
    return row ? row->name : std::string();
  };
  std::string first = part(1);
  std::string second = part(2);
  return first + "&" + second;
}

int FigureTool::RandomIcon() {
  auto& conf = ConfManager::Instance();
  return GameTool::Random(conf.GetConstInt("FigureIconBeg"), conf.GetConstInt("FigureIconEnd"));
}

FigureProps FigureTool::PlayerProps(int place, int ca) {
  const PlayerPlace* row = ConfManager::Instance().PlayerPlaces.Find(place);
  if (!row) return FigureProps{};
  return SpendPoints(row->ability_grow, row->ability_calc, ca, FigureProps{});
}

FigureProps FigureTool::CoachProps(int kind, int ca) {
  const CoachKind* row = ConfManager::Instance().CoachKinds.Find(kind);
  if (!row) return FigureProps{};
  return SpendPoints(row->ability_grow, row->ability_calc, ca, FigureProps{});
}

FigureProps FigureTool::JudgeProps(int kind, int ca) {
  FigureProps props{};
  props[JudgePropMoral] =
      static_cast<float>(ChiefTool::RandomMean(0, 100, ConfManager::Instance().GetConstInt("MoralMeanValue")));
  const JudgeKind* row = ConfManager::Instance().JudgeKinds.Find(kind);
  if (!row) return props;
  return SpendPoints(row->ability_grow, row->ability_calc, ca, props);
}

std::unique_ptr<PlayerData> FigureTool::CreatePlayer(CntryData& cntry, int other, int age) {
  auto& conf = ConfManager::Instance();
  int place = 0;
  if (const TeamData* team = cntry.TeamMgr().GetData(TeamKindSenior)) {
    if (const FormaItem* forma = team->FormaRow()) {
      place = GameTool::Random(forma->places, GameWeightEvent<int>([&](int p) {
                                 const PlayerPlace* row = conf.PlayerPlaces.Find(p);
                                 return row ? row->weight : 0;
                               }));
    }
  }
  return CreatePlayer(cntry, other, age, place);
}

std::unique_ptr<PlayerData> FigureTool::CreatePlayer(CntryData& cntry, int other, int age, int place) {
  auto& conf = ConfManager::Instance();
  ChiefData* root = cntry.Main();
  auto player = std::make_unique<PlayerData>(root);
  std::string name = RandomName(cntry);
  const int icon = RandomIcon();
  const int city = HomeCity(cntry);
  const float ambit = static_cast<float>(ChiefTool::RandomMean(0, 100, conf.GetConstInt("AmbitMeanValue")));
  const FigureKind* kind = conf.FigureKinds.Find(FigureKindPlayer);
  const int birth = GameTool::RandomBirth(root->Today(), age);
  const int pa = NumTool::ToInt(PotentialDraw(cntry.PotPlayer()));
  const int ca = AbilityDraw(static_cast<float>(cntry.StdPlayer()), ambit, age, kind ? kind->start_age : 0, pa);

  const ::ClubData* club = GameTool::Random(cntry.Members(), GameWeightEvent<::ClubData*>([&](::ClubData* c) {
                                              if (!c) return 0;
                                              const int std = c->StdPlayer();
                                              if (pa < std) return 0;
                                              if (ca < PlayerLimit(static_cast<float>(std), age)) return 0;
                                              return std * std;
                                            }));
  const FigureProps props = PlayerProps(place, ca);
  const int id = root->Figure();
  player->Init(id, pa, std::move(name), icon, club ? club->ID() : 0, city, cntry.ID(), props[1], props[2], props[3],
               props[4], ambit, other, birth, place);
  return player;
}

std::unique_ptr<CoachData> FigureTool::CreateCoach(CntryData& cntry, int age) {
  auto& conf = ConfManager::Instance();
  ChiefData* root = cntry.Main();
  auto coach = std::make_unique<CoachData>(root);
  std::string name = RandomName(cntry);
  const int icon = RandomIcon();
  const int city = HomeCity(cntry);
  const float ambit = static_cast<float>(ChiefTool::RandomMean(0, 100, conf.GetConstInt("AmbitMeanValue")));
  const FigureKind* row = conf.FigureKinds.Find(FigureKindCoach);

  const int kind = GameTool::Random(conf.CoachKinds.Keys(), GameWeightEvent<int>([](int) { return 1; }));
  int forma = 0;
  if (const CoachKind* kind_row = conf.CoachKinds.Find(kind)) {
    forma = GameTool::Random(kind_row->formas, GameWeightEvent<int>([](int) { return 1; }));
  }
  const int birth = GameTool::RandomBirth(root->Today(), age);
  const int pa = NumTool::ToInt(PotentialDraw(cntry.PotCoach()));
  const int ca = AbilityDraw(static_cast<float>(cntry.StdCoach()), ambit, age, row ? row->start_age : 0, pa);
  const FigureProps props = CoachProps(kind, ca);
  const int id = root->Figure();
  coach->Init(id, pa, std::move(name), icon, kind, city, cntry.ID(), birth, forma, props[1], props[2], props[3],
              props[4], ambit);
  return coach;
}

std::unique_ptr<JudgeData> FigureTool::CreateJudge(CntryData& cntry, int age) {
  auto& conf = ConfManager::Instance();
  ChiefData* root = cntry.Main();
  auto judge = std::make_unique<JudgeData>(root);
  std::string name = RandomName(cntry);
  const int icon = RandomIcon();
  const int city = HomeCity(cntry);
  const float ambit = static_cast<float>(ChiefTool::RandomMean(0, 100, conf.GetConstInt("AmbitMeanValue")));
  const FigureKind* row = conf.FigureKinds.Find(FigureKindJudge);
  const int kind = GameTool::Random(conf.JudgeKinds.Keys(), GameWeightEvent<int>([](int) { return 1; }));
  const int birth = GameTool::RandomBirth(root->Today(), age);
  const int pa = NumTool::ToInt(PotentialDraw(cntry.PotJudge()));
  const int ca = AbilityDraw(static_cast<float>(cntry.StdJudge()), ambit, age, row ? row->start_age : 0, pa);
  const FigureProps props = JudgeProps(kind, ca);
  const int id = root->Figure();
  judge->Init(id, pa, std::move(name), icon, kind, city, cntry.ID(), birth, props[1], props[2], props[3], props[4],
              ambit);
  return judge;
}
