#include "world/people/FigureTool.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "config/ConfManager.h"
#include "framework/GameToolRandom.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/club/ClubData.h"
#include "world/people/ChiefTool.h"
#include "world/people/CoachData.h"
#include "world/people/DrawCount.h"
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

// The values a property takes when it is raised again and again by one step from where
// it starts, as far as asked: values[n] after n raises, until a further raise would take
// it past 100 (`ends`). Kept with the spending's plan: a template refresh raises
// thousands of properties from 0 by the same few steps, and the float additions, done
// again for each, would cost as much as the draws.
struct Climb {
  bool ends = false;
  float step = 0.0f;
  std::vector<float> values;

  void Start(float start, float by) {
    ends = false;
    step = by;
    values.assign(1, start);
  }
  std::size_t Known() const { return values.size() - 1; }
  // Knows at least `raises` raises, or all there are.
  void Reach(std::size_t raises) {
    while (!ends && values.size() <= raises) {
      const float next = values.back() + step;
      if (next > 100.0f) {
        ends = true;
      } else {
        values.push_back(next);
      }
    }
  }
};

// What a spending on one row from one start sets up before its draws: the properties
// that can be raised, in the row's order, with their weights and climbs, and the first
// round's totals and bounds. Kept per row (a template refresh spends on the same few rows
// thousands of times) with a copy of the row's entries, checked on every use, so that a
// changed or reloaded table is followed.
struct Plan {
  const OrderedMap<int, int>* grow = nullptr;
  const OrderedMap<int, float>* calc = nullptr;
  std::vector<std::pair<int, int>> grow_entries;
  std::vector<std::pair<int, float>> calc_entries;
  std::array<std::uint32_t, 5> start{};
  std::size_t count = 0;
  std::array<int, 4> keys{};
  std::array<std::uint64_t, 4> weights{};
  std::array<bool, 4> climbs_up{};  // false: no positive weight, closed at its first draw
  std::array<Climb, 4> climbs;
  std::uint64_t total = 0;
  std::array<std::uint64_t, 3> ends{};
  DrawCount::Bounds bounds;

  static std::array<std::uint32_t, 5> Bits(const FigureProps& props) {
    std::array<std::uint32_t, 5> bits{};
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = std::bit_cast<std::uint32_t>(props[i]);
    return bits;
  }
  bool Fits(const OrderedMap<int, int>& g, const OrderedMap<int, float>& c, const FigureProps& props) const {
    return grow == &g && calc == &c && start == Bits(props) &&
           std::equal(g.begin(), g.end(), grow_entries.begin(), grow_entries.end()) &&
           std::equal(c.begin(), c.end(), calc_entries.begin(), calc_entries.end());
  }
  void Make(const OrderedMap<int, int>& g, const OrderedMap<int, float>& c, const FigureProps& props) {
    grow = &g;
    calc = &c;
    grow_entries.assign(g.begin(), g.end());
    calc_entries.assign(c.begin(), c.end());
    start = Bits(props);
    count = 0;
    // Keys are unique and only 1 to 4 can be raised, so at most four choices remain.
    for (const auto& [key, w] : g) {
      if (key < 1 || key > 4 || w <= 0 || count == keys.size()) continue;
      const float weight = c.Get(key, 0.0f);
      keys[count] = key;
      weights[count] = static_cast<std::uint64_t>(w);
      climbs_up[count] = weight > 0.0f;
      if (climbs_up[count]) climbs[count].Start(props[static_cast<std::size_t>(key)], 1.0f / weight);
      ++count;
    }
    total = 0;
    ends = {UINT64_MAX, UINT64_MAX, UINT64_MAX};
    for (std::size_t i = 0; i < count; ++i) {
      total += weights[i];
      if (i < ends.size()) ends[i] = total;
    }
    bounds = DrawCount::Bounds(ends, total, 8);
  }
};

Plan& PlanFor(const OrderedMap<int, int>& grow, const OrderedMap<int, float>& calc, const FigureProps& props) {
  thread_local std::array<Plan, 32> plans;
  const auto at = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(&grow) >> 4) * 0x9E3779B97F4A7C15ULL >> 59);
  Plan& plan = plans[at];
  if (!plan.Fits(grow, calc, props)) plan.Make(grow, calc, props);
  return plan;
}

}  // namespace

// Each point is one weighted draw over the properties still open (the row's order), the
// drawn one raised by the inverse of its ability weight; a draw of a property whose next
// raise would pass 100 (or that has no positive weight) closes it and spends nothing.
// The draws are read off the generator's block in a tight loop that only counts: each
// open property is a 16-bit field of one word, starting at 0x7FFF less the raises it has
// left, and a draw adds one to its field, so the field's top bit rises on the draw that
// closes it; sixteen or four draws at a time are counted in vector lanes where the
// processor has them, and a draw at a time around the closing one. The raised values come from the
// climbs at the end. Same draws, same order, same values as raising one point at a time.
FigureProps FigureTool::SpendPoints(const OrderedMap<int, int>& grow, const OrderedMap<int, float>& calc, int ca,
                                    FigureProps props) {
  if (ca <= 0) return props;
  struct Choice {
    int key;
    std::uint64_t weight;
    Climb* climb;  // null: no positive weight, closed at its first draw
    std::uint64_t spent;
  };
  Plan& plan = PlanFor(grow, calc, props);
  std::array<Choice, 4> choices;
  std::size_t count = plan.count;
  for (std::size_t i = 0; i < count; ++i) {
    choices[i] = Choice{plan.keys[i], plan.weights[i], plan.climbs_up[i] ? &plan.climbs[i] : nullptr, 0};
  }
  auto settle = [&props](const Choice& c) {
    if (c.climb) props[static_cast<std::size_t>(c.key)] = c.climb->values[c.spent];
  };

  constexpr std::uint64_t kTops = 0x8000800080008000ULL;
  constexpr std::uint64_t kMaxRound = 0x7FFF;
  auto& gen = GameTool::random_detail::Engine();
  std::uint64_t points = static_cast<std::uint64_t>(ca);
  // A round draws until a property closes or its points are spent; a round spends at
  // most 0x7FFF points, so that no field overflows.
  while (count > 0 && points > 0) {
    const std::uint64_t round = std::min(points, kMaxRound);
    std::uint64_t total = 0;
    // The running totals of the open weights; the last one, the total, no draw reaches.
    std::array<std::uint64_t, 3> ends{UINT64_MAX, UINT64_MAX, UINT64_MAX};
    std::uint64_t fields = 0;
    for (std::size_t i = 0; i < count; ++i) {
      Choice& c = choices[i];
      std::uint64_t raises = 0;
      if (c.climb) {
        c.climb->Reach(c.spent + round);
        raises = std::min(c.climb->Known() - c.spent, round);
      }
      fields |= (kMaxRound - raises) << (16 * i);
      total += c.weight;
      if (i < ends.size()) ends[i] = total;
    }
    const std::uint64_t start = fields;
    // The plan's bounds serve the first round, which has all its choices.
    const DrawCount::Bounds bulk = count != plan.count ? DrawCount::Bounds(ends, total, round)
                                   : round >= 8        ? plan.bounds
                                                       : DrawCount::Bounds();
    // Each pass reads no more outputs than the round has points left, so it cannot
    // overspend; a skipped output or a closing draw leaves points for the next pass.
    std::uint64_t raised = 0;
    bool closing = false;
    while (raised < round && !closing) {
      gen.Ready();
      const std::uint64_t* p = gen.Block();
      const std::uint64_t* const end =
          p + std::min<std::uint64_t>(static_cast<std::uint64_t>(gen.Ahead()), round - raised);
      std::uint64_t skipped = 0;
      while (p != end && !closing) {
        p = DrawCount::Groups(p, end, bulk, fields);
        // Four at a time, or what is left: the four that close a field or hold a
        // doubtful output, or the end too short for the groups.
        const std::uint64_t* const stop = p + std::min<std::ptrdiff_t>(end - p, 4);
        while (p != stop) {
          std::uint64_t low = 0;
          const std::uint64_t r = GameTool::random_detail::MulHigh(*p++, total, &low);
          // The bounded draw's rejection, as GameTool::RandomLong makes it: the output is
          // skipped and the next one drawn.
          if (low < total) [[unlikely]] {
            if (low < (0 - total) % total) {
              ++skipped;
              continue;
            }
          }
          const std::size_t slot = static_cast<std::size_t>(r >= ends[0]) + static_cast<std::size_t>(r >= ends[1]) +
                                   static_cast<std::size_t>(r >= ends[2]);
          fields += std::uint64_t{1} << (16 * slot);
          if (fields & kTops) [[unlikely]] {
            closing = true;
            break;
          }
        }
      }
      const int read = static_cast<int>(p - gen.Block());
      raised += static_cast<std::uint64_t>(read) - skipped - (closing ? 1 : 0);
      gen.Skip(read);
    }
    std::size_t closed = count;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint64_t field = (fields >> (16 * i)) & 0xFFFF;
      std::uint64_t got = field - ((start >> (16 * i)) & 0xFFFF);
      // The closing draw raised nothing.
      if (field > kMaxRound) {
        closed = i;
        --got;
      }
      choices[i].spent += got;
      points -= got;
    }
    if (closed < count) {
      settle(choices[closed]);
      for (std::size_t i = closed + 1; i < count; ++i) choices[i - 1] = choices[i];
      --count;
    }
  }
  for (std::size_t i = 0; i < count; ++i) settle(choices[i]);
  return props;
}

namespace {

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

FigureTool::Limit::Limit(float std) : std_(std) {
  const FigureKind* row = ConfManager::Instance().FigureKinds.Find(FigureKindPlayer);
  peak_ = row ? row->peak_age : 0;
  start_ = row ? row->start_age : 0;
  static const ConstIntRef kRatio("PlayerLimitRatio");
  static const ConstIntRef kMean("AmbitMeanValue");
  ratio_ = static_cast<float>(kRatio.Get());
  mean_ = static_cast<float>(kMean.Get());
}

int FigureTool::Limit::At(int age) const {
  const float limit = std_ * 0.5f * ratio_ / 100.0f +
                      std_ / 200.0f * mean_ / 100.0f * static_cast<float>(std::min(peak_, age) - start_) * 12.0f;
  return NumTool::ToInt(limit);
}

int FigureTool::PlayerLimit(float std, int age) { return Limit(std).At(age); }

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

namespace {

// The draw over the person's own class: for a final class its properties are read
// without a call through the table of calls.
template <typename T>
int DrawPropOf(const T& figure, const OrderedMap<int, int>& weights) {
  return PickKey(weights, [&](int key, int w) { return figure.GetProp(key) >= 100.0f ? 0 : w; });
}

}  // namespace

int FigureTool::DrawProp(const FigureData& figure, const OrderedMap<int, int>& weights) {
  return DrawPropOf(figure, weights);
}
int FigureTool::DrawProp(const PlayerData& figure, const OrderedMap<int, int>& weights) {
  return DrawPropOf(figure, weights);
}
int FigureTool::DrawProp(const CoachData& figure, const OrderedMap<int, int>& weights) {
  return DrawPropOf(figure, weights);
}
int FigureTool::DrawProp(const JudgeData& figure, const OrderedMap<int, int>& weights) {
  return DrawPropOf(figure, weights);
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
  return FigureTool::SpendPoints(row->ability_grow, row->ability_calc, ca, FigureProps{});
}

FigureProps FigureTool::CoachProps(int kind, int ca) {
  const CoachKind* row = ConfManager::Instance().CoachKinds.Find(kind);
  if (!row) return FigureProps{};
  return FigureTool::SpendPoints(row->ability_grow, row->ability_calc, ca, FigureProps{});
}

FigureProps FigureTool::JudgeProps(int kind, int ca) {
  FigureProps props{};
  props[JudgePropMoral] =
      static_cast<float>(ChiefTool::RandomMean(0, 100, ConfManager::Instance().GetConstInt("MoralMeanValue")));
  const JudgeKind* row = ConfManager::Instance().JudgeKinds.Find(kind);
  if (!row) return props;
  return FigureTool::SpendPoints(row->ability_grow, row->ability_calc, ca, props);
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
