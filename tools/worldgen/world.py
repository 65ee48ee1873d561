"""Tuning tables of the shipped world that are not plain lists.

Everything here is data a maintainer may edit; gen.py turns it into the
configuration files. Dates are month-days (mmdd) unless named otherwise.
"""

# --- named constants -------------------------------------------------------

CONST_INT = [
    ("AmbitMeanValue", 50),
    ("ArchiveTotalCount", 6),
    ("ArchiveUnlockCount", 6),
    ("CityDefaultEnv", 10),
    ("CityPolicyDay", 10),
    ("ClubBuildPower", 3000),
    ("ClubCoachTrf", 10),
    ("ClubCreateDay", 1),
    ("ClubImpactYear", 2),
    ("ClubPlayerTrf", 15),
    ("ClubStartIndex", 100000),
    ("CntryCoachTrf", 3),
    ("CntryImpactYear", 4),
    ("CntryResWeight", 50),
    ("CntryUpdateDay", 15),
    ("CombatRandStd", 10),
    ("DefaultInitMoney", 100000000),
    ("DefaultInitPower", 10000),
    ("DefaultSelectCntry", 101),
    ("DefaultStartDate", 20250110),
    ("DesireAbilityLimit", 8),
    ("FightGoalRatio", 7),
    ("FightPointRatio", 3),
    ("FightShootRatio", 1),
    ("FigureIconBeg", 1),
    ("FigureIconEnd", 31),
    ("HistRankCount", 60),
    ("ImpactDwLimit", 100),
    ("ImpactUpLimit", 10000),
    ("InviteScoreRatio", 20),
    ("MembershipFee", 1000),
    ("MoralMeanValue", 60),
    ("NoteCountLimit", 200),
    ("OneYearDays", 365),
    ("OtherCoachCount", 8),
    ("OtherCoachLimit", 50),
    ("OtherJudgeCount", 5),
    ("OtherJudgeLimit", 50),
    ("OtherPlayerCount", 20),
    ("OtherPlayerLimit", 50),
    ("PlayerLimitRatio", 80),
    ("PowerRandDw", 100),
    ("PowerRandUp", 300),
    ("SubPlayerRatio", 4),
    ("TeamDefaultForma", 1),
    ("TimingColdDw", 10),
    ("TimingColdUp", 30),
    ("TyconInvestDay", 1),
    ("WorkMulWeight", 30),
    ("WorldImpact", 5000),
    ("YearCombatLimit", 5),
]

# --- strengths -------------------------------------------------------------

# National player standards run linearly over the ratings from STD_RANGE[0] (lowest
# rating) to STD_RANGE[1] (highest). A team's strength follows its standard, and the
# match engine gives a side of strength ratio r about 90 × (r/(1+r))² × r/(r+7) goals
# a minute it holds the ball: a ratio of 1.6 already means four or five goals.
SCORE_RANGE = (800, 1880)
STD_RANGE = (48, 70)

# --- calendars -------------------------------------------------------------

# International windows: club matches are never scheduled inside them and the
# national squads are called up on the first day. Each spans exactly one week
# so that a weekly league loses one matchday per window.
WINDOWS = [(319, 325), (603, 609), (902, 908), (1007, 1013), (1111, 1117)]

# National-team matchdays inside the windows, in playing order from September.
WIN_SEP = [902, 905, 908]
WIN_OCT = [1007, 1010, 1013]
WIN_NOV = [1111, 1114, 1117]
WIN_MAR = [319, 322, 325]

# Season calendars of a country (by the name used in CALENDAR_OF_REGION).
# spring: the season runs inside one year (East Asia, the Americas ...);
# autumn: it crosses the new year (Europe, Africa, West Asia).
CALENDARS = {
    "spring": {
        "winter_rest": [1216, 214], "summer_rest": [701, 714],
        "league_start": 201, "league_step": 220, "league_over": 1215,
        "league_updw": 1220, "club_invest": 1225, "tycon_state": 1228,
        "cup_start": 401, "cup_over": 1130,
    },
    "autumn": {
        "winter_rest": [1224, 110], "summer_rest": [601, 805],
        "league_start": 810, "league_step": 815, "league_over": 525,
        "league_updw": 610, "club_invest": 620, "tycon_state": 625,
        "cup_start": 901, "cup_over": 520,
    },
}

CALENDAR_OF_REGION = {
    11: "spring", 12: "autumn", 13: "spring", 14: "spring", 15: "autumn",
    21: "autumn", 22: "autumn", 23: "autumn", 24: "autumn", 25: "autumn",
    31: "spring", 32: "spring", 33: "spring", 41: "spring", 51: "spring",
    61: "autumn", 62: "autumn", 63: "autumn", 64: "autumn", 65: "autumn",
}

# --- levels and bands ------------------------------------------------------

# (name, dw_impact, up_impact, spons_level, spons_count, supot_money, supot_power)
CNTRY_LEVELS = [
    ("起步", 0, 2999, 1, 1, [1000000, 5000000], [500, 1000]),
    ("发展", 3000, 4999, 2, 2, [5000000, 20000000], [800, 1500]),
    ("进步", 5000, 6999, 3, 2, [20000000, 60000000], [1200, 2200]),
    ("强势", 7000, 8999, 4, 3, [60000000, 150000000], [1800, 3000]),
    ("一流", 9000, 11999, 5, 3, [150000000, 300000000], [2500, 4000]),
    ("顶级", 12000, 2000000000, 6, 4, [300000000, 500000000], [3000, 5000]),
]

# (name, dw, up, tycon levels [lo, hi])
# (name, dw, up, tycon levels [lo, hi]): an owner serves clubs of his own level only,
# so a buy-in never changes a club's income by more than the owner's business state
CLUB_LEVELS = [
    ("业余", 0, 1999, [1, 1]),
    ("半职业", 2000, 3499, [2, 2]),
    ("职业", 3500, 4999, [3, 3]),
    ("强队", 5000, 6499, [4, 4]),
    ("豪门", 6500, 7999, [5, 5]),
    ("巨人", 8000, 2000000000, [6, 6]),
]

# (name, dw, up, relay_level, spread_cost, spread_add)
MATCH_LEVELS = [
    ("地方级", 0, 999, 1, 1000000, [50, 150]),
    ("全国级", 1000, 2499, 2, 5000000, [80, 200]),
    ("区域级", 2500, 3999, 3, 20000000, [100, 250]),
    ("洲际级", 4000, 5999, 4, 60000000, [100, 300]),
    ("国际级", 6000, 7999, 5, 150000000, [100, 300]),
    ("世界级", 8000, 10000, 6, 300000000, [100, 300]),
]

MEDIA_LEVELS = [
    ("地方媒体", 0, 1999), ("区域媒体", 2000, 3999), ("全国媒体", 4000, 5999),
    ("权威媒体", 6000, 7999), ("国际媒体", 8000, 10000),
]

FIGURE_LEVELS = [
    ("新人", 0, 2999), ("合格", 3000, 4499), ("优秀", 4500, 5999),
    ("精英", 6000, 7499), ("明星", 7500, 8999), ("传奇", 9000, 2000000000),
]

# index, up_next, cost_power, city_policy, club_create, tycon_invest, figure_upd
ENVIRS = [
    (1, 2, 500, 20, 10, 5, 5000),
    (2, 3, 1000, 24, 13, 8, 4000),
    (3, 4, 2000, 28, 16, 10, 3200),
    (4, 5, 3500, 32, 20, 13, 2500),
    (5, 6, 5000, 36, 23, 16, 2000),
    (6, 7, 7000, 40, 26, 19, 1600),
    (7, 8, 9500, 43, 30, 22, 1200),
    (8, 9, 12500, 46, 33, 25, 900),
    (9, 10, 16000, 48, 36, 28, 700),
    (10, -1, 20000, 50, 40, 30, 500),
]

# city policies: id, name, do_desc, no_desc, weight, add_env, eff_player, eff_coach, eff_judge
CITY_POLICIES = [
    (1, "青训基地建设计划", "启动了", "搁置了", 10, 4, 0.02, 0.004, 0.002),
    (2, "校园足球推广计划", "全面推行", "暂停了", 12, 3, 0.03, 0.002, 0.001),
    (3, "教练员培训计划", "开设了", "停办了", 8, 2, 0.004, 0.03, 0.002),
    (4, "裁判员培养计划", "开设了", "停办了", 6, 2, 0.002, 0.002, 0.03),
    (5, "社区球场建设计划", "大力推进", "叫停了", 12, 3, 0.015, 0.002, 0.002),
    (6, "职业俱乐部扶持政策", "出台了", "取消了", 8, 4, 0.01, 0.01, 0.004),
    (7, "足球特色学校计划", "推出了", "取消了", 10, 2, 0.02, 0.004, 0.001),
    (8, "全民健身足球行动", "发起了", "结束了", 14, 1, 0.008, 0.004, 0.004),
]

CITY_LEVEL_NAMES = [(1, "一线城市"), (2, "中心城市"), (3, "地级城市")]

# club finance states: id, name, ratio band (income / expenditure)
CLUB_STATES = [(-1, "入不敷出", [0.0, 0.8]), (0, "收支平衡", [0.8, 1.25]),
               (1, "财源充足", [1.25, 1000000000.0])]

# owner levels: level, name, std_inject, can_cont, can_world. A club of the player's
# country climbs one standard point a rest period (two a year) while its money exceeds
# a year of keep cost (12 × (std/10)^9), and falls one only once its debt exceeds a
# year of keep cost: its standard settles where its income meets its keep cost, and a
# club that starts far below that point piles up savings while it climbs, overshoots
# and ends in debt. So an owner serves clubs of his own level only (CLUB_LEVELS) and
# injects about the keep cost of the standard the generator gives the clubs of that
# level, less what fans and broadcast shares bring: level 2 about K(32), level 3 about
# K(43), level 4 about K(51). Levels 5 and 6, reached only by success, give little
# more than level 4: a rich owner would lift his club far above the league.
TYCON_LEVELS = [
    (1, "地方企业", 300, 0, 0),
    (2, "中型企业", 340000, 0, 0),
    (3, "大型企业", 6000000, 0, 0),
    (4, "知名集团", 28000000, 1, 0),
    (5, "龙头集团", 40000000, 1, 0),
    (6, "跨国财团", 55000000, 1, 1),
]

# owner business states: id, name, weight, inject_ratio. Narrow bands: a year of a
# fifth of the usual injection would throw a club that lives at its keep cost into
# debt.
TYCON_STATES = [
    (-2, "濒临破产", 1, [0.75, 0.85]), (-1, "经营困难", 2, [0.85, 0.95]),
    (0, "经营平稳", 4, [0.95, 1.05]), (1, "蒸蒸日上", 2, [1.05, 1.15]),
    (2, "如日中天", 1, [1.15, 1.25]),
]

# --- people ----------------------------------------------------------------

# kind, name, cnt_ratio, std_ratio1, std_ratio2, std_ratio3, start, peak, over, init_age
FIGURE_KINDS = [
    (1, "球员", 5.5, 9.0, 4.0, 3.0, 16, 28, 36, [18, 34]),
    (2, "教练", 4.0, 9.0, 4.0, 3.0, 35, 55, 68, [36, 64]),
    (3, "裁判", 3.8, 9.0, 4.0, 3.0, 25, 40, 50, [26, 48]),
]

PLAYER_PROPS = [(1, "进攻"), (2, "防守"), (3, "体能"), (4, "意志")]
COACH_PROPS = [(1, "进攻战术"), (2, "防守战术"), (3, "培养"), (4, "管理")]
JUDGE_PROPS = [(1, "规则"), (2, "判罚"), (3, "控场"), (4, "品德")]

# Positions: id, name, abbr, weight, price_ratio, attack share, ability weights
# (attack, defence, physique, spirit), neighbours (position id -> factor).
# Prices are low: clubs abroad keep no accounts, so a sale abroad is money from nothing
# for a club of the player's country, and a windfall of several years' keep cost lets
# it climb past the standard its income pays for and end in debt. The attack shares
# make two equal sides score about two and a half goals (the youth teams' even
# tournaments stay above 2.3 a match).
PLACES = [
    (1, "门将", "GK", 6, 0.08, 0.065, (0.05, 0.55, 0.2, 0.2), {}),
    (2, "中后卫", "CB", 12, 0.09, 0.215, (0.1, 0.5, 0.25, 0.15), {3: 0.85, 4: 0.85, 5: 0.8}),
    (3, "左后卫", "LB", 8, 0.09, 0.365, (0.2, 0.4, 0.25, 0.15), {2: 0.85, 4: 0.9, 8: 0.8}),
    (4, "右后卫", "RB", 8, 0.09, 0.365, (0.2, 0.4, 0.25, 0.15), {2: 0.85, 3: 0.9, 9: 0.8}),
    (5, "后腰", "DM", 8, 0.1, 0.365, (0.2, 0.4, 0.2, 0.2), {2: 0.8, 6: 0.9}),
    (6, "中场", "CM", 12, 0.1, 0.515, (0.35, 0.3, 0.15, 0.2), {5: 0.9, 7: 0.9, 8: 0.8, 9: 0.8}),
    (7, "前腰", "AM", 6, 0.11, 0.715, (0.5, 0.1, 0.15, 0.25), {6: 0.9, 10: 0.85, 8: 0.85, 9: 0.85}),
    (8, "左边锋", "LW", 8, 0.11, 0.765, (0.5, 0.1, 0.25, 0.15), {9: 0.9, 3: 0.8, 6: 0.8, 7: 0.85, 10: 0.85}),
    (9, "右边锋", "RW", 8, 0.11, 0.765, (0.5, 0.1, 0.25, 0.15), {8: 0.9, 4: 0.8, 6: 0.8, 7: 0.85, 10: 0.85}),
    (10, "中锋", "ST", 12, 0.12, 0.865, (0.6, 0.05, 0.2, 0.15), {7: 0.85, 8: 0.85, 9: 0.85}),
]

# formations: id, display name (shown as stored), slots
FORMAS = [
    (1, "4-4-2", [1, 3, 2, 2, 4, 8, 6, 6, 9, 10, 10]),
    (2, "4-3-3", [1, 3, 2, 2, 4, 5, 6, 6, 8, 10, 9]),
    (3, "4-2-3-1", [1, 3, 2, 2, 4, 5, 5, 8, 7, 9, 10]),
    (4, "3-5-2", [1, 2, 2, 2, 8, 5, 6, 6, 9, 10, 10]),
    (5, "5-3-2", [1, 3, 2, 2, 2, 4, 6, 5, 6, 10, 10]),
    (6, "4-5-1", [1, 3, 2, 2, 4, 8, 6, 5, 6, 9, 10]),
    (7, "3-4-3", [1, 2, 2, 2, 6, 5, 6, 8, 10, 10, 9]),
]

# coach kinds: kind, name, price_ratio, ability weights, formations
COACH_KINDS = [
    (1, "进攻型", 1.0, (0.4, 0.2, 0.2, 0.2), [2, 7, 1]),
    (2, "防守型", 1.0, (0.2, 0.4, 0.2, 0.2), [5, 6, 1]),
    (3, "均衡型", 1.0, (0.3, 0.3, 0.2, 0.2), [1, 3, 4]),
    (4, "育才型", 0.9, (0.2, 0.2, 0.4, 0.2), [1, 3, 2]),
    (5, "统帅型", 1.1, (0.25, 0.25, 0.15, 0.35), [3, 4, 2]),
]

JUDGE_KINDS = [
    (1, "严谨型", (0.35, 0.3, 0.2, 0.15)),
    (2, "果断型", (0.25, 0.4, 0.2, 0.15)),
    (3, "沉稳型", (0.25, 0.25, 0.35, 0.15)),
]

# player states: state, name, trf_days, trf_price, trf_weight, next_state, next_days
PLAYER_STATES = [
    (0, "已退役", 0, [0.0, 0.0], 0, 0, 0),
    (1, "自由身", 0, [0.0, 0.0], 3, 1, 0),
    (2, "挂牌出售", 0, [0.8, 1.2], 2, 2, 0),
    (3, "合同中", 730, [1.2, 2.0], 1, 1, 1825),
]

# coach states: state, name, trf_days, trf_weight, next_state, next_days
COACH_STATES = [
    (0, "已退休", 0, 0, 0, 0),
    (1, "待业", 0, 3, 0, 730),
    (2, "执教中", 365, 1, 2, 0),
]

# team kinds: kind, name, load, main, age_limit, std_coach, wish_teach, temp_age
TEAM_KINDS = [
    (1, "国家队", 1, 2, 0, 1.0, 10, [22, 32]),
    (23, "U23国家队", 1, 2, 23, 0.8, 4, [19, 24]),
    (20, "U20国家队", 1, 2, 20, 0.7, 3, [18, 21]),
    (17, "U17国家队", 1, 2, 17, 0.6, 2, [16, 18]),
    (2, "一线队", 1, 1, 0, 1.0, 6, [20, 32]),
]

# timed offers: kind, name, show_desc, show_oprt, show_day, span_day, end_desc
TIMING_KINDS = [
    (1, "赞助", "{0}希望赞助本会，赞助金额{1}", "接受赞助", 5, 30, "赞助合同已签订"),
    (2, "拨款", "上级部门拟向本会拨付{0}{1}", "领取拨款", 5, 30, "拨款已到账"),
    (3, "加班", "全会上下干劲十足，行动力获取效率提升至{0}倍", "开始加班", 5, 30, "加班开始，行动力增长加快"),
]

CNTRY_OPRTS = [
    (1, "提升足球环境", "改善全国的足球环境，吸引更多人参与足球", "oprt_envir"),
    (2, "提升球员水平", "提高全国球员的整体水平", "oprt_player"),
    (3, "提升教练水平", "提高全国教练员的执教水平", "oprt_coach"),
    (4, "提升裁判水平", "提高全国裁判员的执法水平", "oprt_judge"),
]

CNTRY_RANDS = [(1, 30), (2, 4), (3, 25), (4, 20), (5, 15)]

CNTRY_KINDS = [(1, "国家", "国家队"), (2, "地区", "地区代表队")]
