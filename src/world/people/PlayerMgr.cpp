#include "world/people/PlayerMgr.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "config/ConfManager.h"
#include "framework/LanePacks.h"
#include "framework/GameToolSave.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/union/CntryData.h"

void PlayerMgr::Init() { Reset(); }

void PlayerMgr::Init(const JsonObject* table) {
  if (!table) return;
  Reset();
  Changed();
  ChiefData* root = Main();
  GameTool::Decode(table, "datas", [root] { return std::make_unique<PlayerData>(root); }, &datas);
  Changed();
  index_made_ = false;
}

JsonObjectPtr PlayerMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", datas);
  return table;
}

PlayerData* PlayerMgr::Add(std::unique_ptr<PlayerData> data) {
  if (!data) return nullptr;
  PlayerData* unit = data.get();
  Changed();
  datas.Set(unit->ID(), std::move(data));
  IndexPut(unit->ID(), unit);
  unit->AttachData();
  return unit;
}

void PlayerMgr::Del(int id) {
  auto* slot = datas.Find(id);
  if (!slot) return;
  // Kept alive until detached: detaching still reads the person.
  std::unique_ptr<PlayerData> unit = std::move(*slot);
  Changed();
  datas.Erase(id);
  IndexDrop(id);
  if (unit) unit->DetachData();
}

void PlayerMgr::Remove(int id) {
  Changed();
  UnitMgr<ChiefData, PlayerData>::Remove(id);
  IndexDrop(id);
}

void PlayerMgr::Reset() {
  Changed();
  UnitMgr<ChiefData, PlayerData>::Reset();
  index_made_ = false;
}

void PlayerMgr::MakeIndex() const {
  int bits = 4;
  while ((std::size_t{1} << bits) < datas.Size() * 2) ++bits;
  index_.assign(std::size_t{1} << bits, Slot{});
  index_shift_ = 64 - bits;
  index_count_ = 0;
  const std::size_t mask = index_.size() - 1;
  for (const auto& [key, unit] : datas) {
    if (!unit) continue;
    std::size_t at = IndexSlot(key, index_shift_);
    while (index_[at].unit) at = (at + 1) & mask;
    index_[at] = Slot{key, unit.get()};
    ++index_count_;
  }
  index_made_ = true;
  index_size_ = datas.Size();
  MakeDense();
}

void PlayerMgr::MakeDense() const {
  std::int64_t low = 0;
  std::int64_t high = -1;
  for (const auto& [key, unit] : datas) {
    if (!unit) continue;
    if (high < low) {
      low = high = key;
    } else {
      low = std::min<std::int64_t>(low, key);
      high = std::max<std::int64_t>(high, key);
    }
  }
  dense_on_ = high >= low && DenseFits(high - low + 1);
  dense_.clear();
  if (!dense_on_) return;
  dense_base_ = low;
  dense_.assign(static_cast<std::size_t>(high - low + 1), nullptr);
  for (const auto& [key, unit] : datas) {
    if (unit) dense_[DensePlace(key)] = unit.get();
  }
}

void PlayerMgr::IndexPut(int id, PlayerData* unit) {
  if (!index_made_) return;
  const std::size_t at = IndexFind(id);
  if (!index_[at].unit) {
    // Kept at most half full; past that it is made again, larger, when next read.
    if ((index_count_ + 1) * 2 > index_.size()) {
      index_made_ = false;
      return;
    }
    ++index_count_;
  }
  index_[at] = Slot{id, unit};
  index_size_ = datas.Size();
  if (!dense_on_) return;
  const std::uint64_t k = DensePlace(id);
  if (k < dense_.size()) {
    dense_[k] = unit;
  } else if (static_cast<std::int64_t>(id) > dense_base_ && DenseFits(static_cast<std::int64_t>(k) + 1)) {
    dense_.resize(k + 1, nullptr);
    dense_[k] = unit;
  } else {
    // Below the table or too far above it: the table is made again from the lowest id
    // held, or given up while the ids are spread thin.
    MakeDense();
  }
}

void PlayerMgr::IndexDrop(int id) {
  if (!index_made_) return;
  std::size_t hole = IndexFind(id);
  if (index_[hole].unit) {
    // Later entries of the same run move back into the hole unless their own slot lies
    // between the hole and where they are.
    const std::size_t mask = index_.size() - 1;
    for (std::size_t at = (hole + 1) & mask; index_[at].unit; at = (at + 1) & mask) {
      const std::size_t home = IndexSlot(index_[at].id, index_shift_);
      const bool stays = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
      if (stays) continue;
      index_[hole] = index_[at];
      hole = at;
    }
    index_[hole] = Slot{};
    --index_count_;
  }
  index_size_ = datas.Size();
  if (dense_on_) {
    if (const std::uint64_t k = DensePlace(id); k < dense_.size()) dense_[k] = nullptr;
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
namespace {

// The look-ups of FindAll in a dense table four at a time in 256-bit lanes, from the
// start of the ids while four are left: returns how many were written.
__attribute__((target("avx2"))) std::size_t FindDenseWide(const int* ids, std::size_t n, PlayerData* const* table,
                                                          std::int64_t base, std::uint64_t size,
                                                          const PlayerData** out) {
  const __m256i from = _mm256_set1_epi64x(base);
  // The table is far smaller than 2^63 entries, so places compare as signed.
  const __m256i bound = _mm256_set1_epi64x(static_cast<long long>(size));
  const __m256i before = _mm256_set1_epi64x(-1);
  const __m256i none = _mm256_setzero_si256();
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m256i id = _mm256_cvtepi32_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ids + i)));
    const __m256i k = _mm256_sub_epi64(id, from);
    const __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi64(k, before), _mm256_cmpgt_epi64(bound, k));
    const __m256i found =
        _mm256_mask_i64gather_epi64(none, reinterpret_cast<const long long*>(table), k, inside, 8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), found);
  }
  return i;
}

// The places marked in the bitmap, read in order: their clubs, prices and ids written from
// out_at, eight places at a time in 256-bit lanes while eight places of the registry
// (m of them) are left; returns where the writing reached and sets *upto to the first
// place left for one at a time (a multiple of eight). Each list written to holds eight
// places more than are marked.
__attribute__((target("avx2"))) std::size_t PackMarked(const std::vector<std::uint64_t>& marks, std::size_t m,
                                                       const PlayerTrades& t, PlayerBand& band, std::size_t* upto) {
  std::size_t at = 0;
  std::size_t pos = 0;
  for (; pos + 8 <= m; pos += 8) {
    const auto mask = static_cast<unsigned>((marks[pos >> 6] >> (pos & 63)) & 0xFFu);
    if (mask == 0) continue;
    const __m256i pick =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lane_packs::kPacks8.at[mask].data()));
    const std::vector<int>* const from[3] = {&t.clubs, &t.prices, &t.ids};
    std::vector<int>* const to[3] = {&band.clubs, &band.prices, &band.ids};
    for (int list = 0; list < 3; ++list) {
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from[list]->data() + pos));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(to[list]->data() + at), _mm256_permutevar8x32_epi32(v, pick));
    }
    at += static_cast<std::size_t>(__builtin_popcount(mask));
  }
  *upto = pos;
  return at;
}

bool FindWide() {
  static const bool wide = __builtin_cpu_supports("avx2") != 0;
  return wide;
}

}  // namespace
#endif

void PlayerMgr::FindAll(const int* ids, std::size_t n, const PlayerData** out) const {
  if (n == 0) return;
  if (!index_made_ || index_size_ != datas.Size()) MakeIndex();
  if (dense_on_) {
    PlayerData* const* table = dense_.data();
    const std::uint64_t size = dense_.size();
    std::size_t i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (FindWide()) i = FindDenseWide(ids, n, table, dense_base_, size, out);
#endif
    for (; i < n; ++i) {
      const std::uint64_t k = DensePlace(ids[i]);
      out[i] = k < size ? table[k] : nullptr;
    }
    return;
  }
  for (std::size_t i = 0; i < n; ++i) out[i] = index_[IndexFind(ids[i])].unit;
}

const PlayerTrades& PlayerMgr::Trades(int today) const {
  if (trades_made_ && trades_day_ == today && trades_changes_ == changes_ &&
      trades_abilities_ == PlayerData::ProfileChanges() && trades_players_ == PlayerData::TradeChanges() &&
      trades_size_ == datas.Size()) {
    return trades_;
  }
  PlayerTrades& t = trades_;
  for (auto* list : {&t.clubs, &t.prices, &t.ids, &t.cas}) list->clear();
  t.age_at.clear();
  t.ages.clear();
  // The age's place by age, for the usual ages; others are looked for among the ages met.
  std::array<std::uint16_t, 128> place_of{};
  place_of.fill(UINT16_MAX);
  const std::size_t n = datas.Size();
  const auto entries = datas.begin();
  for (std::size_t i = 0; i < n; ++i) {
    // Players are asked for a few ahead of their use, so their memory comes in together.
    if (i + 8 < n) {
      if (const PlayerData* ahead = entries[static_cast<std::ptrdiff_t>(i + 8)].second.get()) ahead->PrefetchTrade();
    }
    const auto& [id, player] = entries[static_cast<std::ptrdiff_t>(i)];
    if (!player) continue;
    const int age = FigureData::AgeAt(player->Birth(), today);
    const bool usual = age >= 0 && age < static_cast<int>(place_of.size());
    std::uint16_t place = usual ? place_of[static_cast<std::size_t>(age)] : UINT16_MAX;
    if (place == UINT16_MAX) {
      const auto met = std::find(t.ages.begin(), t.ages.end(), age);
      place = static_cast<std::uint16_t>(met - t.ages.begin());
      if (met == t.ages.end()) t.ages.push_back(age);
      if (usual) place_of[static_cast<std::size_t>(age)] = place;
    }
    t.clubs.push_back(player->Club());
    t.prices.push_back(player->Price());
    t.ids.push_back(id);
    t.cas.push_back(NumTool::ToInt(player->RawCA()));
    t.age_at.push_back(place);
  }
  // Ordered by age, ability and place: counted into their (age, ability) when the
  // abilities lie within a small range, as they do, else sorted.
  const std::size_t m = t.ids.size();
  t.by_age.resize(m);
  t.age_start.assign(t.ages.size() + 1, 0);
  const auto [lo, hi] = std::minmax_element(t.cas.begin(), t.cas.end());
  const std::int64_t range = m == 0 ? 1 : static_cast<std::int64_t>(*hi) - *lo + 1;
  if (range <= 4096) {
    const int low = m == 0 ? 0 : *lo;
    const std::size_t r = static_cast<std::size_t>(range);
    std::vector<std::uint32_t>& count = sort_counts_;
    count.assign(t.ages.size() * r + 1, 0);
    auto key = [&](std::size_t i) { return t.age_at[i] * r + static_cast<std::size_t>(t.cas[i] - low); };
    for (std::size_t i = 0; i < m; ++i) ++count[key(i) + 1];
    for (std::size_t k = 1; k < count.size(); ++k) count[k] += count[k - 1];
    for (std::size_t a = 0; a <= t.ages.size(); ++a) t.age_start[a] = count[a * r];
    for (std::size_t i = 0; i < m; ++i) t.by_age[count[key(i)]++] = static_cast<std::uint32_t>(i);
    // Each count now holds where the next (age, ability) starts: kept for the bands.
    trades_counted_ = true;
    trades_low_ = low;
    trades_range_ = r;
  } else {
    trades_counted_ = false;
    for (std::size_t i = 0; i < m; ++i) ++t.age_start[t.age_at[i] + 1u];
    for (std::size_t a = 0; a < t.ages.size(); ++a) t.age_start[a + 1] += t.age_start[a];
    std::vector<std::uint32_t> next(t.age_start.begin(), t.age_start.end() - 1);
    for (std::size_t i = 0; i < m; ++i) t.by_age[next[t.age_at[i]]++] = static_cast<std::uint32_t>(i);
    for (std::size_t a = 0; a < t.ages.size(); ++a) {
      std::sort(t.by_age.begin() + t.age_start[a], t.by_age.begin() + t.age_start[a + 1],
                [&t](std::uint32_t x, std::uint32_t y) { return t.cas[x] != t.cas[y] ? t.cas[x] < t.cas[y] : x < y; });
    }
  }
  trades_made_ = true;
  trades_day_ = today;
  trades_changes_ = changes_;
  trades_abilities_ = PlayerData::ProfileChanges();
  trades_players_ = PlayerData::TradeChanges();
  trades_size_ = datas.Size();
  ++trades_made_count_;
  return trades_;
}

const PlayerBand& PlayerMgr::Band(int today, const FigureTool::Limit& limit, int width) const {
  const PlayerTrades& t = Trades(today);
  if (bands_of_ != trades_made_count_) {
    bands_used_ = 0;
    bands_of_ = trades_made_count_;
  }
  for (std::size_t b = 0; b < bands_used_; ++b) {
    if (bands_[b].width == width && bands_[b].limit == limit) return bands_[b].band;
  }
  static thread_local std::vector<int> lims;
  lims.clear();
  for (int age : t.ages) lims.push_back(limit.At(age));
  for (std::size_t b = 0; b < bands_used_; ++b) {
    if (bands_[b].width == width && bands_[b].lims == lims) return bands_[b].band;
  }
  // A day sees a few standards; an odd day with many keeps the memory bounded.
  if (bands_used_ >= 64) bands_used_ = 0;
  if (bands_used_ == bands_.size()) bands_.emplace_back();
  KeptBand& kept = bands_[bands_used_++];
  kept.lims = lims;
  kept.width = width;
  kept.limit = limit;
  PlayerBand& band = kept.band;
  if (width < 0) {
    band.size = 0;
    return band;
  }

  // In each age the players within the band are a run of its ability order; their
  // places are marked in a bitmap of the registry, which is then read in order.
  static thread_local std::vector<std::uint64_t> marks;
  static thread_local std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
  runs.clear();
  std::size_t marked = 0;
  for (std::size_t a = 0; a < t.ages.size(); ++a) {
    const std::int64_t top = static_cast<std::int64_t>(lims[a]) + width;
    auto it = t.by_age.begin();
    auto last = it;
    if (trades_counted_) {
      // Where each (age, ability) starts, as counted when the order was made.
      const auto r = static_cast<std::int64_t>(trades_range_);
      auto start = [&](std::int64_t ca) {
        const std::int64_t k = static_cast<std::int64_t>(a) * r + std::clamp<std::int64_t>(ca - trades_low_, 0, r);
        return k == 0 ? std::uint32_t{0} : sort_counts_[static_cast<std::size_t>(k - 1)];
      };
      it += start(lims[a]);
      last += start(top + 1);
    } else {
      const auto end = t.by_age.begin() + t.age_start[a + 1];
      it = std::lower_bound(t.by_age.begin() + t.age_start[a], end, lims[a],
                            [&t](std::uint32_t pos, int ca) { return t.cas[pos] < ca; });
      // The run's end found by halving too, so that marking reads no abilities.
      last = std::upper_bound(it, end, top, [&t](std::int64_t ca, std::uint32_t pos) { return ca < t.cas[pos]; });
    }
    marked += static_cast<std::size_t>(last - it);
    runs.emplace_back(static_cast<std::uint32_t>(it - t.by_age.begin()), static_cast<std::uint32_t>(last - t.by_age.begin()));
  }
  // A band usually holds most of the registry: then every place is marked and those
  // outside the runs are cleared, which reads fewer places.
  const std::size_t m = t.ids.size();
  if (marked * 2 > m) {
    marks.assign((m + 63) / 64, ~std::uint64_t{0});
    if (m % 64 != 0) marks.back() = (std::uint64_t{1} << (m % 64)) - 1;
    std::uint32_t from = 0;
    auto clear = [&](std::uint32_t lo, std::uint32_t hi) {
      for (std::uint32_t k = lo; k < hi; ++k) {
        const std::uint32_t pos = t.by_age[k];
        marks[pos >> 6] &= ~(std::uint64_t{1} << (pos & 63));
      }
    };
    for (const auto& [lo, hi] : runs) {
      clear(from, lo);
      from = hi;
    }
    clear(from, static_cast<std::uint32_t>(m));
  } else {
    marks.assign((m + 63) / 64, 0);
    for (const auto& [lo, hi] : runs) {
      for (std::uint32_t k = lo; k < hi; ++k) {
        const std::uint32_t pos = t.by_age[k];
        marks[pos >> 6] |= std::uint64_t{1} << (pos & 63);
      }
    }
  }
  // Grown only, never shrunk: every place of the band is written below, and memory
  // kept from an earlier band clears only what it grows by. Eight places more are held
  // for the lanes, which write eight at a time.
  if (band.ids.size() < marked + 8) {
    band.clubs.resize(marked + 8);
    band.prices.resize(marked + 8);
    band.ids.resize(marked + 8);
  }
  band.size = marked;
  std::size_t at = 0;
  std::size_t from = 0;
#if defined(__x86_64__) && defined(__GNUC__)
  if (FindWide()) at = PackMarked(marks, m, t, band, &from);
#endif
  for (std::size_t w = from / 64; w < marks.size(); ++w) {
    // The places before from are packed already.
    std::uint64_t bits = marks[w];
    if (w == from / 64 && from % 64 != 0) bits &= ~std::uint64_t{0} << (from % 64);
    for (; bits != 0; bits &= bits - 1, ++at) {
      const std::size_t pos = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
      band.clubs[at] = t.clubs[pos];
      band.prices[at] = t.prices[pos];
      band.ids[at] = t.ids[pos];
    }
  }
  return band;
}

std::int64_t PlayerMgr::CountingDays(int state, const std::int64_t* below) {
  // The step only counts while the count it reaches is below the bound of its
  // bucket (PlayerData::DayCount): within one bucket, up to the bound or to the bucket's
  // end, whichever comes first (a count in the next bucket is left to a full pass).
  const std::uint32_t next = static_cast<std::uint32_t>(state) + 1u;
  const std::uint32_t bucket = next / FigureTool::PlayerStateStd;
  const std::int64_t end =
      std::min(below[bucket], (static_cast<std::int64_t>(bucket) + 1) * FigureTool::PlayerStateStd);
  const auto from = static_cast<std::int64_t>(next);
  return end > from ? end - from : 0;  // a bound may be the lowest value
}

void PlayerMgr::KeepQuiet(const FigureDay& day) {
  quiet_.held = true;
  quiet_.changes = changes_;
  quiet_.size = datas.Size();
  std::copy(std::begin(day.player_below), std::end(day.player_below), std::begin(quiet_.below));
  std::int64_t days = std::numeric_limits<std::int64_t>::max();
  for (const auto& [id, unit] : datas) {
    if (unit) days = std::min(days, CountingDays(unit->State(), quiet_.below));
  }
  quiet_.days = days;
  quiet_.oldest_birth = OldestBirth();
}

int PlayerMgr::OldestBirth() const {
  int oldest = std::numeric_limits<int>::max();
  for (const auto& [id, unit] : datas) {
    if (unit) oldest = std::min(oldest, unit->Birth());
  }
  return oldest;
}

void PlayerMgr::StateMoved(const PlayerData& player) {
  if (!quiet_.held) return;
  quiet_.days = std::min(quiet_.days, CountingDays(player.State(), quiet_.below));
  quiet_.oldest_birth = std::min(quiet_.oldest_birth, player.Birth());
}

void PlayerMgr::NextDay() {
  const FigureDay day = FigureDay::Of(*Main(), FigureKindPlayer);
  // A day on which, as the last full pass found, every step only counts: the count is
  // the whole day, but for those who come past the age today (if the earliest birth
  // says anyone does), who retire as their step retires them.
  if (quiet_.held && quiet_.days > 0 && quiet_.changes == changes_ && quiet_.size == datas.Size() &&
      std::equal(std::begin(day.player_below), std::end(day.player_below), std::begin(quiet_.below))) {
    --quiet_.days;
    if (!day.Over(quiet_.oldest_birth)) {
      // Four at a time: the loop's own steps would cost as much as the counts.
      auto* at = std::to_address(datas.begin());
      auto* const end = at + datas.Size();
      for (; end - at >= 4; at += 4) {
        for (int k = 0; k < 4; ++k) {
          if (PlayerData* unit = at[k].second.get()) unit->CountDay();
        }
      }
      for (; at != end; ++at) {
        if (PlayerData* unit = at->second.get()) unit->CountDay();
      }
      return;
    }
    std::vector<int> gone;
    for (auto& [id, unit] : datas) {
      if (!unit) continue;
      if (!day.Over(unit->Birth())) {
        unit->CountDay();
        continue;
      }
      unit->DayCount(day);
      if (unit->StateEnum() == PlayerStateRetire) gone.push_back(id);
    }
    for (int id : gone) Del(id);
    // The rest count on as they did: only the registry and its earliest birth changed.
    quiet_.changes = changes_;
    quiet_.size = datas.Size();
    quiet_.oldest_birth = OldestBirth();
    return;
  }
  const std::vector<int> gone = PassFigureDay(datas, changes_, day,
                                              [](const PlayerData& unit) { return unit.StateEnum() == PlayerStateRetire; });
  for (int id : gone) Del(id);
  KeepQuiet(day);
}

void PlayerMgr::NextMonth() {
  // A player has no month step of his own, so the registry's pass over every player is
  // left out: only the growth of those without a club is walked.
  static_assert(std::is_same_v<decltype(&PlayerData::NextMonth), void (UnitData<ChiefData>::*)()>,
                "a player's own month step would be skipped");
  const std::vector<int> ids = datas.Keys();
  // The players' kind row, the day and the rows of positions, looked up once for the walk.
  PlayerData::GrowRows rows;
  rows.kind = ConfManager::Instance().FigureKinds.Find(FigureKindPlayer);
  if (!rows.kind) return;
  rows.today = Main()->Today();
  constexpr std::size_t kAhead = 4;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // The records are asked for a few players ahead of their growth.
    if (i + kAhead < ids.size()) {
      if (const PlayerData* ahead = Find(ids[i + kAhead])) ahead->PrefetchAll();
    }
    PlayerData* unit = GetData(ids[i]);
    if (!unit || unit->Club() > 0) continue;
    const ::CntryData* cntry = unit->CntryData();
    unit->GrowHandle(cntry ? static_cast<float>(cntry->StdPlayer()) : 0.0f, 0.0f, rows);
    SlicedWork::Yield();
  }
}
