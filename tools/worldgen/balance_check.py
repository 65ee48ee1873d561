#!/usr/bin/python3
"""Checks the balance of the shipped world over a long headless run.

Reads what `tolmar --headless` prints (the season summaries with their "goals",
"money" and "line-ups" lines) and fails when the world stops looking like
football:

  1. every competition's goals per match, over the whole run, lie in
     [2.3, 3.8] (competitions with fewer than MIN_MATCHES matches are only
     reported);
  2. no side scores more than 12 in a match;
  3. the stronger side (attack + defence) wins at least STRONGER_RATIO times as
     often as it loses, per competition over the run (judged where at least
     MIN_DECIDED of its matches were won or lost: a small tournament of close
     sides gives too few in one run);
  4. the starting strengths keep the world ranking's order: a country rated
     higher never has a lower player standard (read from the data set);
  5. no association or club grows its money more than a hundredfold or sinks
     below minus one year of its income.  A club's growth is measured against the
     larger of its starting money and its mean yearly income over the run (the
     run prints its lifetime income), its debt against its mean income of the
     five seasons up to its lowest money.  Associations keep
     no income account: an association's growth is measured against what it held
     after the first four seasons (one world cup cycle), at least MONEY_FLOOR, and
     its yearly income is its mean gain over those seasons (at least MONEY_FLOOR);
  6. no club wins its league more than ten seasons in a row.

It prints the figures behind each rule (and the people counts and named
starters of the player's country), then one line per violation.  Exit status 1
when any was found.  Several runs (seeds) are pooled for rules 1 and 3.

Usage:
  /usr/bin/python3 tools/worldgen/balance_check.py OUT [OUT ...]
  /usr/bin/python3 tools/worldgen/balance_check.py --run BIN [--years 50] [--seeds 1,2,3,4]
Options: --data DIR (the configuration set, data/Config by default); --resources DIR
(given to tolmar; its Config folder is then the configuration set).
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
GOALS_LOW, GOALS_HIGH = 2.3, 3.8
MOST_GOALS = 12
STRONGER_RATIO = 1.4
MIN_DECIDED = 300   # fewer won or lost matches say little about a ratio near 1.4
MIN_MATCHES = 40
GROWTH = 100
TITLE_RUN = 10
FIRST_YEARS = 4   # an association's base: its money after one world cup cycle
MONEY_FLOOR = 10 ** 7   # about the yearly keep cost of a mid-table club
DEBT_YEARS = 5    # a club's debt is weighed against its mean income of the seasons up to it


def load(folder, name):
    with open(os.path.join(folder, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def parse(text):
    """Season summaries of one run: {year: {...}} plus the starting money."""
    # a new game starts every association and club with no money
    run = {"start": {"unions": {}, "clubs": {}}, "seasons": {}}
    current = run["start"]
    for line in text.splitlines():
        m = re.match(r"season (\d+)$", line)
        if m:
            current = run["seasons"].setdefault(int(m.group(1)), {
                "champions": {}, "goals": {}, "unions": {}, "clubs": {}})
            continue
        m = re.match(r"\s+champion .* \((\d+)\): (?:.* \()?(-?\d+)\)?$", line)
        if m:
            current["champions"][int(m.group(1))] = int(m.group(2))
            continue
        m = re.match(r"\s+goals (\d+): matches (\d+), goals (\d+), most (\d+), stronger (\d+)-(\d+)-(\d+)$", line)
        if m:
            current["goals"][int(m.group(1))] = [int(m.group(i)) for i in range(2, 8)]
            continue
        m = re.match(r"\s+money unions:(.*)$", line)
        if m:
            current["unions"] = {int(a): int(b) for a, b in re.findall(r"(-?\d+):(-?\d+)", m.group(1))}
            continue
        m = re.match(r"\s+money clubs:(.*)$", line)
        if m:
            current["clubs"] = {int(a): (int(b), int(c))
                                for a, b, c in re.findall(r"(-?\d+):(-?\d+)/(-?\d+)", m.group(1))}
            continue
        m = re.match(r"\s+people (\d+) \(players (\d+), coaches (\d+), referees (\d+)\)", line)
        if m:
            current["people"] = [int(m.group(i)) for i in range(1, 5)]
            continue
        m = re.match(r"\s+line-ups (\d+): named (\d+) of (\d+), clubs (\d+), clubs without a named starter (\d+)", line)
        if m:
            current["lineups"] = [int(m.group(i)) for i in range(1, 6)]
    return run


def check_order(folder):
    rows = sorted(load(folder, "cntry_item"), key=lambda r: -r["score"])
    problems = []
    for a, b in zip(rows, rows[1:]):
        if a["score"] > b["score"] and a["std_player"] < b["std_player"]:
            problems.append("country %d (score %d) has a lower standard (%d) than %d (score %d, %d)" % (
                a["id"], a["score"], a["std_player"], b["id"], b["score"], b["std_player"]))
    stds = [r["std_player"] for r in rows]
    print("national standards: %d .. %d (ratio %.2f)" % (min(stds), max(stds), max(stds) / max(1, min(stds))))
    return problems


def check_goals(runs, names):
    problems = []
    pool = {}
    for run in runs:
        for s in run["seasons"].values():
            for mid, (n, g, most, w, d, l) in s["goals"].items():
                p = pool.setdefault(mid, [0, 0, 0, 0, 0, 0])
                p[0] += n
                p[1] += g
                p[2] = max(p[2], most)
                p[3] += w
                p[4] += d
                p[5] += l
    print("competition: matches, goals per match, most by one side, stronger side won-drew-lost")
    for mid in sorted(pool):
        n, g, most, w, d, l = pool[mid]
        avg = g / n if n else 0.0
        print("  %6d %-24s %6d %5.2f %3d %d-%d-%d" % (mid, names.get(mid, "?"), n, avg, most, w, d, l))
        if most > MOST_GOALS:
            problems.append("competition %d: a side scored %d in one match" % (mid, most))
        if n < MIN_MATCHES:
            continue
        if not GOALS_LOW <= avg <= GOALS_HIGH:
            problems.append("competition %d: %.2f goals per match" % (mid, avg))
        if w + l >= MIN_DECIDED and w < STRONGER_RATIO * l:
            problems.append("competition %d: the stronger side won %d and lost %d" % (mid, w, l))
    return problems


def check_money(run, label):
    problems = []
    seasons = [run["seasons"][y] for y in sorted(run["seasons"])]
    if not seasons:
        return ["%s: no season" % label]
    first = seasons[min(len(seasons), FIRST_YEARS) - 1]
    start_unions = run["start"]["unions"] or {}
    worst = {}
    for uid in seasons[-1]["unions"]:
        m0 = start_unions.get(uid, 0)
        base = max(abs(m0), first["unions"].get(uid, m0), MONEY_FLOOR)
        gain = max(first["unions"].get(uid, m0) - m0, 0) // min(len(seasons), FIRST_YEARS)
        top = max(s["unions"].get(uid, m0) for s in seasons)
        low = min(s["unions"].get(uid, m0) for s in seasons)
        worst[uid] = top / base
        if top > GROWTH * base:
            problems.append("%s: association %d grew from %d (after %d seasons) to %d" % (
                label, uid, base, FIRST_YEARS, top))
        if low < -max(gain, MONEY_FLOOR):
            problems.append("%s: association %d fell to %d (yearly gain %d at first)" % (label, uid, low, gain))
    if worst:
        uid = max(worst, key=worst.get)
        print("%s: associations' largest growth %.1f-fold (association %d), lowest money %d" % (
            label, worst[uid], uid, min(min(s["unions"].values()) for s in seasons)))
    start_clubs = run["start"]["clubs"] or {}
    seen = {}
    for i, s in enumerate(seasons):
        for cid, (money, income) in s["clubs"].items():
            if cid not in seen:
                m0, i0 = start_clubs.get(cid, (money, income) if i else (0, 0))
                seen[cid] = {"m0": m0, "incomes": [i0], "moneys": []}
            e = seen[cid]
            e["moneys"].append(money)
            e["incomes"].append(income)
    growth, depth = 1.0, 0.0
    for cid, e in seen.items():
        years = len(e["moneys"])
        if years < 2:
            continue
        # lifetime income of the club after each of its seasons, from its first
        incomes = e["incomes"]
        yearly = max((incomes[-1] - incomes[0]) / years, 1)
        ref = max(abs(e["m0"]), yearly)
        top = max(e["moneys"])
        growth = max(growth, top / ref)
        if top > GROWTH * ref:
            problems.append("%s: club %d grew from %d (yearly income %d) to %d" % (
                label, cid, e["m0"], yearly, top))
        # debt against the income of the years that led into it
        j = min(range(years), key=lambda k: e["moneys"][k])
        low = e["moneys"][j]
        k = max(0, j + 1 - DEBT_YEARS)
        recent = max((incomes[j + 1] - incomes[k]) / (j + 1 - k), 1)
        depth = min(depth, low / recent)
        if low < -recent:
            problems.append("%s: club %d fell to %d (yearly income %d then)" % (label, cid, low, recent))
    print("%s: clubs' largest growth %.1f-fold, deepest debt %.2f years of income" % (label, growth, -depth))
    return problems


def check_titles(run, label, leagues):
    problems = []
    longest = (0, 0, 0)
    for mid in leagues:
        holder, length = None, 0
        for year in sorted(run["seasons"]):
            champ = run["seasons"][year]["champions"].get(mid)
            if champ is None:
                continue
            length = length + 1 if champ == holder else 1
            holder = champ
            if length > longest[0]:
                longest = (length, mid, champ)
            if length == TITLE_RUN + 1:
                problems.append("%s: club %d won league %d more than %d seasons in a row" % (
                    label, champ, mid, TITLE_RUN))
    print("%s: longest title run %d (club %d in league %d)" % (label, longest[0], longest[2], longest[1]))
    return problems


def report_people(run, label):
    years = sorted(run["seasons"])
    for i, year in enumerate(years):
        if i in (0, 9, len(years) - 1):
            s = run["seasons"][year]
            people = s.get("people", [0, 0, 0, 0])
            lu = s.get("lineups")
            named = " named starters %d of %d (%d clubs without one)" % (lu[1], lu[2], lu[4]) if lu else ""
            print("%s season %d: people %d (players %d, coaches %d, referees %d)%s" % (
                label, year, people[0], people[1], people[2], people[3], named))


def check(texts, folder):
    items = load(folder, "match_item")
    names = {r["id"]: r["abbr"] for r in items}
    lang = {r["key"]: r["schinese"] for r in load(folder, "lang_info")}
    names = {k: lang.get(v, v) for k, v in names.items()}
    leagues = [r["id"] for r in items if r["kind"] == 1 and r["main"] == 1]
    runs = [parse(t) for t in texts]
    problems = check_order(folder)
    problems += check_goals(runs, names)
    for i, run in enumerate(runs, 1):
        label = "run %d" % i
        if not run["seasons"]:
            problems.append("%s: the output holds no season" % label)
            continue
        problems += check_money(run, label)
        problems += check_titles(run, label, leagues)
        report_people(run, label)
    return problems


def run_seed(binary, years, seed, resources):
    extra = ["--resources", resources] if resources else []
    with tempfile.TemporaryDirectory(prefix="tolmar-balance-") as data_dir:
        proc = subprocess.run([binary, "--headless", "--years", str(years), "--seed", str(seed),
                               "--data-dir", data_dir] + extra, capture_output=True, text=True)
    if proc.returncode != 0:
        raise SystemExit("seed %d: tolmar exited with %d\n%s" % (seed, proc.returncode, proc.stderr[-2000:]))
    return proc.stdout


def main(argv):
    ap = argparse.ArgumentParser(description="Balance of a long headless run of the shipped world.")
    ap.add_argument("outputs", nargs="*", help="outputs of finished runs (one per seed)")
    ap.add_argument("--run", metavar="BIN", help="run tolmar headless instead, once per seed")
    ap.add_argument("--years", type=int, default=50)
    ap.add_argument("--seeds", default="1,2,3,4", help="comma-separated seeds for --run")
    ap.add_argument("--resources", help="given to tolmar; its Config folder is then the data set")
    ap.add_argument("--data", help="the configuration set (data/Config by default)")
    args = ap.parse_args(argv)
    folder = args.data or (os.path.join(args.resources, "Config") if args.resources
                           else os.path.join(HERE, "..", "..", "data", "Config"))
    if args.run:
        texts = [run_seed(args.run, args.years, int(s), args.resources) for s in args.seeds.split(",") if s]
    elif args.outputs:
        texts = []
        for name in args.outputs:
            with open(name, encoding="utf-8") as f:
                texts.append(f.read())
    else:
        ap.print_help()
        return 2
    problems = check(texts, folder)
    print("".join("VIOLATION %s\n" % p for p in problems) + "%d violation(s)" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
