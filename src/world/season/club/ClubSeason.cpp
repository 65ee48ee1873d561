#include "world/season/club/ClubSeason.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/GameToolRandom.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/club/TyconData.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/people/FigureTool.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/season/club/ClubFlips.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"

namespace {

int ClampInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Chance(int percent) { return GameTool::Random(0, 100) < percent; }

int ConstInt(const char* key) { return ConfManager::Instance().GetConstInt(key); }

// Membership of a set of ids asked many times: open addressing in a power-of-two
// table, so a test is a multiply and a probe or two in a table that stays in cache.
class IdMarks {
 public:
  explicit IdMarks(const std::vector<int>& ids) {
    std::size_t size = 16;
    while (size < ids.size() * 2) size <<= 1;
    mask_ = size - 1;
    slots_.assign(size, kEmpty);
    for (int id : ids) {
      std::size_t at = Slot(id);
      while (slots_[at] != kEmpty && slots_[at] != id) at = (at + 1) & mask_;
      slots_[at] = id;
    }
  }
  bool Has(int id) const {
    for (std::size_t at = Slot(id);; at = (at + 1) & mask_) {
      if (slots_[at] == id) return true;
      if (slots_[at] == kEmpty) return false;
    }
  }

 private:
  // Outside the range of an int, so every id can be held.
  static constexpr std::int64_t kEmpty = std::numeric_limits<std::int64_t>::min();
  std::size_t Slot(int id) const {
    return static_cast<std::size_t>((static_cast<std::uint32_t>(id) * 0x9E3779B1u) >> 7) & mask_;
  }
  std::vector<std::int64_t> slots_;
  std::size_t mask_ = 0;
};

// Removes every id of gone from the list, keeping the order of the rest; one pass
// over each, so a long target list with many dropped ids stays cheap.
void EraseIds(std::vector<int>& list, const std::vector<int>& gone) {
  if (gone.empty()) return;
  if (gone.size() == 1) {
    list.erase(std::remove(list.begin(), list.end(), gone.front()), list.end());
    return;
  }
  const IdMarks drop(gone);
  list.erase(std::remove_if(list.begin(), list.end(), [&drop](int id) { return drop.Has(id); }), list.end());
}

void EraseId(std::vector<int>& list, int id) { EraseIds(list, {id}); }

// A weighted draw over a list of ids that returns the position drawn, or -1: an id of
// 0 is a valid person id, so the draw cannot use 0 for "none". weigh(i, id) is called
// once for every position in order, as GameTool::Random calls its weight function, and
// the draw is the one GameTool::Random makes: a weight of 0 or less leaves the position
// out, and the position drawn is the first whose running total passes a draw below the
// total.
template <typename Weigh>
int DrawAt(const std::vector<int>& ids, Weigh&& weigh) {
  // Kept between calls (weigh never draws again), so a draw allocates nothing.
  static thread_local std::vector<int> weights;
  weights.resize(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) weights[i] = weigh(i, ids[i]);
  return GameTool::RandomPlace(weights.data(), ids.size());
}

int WishTeach(int kind) {
  const TeamKind* row = ConfManager::Instance().TeamKind1s.Find(kind);
  return row ? row->wish_teach : 0;
}

}  // namespace

void ClubSeason::CalcTarget(ClubData& club) {
  ChiefData* main = club.Main();
  const FiscalData& fiscal = club.Fiscal();
  if (fiscal.Money() < 0) return;
  static const ConstIntRef kBand("DesireAbilityLimit");
  const int band = kBand.Get();
  const float std_player = static_cast<float>(club.StdPlayer());

  // The players come from the registry's band for the club's limits by age, in
  // registry order, as a walk of the whole registry would meet them (the coin flips of
  // a club without books follow that order). Clubs of one standard share the band.
  const int today = main->Today();
  const int club_id = club.ID();
  const PlayerBand& band_players = main->PlayerMgr().Band(today, FigureTool::Limit(std_player), band);
  const std::size_t n = band_players.size;
  // Every player is written and kept only when taken: a branch on the coin flips of a
  // club without books would miss half the time. Written to a buffer kept between
  // calls, so that no new memory is cleared for it.
  static thread_local std::vector<int> taken;
  if (taken.size() < n) taken.resize(n);
  std::size_t kept = 0;
  if (fiscal.Tycon() == 0) {
    kept = club_flips::Flip(GameTool::random_detail::Engine(), band_players.clubs.data(), band_players.ids.data(), n,
                            club_id, taken.data(), club_flips::Wide());
  } else {
    kept = club_flips::Afford(band_players.clubs.data(), band_players.prices.data(), band_players.ids.data(), n,
                              club_id, fiscal.Money(), taken.data(), club_flips::Wide());
  }
  std::vector<int>& targets = club.TgtPlayers();
  targets.insert(targets.end(), taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(kept));

  // The coach limit by team kind, in the teams' order (each kind once). This and the
  // buffers below are kept between calls, so a window's opening allocates nothing.
  struct KindLimit {
    int kind;
    int lim;
  };
  static thread_local std::vector<KindLimit> coach_limit;
  coach_limit.clear();
  bool wanted = false;
  for (auto& [kind, team] : club.TeamMgr().Datas()) {
    const int lim = club.CoackLimit(kind);
    coach_limit.push_back({kind, lim});
    const CoachData* coach = team->Coach() != 0 ? main->CoachMgr().GetData(team->Coach()) : nullptr;
    if (!coach || coach->CA() > lim) {
      club.TgtCoachs().Set(kind, {});
      wanted = true;
    }
  }
  if (!wanted) return;

  static thread_local std::vector<int> kinds;
  kinds.clear();
  for (const auto& [kind, list] : club.TgtCoachs()) kinds.push_back(kind);
  static thread_local std::vector<const int*> kind_limits;
  kind_limits.clear();
  for (int kind : kinds) {
    auto it = std::find_if(coach_limit.begin(), coach_limit.end(), [kind](const KindLimit& x) { return x.kind == kind; });
    kind_limits.push_back(it != coach_limit.end() ? &it->lim : nullptr);
  }
  // What a wage asked of this club for each kind depends on, worked out once; and the
  // coaches taken for each kind, gathered first and appended to its list at the end.
  const bool books = fiscal.Tycon() != 0;
  static thread_local std::vector<std::uint8_t> kind_wages;
  static thread_local std::vector<CoachData::TeachTerms> kind_terms;
  static thread_local std::vector<std::vector<int>> kind_taken;
  kind_wages.clear();
  kind_terms.clear();
  if (kind_taken.size() < kinds.size()) kind_taken.resize(kinds.size());
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    if (books) {
      kind_wages.push_back(CoachData::CanWage(club.StdPlayer(), kinds[k]) ? 1 : 0);
      kind_terms.push_back(CoachData::Terms(club.StdPlayer(), kinds[k]));
    }
    kind_taken[k].clear();
  }
  if (kinds.size() == 1) {
    // One kind wanted, as most clubs want: its band is the coaches considered, kept by
    // the registry for every club of the same limit, and each is taken or not by a
    // single test, in roster order.
    if (!kind_limits[0] || band < 0) return;
    const CoachBand& coaches = main->CoachMgr().Band(*kind_limits[0], band);
    std::vector<int>& got = kind_taken[0];
    const std::size_t m = coaches.ids.size();
    if (!books) {
      got.resize(m);
      got.resize(club_flips::Flip(GameTool::random_detail::Engine(), coaches.idents.data(), coaches.ids.data(), m,
                                  club_id, got.data(), club_flips::Wide()));
    } else if (kind_wages[0] != 0) {
      const std::int64_t money = fiscal.Money();
      for (std::size_t i = 0; i < m; ++i) {
        if (coaches.idents[i] == club_id) continue;
        if (money >= coaches.coaches[i]->TeachWage(kind_terms[0])) got.push_back(coaches.ids[i]);
      }
    }
    if (got.empty()) return;
    if (std::vector<int>* list = club.TgtCoachs().Find(kinds[0])) list->insert(list->end(), got.begin(), got.end());
    return;
  }
  // Only a coach within the band of some wanted kind is considered, so the roster's
  // places within each kind's band are marked and read in roster order, as a walk of
  // the roster would meet them (the coin flips follow that order).
  const CoachRoster& roster = main->CoachMgr().Roster();
  static thread_local std::vector<std::uint64_t> marks;
  marks.assign(band >= 0 ? (roster.at.size() + 63) / 64 : 0, 0);
  for (std::size_t k = 0; k < kinds.size() && band >= 0; ++k) {
    if (!kind_limits[k]) continue;
    const int lim = *kind_limits[k];
    const std::int64_t top = static_cast<std::int64_t>(lim) + band;
    auto it = std::lower_bound(roster.by_ca.begin(), roster.by_ca.end(), lim,
                               [](const CoachRoster::Rank& r, int ca) { return r.ca < ca; });
    for (; it != roster.by_ca.end() && it->ca <= top; ++it) marks[it->pos >> 6] |= std::uint64_t{1} << (it->pos & 63);
  }
  for (std::size_t w = 0; w < marks.size(); ++w) {
    for (std::uint64_t bits = marks[w]; bits != 0; bits &= bits - 1) {
      const CoachRoster::Entry& entry = roster.at[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
      if (entry.ident == club.ID()) continue;
      const int ca = entry.ca;
      for (std::size_t k = 0; k < kinds.size(); ++k) {
        const int* lim = kind_limits[k];
        if (!lim || ca < *lim || static_cast<std::int64_t>(ca) > static_cast<std::int64_t>(*lim) + band) continue;
        bool take = false;
        if (books) {
          // A coach who can ask no wage of this club cannot be hired by it.
          take = kind_wages[k] != 0 && fiscal.Money() >= entry.coach->TeachWage(kind_terms[k]);
        } else {
          take = GameTool::Random(0, 100) >= 50;
        }
        if (!take) continue;
        kind_taken[k].push_back(entry.id);
        break;
      }
    }
  }
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    if (kind_taken[k].empty()) continue;
    if (std::vector<int>* list = club.TgtCoachs().Find(kinds[k])) {
      list->insert(list->end(), kind_taken[k].begin(), kind_taken[k].end());
    }
  }
}

void ClubSeason::NextDay(ClubData& club) {
  // Outside a window, or in debt, neither search can act (and the player's leaves the
  // club as it found it), so most of a club's days stop here.
  if (club.TrfWindow() <= 0 || club.Fiscal().Money() < 0) return;
  PlayerTrf(club);
  CoachTrf(club);
}

void ClubSeason::PlayerTrf(ClubData& club) {
  if (club.TrfWindow() <= 0 || club.Fiscal().Money() < 0) return;
  static const ConstIntRef kPlayerTrf("ClubPlayerTrf");
  if (!Chance(kPlayerTrf.Get())) return;
  ChiefData* main = club.Main();
  const auto& conf = ConfManager::Instance();
  const bool books = club.Fiscal().Tycon() != 0;
  const int club_id = club.ID();

  // The rows of the states a target can be in, looked up once.
  const PlayerState* rows[4] = {nullptr, conf.PlayerStates.Find(PlayerStateFree), conf.PlayerStates.Find(PlayerStateSell),
                                conf.PlayerStates.Find(PlayerStateContract)};
  // For those states, the least packed state (PlayerData::State) whose days reach the
  // row's; a state without a row is never reached.
  constexpr std::int64_t kStd = FigureTool::PlayerStateStd;
  std::int64_t reached[4] = {};
  for (int state = PlayerStateFree; state <= PlayerStateContract; ++state) {
    reached[state] = rows[state] ? state * kStd + rows[state]->trf_days : std::numeric_limits<std::int64_t>::max();
  }
  const PlayerMgr& registry = main->PlayerMgr();
  std::vector<int>& targets = club.TgtPlayers();
  const std::size_t n = targets.size();
  // Kept between calls, so a day of weighings allocates and clears nothing: the record
  // of each target, his weight, the price asked of him, and whether he is dropped.
  static thread_local std::vector<const PlayerData*> found;
  static thread_local std::vector<int> weights;
  static thread_local std::vector<int> prices;
  static thread_local std::vector<std::uint8_t> drop;
  if (found.size() < n) {
    found.resize(n);
    weights.resize(n);
    prices.resize(n);
    drop.resize(n);
  }
  // The records are all looked up first (nothing in the weighing changes the registry),
  // so the weighing can ask for each record's memory a few targets ahead.
  registry.FindAll(targets.data(), n, found.data());
  // A list in rising id order (as the search writes it) holds no id twice.
  // (Counted without a branch, so that the compiler can compare many at a time.)
  int falls = 0;
  for (std::size_t i = 1; i < n; ++i) falls |= static_cast<int>(targets[i - 1] >= targets[i]);
  const bool rising = falls == 0;

  // The weighing GameTool::Random makes, one target at a time in the list's order (a
  // price asked of a player for sale or under contract is a draw of its own): a weight
  // of 0 or less leaves the target out of the draw. Returns whether the target stays,
  // with his weight and price.
  const std::int64_t money = club.Fiscal().Money();
  auto weigh = [&](const PlayerData* player, int& weight, int& price) -> bool {
    if (!player) return false;
    // The state and its days as PlayerData::StateEnum and StateDay read them: for the
    // usual states, by comparing with the bounds above instead of dividing.
    const int packed = player->State();
    int state = 0;
    const PlayerState* row = nullptr;
    if (packed >= PlayerStateFree * kStd && packed < (PlayerStateContract + 1) * kStd) {
      state = PlayerStateFree + static_cast<int>(packed >= PlayerStateSell * kStd) +
              static_cast<int>(packed >= PlayerStateContract * kStd);
      if (packed < reached[state]) return false;
      row = rows[state];
    } else {
      state = packed / FigureTool::PlayerStateStd;
      row = state != PlayerStateRetire ? conf.PlayerStates.Find(state) : nullptr;
      // (The days are the remainder of the division above, without dividing again.)
      const int days = packed - state * FigureTool::PlayerStateStd;
      if (!row || days < row->trf_days) return false;
    }
    // A target who has joined this club meanwhile is no longer one.
    if (player->Club() == club_id) return false;
    price = 0;
    if (state == PlayerStateSell || state == PlayerStateContract) {
      const float base = static_cast<float>(player->Price());
      const float lo = row->trf_price.size() >= 1 ? row->trf_price[0] : 1.0f;
      const float hi = row->trf_price.size() >= 2 ? row->trf_price[1] : lo;
      price = NumTool::ToInt(GameTool::Random(lo * base, hi * base, -1));
      if (books && money < price) return false;
    }
    weight = ClampInt(static_cast<std::int64_t>(NumTool::ToInt(player->RawCA())) * row->trf_weight);
    return true;
  };
  constexpr std::size_t kAhead = 12;
  const PlayerData* const* records = found.data();
  // The buffers' memory, read once: a thread's buffer is otherwise looked up anew at
  // every use.
  std::uint8_t* const drop_at = drop.data();
  int* const weight_at = weights.data();
  int* const price_at = prices.data();
  int at = -1;
  int drawn = 0;
  int price = 0;
  if (rising) {
    // No id twice: the targets who stay are moved to the front as they are weighed
    // (most are dropped), with their weights and prices, and the draw is made over
    // them alone. It leaves out the same targets as a draw over the whole list, so the
    // target drawn is the same; he then leaves the list by his place.
    int* const ids = targets.data();
    std::size_t kept = 0;
    // Most targets are left out at once by their state's days, which the lanes read many
    // at a time (with the gone): only the others are weighed one by one.
    std::ptrdiff_t state_at = -1;
    if (club_flips::Wide()) {
      for (std::size_t i = 0; i < n && state_at < 0; ++i) {
        if (const PlayerData* p = records[i]) {
          state_at = reinterpret_cast<const char*>(p->StateAt()) - reinterpret_cast<const char*>(p);
        }
      }
    }
    auto weigh_at = [&](std::size_t i) {
      int weight = 0;
      int asked = 0;
      // Most are dropped, so the branch is seldom taken.
      if (weigh(records[i], weight, asked)) {
        ids[kept] = ids[i];
        weight_at[kept] = weight;
        price_at[kept] = asked;
        ++kept;
      }
    };
#ifdef TOLMAR_CLUB_FLIPS_WIDE
    if (state_at >= 0) {
      static thread_local std::vector<std::uint32_t> others;
      if (others.size() < n + 8) others.resize(n + 8);
      const std::size_t m =
          club_flips::NotShortOfDays(records, n, state_at, static_cast<int>(kStd), reached, others.data());
      for (std::size_t j = 0; j < m; ++j) weigh_at(others[j]);
    }
#endif
    if (state_at < 0) {
      for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
          if (const PlayerData* ahead = records[i + kAhead]) ahead->PrefetchTrade();
        }
        weigh_at(i);
      }
    }
    targets.resize(kept);
    at = GameTool::RandomPlace(weight_at, kept);
    if (at >= 0) {
      drawn = targets[static_cast<std::size_t>(at)];
      price = price_at[at];
      targets.erase(targets.begin() + at);
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      int weight = 0;
      int asked = 0;
      const bool stays = weigh(records[i], weight, asked);
      drop_at[i] = stays ? 0 : 1;
      weight_at[i] = stays ? weight : 0;
      price_at[i] = asked;
    }
    at = GameTool::RandomPlace(weight_at, n);
    drawn = at >= 0 ? targets[static_cast<std::size_t>(at)] : 0;
    // An id listed twice is asked the price of its last weighing, and leaves with
    // every place it holds.
    std::vector<int> gone;
    for (std::size_t i = 0; i < n; ++i) {
      if (drop[i]) gone.push_back(targets[i]);
    }
    for (std::size_t i = n; at >= 0 && i-- > static_cast<std::size_t>(at);) {
      if (targets[i] == drawn && !drop[i]) {
        price = prices[i];
        break;
      }
    }
    EraseIds(targets, gone);
    if (at >= 0) EraseId(targets, drawn);
  }
  if (at < 0) return;

  PlayerData* player = main->PlayerMgr().GetData(drawn);
  if (!player) return;
  const int state = player->StateEnum();
  if (state == PlayerStateFree) {
    player->SetupClub(club.ID());
    club.AddPlayer(*player);
    return;
  }
  ClubData* seller = player->ClubData();
  if (state == PlayerStateContract) {
    const std::int64_t total = static_cast<std::int64_t>(club.Impact()) + (seller ? seller->Impact() : 0);
    if (GameTool::Random(0, ClampInt(total)) >= club.Impact()) return;
  }
  if (seller) {
    seller->Fiscal().AddIncome(price);
    seller->DelPlayer(drawn);
  }
  player->SetupClub(club.ID());
  club.Fiscal().AddExpend(price);
  club.AddPlayer(*player);
}

namespace {

// The search for a coach and his hiring, once the day's chance has come: apart, so
// that a club's many days without one cost only the checks before it.
[[gnu::noinline]] void HireCoach(ClubData& club) {
  ChiefData* main = club.Main();
  const auto& conf = ConfManager::Instance();
  const bool books = club.Fiscal().Tycon() != 0;

  // The wanted kinds, in the targets' order; this and the buffers below are kept
  // between calls, so a search allocates nothing.
  static thread_local std::vector<int> kinds;
  kinds.clear();
  for (const auto& [wanted, targets] : club.TgtCoachs()) kinds.push_back(wanted);
  if (kinds.empty()) return;
  const int kind = kinds[static_cast<std::size_t>(DrawAt(kinds, [](std::size_t, int) { return 1; }))];
  TeamData* team = club.TeamMgr().GetData(kind);
  if (!team) {
    club.TgtCoachs().Erase(kind);
    return;
  }
  std::vector<int>* list = club.TgtCoachs().Find(kind);
  // An empty list draws nobody; most lists are emptied on their first search.
  if (list->empty()) return;
  const int std_player = club.StdPlayer();
  // A kind whose coach standard gives no wage divisor can hire nobody: every target is
  // left out and dropped.
  if (!CoachData::CanWage(std_player, kind)) {
    list->clear();
    return;
  }

  // The targets who stay are moved to the front as they are weighed (most are dropped
  // on a list's first search), with their weights and fees, and the draw is made over
  // them alone: it leaves out the same targets as a draw over the whole list, so the
  // target drawn is the same. A target listed twice is weighed alike both times (the
  // weighing draws nothing), so he stays or goes with every place of his id.
  static thread_local std::vector<int> weight_at;
  static thread_local std::vector<int> price_at;
  if (weight_at.size() < list->size()) {
    weight_at.resize(list->size());
    price_at.resize(list->size());
  }
  // The state's row, looked up again only when the state differs from the last one.
  int row_state = CoachStateRetire;
  const CoachState* row_of_state = nullptr;
  // Whether a target stays, with his weight and fee.
  auto weigh = [&](int id, int& weight, int& fee) -> bool {
    CoachData* coach = main->CoachMgr().GetData(id);
    const int state = coach ? coach->StateEnum() : CoachStateRetire;
    if (state != row_state) {
      row_state = state;
      row_of_state = conf.CoachStates.Find(state);
    }
    const CoachState* row = state != CoachStateRetire ? row_of_state : nullptr;
    if (!row || coach->TeachData().Days() < row->trf_days) return false;
    if (state == CoachStateContract) {
      const int price = coach->TrfCost();
      const ::TeachData& post = coach->TeachData();
      const bool national_of_user = post.Main() == TeamMainCntry && post.Ident() == main->Chose();
      const std::int64_t need = static_cast<std::int64_t>(price) + coach->TeachWage(std_player, kind);
      if ((books && club.Fiscal().Money() < need) || national_of_user) return false;
      fee = price;
    }
    weight = ClampInt(static_cast<std::int64_t>(coach->CA()) * row->trf_weight);
    return true;
  };
  int* const ids = list->data();
  const std::size_t n = list->size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    int weight = 0;
    int fee = 0;
    if (!weigh(ids[i], weight, fee)) continue;
    ids[kept] = ids[i];
    weight_at[kept] = weight;
    price_at[kept] = fee;
    ++kept;
  }
  list->resize(kept);
  const int at = GameTool::RandomPlace(weight_at.data(), kept);
  const int drawn = at >= 0 ? (*list)[static_cast<std::size_t>(at)] : 0;
  const int drawn_price = at >= 0 ? price_at[static_cast<std::size_t>(at)] : 0;
  if (at < 0) return;
  CoachData* coach = main->CoachMgr().GetData(drawn);
  if (!coach) return;

  if (team->Coach() != 0) {
    if (CoachData* old = main->CoachMgr().GetData(team->Coach())) {
      old->DoLeave(&club);
    } else {
      team->Coach(0);
    }
  }

  const int wage = coach->TeachWage(std_player, kind);
  const int state = coach->StateEnum();
  if (state == CoachStateContract) {
    const int price = drawn_price;
    const ::TeachData& post = coach->TeachData();
    ClubData* club_employer = post.Main() == TeamMainClub ? main->ClubMgr().GetData(post.Ident()) : nullptr;
    CntryData* cntry_employer = post.Main() == TeamMainCntry ? main->CntryMgr().GetData(post.Ident()) : nullptr;
    const int employer_impact = club_employer ? club_employer->Impact() : (cntry_employer ? cntry_employer->Impact() : 0);
    const std::int64_t w1 = static_cast<std::int64_t>(WishTeach(kind)) * club.Impact();
    const std::int64_t w2 = static_cast<std::int64_t>(WishTeach(post.Kind())) * employer_impact;
    if (GameTool::Random(0, ClampInt(w1 + w2)) >= w1) {
      if (std::vector<int>* again = club.TgtCoachs().Find(kind)) EraseId(*again, drawn);
      return;
    }
    ::TeamMgr* teams = nullptr;
    if (club_employer) {
      club_employer->Fiscal().AddIncome(price);
      teams = &club_employer->TeamMgr();
    } else if (cntry_employer) {
      cntry_employer->AddMoney(price);
      teams = &cntry_employer->TeamMgr();
    }
    if (teams) {
      if (TeamData* held = teams->GetData(post.Kind()); held && held->Coach() == drawn) held->Coach(0);
    }
    club.Fiscal().AddExpend(static_cast<std::int64_t>(wage) + price);
  } else if (state == CoachStateFree) {
    club.Fiscal().AddExpend(wage);
  } else {
    club.TgtCoachs().Erase(kind);
    return;
  }
  coach->DealTeach(&club, kind, wage);
  club.SignCoach(*coach, *team);
  club.TgtCoachs().Erase(kind);
}

}  // namespace

void ClubSeason::CoachTrf(ClubData& club) {
  if (club.TrfWindow() <= 0 || club.Fiscal().Money() < 0) return;
  static const ConstIntRef kCoachTrf("ClubCoachTrf");
  if (!Chance(kCoachTrf.Get())) return;
  HireCoach(club);
}

void ClubSeason::NextMonth(ClubData& club) {
  KeepHandle(club);
  FanChange(club);
  FanIncome(club);
  MemChange(club);
  PlayerGrow(club);
}

void ClubSeason::KeepHandle(ClubData& club) {
  club.Fiscal().AddExpend(ClubTool::KeepCost(static_cast<float>(club.StdPlayer())) / 12);
}

void ClubSeason::FanChange(ClubData& club) {
  const std::int64_t i = club.Impact();
  const std::int64_t fans = club.FanCount();
  const std::int64_t limit = ClubTool::FanLimit(static_cast<float>(club.StdPlayer()));
  const std::int64_t lower = std::max(limit - fans, 30 * i) < 15 * i ? 0 : 15 * i;
  const int rise = GameTool::Random(ClampInt(lower), ClampInt(30 * i));
  club.FanCount(ClampInt(fans + rise));
}

void ClubSeason::FanIncome(ClubData& club) {
  const int base = club.FanCount() / 24;
  club.Fiscal().AddIncome(GameTool::Random(base, ClampInt(static_cast<std::int64_t>(base) * 3)));
}

void ClubSeason::MemChange(ClubData& club) {
  FiscalData& fiscal = club.Fiscal();
  if (fiscal.Tycon() >= 0) return;
  const std::int64_t members = -static_cast<std::int64_t>(fiscal.Tycon());
  const int s = club.StdPlayer();
  const std::int64_t limit = ClubTool::MemLimit(static_cast<float>(s));
  const int lower = std::max<std::int64_t>(limit - members, s) < s / 2 ? 0 : s / 2;
  const int rise = GameTool::Random(lower, s);
  fiscal.Tycon(ClampInt(-(members + rise)));
}

void ClubSeason::PlayerGrow(ClubData& club) {
  ChiefData* main = club.Main();
  // The coaches' bonus by team kind, in the teams' order; a club has a few teams.
  struct Bonus {
    int kind;
    float bonus;
  };
  static thread_local std::vector<Bonus> bonus;
  bonus.clear();
  for (auto& [kind, team] : club.TeamMgr().Datas()) {
    const CoachData* coach = team->Coach() != 0 ? main->CoachMgr().GetData(team->Coach()) : nullptr;
    const float b = coach ? static_cast<float>(coach->Foster()) / 1000.0f : 0.0f;
    auto same = std::find_if(bonus.begin(), bonus.end(), [kind](const Bonus& x) { return x.kind == kind; });
    if (same != bonus.end()) {
      same->bonus = b;
    } else {
      bonus.push_back({kind, b});
    }
  }
  auto bonus_of = [](int kind) {
    for (const Bonus& x : bonus) {
      if (x.kind == kind) return x.bonus;
    }
    return 0.0f;
  };
  const float std_player = static_cast<float>(club.StdPlayer());
  // The squad's records, each asked for a few players ahead of its growth.
  static thread_local std::vector<PlayerData*> players;
  players.clear();
  const PlayerMgr& registry = main->PlayerMgr();
  for (int id : club.PlayerSet().idents) {
    if (PlayerData* player = registry.Find(id)) players.push_back(player);
  }
  if (players.empty()) return;
  // The players' kind row, the day and the rows of positions, looked up once for the squad.
  PlayerData::GrowRows rows;
  rows.kind = ConfManager::Instance().FigureKinds.Find(FigureKindPlayer);
  if (!rows.kind) return;
  rows.today = main->Today();
  constexpr std::size_t kAhead = 4;
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (i + kAhead < players.size()) players[i + kAhead]->PrefetchAll();
    PlayerData* player = players[i];
    const int kind = club.TeamMgr().GetTeam(player->ID());
    player->GrowHandle(std_player, kind >= 0 ? bonus_of(kind) : 0.0f, rows);
  }
}

void ClubSeason::DealInvest(ClubData& club) {
  FiscalData& fiscal = club.Fiscal();
  const auto& conf = ConfManager::Instance();
  if (fiscal.Tycon() > 0) {
    const TyconData* tycon = club.Main()->TyconMgr().GetData(fiscal.Tycon());
    const TyconState* state = tycon ? conf.TyconStates.Find(tycon->State()) : nullptr;
    const TyconLevel* level = tycon ? conf.TyconLevels.Find(tycon->Level()) : nullptr;
    if (!state || !level || state->inject_ratio.size() < 2) {
      engine::Log::Error("club " + std::to_string(club.ID()) + ": its owner has no state or level row; no injection");
      return;
    }
    const float x = GameTool::Random(state->inject_ratio[0], state->inject_ratio[1], -1);
    fiscal.AddIncome(NumTool::ToLong(x * static_cast<float>(level->std_inject)));
  } else if (fiscal.Tycon() < 0) {
    const std::int64_t members = -static_cast<std::int64_t>(fiscal.Tycon());
    fiscal.AddIncome(members * ConstInt("MembershipFee"));
  }
}
