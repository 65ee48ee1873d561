/*
 * Works out what hiring a national coach costs and carries out the hire. Terms changes nothing,
 * and Employ calls it again itself, so the money check rests on present data and not on figures a
 * screen showed earlier. Employ then frees the coach's former post and the new team's, and only
 * after that pays and signs.
 */
#include "screens/team/CoachDeal.h"

#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/season/ops/UnionOprt.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"

CoachDeal CoachDeal::Terms(const CoachData& coach, const CntryData& cntry, int team_kind) {
  CoachDeal d;
  d.hireable = CoachData::CanWage(cntry.StdPlayer(), team_kind);
  // A coach without a post has no employer to compensate, so hiring him costs the wage alone.
  d.fee = coach.TeachData().Main() == TeamMainNone ? 0 : coach.TrfCost();
  d.wage = d.hireable ? coach.TeachWage(cntry.StdPlayer(), team_kind) : 0;
  return d;
}

ErrorType CoachDeal::Employ(CoachData& coach, CntryData& cntry, TeamData& team) {
  const CoachDeal d = Terms(coach, cntry, team.Kind());
  // The sum counts, not its parts: with a fee of 500 and a wage of 120, money of 619 is refused
  // and 620 is enough.
  if (!d.hireable || cntry.Money() < d.Total()) return ErrorType::NoMoney;
  ChiefData& root = *cntry.Main();
  // The former post has to be read before DealTeach gives the coach his new one, or the wrong
  // employer would be paid.
  const ::TeachData& post = coach.TeachData();
  ::TeamMgr* teams = nullptr;
  if (post.Main() == TeamMainCntry) {
    if (CntryData* employer = root.CntryMgr().GetData(post.Ident())) {
      employer->AddMoney(d.fee);
      teams = &employer->TeamMgr();
    }
  } else if (post.Main() == TeamMainClub) {
    if (ClubData* employer = root.ClubMgr().GetData(post.Ident())) {
      employer->Fiscal().AddIncome(d.fee);
      teams = &employer->TeamMgr();
    }
  }
  if (teams) {
    // The former team is cleared only if it still names this coach, so a successor already in the
    // post is not removed.
    if (TeamData* held = teams->GetData(post.Kind()); held && held->Coach() == coach.ID()) held->Coach(0);
  }
  // A team that still has a coach lets him go first, so no coach keeps a post he lost.
  if (team.Coach() != 0 && team.Coach() != coach.ID()) {
    if (CoachData* old = root.CoachMgr().GetData(team.Coach())) {
      old->DoLeave();
    } else {
      team.Coach(0);
    }
  }
  cntry.AddMoney(-d.Total());
  coach.DealTeach(&cntry, team.Kind(), static_cast<int>(d.wage));
  UnionOprt::SignCoach(cntry, coach, team);
  return ErrorType::Success;
}
