/*
 * Draws a group's fixtures at random, keeps its table, and saves and loads both. Init makes one
 * entry per team, then lays out the cycles, fresh from BuildCycle or mirrored from the cycle
 * before. BuildCycle fills matchdays through BuildRound from a shared map of opponents not yet
 * met, steps back a matchday at a dead end and turns to BuildCircle when that happens too often.
 * Id 0 stands for no team and a negative id for the bye, so real teams need positive ids.
 */
#include "world/match/GroupData.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "framework/DataTool.h"
#include "framework/GameToolRandom.h"
#include "framework/JsonOut.h"
#include "world/NumTool.h"

int GroupData::redo_factor = 10;

void GroupUnit::Init(int value) {
  id = value;
  win = draw = fail = point = 0;
  host_goal = away_goal = host_lost = away_lost = 0;
}

void GroupUnit::Init(const JsonObject* table) {
  DataTool::Parse(table, "id", id, 0);
  DataTool::Parse(table, "win", win, 0);
  DataTool::Parse(table, "draw", draw, 0);
  DataTool::Parse(table, "fail", fail, 0);
  DataTool::Parse(table, "point", point, 0);
  DataTool::Parse(table, "host_goal", host_goal, 0);
  DataTool::Parse(table, "away_goal", away_goal, 0);
  DataTool::Parse(table, "host_lost", host_lost, 0);
  DataTool::Parse(table, "away_lost", away_lost, 0);
  // point is clamped apart from the tallies, to a range that reaches below zero, so a negative
  // value survives loading.
  for (int* tally : {&win, &draw, &fail, &host_goal, &away_goal, &host_lost, &away_lost}) *tally = NumTool::Count(*tally);
  point = NumTool::Clamp(point, -NumTool::kMaxCount, NumTool::kMaxCount);
}

JsonObjectPtr GroupUnit::Pack() const {
  return Json::Tree(*this);
}

// A counter written here must also be compared in operator==, or a change to it alone could go
// unnoticed by table_run_ and never reach the saved text.
template <typename W>
void GroupUnit::PackTo(W& w) const {
  w.Put("id", id);
  w.Put("win", win);
  w.Put("draw", draw);
  w.Put("fail", fail);
  w.Put("point", point);
  w.Put("host_goal", host_goal);
  w.Put("away_goal", away_goal);
  w.Put("host_lost", host_lost);
  w.Put("away_lost", away_lost);
}
template void GroupUnit::PackTo(Json::TreeWriter&) const;
template void GroupUnit::PackTo(Json::TextWriter&) const;

void GroupDual::Init(int index) {
  index_ = index;
  hosts_.Clear();
  aways_.Clear();
}

void GroupDual::Init(const JsonObject* table) {
  hosts_.Clear();
  aways_.Clear();
  DataTool::Parse(table, "index", index_, 0);
  DataTool::Parse(table, "hosts", &hosts_);
  // Only hosts is saved; the reverse map is rebuilt from it, so 3 at home to 5 gives 5 → 3 here.
  for (const auto& [host, away] : hosts_) aways_.Set(away, host);
}

JsonObjectPtr GroupDual::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void GroupDual::PackTo(W& w) const {
  w.Put("index", index_);
  DataTool::EncodeTo(w, "hosts", hosts_);
}
template void GroupDual::PackTo(Json::TreeWriter&) const;
template void GroupDual::PackTo(Json::TextWriter&) const;

void GroupDual::Add(int host, int away) {
  hosts_.Set(host, away);
  aways_.Set(away, host);
}

void GroupDual::Deal() {
  // Erasing inside the loop would disturb the iteration, so byes are collected first. Either side
  // may be the bye: for −1 at home to 5, −1 leaves hosts_ and 5 leaves aways_.
  std::vector<std::pair<int, int>> byes;
  for (const auto& [host, away] : hosts_) {
    if (host < 0 || away < 0) byes.emplace_back(host, away);
  }
  for (const auto& [host, away] : byes) {
    hosts_.Erase(host);
    aways_.Erase(away);
  }
}

int GroupData::CheckEnable(const OrderedSet<int>& used, const OrderedSet<int>& check) {
  int count = 0;
  for (int id : check) {
    if (!used.Has(id)) ++count;
  }
  return count;
}

int GroupData::RandomAway(const OrderedSet<int>& used, const OrderedSet<int>& candidates) {
  std::vector<int> free;
  for (int id : candidates) {
    if (!used.Has(id)) free.push_back(id);
  }
  if (free.empty()) return 0;
  return free[static_cast<std::size_t>(GameTool::Random(0, static_cast<int>(free.size())))];
}

// Growing the list can move every matchday, so a reference from an earlier call must not be used
// afterwards.
GroupDual& GroupData::DualAt(int pos) {
  while (static_cast<int>(duals_.size()) <= pos) duals_.emplace_back();
  return duals_[static_cast<std::size_t>(pos)];
}

void GroupData::Init(int ident, std::vector<int>& ids, int loop) {
  ident_ = ident;
  duals_.clear();
  units_.Clear();
  e1_.Clear();
  e2_.Clear();
  for (int id : ids) {
    GroupUnit unit;
    unit.Init(id);
    units_.Set(id, unit);
  }
  // The bye joins after the table is filled, so it gets no entry. From here n is even: five teams
  // make n = 6 and five matchdays per cycle.
  if (ids.size() % 2 == 1) ids.push_back(-1);
  const int n = static_cast<int>(ids.size());
  if (loop < 1 || n == 0) return;
  if (loop > 2) {
    engine::Log::Warning("group " + std::to_string(ident) + ": " + std::to_string(loop) +
                         " cycles, built as repeated fresh and mirrored cycles");
  }
  // Numbers start at 1 and positions at 0, so matchday r sits at r − 1 and its counterpart one
  // cycle earlier at r − n. With four teams, matchday 4 mirrors position 0 and lands at position
  // 3.
  int r = 1;
  for (int c = 0; c < loop; ++c) {
    if (c % 2 == 0) {
      BuildCycle(ids, c * (n - 1), r);
      r += n - 1;
    } else {
      for (int k = 0; k < n - 1; ++k, ++r) {
        // Copy first: appending may move the matchday being mirrored.
        const GroupDual source = duals_[static_cast<std::size_t>(r - n)];
        GroupDual mirror;
        mirror.Init(r);
        for (const auto& [host, away] : source.Hosts()) mirror.Add(away, host);
        duals_.push_back(std::move(mirror));
      }
    }
  }
}

void GroupData::BuildCycle(const std::vector<int>& ids, int base, int r) {
  const int n = static_cast<int>(ids.size());
  const int rounds = n - 1;
  const int limit = redo_factor * n;
  if (limit <= 0) {
    BuildCircle(ids, base, r);
    return;
  }
  OpenMap open;
  for (int x : ids) {
    OrderedSet<int>& others = open[x];
    for (int y : ids) {
      if (y != x) others.Insert(y);
    }
  }
  int redone = 0;
  int k = 0;
  while (k < rounds) {
    if (BuildRound(ids, base + k, r + k, open)) {
      ++k;
      continue;
    }
    // The first matchday has none before it to undo. Otherwise redone counts over the whole cycle:
    // with a factor of 10 and four teams the limit is 40, so the 41st dead end falls back, and the
    // circle method overwrites every matchday from base on.
    if (k == 0 || ++redone > limit) {
      engine::Log::Warning("group " + std::to_string(ident_) + ": round robin of " + std::to_string(n) +
                           " teams redone " + std::to_string(redone) + " times, built by the circle method");
      BuildCircle(ids, base, r);
      return;
    }
    // Dead end: undo the matchday before and build it again, never starting with the
    // pairing its first host had in the discarded version.
    const GroupDual& prev = duals_[static_cast<std::size_t>(base + k - 1)];
    e1_ = prev.Hosts();
    e2_ = prev.Aways();
    for (const auto& [host, away] : prev.Hosts()) {
      open[host].Insert(away);
      open[away].Insert(host);
    }
    --k;
  }
  // Byes stay in until the cycle is complete, because the undo step reads them from prev to put
  // them back in open.
  for (int i = 0; i < rounds; ++i) duals_[static_cast<std::size_t>(base + i)].Deal();
}

// Takes the team with the fewest choices first, ties at random, so that hard-to-place teams are
// not left to the end. That team becomes the host and its opponent is drawn from open. The number
// of ids must be even, or one team would stay unpaired.
bool GroupData::BuildRound(const std::vector<int>& ids, int pos, int r, OpenMap& open) {
  GroupDual& dual = DualAt(pos);
  dual.Init(r);
  OrderedSet<int> placed;
  OrderedSet<int> left;
  for (int id : ids) left.Insert(id);
  std::vector<int> fewest;
  while (left.Size() > 1) {
    fewest.clear();
    int least = 0;
    for (int id : left) {
      int count = CheckEnable(placed, open[id]);
      if (fewest.empty() || count < least) {
        fewest.clear();
        least = count;
      }
      if (count == least) fewest.push_back(id);
    }
    const int host = fewest[static_cast<std::size_t>(GameTool::Random(0, static_cast<int>(fewest.size())))];
    placed.Insert(host);
    left.Erase(host);
    const int* ban1 = e1_.Find(host);
    const int* ban2 = e2_.Find(host);
    // e1_ tells whom this host received in the discarded matchday, e2_ who received it. If that
    // had 3 at home to 5, the pair is barred whichever of the two is taken first.
    const int away = GameTool::Random(open[host], GameWeightEvent<int>([&](int id) {
                                        if (placed.Has(id)) return 0;
                                        if (ban1 && *ban1 == id) return 0;
                                        if (ban2 && *ban2 == id) return 0;
                                        return 1;
                                      }));
    // No candidate had any weight. dual holds just the finished pairings, so returning those
    // restores open; the host taken last had not been removed from any set.
    if (away == 0) {
      for (const auto& [h, a] : dual.Hosts()) {
        open[a].Insert(h);
        open[h].Insert(a);
      }
      return false;
    }
    // The ban covers the first pairing only. ban1 and ban2 point into these maps and must not be
    // followed after the clear.
    if (ban1 || ban2) {
      e1_.Clear();
      e2_.Clear();
    }
    placed.Insert(away);
    left.Erase(away);
    open[host].Erase(away);
    open[away].Erase(host);
    dual.Add(host, away);
  }
  return true;
}

// Needs no retries, as turning the order brings any two teams together once in n − 1 rounds. From
// the order 1, 2, 3, 4, round 0 gives 1–4 and, swapped because k + i is odd, 3–2; the order
// becomes 1, 4, 2, 3 and round 1 gives 3–1 and 4–2.
void GroupData::BuildCircle(const std::vector<int>& ids, int base, int r) {
  const int n = static_cast<int>(ids.size());
  std::vector<int> order = ids;
  for (int i = n - 1; i > 0; --i) std::swap(order[static_cast<std::size_t>(i)],
                                            order[static_cast<std::size_t>(GameTool::Random(0, i + 1))]);
  // Position 0 stays; the others turn one place per round. Home and away alternate
  // with the round so that no team is always at home.
  for (int k = 0; k < n - 1; ++k) {
    GroupDual& dual = DualAt(base + k);
    dual.Init(r + k);
    for (int i = 0; i < n / 2; ++i) {
      int a = order[static_cast<std::size_t>(i)];
      int b = order[static_cast<std::size_t>(n - 1 - i)];
      if ((k + i) % 2 == 1) std::swap(a, b);
      dual.Add(a, b);
    }
    dual.Deal();
    const int last = order.back();
    for (int i = n - 1; i > 1; --i) order[static_cast<std::size_t>(i)] = order[static_cast<std::size_t>(i - 1)];
    if (n > 1) order[1] = last;
  }
}

void GroupData::Init(const JsonObject* table) {
  duals_.clear();
  units_.Clear();
  e1_.Clear();
  e2_.Clear();
  DataTool::Parse(table, "ident", ident_, 0);
  if (!table) return;
  if (const JsonValue* duals = table->Find("duals"); duals && duals->IsArray()) {
    for (const JsonValue& item : *duals->ArrayPtr()) {
      GroupDual dual;
      dual.Init(item.ObjectPtr());
      duals_.push_back(std::move(dual));
    }
  }
  if (const JsonValue* units = table->Find("units"); units && units->IsObject()) {
    for (const auto& [key, value] : *units->ObjectPtr()) {
      int id = 0;
      // An entry is filed under its key; the id inside it is read separately and not compared.
      if (!DataTool::ParseInt(key, id)) continue;
      GroupUnit unit;
      unit.Init(value.ObjectPtr());
      units_.Set(id, unit);
    }
  }
}

// Group 7 with one matchday, number 1, and the pairing 3–5 is listed as 7, 1, 1, 1, 3, 5. Order
// counts too, since the text follows the order of the maps.
bool GroupData::DrawKept() const {
  const std::vector<int>& image = draw_image_;
  if (image.size() < 2 || image[0] != ident_ || image[1] != static_cast<int>(duals_.size())) return false;
  std::size_t at = 2;
  for (const GroupDual& dual : duals_) {
    const OrderedMap<int, int>& hosts = dual.Hosts();
    const std::size_t n = hosts.Size();
    // The size test runs before any read at this position, and at never passes the size, so the
    // unsigned subtraction cannot wrap.
    if (image.size() - at < 2 + 2 * n || image[at] != dual.Index() || image[at + 1] != static_cast<int>(n)) return false;
    at += 2;
    for (const auto& [host, away] : hosts) {
      if (image[at] != host || image[at + 1] != away) return false;
      at += 2;
    }
  }
  return at == image.size();
}

// Must list the values in the order DrawKept reads them and cover all that draw writes; a saved
// value left out could change while the old text is reused.
void GroupData::DrawImage() const {
  std::vector<int>& image = draw_image_;
  std::size_t size = 2;
  for (const GroupDual& dual : duals_) size += 2 + 2 * dual.Hosts().Size();
  image.clear();
  image.reserve(size);
  image.push_back(ident_);
  image.push_back(static_cast<int>(duals_.size()));
  for (const GroupDual& dual : duals_) {
    image.push_back(dual.Index());
    image.push_back(static_cast<int>(dual.Hosts().Size()));
    for (const auto& [host, away] : dual.Hosts()) {
      image.push_back(host);
      image.push_back(away);
    }
  }
}

JsonObjectPtr GroupData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void GroupData::PackTo(W& w) const {
  auto draw = [this](auto& members) {
    members.Put("ident", ident_);
    members.List("duals", [this](auto& items) {
      for (const GroupDual& dual : duals_) Json::AddPack(items, dual);
    });
  };
  if constexpr (W::kWritesText) {
    if (!DrawKept()) {
      // Emptied before the text is touched and refilled after it, so if writing throws, the next
      // save finds no valid image and writes again.
      draw_image_.clear();
      draw_text_.clear();
      {
        Json::TextOut out(draw_text_);
        Json::TextWriter members = Json::TextWriter::After(out);
        draw(members);
      }
      DrawImage();
    }
    w.PutMembers(draw_text_);
  } else {
    draw(w);
  }
  table_run_.Write(
      w,
      [this](auto& members) {
        members.Object("units", [this](auto& entries) {
          for (const auto& [id, unit] : units_) Json::PutPack(entries, id, unit);
        });
      },
      units_);
}
template void GroupData::PackTo(Json::TreeWriter&) const;
template void GroupData::PackTo(Json::TextWriter&) const;
