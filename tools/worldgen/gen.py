#!/usr/bin/python3
"""Writes the shipped configuration tables (data/Config/*.json).

Sources: the CSV lists under sources/ and the tuning tables in world.py.
Traditional Chinese is derived from the simplified texts with OpenCC (s2hk) and
the override table sources/tchinese_overrides.csv, and stored next to them in
lang_info, so the game never converts at run time.
The output is deterministic: the same sources give byte-identical files.

Usage: /usr/bin/python3 tools/worldgen/gen.py [--out DIR]
"""

import argparse
import csv
import json
import os
import random
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import world as W  # noqa: E402

SRC = os.path.join(HERE, "sources")
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

TABLES = [
    "const_int", "const_str", "ascii_info", "lang_info", "form_info",
    "cont_item", "area_item", "cntry_kind", "cntry_envir", "cntry_level",
    "cntry_policy", "cntry_item", "cntry_oprt", "cntry_rand", "union_level",
    "union_item", "city_level", "city_policy", "city_item", "club_name",
    "club_kind", "club_level", "club_state", "club_item", "field_main",
    "field_state", "field_item", "match_kind", "match_main", "match_level",
    "match_item", "match_step", "match_date", "media_level", "media_item",
    "award_kind", "award_item", "award_rank", "prize_rank", "spons_level",
    "spons_item", "relay_level", "relay_item", "tycon_level", "tycon_state",
    "tycon_item", "figure_name", "figure_kind", "figure_level", "player_prop",
    "player_place", "player_state", "player_injury", "coach_prop",
    "coach_kind", "coach_state", "judge_prop", "judge_kind", "forma_item",
    "team_kind", "timing_kind", "assist_tip", "assist_talk",
]

HOME = 101          # the default country (China)
WORLD = 0


def read_csv(name):
    with open(os.path.join(SRC, name), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


class Lang:
    """Collects language keys with their simplified text."""

    def __init__(self):
        self.rows = {}

    def add(self, key, text):
        if not text:
            raise ValueError("empty text for key %s" % key)
        old = self.rows.get(key)
        if old is not None and old != text:
            raise ValueError("key %s has two texts: %r / %r" % (key, old, text))
        self.rows[key] = text
        return key


def to_traditional(texts):
    """Converts a list of simplified texts with the OpenCC command-line tool (Hong Kong
    mode: it keeps the mainland names of players, clubs and places, which the Taiwan
    phrase mode rewrites, sometimes wrongly), then applies the override table."""
    payload = "\n".join(t.replace("\n", " ") for t in texts) + "\n"
    out = subprocess.run(["opencc", "-c", "s2hk.json"], input=payload.encode("utf-8"),
                         stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
    lines = out.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) != len(texts):
        raise RuntimeError("opencc returned %d lines for %d texts" % (len(lines), len(texts)))
    overrides = [(r["from"], r["to"]) for r in read_csv("tchinese_overrides.csv")]
    for i, line in enumerate(lines):
        for old, new in overrides:
            line = line.replace(old, new)
        lines[i] = line
    return lines


def weighted_attack(share, weights):
    """Attack and defence weights of a position from its attack share."""
    a, d, p, s = weights
    attack = {1: round(share * 0.7, 3), 3: round(share * 0.15, 3), 4: round(share * 0.15, 3)}
    rest = 1.0 - share
    defend = {2: round(rest * 0.7, 3), 3: round(rest * 0.15, 3), 4: round(rest * 0.15, 3)}
    return attack, defend


class Gen:
    def __init__(self):
        self.rng = random.Random(20250110)
        self.name_rng = random.Random(505)
        self.lang = Lang()
        self.t = {name: [] for name in TABLES}
        self.countries = read_csv("countries.csv")
        self.conts = read_csv("continents.csv")
        self.regions = read_csv("regions.csv")
        self.region_cont = {int(r["id"]): int(r["cont"]) for r in self.regions}
        for c in self.countries:
            c["id"] = int(c["id"])
            c["area"] = int(c["area"])
            c["cont"] = self.region_cont[c["area"]]
            c["pop"] = int(c["pop"])
            c["score"] = int(c["score"])
        self.cby = {c["id"]: c for c in self.countries}
        self.cities = []          # city rows
        self.city_name = {}       # city id -> name text
        self.clubs = []
        self.leagues = {}         # country id -> list of league ids, top first
        self.std = {}             # country id -> std_player

    # ---- helpers -------------------------------------------------------
    def key(self, key, text):
        return self.lang.add(key, text)

    def std_of(self, score):
        """Player standard of a country from its rating: monotone, so the world ranking's
        order holds, and narrow, because the match engine turns a side twice as strong
        into a rout (see world.STD_RANGE)."""
        lo, hi = W.STD_RANGE
        s_lo, s_hi = W.SCORE_RANGE
        x = min(max(score, s_lo), s_hi)
        return round(lo + (x - s_lo) * (hi - lo) / (s_hi - s_lo))

    # ---- constants, units, texts --------------------------------------
    def constants(self):
        self.t["const_int"] = [{"key": k, "value": v} for k, v in W.CONST_INT]
        self.t["ascii_info"] = [{"ascii": 10000, "unit1": "Unit1", "unit2": "Unit2",
                                 "unit3": "Unit3", "unit4": "Unit4"}]
        for row in read_csv("texts.csv"):
            self.key(row["key"], row["text"])
        for n in range(1, 21):
            self.key("MatchRank%d" % n, {1: "冠军", 2: "亚军", 3: "季军", 4: "殿军"}.get(
                n, "第%d名" % n))
        for n in range(1, 9):
            self.key("GameNote808%d" % n, "{0}最终排名：" + "、".join(
                "{%d}" % (i + 1) for i in range(n)))
        for n in range(1, 8):
            self.key("GameNote809%d" % n, "{0}第{1}组最终排名：" + "、".join(
                "{%d}" % (i + 2) for i in range(n)))

    # ---- associations ---------------------------------------------------
    def associations(self):
        t = self.t
        t["union_level"] = [
            {"level": 1, "name": self.key("UnionLevel1", "国家（地区）足协")},
            {"level": 2, "name": self.key("UnionLevel2", "区域足联")},
            {"level": 3, "name": self.key("UnionLevel3", "洲际足联")},
            {"level": 4, "name": self.key("UnionLevel4", "国际足联")},
        ]
        t["union_item"].append({
            "id": WORLD, "name": self.key("Union0", "国际足联"), "desc": "",
            "full": self.key("UnionFull0", "国际足球联合会"),
            "abbr": self.key("UnionAbbr0", "国际足联"), "level": 4})
        for c in self.conts:
            cid = int(c["id"])
            t["union_item"].append({
                "id": cid, "name": self.key("Union%d" % cid, c["name"]), "desc": "",
                "full": self.key("UnionFull%d" % cid, c["full"]),
                "abbr": self.key("UnionAbbr%d" % cid, c["abbr"]), "level": 3})
        for r in self.regions:
            rid = int(r["id"])
            t["area_item"].append({"id": rid, "name": self.key("Area%d" % rid, r["name"]),
                                   "desc": "", "cont": int(r["cont"]), "union": rid})
            t["union_item"].append({
                "id": rid, "name": self.key("Union%d" % rid, r["full"]), "desc": "",
                "full": self.key("UnionFull%d" % rid, r["full"]),
                "abbr": self.key("UnionAbbr%d" % rid, r["abbr"]), "level": 2})
        for c in self.countries:
            cid = c["id"]
            nm = c["name"]
            t["union_item"].append({
                "id": cid, "name": self.key("Union%d" % cid, nm + "足协"), "desc": "",
                "full": self.key("UnionFull%d" % cid, nm + "足球协会"),
                "abbr": self.key("UnionAbbr%d" % cid, nm), "level": 1})
        t["cntry_kind"] = [{"kind": k, "name": self.key("CntryKind%d" % k, n),
                            "team_name": self.key("CntryTeam%d" % k, tn)}
                           for k, n, tn in W.CNTRY_KINDS]

    # ---- country-level tables -------------------------------------------
    def country_tables(self):
        t = self.t
        t["cntry_envir"] = [{"index": i, "up_next": n, "cost_power": cp, "city_policy": p,
                             "club_create": cc, "tycon_invest": ti, "figure_upd": fu,
                             "add_player": [], "add_coach": [], "add_judge": []}
                            for i, n, cp, p, cc, ti, fu in W.ENVIRS]
        t["cntry_level"] = [{"level": i + 1, "name": self.key("CntryLevel%d" % (i + 1), n),
                             "dw_impact": dw, "up_impact": up, "spons_level": sl,
                             "spons_count": sc, "supot_money": sm, "supot_power": sp}
                            for i, (n, dw, up, sl, sc, sm, sp) in enumerate(W.CNTRY_LEVELS)]
        t["cntry_oprt"] = [{"id": i, "name": self.key("CntryOprt%d" % i, n),
                            "desc": self.key("CntryOprtDesc%d" % i, d), "icon": icon}
                           for i, n, d, icon in W.CNTRY_OPRTS]
        t["cntry_rand"] = [{"kind": k, "name": self.key("CntryRand%d" % k, n), "weight": w}
                           for (k, w), n in zip(W.CNTRY_RANDS, [
                               "改善足球环境", "提升球员水平", "提升教练水平",
                               "提升裁判水平", "推广本国赛事"])]

    def country_rows(self, comps):
        """cntry_item rows; needs the league ids (self.leagues)."""
        rng = random.Random(7)
        for c in self.countries:
            cid = c["id"]
            cal = W.CALENDARS[W.CALENDAR_OF_REGION[c["area"]]]
            std = self.std[cid]
            pop = c["pop"]
            lo_p, hi_p = reg_limits(pop, 8, False)
            lo_c, hi_c = reg_limits(pop, 7, True)
            pot = min(95, std + 25)
            reg_p = int(10 ** (5.5 * log10(pot / 10.0)))
            reg_p = max(lo_p, min(hi_p, reg_p))
            reg_c = max(lo_c, min(hi_c, reg_p // 20))
            reg_j = max(lo_c, min(hi_c, reg_p // 30))
            env = 3 if cid == HOME else max(1, min(10, 1 + std // 10))
            kind = 2 if c["name"] in TERRITORIES else 1
            self.t["cntry_item"].append({
                "id": cid, "name": self.key("Cntry%d" % cid, c["name"]), "desc": "",
                "kind": kind, "area": c["area"], "cont": c["cont"], "ascii": 10000,
                "score": c["score"], "figure_name": self.name_kind[c["names"]],
                "prop_random": 101 + rng.randrange(0, 11) * 100 + rng.randrange(0, 27),
                "club_invest": cal["club_invest"], "tycon_state": cal["tycon_state"],
                "league_updw": cal["league_updw"],
                "area_union": c["area"], "cont_union": c["cont"], "world_union": WORLD,
                "pop_count": pop, "env_index": env,
                "new_player": 301, "new_coach": 305, "new_judge": 310,
                "reg_player": reg_p, "reg_coach": reg_c, "reg_judge": reg_j,
                "std_player": std, "std_coach": max(5, std - 5), "std_judge": max(5, std - 8),
                "winter_rest": cal["winter_rest"], "summer_rest": cal["summer_rest"],
                "leagues": self.leagues.get(cid, []),
            })

    # ---- cities -----------------------------------------------------------
    def city_tables(self):
        t = self.t
        t["city_level"] = [{"level": lv, "name": self.key("CityLevel%d" % lv, n)}
                           for lv, n in W.CITY_LEVEL_NAMES]
        t["city_policy"] = [{
            "id": i, "name": self.key("CityPolicy%d" % i, n), "desc": "",
            "do_desc": self.key("CityPolicyDo%d" % i, do), "no_desc": self.key("CityPolicyNo%d" % i, no),
            "weight": w, "add_env": env, "eff_player": ep, "eff_coach": ec, "eff_judge": ej}
            for i, n, do, no, w, env, ep, ec, ej in W.CITY_POLICIES]
        self.home_city_slots = []
        for r in read_csv("cn_cities.csv"):
            cid = int(r["id"])
            pol = [int(x) for x in r["policies"].split(";") if x]
            n_clubs = int(r["clubs"])
            self.add_city(cid, r["name"], HOME, int(r["level"]), pol,
                          load=1 if n_clubs > 0 or cid == 1 else 0)
            self.home_city_slots += [cid] * n_clubs
        # every other country: its capital, loaded in every game
        self.abroad_city = {}
        for c in self.countries:
            if c["id"] == HOME:
                continue
            city = c["id"] * 10
            self.add_city(city, c["capital"], c["id"], 1, [])
            self.abroad_city[c["id"]] = {c["capital"]: city}

    def add_city(self, cid, name, cntry, level, policys, load=1):
        self.t["city_item"].append({"id": cid, "name": self.key("City%d" % cid, name), "desc": "",
                                    "load": load, "cntry": cntry, "level": level,
                                    "policys": policys})
        self.city_name[cid] = name

    def abroad_city_id(self, cntry, name):
        known = self.abroad_city[cntry]
        if name not in known:
            known[name] = cntry * 10 + len(known)
            if len(known) > 10:
                raise ValueError("too many cities for country %d" % cntry)
            self.add_city(known[name], name, cntry, 2, [])
        return known[name]

    # ---- name pools -------------------------------------------------------
    def names(self):
        self.name_kind = {}
        for r in read_csv("name_groups.csv"):
            kind = int(r["kind"])
            self.name_kind[r["code"]] = kind
            for index, col in ((1, "first"), (2, "second")):
                for n, part in enumerate(r[col].split(), 1):
                    key = self.key("FigName%d_%d_%d" % (kind, index, n), part)
                    self.t["figure_name"].append({"kind": kind, "index": index, "sex": 1,
                                                  "name": key})

    # ---- clubs ------------------------------------------------------------
    def club_words(self):
        words = [r["name"] for r in read_csv("club_words.csv")]
        banned = {r["name"] for r in read_csv("real_clubs.csv")}
        self.words = []
        for i, w in enumerate(words, 1):
            self.words.append(self.key("ClubName%d" % i, w))
            self.t["club_name"].append({"name": "ClubName%d" % i})
        self.word_text = words
        for city in self.city_name.values():
            for w in words:
                if city + w in banned:
                    raise ValueError("club name %s%s is a real club" % (city, w))

    def club_name_for(self, city, used):
        """City + a word not yet used in that city, drawn at random (seeded)."""
        free = [i for i in range(len(self.words)) if (city, i) not in used]
        if not free:
            raise ValueError("out of club names for city %d" % city)
        i = self.name_rng.choice(free)
        used.add((city, i))
        return "City%d&%s" % (city, self.words[i])

    def club_tables(self):
        t = self.t
        t["club_kind"] = [
            {"kind": 1, "name": self.key("ClubKind1", "企业俱乐部"),
             "desc": self.key("ClubKindDesc1", "投资方：{0}"), "weight": 3},
            {"kind": 2, "name": self.key("ClubKind2", "会员制俱乐部"),
             "desc": self.key("ClubKindDesc2", "会员人数：{0}"), "weight": 1},
        ]
        t["club_level"] = [{"level": i + 1, "name": self.key("ClubLevel%d" % (i + 1), n),
                            "dw_impact": dw, "up_impact": up, "tycon_level": tl,
                            "spons_level": 0, "spons_count": 0}
                           for i, (n, dw, up, tl) in enumerate(W.CLUB_LEVELS)]
        t["club_state"] = [{"id": i, "name": self.key("ClubState%d" % (i + 1), n), "desc": "",
                            "ratio": r} for i, n, r in W.CLUB_STATES]
        t["field_main"] = [{"main": 1, "name": self.key("FieldMain1", "俱乐部球场")},
                           {"main": 2, "name": self.key("FieldMain2", "城市球场")},
                           {"main": 3, "name": self.key("FieldMain3", "国家体育场")}]
        t["field_state"] = [{"state": 0, "name": self.key("FieldState0", "正常使用")},
                            {"state": 1, "name": self.key("FieldState1", "改造中")}]

    def home_clubs(self):
        """The default country's pyramid: three leagues of 16 and amateur clubs."""
        rng = random.Random(101)
        slots = list(self.home_city_slots)
        # bigger cities first, shuffled inside their level, so top clubs sit in big cities
        level = {r["id"]: r["level"] for r in self.t["city_item"]}
        rng.shuffle(slots)
        slots.sort(key=lambda c: level[c])
        used = set()
        base = HOME * 100
        # each tier at the standard its owners' injection pays for (world.TYCON_LEVELS):
        # the top league at level 4, the second at level 3, the rest at level 2; close
        # tiers also keep a cup tie between top and bottom a match
        tiers = [(11013, 16, (50, 52)), (11012, 16, (38, 43)), (11011, 16, (30, 34)),
                 (0, len(slots) - 48, (30, 34))]
        n = 0
        for league, count, (lo, hi) in tiers:
            for _ in range(count):
                city = slots[n]
                n += 1
                std = rng.randrange(lo, hi)
                kind = 2 if rng.random() < 0.2 else 1
                self.add_club(base + n, city, HOME, league, kind, std, [max(5, std - 4), std + 5],
                              used, load=0)

    def add_club(self, cid, city, cntry, league, kind, std, stds, used, load=1):
        name = self.club_name_for(city, used)
        fans = int(1000 * (std / 10.0) ** 3)
        self.t["club_item"].append({
            "id": cid, "name": name, "desc": "", "load": load, "kind": kind, "city": city,
            "union": cntry, "match": league, "fan_count": fans, "std_player": std,
            "std_players": stds})
        self.clubs.append(self.t["club_item"][-1])

    def abroad_clubs(self):
        rng = random.Random(202)
        self.abroad_leagues = []
        for r in read_csv("leagues_abroad.csv"):
            cntry = int(r["cntry"])
            league = 10000 + cntry * 10 + 3
            self.leagues[cntry] = [league]
            self.abroad_leagues.append((cntry, league, r["league"], r["abbr"]))
            cities = [self.abroad_city_id(cntry, nm) for nm in r["cities"].split(";")]
            std = self.std[cntry]
            used = set()
            for n in range(int(r["clubs"])):
                city = cities[n % len(cities)]
                # a country's clubs close to its standard, so that the continental
                # cups between the best and the weakest leagues stay matches
                s = max(10, min(92, std + 4 - n + rng.randrange(-2, 3)))
                self.add_club(cntry * 100 + n + 1, city, cntry, league, 1 if n % 3 else 2, s,
                              [max(5, s - 3), s + 3], used)

    def fields(self):
        rng = random.Random(303)
        for club in self.clubs:
            cap = int(3000 + club["std_player"] ** 2 * 10 + rng.randrange(0, 5000))
            self.t["field_item"].append({
                "id": club["id"], "name": self.key("Field%d" % club["id"], self.club_text(club) + "球场"),
                "desc": "", "load": club["load"], "omain": 1, "owner": club["id"], "status": 0,
                "ceiling": 1 if club["std_player"] >= 60 else 0,
                "soilhot": 1 if club["std_player"] >= 50 else 0, "capacity": cap})
        for c in self.countries:
            cid = c["id"]
            cap = int(20000 + self.std[cid] * 800)
            self.t["field_item"].append({
                "id": cid, "name": self.key("Field%d" % cid, c["capital"] + "国家体育场"),
                "desc": "", "load": 1, "omain": 3, "owner": cid, "status": 0,
                "ceiling": 0, "soilhot": 1 if self.std[cid] >= 50 else 0, "capacity": cap})

    def club_text(self, club):
        city, word = club["name"].split("&")
        return self.city_name[int(city[4:])] + self.lang.rows[word]

    # ---- owners -----------------------------------------------------------
    def owners(self):
        t = self.t
        t["tycon_level"] = [{"level": lv, "name": self.key("TyconLevel%d" % lv, n),
                             "std_inject": inj, "can_cont": cc, "can_world": cw,
                             "club_level": []} for lv, n, inj, cc, cw in W.TYCON_LEVELS]
        t["tycon_state"] = [{"id": i, "name": self.key("TyconState%d" % (i + 3), n), "desc": "",
                             "weight": w, "inject_ratio": r} for i, n, w, r in W.TYCON_STATES]
        names = [r["name"] for r in read_csv("tycoons.csv")]
        rng = random.Random(404)
        home_clubs = [c for c in self.clubs if c["union"] == HOME and c["kind"] == 1]
        levels = []
        for club in home_clubs:
            lv = club_level_of(100 * club["std_player"])
            lo, hi = W.CLUB_LEVELS[lv - 1][3]
            # two owners per club: initial owners are drawn at random among the fitting ones
            levels += [lo] * 2
        # headroom for clubs founded or bought during play
        levels += [1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 6]
        if len(names) < len(levels) + 12:
            raise ValueError("tycoons.csv needs %d names" % (len(levels) + 12))
        n = 0
        for lv in levels:
            n += 1
            t["tycon_item"].append({"id": n, "name": self.key("Tycon%d" % n, names[n - 1]),
                                    "desc": "", "load": 0, "cntry": HOME, "level": lv,
                                    "state": rng.choice([0, 0, 1, -1])})
        abroad = [102, 103, 135, 136, 138, 601, 638, 619, 640, 615, 301, 402]
        for cntry in abroad:
            n += 1
            t["tycon_item"].append({"id": n, "name": self.key("Tycon%d" % n, names[n - 1]),
                                    "desc": "", "load": 1, "cntry": cntry,
                                    "level": 6 if cntry in (135, 136, 138) else 5, "state": 0})

    # ---- sponsors, broadcasters, media -----------------------------------------
    def economy(self):
        t = self.t
        sp = read_csv("sponsors.csv")
        t["spons_level"] = [{"level": lv, "name": self.key("SponsLevel%d" % lv, n)}
                            for lv, n in enumerate(["地方赞助商", "区域赞助商", "全国赞助商",
                                                    "知名赞助商", "顶级赞助商", "全球合作伙伴"], 1)]
        brands = [r for r in sp if r["part"] == "brand"]
        trades = [r for r in sp if r["part"] == "trade"]
        for i, r in enumerate(brands, 1):
            self.key("SponsBrand%d" % i, r["name"])
        for i, r in enumerate(trades, 1):
            self.key("SponsTrade%d" % i, r["name"])
        n = 0
        for lv in range(1, 7):
            for k in range(6):
                n += 1
                b = (n - 1) % len(brands) + 1
                tr = ((n - 1) // len(brands) * 5 + n * 7) % len(trades) + 1
                t["spons_item"].append({
                    "id": n, "name": "SponsBrand%d&SponsTrade%d" % (b, tr), "desc": "",
                    "level": lv, "weight": 10 - k, "dw_ratio": round(0.3 + 0.1 * k, 2),
                    "up_ratio": round(1.0 + 0.2 * k, 2)})
        rl = read_csv("relays.csv")
        t["relay_level"] = [{"level": lv, "name": self.key("RelayLevel%d" % lv, n)}
                            for lv, n in enumerate(["地方台", "全国台", "区域平台", "洲际平台",
                                                    "国际平台", "全球平台"], 1)]
        for i, r in enumerate(rl, 1):
            lv = (i - 1) // 3 + 1
            t["relay_item"].append({"id": i, "name": self.key("Relay%d" % i, r["name"]),
                                    "desc": "", "level": lv, "weight": 10 - (i - 1) % 3 * 3,
                                    "dw_ratio": 0.8, "up_ratio": round(1.2 + 0.1 * ((i - 1) % 3), 2)})
        t["media_level"] = [{"level": i + 1, "name": self.key("MediaLevel%d" % (i + 1), n),
                             "dw_impact": dw, "up_impact": up}
                            for i, (n, dw, up) in enumerate(W.MEDIA_LEVELS)]
        for i, r in enumerate(read_csv("media.csv"), 1):
            cntry = int(r["cntry"])
            t["media_item"].append({"id": i, "name": self.key("Media%d" % i, r["name"]),
                                    "desc": "", "load": 0 if cntry == HOME else 1,
                                    "cntry": cntry, "impact": int(r["impact"])})

    # ---- people and teams -------------------------------------------------
    def people(self):
        t = self.t
        t["figure_kind"] = [{"kind": k, "name": self.key("FigureKind%d" % k, n),
                             "cnt_ratio": cr, "std_ratio1": r1, "std_ratio2": r2,
                             "std_ratio3": r3, "start_age": sa, "peak_age": pa,
                             "over_age": oa, "init_age": ia}
                            for k, n, cr, r1, r2, r3, sa, pa, oa, ia in W.FIGURE_KINDS]
        t["figure_level"] = [{"level": i + 1, "name": self.key("FigureLevel%d" % (i + 1), n),
                              "dw_impact": dw, "up_impact": up}
                             for i, (n, dw, up) in enumerate(W.FIGURE_LEVELS)]
        for table, rows, prefix in (("player_prop", W.PLAYER_PROPS, "PlayerProp"),
                                    ("coach_prop", W.COACH_PROPS, "CoachProp"),
                                    ("judge_prop", W.JUDGE_PROPS, "JudgeProp")):
            t[table] = [{"id": i, "name": self.key("%s%d" % (prefix, i), n), "desc": ""}
                        for i, n in rows]
        for pid, name, abbr, weight, price, share, ab, near in W.PLACES:
            attack, defend = weighted_attack(share, ab)
            other = {str(pid): 1.0}
            for q, f in sorted(near.items(), key=lambda kv: -kv[1]):
                other[str(q)] = f
            t["player_place"].append({
                "id": pid, "name": self.key("Place%d" % pid, name), "desc": "",
                "abbr": self.key("PlaceAbbr%d" % pid, abbr), "weight": weight,
                "price_ratio": price,
                "attack_calc": {str(k): v for k, v in attack.items()},
                "defend_calc": {str(k): v for k, v in defend.items()},
                "ability_calc": {str(k + 1): v for k, v in enumerate(ab)},
                "ability_grow": {str(k + 1): max(1, round(v * 20)) for k, v in enumerate(ab)},
                "foster_rand": {str(k + 1): max(1, round(v * 20)) for k, v in enumerate(ab)},
                "other_place": other})
        self.check_symmetric()
        t["player_state"] = [{"state": s, "name": self.key("PlayerState%d" % s, n),
                              "trf_days": d, "trf_price": p, "trf_weight": w,
                              "next_state": ns, "next_days": nd}
                             for s, n, d, p, w, ns, nd in W.PLAYER_STATES]
        t["coach_kind"] = [{"kind": k, "name": self.key("CoachKind%d" % k, n), "price_ratio": pr,
                            "ability_calc": {str(i + 1): v for i, v in enumerate(ab)},
                            "ability_grow": {str(i + 1): max(1, round(v * 20)) for i, v in enumerate(ab)},
                            "foster_rand": {str(i + 1): max(1, round(v * 20)) for i, v in enumerate(ab)},
                            "formas": f} for k, n, pr, ab, f in W.COACH_KINDS]
        t["coach_state"] = [{"state": s, "name": self.key("CoachState%d" % s, n), "trf_days": d,
                             "trf_weight": w, "next_state": ns, "next_days": nd}
                            for s, n, d, w, ns, nd in W.COACH_STATES]
        t["judge_kind"] = [{"kind": k, "name": self.key("JudgeKind%d" % k, n),
                            "ability_calc": {str(i + 1): v for i, v in enumerate(ab)},
                            "ability_grow": {str(i + 1): max(1, round(v * 20)) for i, v in enumerate(ab)},
                            "foster_rand": {str(i + 1): max(1, round(v * 20)) for i, v in enumerate(ab)}}
                           for k, n, ab in W.JUDGE_KINDS]
        t["forma_item"] = [{"id": i, "name": n, "desc": "", "attack_add": 0, "defend_add": 0,
                            "places": p} for i, n, p in W.FORMAS]
        t["team_kind"] = [{"kind": k, "name": self.key("TeamKind%d" % k, n), "load": ld,
                           "main": m, "age_limit": al, "std_coach": sc, "wish_teach": wt,
                           "temp_age": ta} for k, n, ld, m, al, sc, wt, ta in W.TEAM_KINDS]
        t["timing_kind"] = [{"kind": k, "name": self.key("TimingKind%d" % k, n),
                             "show_desc": self.key("TimingShow%d" % k, sd),
                             "show_oprt": self.key("TimingOprt%d" % k, so), "show_day": d,
                             "span_day": s, "end_desc": self.key("TimingEnd%d" % k, ed)}
                            for k, n, sd, so, d, s, ed in W.TIMING_KINDS]

    def check_symmetric(self):
        places = {r["id"]: r["other_place"] for r in self.t["player_place"]}
        for p, other in places.items():
            for q, f in other.items():
                if places[int(q)].get(str(p)) != f:
                    raise ValueError("other_place not symmetric: %d/%s" % (p, q))

    # ---- assistant ----------------------------------------------------------
    def assistant(self):
        for r in read_csv("assist_tips.csv"):
            self.t["assist_tip"].append({"q": r["q"], "a": r["a"]})
        for i, r in enumerate(read_csv("assist_talk.csv"), 1):
            key = self.key("AssistTalk%d_%d" % (int(r["cntry"]), i), r["talk"])
            self.t["assist_talk"].append({"cntry": int(r["cntry"]), "index": i, "talk": key})

    # ---- output -------------------------------------------------------------
    def lang_table(self):
        keys = sorted(self.lang.rows)
        simp = [self.lang.rows[k] for k in keys]
        trad = to_traditional(simp)
        self.t["lang_info"] = [{"key": k, "schinese": s, "tchinese": tr}
                               for k, s, tr in zip(keys, simp, trad)]

    def run(self):
        for c in self.countries:
            self.std[c["id"]] = self.std_of(c["score"])
        self.constants()
        self.names()
        self.associations()
        self.country_tables()
        self.city_tables()
        self.club_words()
        self.club_tables()
        self.leagues[HOME] = [11013, 11012, 11011]
        self.home_clubs()
        self.abroad_clubs()
        self.fields()
        import comps
        comps.build(self)
        self.country_rows(None)
        self.owners()
        self.economy()
        self.people()
        self.awards()
        self.assistant()
        self.t["match_date"] = [{"igday_beg": b, "igday_end": e} for b, e in W.WINDOWS]
        self.t["match_kind"] = [{"kind": 1, "name": self.key("MatchKind1", "联赛")},
                                {"kind": 2, "name": self.key("MatchKind2", "杯赛")}]
        self.t["match_main"] = [{"main": 1, "name": self.key("MatchMain1", "俱乐部赛事")},
                                {"main": 2, "name": self.key("MatchMain2", "国家队赛事")}]
        self.t["match_level"] = [{"level": i + 1, "name": self.key("MatchLevel%d" % (i + 1), n),
                                  "dw_impact": dw, "up_impact": up, "relay_level": rl,
                                  "spread_cost": sc, "spread_add": sa}
                                 for i, (n, dw, up, rl, sc, sa) in enumerate(W.MATCH_LEVELS)]
        self.unique_names()
        self.lang_table()
        return self.t

    def unique_names(self):
        """Two clubs, owners, sponsors, media or broadcasters never share a shown name."""
        def text(name):
            return "".join(self.lang.rows[p] for p in name.split("&"))
        for table in ("club_item", "tycon_item", "spons_item", "media_item", "relay_item",
                      "match_item", "cntry_item"):
            seen = {}
            for r in self.t[table]:
                shown = text(r["name"])
                if shown in seen:
                    raise ValueError("%s: %d and %d are both named %s" % (
                        table, seen[shown], r["id"], shown))
                seen[shown] = r["id"]
        # owners, sponsors, broadcasters and media are made up: none may be or echo a
        # real company (a denied name anywhere inside the shown name)
        denied = [r["name"] for r in read_csv("real_companies.csv")]
        for table in ("tycon_item", "spons_item", "media_item", "relay_item"):
            for r in self.t[table]:
                shown = text(r["name"])
                for d in denied:
                    if d in shown:
                        raise ValueError("%s %d: %s echoes the real company %s" % (
                            table, r["id"], shown, d))

    # ---- awards -------------------------------------------------------------
    def awards(self):
        t = self.t
        t["award_kind"] = [{"kind": k, "name": self.key("AwardKind%d" % k, n)} for k, n in
                           [(1, "球员奖"), (2, "教练奖"), (3, "裁判奖"), (4, "俱乐部奖"),
                            (5, "城市奖"), (6, "国家奖")]]
        givers = [(WORLD, "世界", 1212)]
        for c in self.conts:
            givers.append((int(c["id"]), CONT_SHORT[int(c["id"])], 1218))
        givers.append((HOME, "中国", 1222))
        for union, label, date in givers:
            for k, (title, count) in enumerate([("足球先生", 3), ("最佳教练", 3),
                                                ("最佳裁判", 3), ("最佳俱乐部", 3)], 1):
                aid = union * 10 + k if union else k
                t["award_item"].append({
                    "id": aid, "name": self.key("Award%d" % aid, label + title),
                    "desc": "", "load": 1, "date": date, "kind": k, "union": union,
                    "count": count})
                for rank, imp in ((1, 10.0), (2, 6.0), (3, 3.0)):
                    t["award_rank"].append({"id": aid, "rank": rank, "add_impact": imp})
            if union == HOME:
                self.rookie_award()

    def rookie_award(self):
        t = self.t
        if True:
            aid = HOME * 10 + 5
            t["award_item"].append({"id": aid, "name": self.key("Award%d" % aid, "中国最佳新人"),
                                    "desc": "", "load": 1, "date": 1222, "kind": 1,
                                    "union": HOME, "count": 3})
            for rank, imp in ((1, 5.0), (2, 3.0), (3, 1.5)):
                t["award_rank"].append({"id": aid, "rank": rank, "add_impact": imp})


CONT_SHORT = {1: "亚洲", 2: "非洲", 3: "中北美洲", 4: "南美洲", 5: "大洋洲", 6: "欧洲"}

TERRITORIES = {"中国香港", "中国澳门", "中国台北", "关岛", "波多黎各", "库拉索", "阿鲁巴",
               "百慕大", "蒙特塞拉特", "开曼群岛", "特克斯和凯科斯群岛", "美属维尔京群岛",
               "英属维尔京群岛", "安圭拉", "新喀里多尼亚", "塔希提", "美属萨摩亚", "库克群岛",
               "法罗群岛", "直布罗陀", "巴勒斯坦", "科索沃"}


def log10(x):
    import math
    return math.log10(x)


def reg_limits(pop, pivot, lower_kind):
    """Registration limits of a country (players: pivot 8; coaches/referees: 7)."""
    L = log10(pop)
    f = 0.1 ** (L - pivot) if L > pivot else 2 ** (pivot - L)
    lo = int(min(f * 1e-4, 1) * pop)
    if lower_kind:
        g = (0.1 ** (L - 7) if L > 7 else 5 ** (7 - L)) * 0.01
        hi = int(min(g, 1) * pop)
    else:
        hi = int(min(f * 0.1, 1) * pop)
    return max(lo, 1) + 1, max(hi - 1, lo + 2)


def club_level_of(impact):
    for i, (_, dw, up, _) in enumerate(W.CLUB_LEVELS):
        if dw <= impact <= up:
            return i + 1
    return 1


def dump(rows):
    """One row per line, keys in insertion order, no spaces."""
    if not rows:
        return "[]\n"
    lines = [json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in rows]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "data", "Config"))
    ap.add_argument("--verify", action="store_true",
                    help="compare with the files in --out instead of writing them")
    args = ap.parse_args()
    tables = Gen().run()
    if args.verify:
        stale = []
        for name in TABLES:
            path = os.path.join(args.out, name + ".json")
            try:
                with open(path, encoding="utf-8", newline="") as f:
                    same = f.read() == dump(tables[name])
            except OSError:
                same = False
            if not same:
                stale.append(name)
        extra = sorted(n for n in os.listdir(args.out) if n[:-5] not in TABLES or not n.endswith(".json"))
        for name in stale:
            print("differs from the sources: %s.json" % name)
        for name in extra:
            print("not a generated table: %s" % name)
        sys.exit(1 if stale or extra else 0)
    os.makedirs(args.out, exist_ok=True)
    for name in os.listdir(args.out):
        if name.endswith(".json") and name[:-5] not in tables:
            os.remove(os.path.join(args.out, name))
    for name in TABLES:
        with open(os.path.join(args.out, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
            f.write(dump(tables[name]))
    print("wrote %d tables to %s" % (len(TABLES), args.out))


if __name__ == "__main__":
    main()
