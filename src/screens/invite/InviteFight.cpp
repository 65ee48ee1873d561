/*
 * Supplies the friendly's side of the shared match viewer: the session owns the fight and books
 * its result, while the form passes the news flag on to it. The base class decides when OnSettle
 * runs.
 */
#include "screens/invite/InviteFight.h"

#include "config/LanguageTool.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/match/InviteData.h"
#include "world/match/MatchTool.h"

InviteSession::InviteSession(InviteData& invite, int side1, int side2, int team_kind)
    : fight_(std::make_unique<InviteFightData>(invite, side1, 2, side2, 2, team_kind)) {}

std::string InviteSession::Title() const { return LanguageTool::Get("InviteMatch"); }

// The news entry depends on flag; the rating change is applied either way.
void InviteSession::OnSettle() {
  InviteFightData& f = *fight_;
  if (flag) {
    const InviteData& invite = *f.invite;
    invite.Main()->AppendNote("GameNote8012", {"InviteMatch", invite.FightName(f.kind1, f.side1),
                                               MatchFight::ScoreDesc(f), invite.FightName(f.kind2, f.side2)});
  }
  MatchTool::CalcScore(f);
}

FormControl* InviteFight::Build(engine::Object* parent) {
  auto* s = BuildForm<InviteFight>(parent, "InviteFight");
  Lay(s);
  return s;
}

void InviteFight::OnOpen() {
  flag = screen::ArgInt(show_param.get(), "flag", 0) > 1;
  MatchFight::OnOpen();
  // The session is asked for only after the base class has opened, and may be null even then.
  if (FightSession* s = Session()) s->flag = flag;
}
