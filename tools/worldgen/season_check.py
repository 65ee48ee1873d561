#!/usr/bin/python3
"""Checks a headless run of the shipped world season by season.

Reads what `tolmar --headless` prints (the summary on stdout, the log and the
timings on stderr) and lists every violation of these properties:

  1. every competition the new game holds (load > 0, or held by the chosen
     country) crowns a champion in every season one of its editions closes:
     an edition opens in the years (year - last_year) % inter_year == 0
     (inter_year 0: only last_year), after the game's start date, and closes
     on over_date of the same year, or of the next when over_date <= start_date;
  2. no champion is crowned in a season where no edition closes;
  3. the world cups (51 senior, 53 under-20, 54 under-17) are played in their
     years, as above;
  4. the player's association's money stays in [0, 10^15) (sums beyond lose
     precision in a saved game) and its power in [0, 2^31 - 1] (32-bit);
     its world rank stays at least 1; every champion is a real id (> 0);
  5. no error-level line is logged and the run exits with 0.

It then prints, per season, the association's money, power and rank.
Exit status 1 when any violation was found.

Usage:
  /usr/bin/python3 tools/worldgen/season_check.py OUT ERR [RC]     # a finished run
  /usr/bin/python3 tools/worldgen/season_check.py --run BIN [--years N] [--seed S]
Options: --data DIR (the configuration set, data/Config by default).
"""

import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
WORLD_CUPS = {51: "senior world cup", 53: "under-20 world cup", 54: "under-17 world cup"}
MONEY_LIMIT = 10 ** 15
POWER_LIMIT = 2 ** 31 - 1


def load(folder, name):
    with open(os.path.join(folder, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def const(folder, key):
    for row in load(folder, "const_int"):
        if row["key"] == key:
            return row["value"]
    raise KeyError(key)


def edition_year(item, year):
    inter, last = item["inter_year"], item["last_year"]
    if inter == 0:
        return year == last
    return (year - last) % abs(inter) == 0


def expected_closings(item, start, first, last):
    """Years in [first, last] in which an edition of the competition closes."""
    years = set()
    cross = item["over_date"] <= item["start_date"]
    for open_year in range(first - 1, last + 1):
        if not edition_year(item, open_year):
            continue
        if open_year * 10000 + item["start_date"] <= start:
            continue  # opened before the game began: it never existed
        close = open_year + 1 if cross else open_year
        if first <= close <= last:
            years.add(close)
    return years


def unit_words(folder):
    """The unit words of the amounts the report prints, each with its multiplier."""
    words = {}
    lang = {r["key"]: r["schinese"] for r in load(folder, "lang_info")}
    for row in load(folder, "ascii_info"):
        for k in range(1, 5):
            word = lang.get(row.get("unit%d" % k, ""))
            if word:
                words[word] = row["ascii"] ** k
    return words


def amount(text, words):
    """An amount as the report writes it ("1.13亿", "7709"), back as a number."""
    m = re.match(r"(-?[0-9.]+)(\D*)$", text)
    if not m:
        raise ValueError(text)
    return round(float(m.group(1)) * words.get(m.group(2), 1))


def parse(out_text, words):
    start = None
    seasons = {}  # year -> {"champions": {id: winner}, "money": .., "power": .., "rank": ..}
    current = None
    for line in out_text.splitlines():
        m = re.match(r"(?:new game in|loaded) slot \d+ at (\d+)", line)
        if m:
            start = int(m.group(1))
            continue
        m = re.match(r"season (\d+)$", line)
        if m:
            current = seasons.setdefault(int(m.group(1)), {"champions": {}})
            continue
        if current is None:
            continue
        m = re.match(r"\s+champion .* \((\d+)\): .* \((-?\d+)\)$", line)
        if m:
            current["champions"][int(m.group(1))] = int(m.group(2))
            continue
        m = re.match(r"\s+\S+ \((\d+)\): world rank (-?\d+), money (\S+), power (\S+),", line)
        if m:
            current["rank"] = int(m.group(2))
            current["money"], current["power"] = amount(m.group(3), words), amount(m.group(4), words)
    return start, seasons


def check(out_text, err_text, rc, folder):
    problems = []
    start, seasons = parse(out_text, unit_words(folder))
    if start is None or not seasons:
        return ["the output holds no new game or no season"], seasons
    chosen = const(folder, "DefaultSelectCntry")
    items = [r for r in load(folder, "match_item") if r["load"] > 0 or r["union"] == chosen]
    first, last = min(seasons), max(seasons)
    for item in items:
        due = expected_closings(item, start, first, last)
        label = "%s %d" % (WORLD_CUPS.get(item["id"], "competition"), item["id"])
        for year in sorted(due):
            if item["id"] not in seasons.get(year, {}).get("champions", {}):
                problems.append("season %d: %s closes an edition but crowns no champion" % (year, label))
        for year in sorted(seasons):
            if item["id"] in seasons[year]["champions"] and year not in due:
                problems.append("season %d: %s crowns a champion though no edition closes" % (year, label))
    known = {r["id"] for r in items}
    for year in sorted(seasons):
        for mid in seasons[year]["champions"]:
            if mid not in known:
                problems.append("season %d: competition %d is not one the game holds" % (year, mid))
            if seasons[year]["champions"][mid] <= 0:
                problems.append("season %d: competition %d crowns no one (%d)" % (year, mid, seasons[year]["champions"][mid]))
        s = seasons[year]
        if "money" not in s:
            problems.append("season %d: no association line" % year)
            continue
        if not 0 <= s["money"] < MONEY_LIMIT:
            problems.append("season %d: money %d outside [0, 10^15)" % (year, s["money"]))
        if not 0 <= s["power"] <= POWER_LIMIT:
            problems.append("season %d: power %d outside [0, 2^31-1]" % (year, s["power"]))
        if s["rank"] < 1:
            problems.append("season %d: rank %d below 1" % (year, s["rank"]))
    for line in err_text.splitlines():
        if line.startswith("[error]") or "logged at error level" in line:
            problems.append("logged: " + line.strip())
    if rc != 0:
        problems.append("the run exited with %d" % rc)
    return problems, seasons


def run(binary, years, seed):
    with tempfile.TemporaryDirectory(prefix="tolmar-season-") as data_dir:
        proc = subprocess.run([binary, "--headless", "--strict", "--years", str(years), "--seed", str(seed),
                               "--data-dir", data_dir], capture_output=True, text=True)
    return proc.stdout, proc.stderr, proc.returncode


def main(argv):
    folder = os.path.join(HERE, "..", "..", "data", "Config")
    args = []
    binary, years, seed = None, 10, 1
    i = 0
    while i < len(argv):
        a = argv[i]
        if a in ("--data", "--run", "--years", "--seed") and i + 1 < len(argv):
            value = argv[i + 1]
            if a == "--data":
                folder = value
            elif a == "--run":
                binary = value
            elif a == "--years":
                years = int(value)
            else:
                seed = int(value)
            i += 2
            continue
        args.append(a)
        i += 1
    if binary:
        out_text, err_text, rc = run(binary, years, seed)
    elif len(args) >= 2:
        with open(args[0], encoding="utf-8") as f:
            out_text = f.read()
        with open(args[1], encoding="utf-8") as f:
            err_text = f.read()
        rc = int(args[2]) if len(args) > 2 else 0
    else:
        print(__doc__)
        return 2
    problems, seasons = check(out_text, err_text, rc, folder)
    for year in sorted(seasons):
        s = seasons[year]
        print("season %d: %d champions, money %s, power %s, rank %s" %
              (year, len(s["champions"]), s.get("money"), s.get("power"), s.get("rank")))
    warnings = [l for l in err_text.splitlines() if l.startswith("[warning]")]
    if warnings:
        print("%d warning line(s), the first: %s" % (len(warnings), warnings[0]))
    for p in problems:
        print("VIOLATION " + p)
    print("%d violation(s)" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
