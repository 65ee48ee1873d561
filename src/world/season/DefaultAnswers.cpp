#include "world/season/DefaultAnswers.h"

#include <cstdint>

#include "framework/DataTool.h"
#include "framework/EventData.h"
#include "framework/EventMgr.h"
#include "world/ChiefData.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/season/cntry/CntrySeason.h"
#include "world/union/CntryData.h"

namespace {

// The coach-renewal screen's default: renew at the asked wage when the association
// can pay it, else let the coach go.
void AnswerCoachRenew(ChiefData& root, const EventData& event) {
  int id = -1;
  DataTool::Parse(event.args.get(), "id", id, -1);
  CoachData* coach = root.CoachMgr().GetData(id);
  CntryData* master = root.Master();
  if (!coach || !master) return;
  TeachData& teach = coach->TeachData();
  if (CoachData::CanWage(master->StdPlayer(), teach.Kind())) {
    const int wage = coach->TeachWage(master->StdPlayer(), teach.Kind());
    if (master->Money() >= wage) {
      master->AddMoney(-static_cast<std::int64_t>(wage));
      teach.Upd(wage);
      return;
    }
  }
  coach->DoLeave(master);
}

}  // namespace

namespace DefaultAnswers {

void Answer(ChiefData& root, const EventData& event) {
  if (event.name == "CoachRenew") {
    AnswerCoachRenew(root, event);
  } else if (event.name == "ClubCreate") {
    // The proposal screen's first button refuses; the proposal leaves its holder.
    int id = 0;
    DataTool::Parse(event.args.get(), "id", id, 0);
    CntrySeason::RefuseClub(root, id);
  } else if (!ScriptedAnswerer::Answer(root, event)) {
    // "FigureOccur" and "AwardGive" only inform: their screens close with nothing to do.
  }
}

int AnswerAll(ChiefData& root, int limit) {
  ::EventMgr& events = *root.EventMgr();
  int count = 0;
  while (count < limit && events.First()) {
    Answer(root, *events.First());
    events.Remove();
    ++count;
  }
  return count;
}

}  // namespace DefaultAnswers
