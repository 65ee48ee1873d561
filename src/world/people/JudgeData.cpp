/*
 * Sets up a referee from given values or from a save table, writes him back, and raises his
 * abilities by growth or fostering. Both ways of setting up fill the abilities first and then
 * derive ca_ and the impact from them; later changes go through AddProp, which derives both again.
 * changes_ is shared by all referees and tells the registry that a birth date or state may have
 * moved. Attaching enters his id in his country's set, and detaching takes it out.
 */
#include "world/people/JudgeData.h"

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "framework/DataTool.h"
#include "framework/JsonOut.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/people/FigureTool.h"
#include "world/union/CntryData.h"

namespace {

float Clamp100(float v) {
  if (!(v > 0.0f)) return 0.0f;
  return v > 100.0f ? 100.0f : v;
}

}  // namespace

JudgeData::JudgeData(ChiefData* main) : FigureData(main, FigureKindJudge) {}

void JudgeData::Init(int id, int pa, std::string name, int icon, int kind, int city, int cntry, int birth, float regula,
                     float decide, float govern, float moral, float ambit) {
  Reset();
  FigureData::Init(id, pa, std::move(name), icon, city, cntry, birth, ambit);
  kind_ = kind;
  regula_ = regula;
  decide_ = decide;
  govern_ = govern;
  moral_ = moral;
  CalcAbility();
  CalcImpact(true);
  state_ = JudgeStateActive;
  ++changes_;
}

void JudgeData::Init(const JsonObject* table) {
  if (!table) return;
  Reset();
  FigureData::Init(table);
  // The first three abilities are saved under the coaches' key names.
  DataTool::Parse(table, "kind", kind_, 0);
  DataTool::Parse(table, "attack", regula_, 0.0f);
  DataTool::Parse(table, "defend", decide_, 0.0f);
  DataTool::Parse(table, "foster", govern_, 0.0f);
  DataTool::Parse(table, "moral", moral_, 0.0f);
  CalcAbility();
  CalcImpact(true);
  ++changes_;
}

JsonObjectPtr JudgeData::Pack() const {
  return Json::Tree(*this);
}

// The tail's key names must stay those that Init(table) parses, or a saved ability would not be
// found on loading.
template <typename W>
void JudgeData::PackTo(W& w) const {
  PackHead(w, head_run_);
  PackRecords(w);
  // The kind is fixed for a career, an ability changes at most once a month.
  tail_run_.Write(w, Json::Kept<"kind">(kind_), Json::Kept<"attack">(regula_), Json::Kept<"defend">(decide_),
                  Json::Kept<"foster">(govern_), Json::Kept<"moral">(moral_));
}
template void JudgeData::PackTo(Json::TreeWriter&) const;
template void JudgeData::PackTo(Json::TextWriter&) const;

const JudgeKind* JudgeData::KindRow() const { return ConfManager::Instance().JudgeKinds.Find(kind_); }

int JudgeData::Regula() const { return NumTool::ToInt(regula_); }
int JudgeData::Decide() const { return NumTool::ToInt(decide_); }
int JudgeData::Govern() const { return NumTool::ToInt(govern_); }
int JudgeData::Moral() const { return NumTool::ToInt(moral_); }

void JudgeData::AddProp(int key, float value) { AddProp(key, value, KindRow()); }

// An unknown key changes no ability but still derives ca_ and the impact again. A result outside
// the range is held at its edge: 99.5 + 1 gives 100.
void JudgeData::AddProp(int key, float value, const JudgeKind* row) {
  switch (key) {
    case JudgePropRegula: regula_ = Clamp100(regula_ + value); break;
    case JudgePropDecide: decide_ = Clamp100(decide_ + value); break;
    case JudgePropGovern: govern_ = Clamp100(govern_ + value); break;
    case JudgePropMoral: moral_ = Clamp100(moral_ + value); break;
    case JudgePropAmbit: ambit_ = Clamp100(ambit_ + value); break;
    default: break;
  }
  CalcAbility(row);
  CalcImpact(false);
}

void JudgeData::CalcAbility() { CalcAbility(KindRow()); }

// Without a kind row the ability is 0. GetProp answers 0 for the ambition key, so a weight on it
// would add nothing.
void JudgeData::CalcAbility(const JudgeKind* row) {
  float sum = 0.0f;
  if (row) {
    for (const auto& [key, weight] : row->ability_calc) sum += weight * GetProp(key);
  }
  ca_ = sum;
}

void JudgeData::GrowHandle(float std) {
  const FigureKind* kind = ConfManager::Instance().FigureKinds.Find(FigureKindJudge);
  if (!kind) return;
  GrowHandle(std, *kind, Today());
}

// Raises one drawn ability until ca_ reaches pa_ or the referee reaches the peak age; a missing
// kind row, no draw or a weight not above 0 leaves him unchanged.
void JudgeData::GrowHandle(float std, const FigureKind& kind, int today) {
  const JudgeKind* row = KindRow();
  if (!row) return;
  if (ca_ >= static_cast<float>(pa_) || AgeAt(birth_, today) >= kind.peak_age) return;
  const int key = FigureTool::DrawProp(*this, row->ability_grow);
  if (key == 0) return;
  const float weight = row->ability_calc.Get(key, 0.0f);
  if (weight <= 0.0f) return;
  // Dividing by the weight makes ca_ rise by the same amount whichever ability is drawn. With std
  // 100, ambit_ 50 and weight 0.25 the gain is 0.5 * 50 / 100 / 0.25 = 1 point, which adds 0.25 to
  // ca_.
  const float gain = std / 200.0f * ambit_ / 100.0f / weight;
  const float now = GetProp(key);
  AddProp(key, now + gain > 100.0f ? 100.0f - now : gain, row);
}

void JudgeData::DealFoster() {
  const JudgeKind* row = KindRow();
  if (!row) return;
  const int key = FigureTool::DrawProp(*this, row->foster_rand);
  if (key == 0) return;
  AddProp(key, 1.0f);
  const JudgeProp* prop = ConfManager::Instance().JudgeProps.Find(key);
  Main()->DoTipNotify(LanguageTool::Get(prop ? prop->name : std::string()) + "+1");
}

// A country that cannot be found is noted, and he stays in the registry without being in a
// country's set.
void JudgeData::AttachData() {
  if (::CntryData* cntry = CntryData()) {
    cntry->JudgeSet().Add(id_);
  } else {
    NoteDangling("referee's country", cntry_);
  }
}

void JudgeData::DetachData() {
  if (::CntryData* cntry = CntryData()) cntry->JudgeSet().Del(id_);
  AppendNote("FigureNote009", {});
  MasterNote("GameNote1009", {});
}
