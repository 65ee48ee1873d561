"""Competitions of the shipped world: rows of match_item, match_step and prize_rank.

Ids: 51 world cup, 52 club world cup, 53 under-20 and 54 under-17 world cups;
per continent c the ids 1000c+1 (world cup qualifier), +2 (continental cup),
+3/+4 (under-20 cup and its qualifier), +5/+6 (under-17), +7 (club cup); the
qualifiers of the continental cups carry ids that also encode the direct world
cup places (hundreds) and a play-off place (remainder ≥ 1) of the continent,
used while the world cup qualifier has no result yet. National leagues are
10000 + 10 × country + 3 (top), 2, 1; the national cup 10000 + 10 × country + 9.
"""

import world as W

# continent -> id of the continental cup qualifier (direct × 100 + play-off)
CUP_PRE = {1: 401, 2: 500, 3: 301, 4: 402, 5: 10, 6: 1300}

# continental club cup quotas by rank inside the continent, and entrant limits
CLUB_QUOTAS = {
    1: ([2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1], 16),
    2: ([2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1], 16),
    3: ([2, 2, 1, 1, 1, 1], 8),
    4: ([3, 3, 2, 2, 1, 1, 1, 1, 1, 1], 16),
    5: ([2, 2, 1, 1, 1, 1], 8),
    6: ([4, 4, 4, 4, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1], 32),
}

NAT_PRIZE = [20, 12, 8, 5, 3, 2, 1.5, 1]
FIG_PRIZE = [5, 3, 2, 1.5, 1, 0.8, 0.6, 0.5]


def days_of(md):
    """Day number of a month-day inside a (non-leap) year."""
    month, day = divmod(md, 100)
    lens = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    if not (1 <= month <= 12 and 1 <= day <= lens[month - 1]):
        raise ValueError("bad month-day %d" % md)
    return sum(lens[:month - 1]) + day


class Builder:
    def __init__(self, gen):
        self.g = gen
        self.t = gen.t
        self.stage_names = {}

    def step_name(self, key, text):
        return self.g.key(key, text)

    def match(self, mid, name, abbr, **kw):
        row = {
            "id": mid, "name": self.g.key("Match%d" % mid, name), "desc": "",
            "abbr": self.g.key("MatchAbbr%d" % mid, abbr), "load": 1, "kind": 2, "main": 2,
            "team": 1, "stgy": "", "union": 0, "honor": 0, "impact": 1000, "is_fight": 1,
            "start_date": 101, "over_date": 1231, "inter_year": 1, "last_year": 2025,
            "count_lmt": 0, "up_count": 0, "dw_count": 0, "relay_ratio": 2.0,
            "union_div": 20, "join_div": 40,
        }
        for k, v in kw.items():
            if k not in row:
                raise KeyError(k)
            row[k] = v
        self.t["match_item"].append(row)
        return row

    def stages(self, m, stages, score_ratio, national):
        """stages: dicts with name, groups, loop, up, and either dates (fixed) or
        week_day/inter_day (generated); start: mmdd for stage 1, offset (≤ -1) later."""
        mid = m["id"]
        # timeline check of fixed dates, in days from the edition start
        start = days_of(m["start_date"])

        def rel(md):
            d = days_of(md) - start
            return d if d > 0 else d + 365
        last = 0
        for i, s in enumerate(stages, 1):
            st = s.get("start", -1)
            if i == 1:
                if st <= 0 or rel(st) <= 0:
                    raise ValueError("stage 1 of %d must start after the edition" % mid)
                begin = rel(st)
            else:
                if st > 0:
                    raise ValueError("later stages start relative to the last one")
                begin = last + (-st)
            if "dates" in s:
                ds = [rel(d) for d in s["dates"]]
                if ds != sorted(ds) or len(set(ds)) != len(ds) or ds[0] <= begin:
                    raise ValueError("dates of %d stage %d out of order" % (mid, i))
                if ds[-1] >= rel(m["over_date"]):
                    raise ValueError("dates of %d stage %d pass the closing day" % (mid, i))
                last = ds[-1]
            else:
                last = begin + s.get("span", 0)
            n = s["groups"]
            note = s["note"]
            self.t["match_step"].append({
                "id": mid, "step": i, "name": s["name"], "group": n,
                "show": s.get("show", 1), "note": note, "loop": s["loop"],
                "is_away": 0, "is_point": s.get("is_point", 0), "up_count": s["up"],
                "start_date": st, "week_day": s.get("week_day", -1),
                "inter_day": s.get("inter_day", 7), "neg_score": 1 if national else 0,
                "score_ratio": score_ratio, "rank_div": s.get("rank_div", 10),
                "dates": s.get("dates", []),
            })

    def prizes(self, mid, ranks, scale=1.0):
        for r in range(1, ranks + 1):
            self.t["prize_rank"].append({
                "id": mid, "rank": r, "add_impact": round(NAT_PRIZE[r - 1] * scale, 2),
                "add_score": round(NAT_PRIZE[r - 1] * scale, 2),
                "figure_score": round(FIG_PRIZE[r - 1] * scale, 2),
                "figure_impact": round(FIG_PRIZE[r - 1] * scale, 2)})


def knockout(b, name_key, teams, dates=None, loop=1, note=2, rank_div=10, **gen):
    s = {"name": name_key, "groups": teams // 2, "loop": loop, "up": 1, "show": 0,
         "note": note, "is_point": 1, "rank_div": rank_div}
    if dates is not None:
        s["dates"] = dates
    s.update(gen)
    return s


def group(name_key, groups, loop, up, dates=None, rank_div=10, **gen):
    s = {"name": name_key, "groups": groups, "loop": loop, "up": up, "show": 1, "note": 1,
         "rank_div": rank_div}
    if dates is not None:
        s["dates"] = dates
    s.update(gen)
    return s


def build(gen):
    b = Builder(gen)
    k = gen.key
    N = {
        "group": k("StepGroup", "小组赛"), "pre1": k("StepPre1", "第一阶段"),
        "pre2": k("StepPre2", "第二阶段"), "final_round": k("StepFinalRound", "决赛阶段"),
        "r32": k("StepR32", "1/16决赛"), "r16": k("StepR16", "1/8决赛"),
        "qf": k("StepQF", "1/4决赛"), "sf": k("StepSF", "半决赛"), "final": k("StepFinal", "决赛"),
        "league": k("StepLeague", "常规赛"), "playoff": k("StepPlayoff", "附加赛"),
        "rank": k("StepRank", "排名"),
    }
    conts = {int(c["id"]): c for c in gen.conts}
    short = {1: "亚洲", 2: "非洲", 3: "中北美洲及加勒比海", 4: "南美洲", 5: "大洋洲", 6: "欧洲"}
    members = {c: [x for x in gen.countries if x["cont"] == c] for c in conts}

    # ---------------- world competitions ----------------
    # national teams' competitions pay a few years of a country's income at most: a
    # windfall much larger would make a small country a hundred times richer at once
    m = b.match(51, "国际足联世界杯", "世界杯", stgy="WorldCntryCup1Stgy", union=0, honor=1,
                impact=9000, start_date=601, over_date=720, inter_year=4, last_year=2026,
                count_lmt=32, relay_ratio=0.5, union_div=30, join_div=40)
    b.stages(m, [
        group(N["group"], 8, 1, 2, dates=[612, 616, 620], start=605, rank_div=20),
        knockout(b, N["r16"], 16, dates=[624], start=-1),
        knockout(b, N["qf"], 8, dates=[628], start=-1),
        knockout(b, N["sf"], 4, dates=[702], note=3, start=-1),
        knockout(b, N["final"], 2, dates=[706], note=4, start=-1, rank_div=20),
    ], 60, True)
    b.prizes(51, 2, 0.5)

    m = b.match(52, "国际足联俱乐部世界杯", "世俱杯", main=1, team=2, stgy="WorldClubCupStgy",
                union=0, impact=7000, start_date=1201, over_date=1222, inter_year=1,
                last_year=2025, relay_ratio=1.8, union_div=30, join_div=40)
    b.stages(m, [
        group(N["group"], 2, 1, 1, dates=[1205, 1208, 1211], start=1203, rank_div=30),
        knockout(b, N["final"], 2, dates=[1218], note=4, start=-1, rank_div=30),
    ], 0, False)
    b.prizes(52, 2, 1.0)

    for mid, team, name, abbr, last, start, over, dates in (
            (53, 20, "国际足联U20世界杯", "U20世界杯", 2027, 501, 630,
             [[520, 523, 526], [530], [603], [607]]),
            (54, 17, "国际足联U17世界杯", "U17世界杯", 2027, 1001, 1130,
             [[1020, 1023, 1026], [1030], [1103], [1107]])):
        m = b.match(mid, name, abbr, team=team, stgy="WorldCntryCup2Stgy", union=0, honor=1,
                    impact=4000 if team == 20 else 3500, start_date=start, over_date=over,
                    inter_year=2, last_year=last, relay_ratio=2.7, union_div=30, join_div=40)
        b.stages(m, [
            group(N["group"], 4, 1, 2, dates=dates[0], start=start + 10, rank_div=20),
            knockout(b, N["qf"], 8, dates=dates[1], start=-1),
            knockout(b, N["sf"], 4, dates=dates[2], note=3, start=-1),
            knockout(b, N["final"], 2, dates=dates[3], note=4, start=-1, rank_div=20),
        ], 10, True)
        b.prizes(mid, 2, 0.5)

    # ---------------- continental competitions ----------------
    sep_oct = [902, 905, 908, 1007, 1010, 1013]
    nov_mar = [1111, 1114, 1117, 319, 322, 325]
    ten = sep_oct + [1111, 1114, 1117, 322]
    wq = {
        1: ([group(N["pre1"], 12, 2, 1, dates=sep_oct, start=820),
             group(N["pre2"], 4, 2, 1, dates=nov_mar, start=-1)], 1, 3000),
        2: ([group(N["pre1"], 18, 2, 1, dates=sep_oct, start=820),
             group(N["pre2"], 5, 2, 1, dates=nov_mar, start=-1)], 1, 2800),
        3: ([group(N["pre1"], 9, 2, 1, dates=sep_oct, start=820),
             group(N["pre2"], 3, 2, 1, dates=nov_mar, start=-1)], 1, 2800),
        4: ([group(N["league"], 1, 1, 4, dates=sep_oct + [1111, 1114, 1117], start=820)], 4, 4000),
        5: ([group(N["group"], 2, 1, 1, dates=[902, 905, 908, 1007, 1010], start=820),
             knockout(b, N["final"], 2, dates=[1111, 1117], loop=2, note=4, start=-1)], 0, 1500),
        6: ([group(N["group"], 13, 2, 1, dates=ten, start=820)], 1, 4000),
    }
    # continental cups: (name, abbr, last_year, inter_year, start, over, stages, impact, ratio)
    cups = {
        1: ("亚足联亚洲杯", "亚洲杯", 2027, 4, 601, 731, 16, 5000, 2.0),
        2: ("非洲国家杯", "非洲杯", 2027, 2, 105, 215, 16, 4500, 2.0),
        3: ("中北美洲及加勒比海金杯赛", "金杯赛", 2027, 2, 601, 731, 16, 4500, 2.0),
        4: ("南美洲足球锦标赛", "美洲杯", 2028, 4, 601, 731, 8, 7000, 1.0),
        5: ("大洋洲国家杯", "大洋洲杯", 2028, 4, 601, 731, 8, 2000, 3.6),
        6: ("欧洲足球锦标赛", "欧洲杯", 2028, 4, 601, 731, 16, 8000, 0.9),
    }
    # qualifiers of the continental cups: stages and places per final group
    cup_pre = {
        1: ([group(N["group"], 8, 2, 2, dates=ten, start=820)], 2),
        2: ([group(N["group"], 16, 2, 1, dates=sep_oct, start=820)], 1),
        3: ([group(N["group"], 8, 2, 2, dates=ten, start=820)], 2),
        4: ([group(N["group"], 2, 2, 4, dates=ten, start=820)], 4),
        5: ([group(N["group"], 2, 1, 4, dates=[902, 905, 908, 1007, 1010], start=820)], 4),
        6: ([group(N["group"], 16, 2, 1, dates=sep_oct, start=820)], 1),
    }
    youth_up = {1: 3, 2: 3, 3: 2, 4: 3, 5: 1, 6: 4}
    club_impact = {1: 4500, 2: 3500, 3: 3500, 4: 6000, 5: 1500, 6: 8000}
    club_ratio = {1: 2.15, 2: 2.6, 3: 3.4, 4: 1.9, 5: 4.0, 6: 1.45}
    club_names = {1: ("亚足联冠军联赛", "亚冠"), 2: ("非洲冠军联赛", "非冠"),
                  3: ("中北美洲及加勒比海冠军杯", "中北美冠军杯"), 4: ("南美解放者杯", "解放者杯"),
                  5: ("大洋洲冠军联赛", "大洋洲冠军联赛"), 6: ("欧洲冠军联赛", "欧冠")}
    conf_rows = []
    for c in sorted(conts):
        base = 1000 * c
        sh = short[c]
        # world cup qualifier
        stg, up, imp = wq[c]
        m = b.match(base + 1, "世界杯%s区预选赛" % sh, "世预赛", stgy="ContCntryPreStgy", union=c,
                    honor=1, impact=imp, start_date=815, over_date=430, inter_year=4,
                    last_year=2025, up_count=up, relay_ratio=2.0, union_div=30, join_div=40)
        b.stages(m, stg, 40, True)
        b.prizes(base + 1, 2, 0.3)
        # continental cup and its qualifier
        name, abbr, last, inter, start, over, size, imp, ratio = cups[c]
        pre = CUP_PRE[c]
        pstg, pup = cup_pre[c]
        m = b.match(pre, name + "预选赛", abbr + "预选赛",
                    stgy="ContCntryPreStgy", union=c, honor=1, impact=max(1500, imp // 2),
                    start_date=815, over_date=430 if pstg[0]["dates"][-1] < 500 else 1130,
                    inter_year=inter, last_year=last - 1, up_count=pup, relay_ratio=2.0,
                    union_div=30, join_div=40)
        b.stages(m, pstg, 40, True)
        b.prizes(pre, 2, 0.3)
        m = b.match(base + 2, name, abbr, stgy="ContCntryCupStgy", union=c, honor=1,
                    impact=imp, count_lmt=size, start_date=start, over_date=over, inter_year=inter,
                    last_year=last, up_count=1, relay_ratio=ratio, union_div=30, join_div=40)
        if start == 105:
            d = [[115, 119, 123], [127], [131], [204]]
        else:
            d = [[612, 616, 620], [624], [628], [702]]
        if size == 16:
            stg = [group(N["group"], 4, 1, 2, dates=d[0], start=start + 4, rank_div=20),
                   knockout(b, N["qf"], 8, dates=d[1], start=-1),
                   knockout(b, N["sf"], 4, dates=d[2], note=3, start=-1),
                   knockout(b, N["final"], 2, dates=d[3], note=4, start=-1, rank_div=20)]
        else:
            stg = [group(N["group"], 2, 1, 2, dates=d[0], start=start + 4, rank_div=20),
                   knockout(b, N["sf"], 4, dates=d[2], note=3, start=-1),
                   knockout(b, N["final"], 2, dates=d[3], note=4, start=-1, rank_div=20)]
        b.stages(m, stg, 50, True)
        b.prizes(base + 2, 2, 0.4)
        # youth cups: an unranked qualifier (drawn by strength) feeds eight teams
        for team, cup_id, pre_id, wc_start, cup_dates in (
                (20, base + 3, base + 4, (801, 1031), ([902, 905, 908], [1007, 1010, 1013])),
                (17, base + 5, base + 6, (801, 331), ([1111, 1114, 1117], [319, 322, 325]))):
            label = "U%d" % team
            m = b.match(pre_id, "%s%s青年锦标赛预选赛" % (sh, label), "%s预选赛" % label,
                        kind=1, team=team, stgy="ContCntryPreStgy", union=c, honor=1,
                        impact=800, is_fight=0, start_date=301, over_date=630, inter_year=2,
                        last_year=2026, up_count=8, relay_ratio=2.0, union_div=30, join_div=40)
            b.prizes(pre_id, 8, 0.1)
            m = b.match(cup_id, "%s%s青年锦标赛" % (sh, label), "%s锦标赛" % label,
                        team=team, stgy="ContCntryCupStgy", union=c, honor=1, impact=1500,
                        count_lmt=8,
                        start_date=wc_start[0], over_date=wc_start[1], inter_year=2,
                        last_year=2026, up_count=youth_up[c], relay_ratio=2.5,
                        union_div=30, join_div=40)
            b.stages(m, [
                group(N["group"], 2, 1, 2, dates=cup_dates[0], start=820, rank_div=20),
                group(N["final_round"], 1, 1, 4, dates=cup_dates[1], start=-1, rank_div=40),
            ], 10, True)
            b.prizes(cup_id, 4, 0.3)
        # continental club cup
        quotas, lmt = CLUB_QUOTAS[c]
        cname, cabbr = club_names[c]
        m = b.match(base + 7, cname, cabbr, main=1, team=2, stgy="ContClubCupStgy", union=c,
                    impact=club_impact[c], start_date=801, over_date=531, inter_year=1,
                    last_year=2025, count_lmt=lmt, up_count=1, relay_ratio=club_ratio[c],
                    union_div=20, join_div=40)
        gw = dict(week_day=3, inter_day=14)
        if lmt == 32:
            stg = [group(N["group"], 8, 2, 2, start=910, rank_div=20, **gw),
                   knockout(b, N["r16"], 16, loop=2, start=-14, **gw),
                   knockout(b, N["qf"], 8, loop=2, start=-14, **gw),
                   knockout(b, N["sf"], 4, loop=2, note=3, start=-14, **gw),
                   knockout(b, N["final"], 2, note=4, start=-14, rank_div=20, **gw)]
        elif lmt == 16:
            stg = [group(N["group"], 4, 2, 2, start=910, rank_div=20, **gw),
                   knockout(b, N["qf"], 8, loop=2, start=-14, **gw),
                   knockout(b, N["sf"], 4, loop=2, note=3, start=-14, **gw),
                   knockout(b, N["final"], 2, note=4, start=-14, rank_div=20, **gw)]
        else:
            stg = [knockout(b, N["qf"], 8, loop=2, start=910, **gw),
                   knockout(b, N["sf"], 4, loop=2, note=3, start=-14, **gw),
                   knockout(b, N["final"], 2, note=4, start=-14, rank_div=20, **gw)]
        b.stages(m, stg, 0, False)
        b.prizes(base + 7, 2, 0.6)
        conf_rows.append((c, quotas))

    # ---------------- national competitions ----------------
    home_names = [(11013, "中国足球超级联赛", "中超", 3000, 3.0, 0, 2),
                  (11012, "中国足球甲级联赛", "中甲", 1500, 4.0, 2, 2),
                  (11011, "中国足球乙级联赛", "中乙", 800, 4.0, 2, 2)]
    cal = W.CALENDARS["spring"]
    for mid, name, abbr, imp, ratio, upc, dwc in home_names:
        m = b.match(mid, name, abbr, load=1, kind=1, main=1, team=2, stgy="CntryClubLeagStgy",
                    union=101, impact=imp, start_date=cal["league_start"],
                    over_date=cal["league_over"], up_count=upc, dw_count=dwc,
                    relay_ratio=ratio, union_div=20, join_div=50)
        b.stages(m, [group(N["league"], 1, 2, 0, start=cal["league_step"], week_day=6,
                           inter_day=7, rank_div=40)], 0, False)
        b.prizes(mid, 8, {11013: 1.0, 11012: 0.6, 11011: 0.4}[mid])
    m = b.match(11019, "中国足协杯", "足协杯", load=1, kind=2, main=1, team=2,
                stgy="CntryClubCupStgy", union=101, impact=1500,
                start_date=cal["cup_start"], over_date=cal["cup_over"], count_lmt=32,
                relay_ratio=3.5, union_div=20, join_div=40)
    gw = dict(week_day=3, inter_day=7)
    b.stages(m, [knockout(b, N["r32"], 32, start=410, **gw),
                 knockout(b, N["r16"], 16, start=-14, **gw),
                 knockout(b, N["qf"], 8, start=-14, **gw),
                 knockout(b, N["sf"], 4, note=3, start=-14, **gw),
                 knockout(b, N["final"], 2, note=4, start=-14, rank_div=20, **gw)], 0, False)
    b.prizes(11019, 2, 0.8)

    # leagues abroad: not simulated, ranked on their closing day by team strength; their
    # impact starts near its ceiling (average standard × 100 + 1000), so promotions
    # cannot multiply the fee (impact^9), and the small ratio keeps the country's share
    # about what one yearly standard upgrade costs, which is what the country spends
    for cntry, league, name, abbr in gen.abroad_leagues:
        c = gen.cby[cntry]
        cal = W.CALENDARS[W.CALENDAR_OF_REGION[c["area"]]]
        b.match(league, name, abbr, load=1, kind=1, main=1, team=2, stgy="CntryClubLeagStgy",
                union=cntry, impact=100 * gen.std[cntry] + 500, is_fight=0,
                start_date=cal["league_start"], over_date=cal["league_over"],
                relay_ratio=0.5, union_div=20, join_div=50)
        b.prizes(league, 8, 0.5)

    # continent rows
    for c in sorted(conts):
        row = conts[c]
        base = 1000 * c
        quotas = CLUB_QUOTAS[c][0]
        gen.t["cont_item"].append({
            "id": c, "name": gen.key("Cont%d" % c, short[c] if c != 3 else "中北美洲"), "desc": "",
            "impact": int(row["impact"]), "new_coach": 0, "new_judge": 0,
            "join_power": int(row["join_power"]), "join_money": int(row["join_money"]),
            "world_pre": base + 1, "world_pre_join": 0, "cntry_cup": base + 2,
            "cntry_cup_pre": CUP_PRE[c], "u20_cup": base + 3, "u20_cup_pre": base + 4,
            "u17_cup": base + 5, "u17_cup_pre": base + 6, "club_cup": base + 7,
            "clup_cup_join": quotas})
