#!/usr/bin/python3
"""Checks a configuration set (data/Config by default) for soundness.

Every rule below protects a behaviour of the game: foreign keys that must
resolve, rows the code looks up by fixed ids, divisors read from data, bands
that must cover their ranges, competitions that must be able to run, and
texts for every language key. Prints one line per problem; exit status 1
when any was found.

Usage: /usr/bin/python3 tools/worldgen/check.py [DIR]
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
from gen import TABLES  # noqa: E402

INT32 = 2 ** 31 - 1
STGYS = {"WorldCntryCup1Stgy", "WorldCntryCup2Stgy", "WorldClubCupStgy", "ContCntryCupStgy",
         "ContCntryPreStgy", "ContClubCupStgy", "CntryClubLeagStgy", "CntryClubCupStgy"}

CONST_NAMES = """AmbitMeanValue ArchiveTotalCount ArchiveUnlockCount CityDefaultEnv CityPolicyDay
ClubBuildPower ClubCoachTrf ClubCreateDay ClubImpactYear ClubPlayerTrf ClubStartIndex
CntryCoachTrf CntryImpactYear CntryResWeight CntryUpdateDay CombatRandStd DefaultInitMoney
DefaultInitPower DefaultSelectCntry DefaultStartDate DesireAbilityLimit FightGoalRatio
FightPointRatio FightShootRatio FigureIconBeg FigureIconEnd HistRankCount ImpactDwLimit
ImpactUpLimit InviteScoreRatio MembershipFee MoralMeanValue NoteCountLimit OneYearDays
OtherCoachCount OtherCoachLimit OtherJudgeCount OtherJudgeLimit OtherPlayerCount
OtherPlayerLimit PlayerLimitRatio PowerRandDw PowerRandUp SubPlayerRatio TeamDefaultForma
TimingColdDw TimingColdUp TyconInvestDay WorkMulWeight WorldImpact YearCombatLimit""".split()

# Keys the code asks for by name (news, commentary, tips, screens).
LITERAL_KEYS = """ErrorDesc3 ErrorDesc4 ErrorDesc5 ErrorDesc6 TimeDesc
GameNote0001 GameNote0002 GameNote0003 GameNote0004 GameNote0005 GameNote0006 GameNote0007
GameNote1002 GameNote1003 GameNote1004 GameNote1005 GameNote1006 GameNote1007 GameNote1008
GameNote1009 GameNote2001 GameNote2002 GameNote2003 GameNote2004 GameNote2005 GameNote2006
GameNote2007 GameNote2008 GameNote2009 GameNote2010 GameNote3001 GameNote3002 GameNote3003
GameNote3004 GameNote3005 GameNote3006 GameNote3007 GameNote3008 GameNote3009 GameNote3010
GameNote3011 GameNote3012 GameNote3013 GameNote3014 GameNote3015 GameNote3016 GameNote3017
GameNote4001 GameNote4002 GameNote5001 GameNote5002 GameNote8001 GameNote8002 GameNote8003
GameNote8004 GameNote8007 GameNote8008 GameNote8009 GameNote8010 GameNote8011 GameNote8012
GameNote9001 GameNote9002 FigureNote001 FigureNote002 FigureNote003 FigureNote004
FigureNote005 FigureNote006 FigureNote007 FigureNote008 FigureNote009
FightDesc FightDesc1 FightDesc2 FightDesc3 FightDesc4 FightDesc5 FightDesc6 FightDesc7
FightDesc8 FightDesc9 FightDesc10 FightDesc11 FightDesc12 FightDesc13 AttackDesc ShootDesc
ImpactDesc ScoreDesc
AbilityDesc AdeptForma AdminDesc AdvertError1 AdvertError2 AgreeDesc AlreadyFull AmateurLeag
AmbitDesc AssistDesc AssistInfoTip1 AssistInfoTip2 AssistInfoTip3 AssistInfoTip4
AssistInfoTip5 AssistTalkTip AutoSaveTip1 AutoSaveTip2 AwardGiveTip BirthDesc BreakFee
BuildDesc CanNatise CancelDesc ChangeDesc CityDesc CloseDesc ClubAbility ClubBuildTip
ClubCount ClubCreateTip ClubDesc ClubFiscal ClubSupotTip1 ClubSupotTip2 ClubSupotTip3
CntryDesc CoachDesc CoachRenewTip ComfirmDesc ContiDesc ControlRate CostDesc CreateArchive
CurImpact CurrentDesc DecideDesc DefendDesc DeleteDesc DismissDesc DivideDesc DrawCount
EmployDesc EmptyArchive EmptyClose EmptyDesc1 EmptyDesc2 EmptyDesc3 EmptyDesc4 EmptyDesc5
EmptyDesc6 EmptyDesc7 EmptyDesc8 EnvirDesc EnvirIndex ExecDesc ExitDesc ExitGameTip
ExpireDate FailCount FigureDesc FootballAssoc FootballUnion FormaDesc FosterDesc GiveupDesc
GoalDesc GovernDesc GroupName HealthNotice HistDesc HoldDesc ImpactLmt InfoDesc
InviteInfoTip1 InviteInfoTip2 InviteInfoTip3 InviteMatch JoinDesc JoinTeam JudgeDesc
LeagueTable LeaveDesc LinkDesc LinkGameTip LoadArchive LostDesc MainCoach MainPlace
MatchDesc MatchDivTip1 MatchDivTip2 MatchOverTip1 MatchOverTip2 MatchRank MatchRank1
MatchRank2 MatchSpreadTip1 MatchSpreadTip2 MatchStartTip1 MatchStartTip2 MemberDesc
MoneyDesc MoralDesc MoreFight NameDesc NatiseDesc NewFigureTip1 NewFigureTip2 NewFigureTip3
NoneLeague NoneTeach OfferMoney OnfileDeleteTip PauseDesc PausingDesc PhysicDesc PlayCount
PlayerDesc PowerDesc PriceDesc RankCurve RankDesc RcmdDesc RcmdGameTip RecruitDesc
RefreshDesc RefuseDesc RegCoach RegJudge RegPlayer RegulaDesc RelayChoseTip RelayFee
RenewDesc SaveDesc SavingDesc SeatDesc ServeClub ServeNone SetupDesc SignDesc SpiritDesc
SponsDesc SponsFee SpreadDesc StdCoach StdJudge StdPlayer StepDesc SubPlace SupotDesc
SupotMoney TeachTeam TipsDesc UnionJoin UnionJoinTip UnkownOwner UnlockArchive WatchDesc
WatchFight WinCount WorldRank YearDesc YearWage YearsDesc""".split()

# table -> fields holding language keys ('&' joins several keys)
KEY_FIELDS = {
    "ascii_info": ["unit1", "unit2", "unit3"], "cont_item": ["name"], "area_item": ["name"],
    "union_item": ["name", "full", "abbr"], "cntry_kind": ["name", "team_name"],
    "cntry_level": ["name"], "cntry_item": ["name"], "cntry_oprt": ["name", "desc"],
    "city_item": ["name"], "city_policy": ["name", "do_desc", "no_desc"],
    "club_name": ["name"], "club_kind": ["desc"], "club_level": ["name"],
    "club_item": ["name"], "field_item": ["name"], "match_level": ["name"],
    "match_item": ["name", "abbr"], "match_step": ["name"], "media_item": ["name"],
    "award_item": ["name"], "spons_level": ["name"], "spons_item": ["name"],
    "relay_item": ["name"], "tycon_item": ["name"], "figure_name": ["name"],
    "figure_kind": ["name"], "figure_level": ["name"], "player_prop": ["name"],
    "coach_prop": ["name"], "judge_prop": ["name"], "player_place": ["name", "abbr"],
    "coach_kind": ["name"], "judge_kind": ["name"], "team_kind": ["name"],
    "timing_kind": ["name", "show_desc", "show_oprt", "end_desc"], "assist_talk": ["talk"],
}

# table -> key field(s) of its main container
KEYS = {
    "const_int": ("key",), "const_str": ("key",), "ascii_info": ("ascii",),
    "lang_info": ("key",), "form_info": ("key",), "cntry_envir": ("index",),
    "cntry_kind": ("kind",), "club_kind": ("kind",), "match_kind": ("kind",),
    "award_kind": ("kind",), "figure_kind": ("kind",), "coach_kind": ("kind",),
    "judge_kind": ("kind",), "team_kind": ("kind",), "timing_kind": ("kind",),
    "field_main": ("main",), "match_main": ("main",), "field_state": ("state",),
    "player_state": ("state",), "coach_state": ("state",),
    "match_step": ("id", "step"), "award_rank": ("id", "rank"), "prize_rank": ("id", "rank"),
    "assist_talk": ("cntry", "index"),
}
LISTS = {"cntry_rand", "club_name", "match_date", "figure_name", "assist_tip"}
LEVELS = {"cntry_level", "union_level", "city_level", "club_level", "match_level",
          "media_level", "spons_level", "relay_level", "tycon_level", "figure_level"}


def mmdd_ok(md):
    m, d = divmod(md, 100)
    lens = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    return 1 <= m <= 12 and 1 <= d <= lens[m - 1]


def day_no(md):
    lens = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    m, d = divmod(md, 100)
    return sum(lens[:m - 1]) + d


def in_span(md, span):
    a, b = span
    return a <= md <= b if a <= b else (md >= a or md <= b)


class Checker:
    def __init__(self, folder):
        self.folder = folder
        self.problems = []
        self.t = {}

    def err(self, msg):
        self.problems.append(msg)

    def load(self):
        names = sorted(os.listdir(self.folder))
        for n in names:
            if not n.endswith(".json") or n[:-5] not in TABLES:
                self.err("unexpected file %s" % n)
        for name in TABLES:
            path = os.path.join(self.folder, name + ".json")
            try:
                with open(path, encoding="utf-8") as f:
                    data = json.load(f)
            except (OSError, ValueError) as e:
                self.err("%s: unreadable (%s)" % (name, e))
                data = []
            if not isinstance(data, list) or not all(isinstance(r, dict) for r in data):
                self.err("%s: not an array of objects" % name)
                data = []
            self.t[name] = data

    def keyed(self, name):
        rows = self.t[name]
        fields = KEYS.get(name)
        if fields is None:
            fields = ("level",) if name in LEVELS else ("id",)
        out = {}
        for r in rows:
            k = tuple(r.get(f) for f in fields)
            if k in out:
                self.err("%s: repeated key %s" % (name, k))
            out[k if len(k) > 1 else k[0]] = r
        return out

    def run(self):
        self.load()
        t = self.t
        self.maps = {n: self.keyed(n) for n in TABLES if n not in LISTS}
        m = self.maps
        self.const = {r["key"]: r["value"] for r in t["const_int"]}
        self.lang = m["lang_info"]
        self.check_consts()
        self.check_lang()
        self.check_unions()
        self.check_required_rows()
        self.check_bands()
        self.check_places()
        self.check_world()
        self.check_competitions()
        self.check_awards()
        self.check_home()
        return self.problems

    # 1. constants
    def check_consts(self):
        c = self.const
        for n in CONST_NAMES:
            if n not in c:
                self.err("const_int: %s missing" % n)
        for k, v in c.items():
            if k not in CONST_NAMES:
                self.err("const_int: unknown name %s" % k)
            if not isinstance(v, int) or not -2 ** 31 <= v <= INT32:
                self.err("const_int: %s is not an int32" % k)
        if len(self.problems):
            return
        for n in ("MembershipFee", "OneYearDays", "SubPlayerRatio", "CityDefaultEnv",
                  "ArchiveTotalCount", "NoteCountLimit", "HistRankCount"):
            if c[n] <= 0:
                self.err("const_int: %s must be > 0" % n)
        if c["ClubCreateDay"] != 1 or c["TyconInvestDay"] != 1:
            self.err("const_int: ClubCreateDay and TyconInvestDay must be 1")
        if c["TimingColdDw"] < 1 or c["TimingColdUp"] < c["TimingColdDw"]:
            self.err("const_int: timing cool-down band")
        if c["PowerRandDw"] >= c["PowerRandUp"]:
            self.err("const_int: PowerRandDw must be below PowerRandUp")
        if c["FigureIconBeg"] >= c["FigureIconEnd"]:
            self.err("const_int: icon range empty")
        if not 0 <= c["ArchiveUnlockCount"] <= c["ArchiveTotalCount"]:
            self.err("const_int: ArchiveUnlockCount")
        if c["ImpactDwLimit"] > c["ImpactUpLimit"] or c["ImpactDwLimit"] > 1000:
            self.err("const_int: impact limits")
        for n in ("AmbitMeanValue", "MoralMeanValue", "ClubCoachTrf", "ClubPlayerTrf",
                  "CntryCoachTrf", "CntryResWeight", "WorkMulWeight", "PlayerLimitRatio"):
            if not 0 <= c[n] <= 100:
                self.err("const_int: %s must be a percentage" % n)
        if not 1 <= c["CityPolicyDay"] <= 28 or not 1 <= c["CntryUpdateDay"] <= 28:
            self.err("const_int: day of month out of 1..28")
        if c["DefaultSelectCntry"] not in self.maps["cntry_item"]:
            self.err("const_int: DefaultSelectCntry names no country")
        if c["TeamDefaultForma"] not in self.maps["forma_item"]:
            self.err("const_int: TeamDefaultForma names no formation")
        sd = c["DefaultStartDate"]
        if not (1900 <= sd // 10000 <= 2999 and mmdd_ok(sd % 10000)):
            self.err("const_int: DefaultStartDate is not a date")
        clubs = self.t["club_item"]
        if clubs and c["ClubStartIndex"] <= max(r["id"] for r in clubs):
            self.err("const_int: ClubStartIndex must exceed every club id")
        n = len(self.t["cntry_item"])
        if c["CombatRandStd"] > (n - 3) // 2:
            self.err("const_int: CombatRandStd too wide")
        if c["OtherPlayerLimit"] < 1 or c["OtherCoachLimit"] < 1 or c["OtherJudgeLimit"] < 1:
            self.err("const_int: abroad rank limits must be >= 1")

    # 9. language
    def check_lang(self):
        lang = self.lang
        ph = re.compile(r"\{(\d+)\}")
        for k, r in lang.items():
            for col in ("schinese", "tchinese"):
                s = r.get(col, "")
                if not isinstance(s, str) or not s.strip():
                    self.err("lang_info: %s has no %s text" % (k, col))
                    continue
                if "TODO" in s.upper() or "TBD" in s.upper():
                    self.err("lang_info: %s is a placeholder" % k)
                stripped = s.replace("{{", "").replace("}}", "")
                for n in ph.findall(stripped):
                    if int(n) > 8:
                        self.err("lang_info: %s uses {%s}" % (k, n))
                rest = ph.sub("", stripped)
                if "{" in rest or "}" in rest:
                    self.err("lang_info: %s has unbalanced braces" % k)
            if ph.findall(r.get("schinese", "")) != ph.findall(r.get("tchinese", "")):
                self.err("lang_info: %s placeholders differ between languages" % k)
        for k in LITERAL_KEYS:
            if k not in lang:
                self.err("lang_info: key %s missing" % k)
        for table, fields in KEY_FIELDS.items():
            for r in self.t[table]:
                for f in fields:
                    v = r.get(f, "")
                    for part in str(v).split("&"):
                        if part not in lang:
                            self.err("%s: %s key %r has no text" % (table, f, part))

    # 2. associations
    def check_unions(self):
        m = self.maps
        sets = {"world": {0}, "continent": set(m["cont_item"]), "region": set(m["area_item"]),
                "country": set(m["cntry_item"])}
        names = list(sets)
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                if sets[a] & sets[b]:
                    self.err("association ids shared by %s and %s: %s" % (a, b, sets[a] & sets[b]))
        want = {0: 4}
        want.update({i: 3 for i in sets["continent"]})
        want.update({i: 2 for i in sets["region"]})
        want.update({i: 1 for i in sets["country"]})
        for i, lv in want.items():
            row = m["union_item"].get(i)
            if row is None:
                self.err("union_item: no row for association %d" % i)
            elif row.get("level") != lv:
                self.err("union_item %d: level %s, expected %d" % (i, row.get("level"), lv))
        for i, r in m["area_item"].items():
            if r["union"] != i:
                self.err("area_item %d: union must equal id" % i)
            if r["cont"] not in m["cont_item"]:
                self.err("area_item %d: continent %d unknown" % (i, r["cont"]))
        for i, r in m["cntry_item"].items():
            for f, table in (("kind", "cntry_kind"), ("area", "area_item"), ("cont", "cont_item"),
                             ("ascii", "ascii_info"), ("env_index", "cntry_envir")):
                if r[f] not in m[table]:
                    self.err("cntry_item %d: %s %s unknown" % (i, f, r[f]))
            if r["area"] in m["area_item"] and m["area_item"][r["area"]]["cont"] != r["cont"]:
                self.err("cntry_item %d: region not in its continent" % i)
            for f, s in (("area_union", sets["region"]), ("cont_union", sets["continent"]),
                         ("world_union", {0})):
                if r[f] >= 0 and r[f] not in s:
                    self.err("cntry_item %d: %s %d names nothing" % (i, f, r[f]))
            if r["figure_name"] not in self.name_groups():
                self.err("cntry_item %d: name group %d lacks a part" % (i, r["figure_name"]))
            if r["pop_count"] <= 0:
                self.err("cntry_item %d: population" % i)
            for f in ("prop_random", "club_invest", "tycon_state", "league_updw",
                      "new_player", "new_coach", "new_judge"):
                if not mmdd_ok(r[f]):
                    self.err("cntry_item %d: %s %d is not a month-day" % (i, f, r[f]))
            w, s = r["winter_rest"], r["summer_rest"]
            if len(w) != 2 or len(s) != 2 or not all(mmdd_ok(x) for x in w + s):
                self.err("cntry_item %d: rest periods" % i)
            elif w[0] == w[1] or s[0] > s[1]:
                self.err("cntry_item %d: rest periods must not be empty or wrap in summer" % i)
            for f in ("std_player", "std_coach", "std_judge"):
                if not 0 <= r[f] <= 100:
                    self.err("cntry_item %d: %s" % (i, f))

    def name_groups(self):
        parts = {}
        for r in self.t["figure_name"]:
            parts.setdefault(r["kind"], set()).add(r["index"])
        return {k for k, v in parts.items() if {1, 2} <= v}

    # 3. rows required by code
    def check_required_rows(self):
        m = self.maps
        need = {"figure_kind": [1, 2, 3], "player_state": [1, 2, 3], "coach_state": [1, 2],
                "club_kind": [1, 2], "timing_kind": [1, 2, 3], "cntry_oprt": [1, 2, 3, 4],
                "player_prop": [1, 2, 3, 4], "coach_prop": [1, 2, 3, 4],
                "judge_prop": [1, 2, 3, 4]}
        for table, ids in need.items():
            for i in ids:
                if i not in m[table]:
                    self.err("%s: row %d required" % (table, i))
        tk = m["team_kind"]
        if tk.get(1, {}).get("main") != 2 or tk.get(1, {}).get("load", 0) <= 0:
            self.err("team_kind: kind 1 must be a loaded national team")
        if tk.get(2, {}).get("main") != 1 or tk.get(2, {}).get("load", 0) <= 0:
            self.err("team_kind: kind 2 must be a loaded club team")
        for k, r in tk.items():
            if r["std_coach"] <= 0:
                self.err("team_kind %d: std_coach must be > 0" % k)
            if len(r["temp_age"]) != 2 or r["temp_age"][1] <= r["temp_age"][0]:
                self.err("team_kind %d: temp_age" % k)
        for k, r in m["figure_kind"].items():
            if r["cnt_ratio"] <= 0:
                self.err("figure_kind %d: cnt_ratio must be > 0" % k)
            if not r["start_age"] <= r["peak_age"] <= r["over_age"]:
                self.err("figure_kind %d: ages" % k)
            if r["init_age"][1] <= r["init_age"][0]:
                self.err("figure_kind %d: init_age" % k)
        # club states cover [0, inf)
        bands = sorted(r["ratio"] for r in self.t["club_state"])
        if not bands or bands[0][0] > 0 or any(a[1] < b[0] for a, b in zip(bands, bands[1:])) \
                or bands[-1][1] < 1e6:
            self.err("club_state: ratio bands must cover [0, inf)")
        if not any(r["weight"] > 0 for r in self.t["tycon_state"]):
            self.err("tycon_state: no positive weight")
        for r in self.t["tycon_state"]:
            if not -2 <= r["id"] <= 2 or r["inject_ratio"][0] > r["inject_ratio"][1]:
                self.err("tycon_state %d: id or ratio" % r["id"])
        envs = m["cntry_envir"]
        top = 0
        for i, r in envs.items():
            if r["figure_upd"] <= 0:
                self.err("cntry_envir %d: figure_upd must be > 0" % i)
            if r["up_next"] >= 0 and r["up_next"] not in envs:
                self.err("cntry_envir %d: up_next names nothing" % i)
            if r["up_next"] < 0:
                top += 1
            if not -100 <= r["city_policy"] <= 100:
                self.err("cntry_envir %d: city_policy" % i)
        if not top:
            self.err("cntry_envir: no top step")
        for r in self.t["city_policy"]:
            if r["weight"] <= 0:
                self.err("city_policy %d: weight" % r["id"])
        if {r["kind"] for r in self.t["cntry_rand"]} - {1, 2, 3, 4, 5}:
            self.err("cntry_rand: unknown kinds")
        if any(r["weight"] < 0 for r in self.t["cntry_rand"]):
            self.err("cntry_rand: negative weight")

    # 4. bands
    def band(self, table, lo, hi):
        rows = self.t[table]
        if not rows:
            self.err("%s: empty" % table)
            return
        prev = None
        for r in rows:
            if r["dw_impact"] > r["up_impact"]:
                self.err("%s %d: inverted band" % (table, r["level"]))
            if prev is not None and r["dw_impact"] != prev + 1:
                self.err("%s %d: band does not follow the previous one" % (table, r["level"]))
            prev = r["up_impact"]
        if rows[0]["dw_impact"] > lo or rows[-1]["up_impact"] < hi:
            self.err("%s: bands do not cover %d..%d" % (table, lo, hi))

    def check_bands(self):
        m = self.maps
        c = self.const
        self.band("cntry_level", 0, 20000)
        self.band("club_level", 0, 15000)
        self.band("figure_level", 0, 20000)
        self.band("match_level", c.get("ImpactDwLimit", 0), 10000)
        self.band("media_level", c.get("ImpactDwLimit", 0), c.get("ImpactUpLimit", 10000))
        spons = {}
        for r in self.t["spons_item"]:
            if r["level"] not in m["spons_level"]:
                self.err("spons_item %d: level unknown" % r["id"])
            if r["weight"] > 0:
                spons[r["level"]] = spons.get(r["level"], 0) + 1
            if r["dw_ratio"] > r["up_ratio"]:
                self.err("spons_item %d: ratios" % r["id"])
        for r in self.t["cntry_level"]:
            if spons.get(r["spons_level"], 0) < max(1, r["spons_count"]):
                self.err("cntry_level %d: too few sponsors of level %d" % (r["level"], r["spons_level"]))
            for f in ("supot_money", "supot_power"):
                v = r[f]
                if len(v) != 2 or v[1] <= v[0] or v[1] > INT32 or v[0] < 0:
                    self.err("cntry_level %d: %s" % (r["level"], f))
        relays = {}
        for r in self.t["relay_item"]:
            if r["weight"] > 0:
                relays[r["level"]] = relays.get(r["level"], 0) + 1
            if r["dw_ratio"] > r["up_ratio"]:
                self.err("relay_item %d: ratios" % r["id"])
        for r in self.t["match_level"]:
            if not relays.get(r["relay_level"]):
                self.err("match_level %d: no broadcaster of level %d" % (r["level"], r["relay_level"]))
            if len(r["spread_add"]) != 2 or r["spread_add"][1] <= r["spread_add"][0]:
                self.err("match_level %d: spread_add" % r["level"])
        tl = m["tycon_level"]
        for r in self.t["club_level"]:
            lo, hi = r["tycon_level"]
            if lo > hi or lo not in tl or hi not in tl:
                self.err("club_level %d: owner levels" % r["level"])
        for r in self.t["tycon_item"]:
            if r["level"] not in tl or r["state"] not in m["tycon_state"]:
                self.err("tycon_item %d: level or state unknown" % r["id"])
            if r["cntry"] not in m["cntry_item"]:
                self.err("tycon_item %d: country unknown" % r["id"])
        for r in self.t["media_item"]:
            if r["cntry"] not in m["cntry_item"]:
                self.err("media_item %d: country unknown" % r["id"])
        for r in self.t["tycon_level"]:
            if not 0 <= r["std_inject"] < 10 ** 15:
                self.err("tycon_level %d: std_inject" % r["level"])
        for r in self.t["cont_item"]:
            if not 0 <= r["join_money"] < 10 ** 15 or r["impact"] <= 0:
                self.err("cont_item %d: join_money or impact" % r["id"])

    # positions, formations, people kinds
    def check_places(self):
        m = self.maps
        places = m["player_place"]
        for i, r in places.items():
            if not 1 <= i <= 99:
                self.err("player_place %d: id must be 1..99" % i)
            ab = r["ability_calc"]
            if set(ab) != {"1", "2", "3", "4"} or abs(sum(ab.values()) - 1) > 1e-4:
                self.err("player_place %d: ability_calc must weigh 1..4 and sum to 1" % i)
            for k, w in r["ability_grow"].items():
                if w > 0 and ab.get(k, 0) <= 0:
                    self.err("player_place %d: grows property %s with no ability weight" % (i, k))
            for k in ("attack_calc", "defend_calc", "foster_rand"):
                if set(r[k]) - {"1", "2", "3", "4"}:
                    self.err("player_place %d: %s keys" % (i, k))
            if r["other_place"].get(str(i)) != 1.0:
                self.err("player_place %d: other_place must hold itself" % i)
            for q, f in r["other_place"].items():
                if int(q) not in places:
                    self.err("player_place %d: other_place %s unknown" % (i, q))
                elif places[int(q)]["other_place"].get(str(i)) != f:
                    self.err("player_place %d/%s: other_place not symmetric" % (i, q))
            if not 0 < r["price_ratio"] <= 1.5:
                self.err("player_place %d: price_ratio" % i)
        for i, r in m["forma_item"].items():
            if len(r["places"]) != 11:
                self.err("forma_item %d: %d slots" % (i, len(r["places"])))
            for p in r["places"]:
                if p not in places:
                    self.err("forma_item %d: position %d unknown" % (i, p))
        for table in ("coach_kind", "judge_kind"):
            for k, r in m[table].items():
                ab = r["ability_calc"]
                if set(ab) != {"1", "2", "3", "4"} or abs(sum(ab.values()) - 1) > 1e-4:
                    self.err("%s %d: ability_calc" % (table, k))
                for p, w in r["ability_grow"].items():
                    if w > 0 and ab.get(p, 0) <= 0:
                        self.err("%s %d: ability_grow" % (table, k))
        for k, r in m["coach_kind"].items():
            if not r["formas"]:
                self.err("coach_kind %d: no formation" % k)
            for f in r["formas"]:
                if f not in m["forma_item"]:
                    self.err("coach_kind %d: formation %d unknown" % (k, f))

    # cities, clubs, grounds
    def check_world(self):
        m = self.maps
        c = self.const
        chosen = c.get("DefaultSelectCntry")
        cities = m["city_item"]
        pol = m["city_policy"]
        for i, r in cities.items():
            if r["cntry"] not in m["cntry_item"]:
                self.err("city_item %d: country unknown" % i)
            for p in r["policys"]:
                if p not in pol:
                    self.err("city_item %d: policy %d unknown" % (i, p))
        loaded_city = {}
        for i, r in cities.items():
            env = c.get("CityDefaultEnv", 0) + sum(pol[p]["add_env"] for p in r["policys"] if p in pol)
            if env > 0 and (r["load"] > 0 or r["cntry"] == chosen):
                loaded_city.setdefault(r["cntry"], []).append(i)
        for i in m["cntry_item"]:
            if i not in loaded_city:
                self.err("cntry_item %d: no drawable city in the game" % i)
        clubs = m["club_item"]
        for i, r in clubs.items():
            city = cities.get(r["city"])
            if city is None:
                self.err("club_item %d: city unknown" % i)
                continue
            if city["cntry"] != r["union"]:
                self.err("club_item %d: union differs from its city's country" % i)
            if r["load"] > 0 and city["load"] <= 0:
                self.err("club_item %d: loaded club in an unloaded city" % i)
            if r["kind"] not in m["club_kind"]:
                self.err("club_item %d: kind" % i)
            lg = r["match"]
            if lg and lg not in self.maps["cntry_item"][r["union"]]["leagues"]:
                self.err("club_item %d: league %d not listed by its country" % (i, lg))
            lo, hi = r["std_players"]
            if hi <= lo or not 0 <= r["std_player"] <= 100:
                self.err("club_item %d: standards" % i)
        owners = {1: set(clubs), 2: set(cities), 3: set(m["cntry_item"])}
        grounds = {}
        for i, r in m["field_item"].items():
            if r["owner"] not in owners.get(r["omain"], ()):
                self.err("field_item %d: owner %d (%d) unknown" % (i, r["owner"], r["omain"]))
            key = (r["omain"], r["owner"])
            if key in grounds:
                self.err("field_item %d: second ground of %s" % (i, key))
            grounds[key] = i
        for i in clubs:
            if (1, i) not in grounds:
                self.err("club_item %d: no ground" % i)

    # 5. competitions
    def check_competitions(self):
        m = self.maps
        c = self.const
        chosen = c.get("DefaultSelectCntry")
        mi = m["match_item"]
        unions = m["union_item"]
        steps = {}
        for (mid, st), r in m["match_step"].items():
            steps.setdefault(mid, {})[st] = r
        prizes = {}
        for (mid, rk), r in m["prize_rank"].items():
            prizes.setdefault(mid, []).append(rk)
        for need in [51, 52]:
            if mi.get(need, {}).get("load", 0) <= 0:
                self.err("match_item %d must exist in every game" % need)
        for cid, r in m["cont_item"].items():
            for f in ("world_pre", "cntry_cup", "cntry_cup_pre", "u20_cup", "u20_cup_pre",
                      "u17_cup", "u17_cup_pre", "club_cup"):
                row = mi.get(r[f])
                if row is None or row["load"] <= 0:
                    self.err("cont_item %d: %s %d is not a loaded competition" % (cid, f, r[f]))
                elif row["union"] != cid:
                    self.err("cont_item %d: %s is held by %d" % (cid, f, row["union"]))
        wc = [r for r in mi.values() if r["stgy"] == "WorldCntryCup1Stgy"]
        for w in wc:
            direct = sum(max(r["cntry_cup_pre"] // 100, 0) for r in m["cont_item"].values())
            if w["count_lmt"] > 0 and direct > w["count_lmt"]:
                self.err("match_item %d: %d direct places exceed its limit" % (w["id"], direct))
        members = {}
        for r in m["cntry_item"].values():
            members.setdefault(r["cont"], []).append(r)
        for mid, r in mi.items():
            lvl = unions.get(r["union"], {}).get("level")
            if lvl is None:
                self.err("match_item %d: holder %d unknown" % (mid, r["union"]))
                continue
            if r["kind"] not in (1, 2) or r["main"] not in (1, 2):
                self.err("match_item %d: kind/main" % mid)
            if r["main"] == 1 and r["team"] != 2:
                self.err("match_item %d: club competitions use team kind 2" % mid)
            if r["main"] == 2 and r["team"] not in (1, 17, 20):
                self.err("match_item %d: national team kind %d" % (mid, r["team"]))
            if r["team"] not in m["team_kind"]:
                self.err("match_item %d: team kind unknown" % mid)
            s = r["stgy"]
            if s and s not in STGYS:
                self.err("match_item %d: unknown strategy %s" % (mid, s))
            if s.startswith("World") and lvl != 4 or s.startswith("Cont") and lvl != 3 \
                    or s.startswith("Cntry") and lvl != 1:
                self.err("match_item %d: strategy %s held by a level-%d association" % (mid, s, lvl))
            if ("Club" in s) != (r["main"] == 1):
                self.err("match_item %d: strategy %s for main %d" % (mid, s, r["main"]))
            if not mmdd_ok(r["start_date"]) or not mmdd_ok(r["over_date"]):
                self.err("match_item %d: dates" % mid)
            if not 0 <= r["impact"] <= 10000:
                self.err("match_item %d: impact" % mid)
            if r["inter_year"] == 0 and r["last_year"] <= 0:
                self.err("match_item %d: edition years" % mid)
            if not 0 <= r["union_div"] <= 100 or not 0 <= r["join_div"] <= 100:
                self.err("match_item %d: shares" % mid)
            n = self.entrants(r, members)
            fee = 10.0 ** 9 * max(n, 1) ** r["relay_ratio"]
            if fee >= 1e15:
                self.err("match_item %d: broadcast fee can reach %.3g" % (mid, fee))
            simulated = r["is_fight"] > 0 or r["union"] == chosen
            st = steps.get(mid, {})
            if simulated:
                if not s:
                    self.err("match_item %d: simulated without a strategy" % mid)
                if 1 not in st:
                    self.err("match_item %d: simulated without stages" % mid)
                self.check_steps(r, st, n)
            ranks = sorted(prizes.get(mid, []))
            if ranks != list(range(1, len(ranks) + 1)) or len(ranks) > 8:
                self.err("match_item %d: prize ranks %s" % (mid, ranks))
            last = st[max(st)] if st else None
            groups = last["group"] if last else 1
            if groups > 1 and len(ranks) > 7:
                self.err("match_item %d: %d placings per final group do not fit the news" % (mid, len(ranks)))
            for k in ranks:
                key = ("GameNote809%d" if groups > 1 else "GameNote808%d") % k
                if key not in self.lang:
                    self.err("lang_info: %s missing" % key)
        for cid, r in m["cntry_item"].items():
            for lg in r["leagues"]:
                row = mi.get(lg)
                if row is None or (row["load"] <= 0 and cid != chosen):
                    self.err("cntry_item %d: league %d missing from the game" % (cid, lg))
                elif row["union"] != cid or row["stgy"] != "CntryClubLeagStgy" or row["kind"] != 1:
                    self.err("cntry_item %d: league %d is not its league" % (cid, lg))
            if len(set(r["leagues"])) != len(r["leagues"]):
                self.err("cntry_item %d: league listed twice" % cid)
            if r["leagues"] and r["leagues"] != sorted(r["leagues"], reverse=True):
                self.err("cntry_item %d: the top league should carry the largest id" % cid)
        for w in self.t["match_date"]:
            if not mmdd_ok(w["igday_beg"]) or not mmdd_ok(w["igday_end"]) \
                    or w["igday_end"] < w["igday_beg"]:
                self.err("match_date: window %s" % w)

    def entrants(self, r, members):
        """Expected number of entrants of an edition."""
        m = self.maps
        if r["count_lmt"] > 0:
            return r["count_lmt"]
        if r["stgy"] == "CntryClubLeagStgy":
            return sum(1 for x in m["club_item"].values() if x["match"] == r["id"])
        if r["stgy"] == "CntryClubCupStgy":
            return sum(1 for x in m["club_item"].values() if x["union"] == r["union"])
        if r["stgy"] == "ContCntryPreStgy":
            return len(members.get(r["union"], []))
        if r["stgy"] in ("WorldCntryCup2Stgy", "WorldClubCupStgy"):
            f = {"WorldClubCupStgy": "club_cup"}.get(r["stgy"], {1: "cntry_cup", 17: "u17_cup", 20: "u20_cup"}.get(r["team"]))
            return sum(m["match_item"][x[f]]["up_count"] for x in m["cont_item"].values()
                       if x[f] in m["match_item"])
        if r["stgy"] == "ContCntryCupStgy":
            pre = {1: "cntry_cup_pre", 17: "u17_cup_pre", 20: "u20_cup_pre"}[r["team"]]
            cont = m["cont_item"][r["union"]]
            q = m["match_item"].get(cont[pre])
            if q is None:
                return len(members.get(r["union"], []))
            last = self.steps_of(q["id"])
            groups = last[-1]["group"] if last else 1
            return groups * q["up_count"] if last else q["up_count"]
        return len(members.get(r["union"], []))

    def steps_of(self, mid):
        rows = [r for (i, _), r in self.maps["match_step"].items() if i == mid]
        return sorted(rows, key=lambda r: r["step"])

    def check_steps(self, r, st, n):
        mid = r["id"]
        nums = sorted(st)
        if nums != list(range(1, len(nums) + 1)):
            self.err("match_step %d: stages not contiguous" % mid)
            return
        total = 0
        teams = n
        for i in nums:
            s = st[i]
            total += s["rank_div"]
            if s["group"] < 1 or s["loop"] not in (1, 2) or s["inter_day"] < 1:
                self.err("match_step %d/%d: group, loop or inter_day" % (mid, i))
                continue
            if s["start_date"] > 0 and not mmdd_ok(s["start_date"]):
                self.err("match_step %d/%d: start date" % (mid, i))
            if i == 1 and s["start_date"] == r["start_date"]:
                self.err("match_step %d/1 starts on the edition's first day" % mid)
            if i == 1 and s["start_date"] == 0:
                self.err("match_step %d/1 starts today" % mid)
            if i > 1 and s["start_date"] == 0:
                self.err("match_step %d/%d starts on the previous matchday" % (mid, i))
            if not all(mmdd_ok(d) for d in s["dates"]):
                self.err("match_step %d/%d: dates" % (mid, i))
            if teams < 2 * s["group"]:
                self.err("match_step %d/%d: %d teams for %d groups" % (mid, i, teams, s["group"]))
            per = -(-teams // s["group"])
            days = (per - 1 if per % 2 == 0 else per) * s["loop"]
            if s["dates"] and len(s["dates"]) < days:
                self.err("match_step %d/%d: %d dates for %d matchdays" % (mid, i, len(s["dates"]), days))
            if s["note"] == 3 and s["group"] < 2:
                self.err("match_step %d/%d: semi-final news needs two pairings" % (mid, i))
            teams = s["group"] * s["up_count"] if i < len(nums) else teams
            if i < len(nums) and s["up_count"] < 1:
                self.err("match_step %d/%d: sends nobody on" % (mid, i))
        if total > 100:
            self.err("match_step %d: rank shares sum to %d" % (mid, total))

    # 6. awards
    def check_awards(self):
        m = self.maps
        ranks = {}
        for (aid, rk) in m["award_rank"]:
            ranks.setdefault(aid, set()).add(rk)
        for aid, r in m["award_item"].items():
            if r["load"] <= 0:
                continue
            if r["kind"] not in (1, 2, 3, 4):
                self.err("award_item %d: kind %d has no winners" % (aid, r["kind"]))
            if not 2 <= r["count"] <= 3:
                self.err("award_item %d: count" % aid)
            if ranks.get(aid, set()) != set(range(1, r["count"] + 1)):
                self.err("award_item %d: award_rank rows" % aid)
            lvl = m["union_item"].get(r["union"], {}).get("level")
            if lvl is None or lvl == 2:
                self.err("award_item %d: giver %d" % (aid, r["union"]))
            if not mmdd_ok(r["date"]):
                self.err("award_item %d: date" % aid)

    # 7. the chosen country
    def check_home(self):
        m = self.maps
        c = self.const
        chosen = c.get("DefaultSelectCntry")
        home = m["cntry_item"].get(chosen)
        if home is None:
            return
        clubs = [r for r in m["club_item"].values() if r["union"] == chosen]
        if not clubs:
            self.err("chosen country has no clubs")
        # owners: kind-1 clubs each need a distinct free owner of a fitting level
        owners = [r for r in m["tycon_item"].values() if r["cntry"] == chosen]
        taken = set()
        wants = []
        for club in (x for x in clubs if x["kind"] == 1):
            imp = 100 * club["std_player"]
            lv = next((r for r in self.t["club_level"] if r["dw_impact"] <= imp <= r["up_impact"]),
                      self.t["club_level"][0])
            wants.append((lv["tycon_level"][1], lv["tycon_level"][0], club))
        # matching of level intervals: the club with the lowest upper bound takes the lowest owner
        for hi, lo, club in sorted(wants, key=lambda w: (w[0], w[1], w[2]["id"])):
            fit = sorted((o for o in owners if lo <= o["level"] <= hi and o["id"] not in taken),
                         key=lambda o: (o["level"], o["id"]))
            if not fit:
                self.err("club_item %d: no free owner of level %d..%d" % (club["id"], lo, hi))
            else:
                taken.add(fit[0]["id"])
        if len(owners) - len(taken) < 5:
            self.err("chosen country: fewer than 5 owners left for new clubs")
        # club names per city
        per_city = {}
        for x in clubs:
            per_city[x["city"]] = per_city.get(x["city"], 0) + 1
        if per_city and max(per_city.values()) + 3 > len(self.t["club_name"]):
            self.err("club_name: too few names for the chosen country's cities")
        # leagues: clubs and room for the season
        for i, lg in enumerate(home["leagues"]):
            row = m["match_item"].get(lg)
            if row is None:
                continue
            n = sum(1 for x in clubs if x["match"] == lg)
            if n < 2:
                self.err("league %d: %d clubs" % (lg, n))
            if i == len(home["leagues"]) - 1 and row["dw_count"] > 0:
                free = sum(1 for x in clubs if x["match"] == 0 and x["std_player"] > 0)
                if free < row["dw_count"]:
                    self.err("league %d: too few league-less clubs to exchange" % lg)
            for st in self.steps_of(lg):
                if st["dates"]:
                    continue
                need = (n - 1 if n % 2 == 0 else n) * st["loop"]
                room = self.playable(home, st, row)
                if room < need:
                    self.err("league %d stage %d: %d playable days for %d matchdays" % (
                        lg, st["step"], room, need))
        if not (home["league_updw"] and all(
                not in_span(home["league_updw"], (m["match_item"][lg]["start_date"], m["match_item"][lg]["over_date"]))
                for lg in home["leagues"] if lg in m["match_item"])):
            self.err("chosen country: league_updw falls inside a season")
        sd = c.get("DefaultStartDate", 0) % 10000
        w0, w1 = home["winter_rest"]
        s0, s1 = home["summer_rest"]
        inside = (in_span(sd, (w0, w1)) and sd != w1) or (s0 <= sd < s1)
        if not inside:
            self.err("DefaultStartDate is not inside a rest period of the chosen country")
        talks = sorted(i for (cn, i) in m["assist_talk"] if cn == chosen)
        if not talks or talks != list(range(1, len(talks) + 1)):
            self.err("assist_talk: lines of the chosen country must run 1..n")

    def playable(self, home, st, row):
        """Matchdays a generated league stage can place between its start and closing day."""
        windows = [(w["igday_beg"], w["igday_end"]) for w in self.t["match_date"]]
        rests = [tuple(home["winter_rest"]), tuple(home["summer_rest"])]
        start = st["start_date"] if st["start_date"] > 0 else row["start_date"]
        over = row["over_date"]
        lens = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
        mds = [m * 100 + d for m in range(1, 13) for d in range(1, lens[m - 1] + 1)]
        i = mds.index(start)
        count = 0
        # weekdays of 2026 (1 January 2026 is a Thursday)
        wd = lambda md: (day_no(md) + 3) % 7
        j = i + 1
        step = st["inter_day"]
        while True:
            md = mds[j % 365]
            if md == over or j - i > 365:
                break
            if st["week_day"] < 0 or wd(md) == st["week_day"]:
                if not any(in_span(md, w) for w in windows + rests):
                    count += 1
                    j += step
                    continue
                j += step
                continue
            j += 1
        return count


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "data", "Config")
    problems = Checker(folder).run()
    for p in problems:
        print(p)
    print("%d problem(s)" % len(problems))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
