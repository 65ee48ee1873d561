/*
 * Shows one competition in two exclusive views, its stages and its past editions. Build lays both
 * areas over the same space, and OnOpen resolves the id in the argument and picks the first view.
 * A stage choice runs through OnStepChange, which has StageLines turn the game's data into plain
 * text kept in lines_; the list then calls ShowLine for each row it draws. History rows are read
 * straight from the competition as they are drawn. The screen stores the competition's id, not a
 * pointer, and looks it up again when it needs the data.
 */
#include "screens/match/MatchControl.h"

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/ClubRow.h"
#include "screens/common/ScreenData.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/TableRow.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/match/GroupData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/match/MatchTool.h"
#include "world/match/StepData.h"

namespace ui = engine::ui;

namespace {

constexpr float kRowH = 64;
// These names tie three places together: BuildLineRow creates the nodes, StageLines fills cells in
// this order, and ShowLine finds the nodes by name and uses them without a null check. A column
// renamed or moved in one place must change in the others.
constexpr const char* kTableCells[] = {"Rank", "Team", "Count", "Win", "Draw", "Fail", "Goal", "Lost", "Point"};
constexpr const char* kPairCells[] = {"Team1", "Desc1", "Score", "Desc2", "Team2"};

// Null both when no game is running and when the id is unknown, so callers need a single check.
MatchData* FindMatch(int id) {
  ChiefData* chief = screen::Chief();
  return chief ? chief->MatchMgr().GetData(id) : nullptr;
}

// Lays the nodes of every line kind over each other in one row: the group title, the nine table
// columns and the five pairing cells. A row can then show whatever line it is given, with ShowLine
// switching on the set that fits.
void BuildLineRow(engine::Object* row, float w) {
  kit::Place(row, 0, 0, w, kRowH);
  const float title = kit::type::LineHeight(kit::type::Section);
  screen::Label(row, "Text", kit::kMargin, (kRowH - title) * 0.5f, w - 2 * kit::kMargin, title, kit::type::Section,
                kit::colors::Honours);
  screen::BuildColumns(row, w,
                       {{"Rank", 0.09f, true}, {"Team", 0.35f}, {"Count", 0.07f, true}, {"Win", 0.07f, true},
                        {"Draw", 0.07f, true}, {"Fail", 0.07f, true}, {"Goal", 0.09f, true}, {"Lost", 0.09f, true},
                        {"Point", 0.10f, true}},
                       kit::colors::TextPrimary, kit::type::Info);
  const float inner = w - 2 * kit::kMargin;
  // The shares add up to 1, so the pairing fills the row between its margins; a wider score has to
  // take its width from the names or the marks.
  const float shares[] = {0.32f, 0.09f, 0.18f, 0.09f, 0.32f};
  float x = kit::kMargin;
  for (int i = 0; i < 5; ++i) {
    const float cw = inner * shares[i];
    const ui::TextAlign align = i == 0 ? ui::TextAlign::Right : i == 4 ? ui::TextAlign::Left : ui::TextAlign::Center;
    const float size = i == 2 ? kit::type::Section : kit::type::Body;
    const float line = kit::type::LineHeight(size);
    screen::Label(row, kPairCells[i], x + 4, (kRowH - line) * 0.5f, cw - 8, line, size,
                  i == 1 || i == 3 ? kit::colors::Honours : kit::colors::TextPrimary, align);
    x += cw;
  }
}

}  // namespace

FormControl* MatchControl::Build(engine::Object* parent) {
  auto* s = BuildForm<MatchControl>(parent, "MatchControl");
  s->ChoseColor = kit::colors::ChoseColor;
  s->NormalColor = kit::colors::NormalColor;
  screen::Panel p = screen::BuildPanel(s->object(), 1180 - 88, true, {});
  s->TitleText = p.title;
  const float w = kit::kPanelWidth;
  s->StepBtn = kit::ButtonNode(p.content, "StepBtn", "", 0, 0, w / 2, kit::kTabHeight, kit::Tone::Neutral)->object();
  s->HistBtn = kit::ButtonNode(p.content, "HistBtn", "", w / 2, 0, w / 2, kit::kTabHeight, kit::Tone::Neutral)->object();
  screen::Bind(s->StepBtn, s, &MatchControl::OnStepClick);
  screen::Bind(s->HistBtn, s, &MatchControl::OnHistClick);
  const float top = kit::kTabHeight + kit::kStep;
  // The stage area: the chooser and the lines of the chosen stage.
  engine::Object* steps = kit::Node("StepArea", p.content, 0, top, w, p.content_h - top);
  engine::Object* drop = kit::Node("StepDrop", steps, kit::kMargin, 0, w - 2 * kit::kMargin, kit::kPressMin);
  kit::Paint(drop, kit::colors::NormalColor);
  s->StepDrop = drop->AddComponent<ui::Dropdown>();
  s->StepPanel = kit::Node("StepPanel", steps, 0, kit::kPressMin + kit::kStep, w,
                           p.content_h - top - kit::kPressMin - kit::kStep);
  // The width is captured by value because the list may call the row builder after Build has
  // returned.
  s->step_list_ = kit::ListView::Build(s->StepPanel, "List", kRowH, [w](engine::Object* row) { BuildLineRow(row, w); });
  // The history area: its header and the past editions.
  engine::Object* hist = kit::Node("HistArea", p.content, 0, top, w, p.content_h - top);
  s->hist_header_ = kit::Node("Header", hist, 0, 0, w, kRowH);
  screen::BuildColumns(s->hist_header_, w, {{"Year", 0.2f}, {"First", 0.4f}, {"Second", 0.4f}},
                       kit::colors::TextSecondary);
  s->HistPanel = kit::Node("HistPanel", hist, 0, kRowH, w, p.content_h - top - kRowH);
  s->hist_list_ = kit::ListView::Build(s->HistPanel, "List", kRowH, [w](engine::Object* row) {
    kit::Place(row, 0, 0, w, kRowH);
    screen::BuildColumns(row, w, {{"Year", 0.2f}, {"First", 0.4f}, {"Second", 0.4f}}, kit::colors::TextPrimary);
  });
  s->EmptyText = screen::Label(hist, "EmptyText", kit::kMargin, kRowH, w - 2 * kit::kMargin, 200, kit::type::Body,
                               kit::colors::TextSecondary, ui::TextAlign::Center);
  return s;
}

void MatchControl::OnInit() {
  screen::SetText(EmptyText, LanguageTool::Get("EmptyDesc1"));
  screen::SetText(StepBtn, "Text", LanguageTool::Get("StepDesc"));
  screen::SetText(HistBtn, "Text", LanguageTool::Get("HistDesc"));
  screen::SetText(hist_header_, "Year", LanguageTool::Get("YearDesc"));
  screen::SetText(hist_header_, "First", LanguageTool::Get("MatchRank1"));
  screen::SetText(hist_header_, "Second", LanguageTool::Get("MatchRank2"));
}

void MatchControl::OnOpen() {
  // Zero is neither view, so the click handler called below is not stopped by its own early return
  // when the screen was last left on that same view.
  view = 0;
  match_ = screen::ArgInt(show_param.get(), "data", 0);
  lines_.clear();
  const MatchData* match = FindMatch(match_);
  if (!match) {
    engine::Log::Error("\"MatchControl\" names competition " + std::to_string(match_) + ", which does not exist");
    screen::SetText(TitleText, std::string());
    StepBtn->SetActive(false);
    HistBtn->SetActive(false);
    // Both lists are emptied, so no rows of a competition shown earlier stay behind. The screen
    // itself stays open, unlike one that goes through MatchArg.
    step_list_->Show(0, nullptr);
    hist_list_->Show(0, nullptr);
    return;
  }
  screen::SetText(TitleText, LanguageTool::Get(match->Name()));
  HistBtn->SetActive(match->Prize().Lasts().size() < 2);
  // Without stages there is nothing to choose from, so the history opens directly.
  if (match->Steps().empty()) {
    StepBtn->SetActive(false);
    OnHistClick();
  } else {
    StepBtn->SetActive(true);
    OnStepClick();
  }
}

void MatchControl::OnStepClick() {
  if (view == 1) return;
  view = 1;
  kit::Paint(StepBtn, ChoseColor);
  kit::Paint(HistBtn, NormalColor);
  // The parent is the whole stage area, so the chooser disappears and returns together with its
  // list.
  StepPanel->parent()->SetActive(true);
  HistPanel->parent()->SetActive(false);
  const MatchData* match = FindMatch(match_);
  // This handler runs on each switch back to the stages. Listeners left from the last time would
  // add up, and one choice would rebuild the list several times.
  StepDrop->onValueChanged.RemoveAll();
  StepDrop->options.clear();
  if (!match) return;
  for (const StepData& step : match->Steps()) {
    // The stage's name comes from its configuration row; an option is added even when the row is
    // missing, so that option positions keep matching positions in Steps(), which StageLines
    // relies on.
    const MatchStep* row = match->StepRow(step.Step());
    StepDrop->options.push_back(LanguageTool::Get(row ? row->name : std::string()));
  }
  engine::Ref<MatchControl> self(this);
  StepDrop->onValueChanged.Add([self](int v) {
    if (self) self->OnStepChange(v);
  });
  const int last = static_cast<int>(StepDrop->options.size()) - 1;
  // The last stage is the one shown first. If the chooser already stands there, its value does not
  // change and the list is filled by a direct call; otherwise SetValue moves it and the listener
  // above does the filling.
  if (StepDrop->value() == last) {
    OnStepChange(last);
  } else {
    StepDrop->SetValue(last);
  }
}

void MatchControl::OnHistClick() {
  if (view == 2) return;
  view = 2;
  kit::Paint(StepBtn, NormalColor);
  kit::Paint(HistBtn, ChoseColor);
  StepPanel->parent()->SetActive(false);
  HistPanel->parent()->SetActive(true);
  const MatchData* match = FindMatch(match_);
  const std::size_t count = match ? match->Prize().Infos().size() : 0;
  EmptyText->object()->SetActive(count == 0);
  engine::Ref<MatchControl> self(this);
  // The row callback can run long after this call, whenever a row comes into view, so it holds a
  // checked reference to the screen instead of a bare pointer.
  hist_list_->Show(count, [self](engine::Object* row, std::size_t index) {
    if (self) self->ShowHist(row, index);
  });
}

// Builds a stage's lines from the game data without touching the screen. The position is an index
// into Steps(), not the stage number, which is read from the step found there. An unknown
// competition or a position out of range gives no lines.
std::vector<MatchControl::Line> MatchControl::StageLines(int match_id, int position) {
  std::vector<Line> lines;
  const MatchData* match = FindMatch(match_id);
  if (!match || position < 0 || position >= static_cast<int>(match->Steps().size())) return lines;
  const StepData& step = match->Steps()[static_cast<std::size_t>(position)];
  const MatchStep* row = match->StepRow(step.Step());
  const MatchStep none;
  // A default row stands in for a missing one, so the code below can read the rule without
  // checking.
  const MatchStep& rule = row ? *row : none;
  const auto& groups = step.Groups();
  // Table stages give each group a title, a header and its ranked entries: two groups of four make
  // 2 * (1 + 1 + 4) = 12 lines.
  if (rule.show == 1) {
    Line header{Line::Header, {}};
    for (const char* key : {"RankDesc", "RankDesc", "PlayCount", "WinCount", "DrawCount", "FailCount", "GoalDesc",
                            "LostDesc", "ScoreDesc"}) {
      header.cells.push_back(LanguageTool::Get(key));
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
      lines.push_back({Line::Title, {groups.size() == 1 ? LanguageTool::Get("LeagueTable")
                                                        : screen::Format("GroupName", {std::to_string(i + 1)})}});
      lines.push_back(header);
      // Ranks are simply positions in the order GroupRank returns, starting again at 1 for each
      // group; level entries still get different numbers.
      int r = 0;
      for (const GroupUnit& u : match->GroupRank(step.Step(), groups[i])) {
        lines.push_back({Line::Entry,
                         {std::to_string(++r), screen::EntrantName(*match, u.ID()), std::to_string(u.Count()),
                          std::to_string(u.Win()), std::to_string(u.Draw()), std::to_string(u.Fail()),
                          std::to_string(u.Goal()), std::to_string(u.Lost()), std::to_string(u.Score())}});
      }
    }
    return lines;
  }
  for (const GroupData& group : groups) {
    // Only a group of exactly two can be written as a pairing; other sizes add no line.
    if (group.Units().Size() != 2) continue;
    const GroupUnit* u1 = nullptr;
    const GroupUnit* u2 = nullptr;
    // The sides stand as in the first pairing of the last matchday, so over two legs the order is
    // that of the second leg.
    if (!group.Duals().empty() && !group.Duals().back().Hosts().Empty()) {
      const auto& first = group.Duals().back().Hosts().At(0);
      u1 = group.Units().Find(first.first);
      u2 = group.Units().Find(first.second);
    }
    if (!u1 || !u2) {
      // No matchday drawn for the tie: its two entries, not yet played.
      u1 = &group.Units().At(0).second;
      u2 = &group.Units().At(1).second;
    }
    Line pair{Line::Pair, {screen::EntrantName(*match, u1->ID()), "", "VS", "", screen::EntrantName(*match, u2->ID())}};
    // Until the first entry has a match counted, the middle cell keeps "VS" instead of a score of
    // 0 : 0.
    if (u1->Count() != 0 && !group.Duals().empty()) {
      pair.cells[2] = std::to_string(u1->Goal()) + " : " + std::to_string(u2->Goal());
      // Only a level aggregate needs a mark. At 2 : 2 with points 4 and 3 the text is
      // "FightDesc2", with equal points "FightDesc1"; the comparison picks the side, above zero
      // cell 1 beside the first name, otherwise cell 3 beside the second.
      if (u1->Goal() == u2->Goal()) {
        const int c = MatchTool::CompareUnit2(*u1, *u2, rule);
        const std::string mark = LanguageTool::Get(u1->Point() == u2->Point() ? "FightDesc1" : "FightDesc2");
        pair.cells[c <= 0 ? 3 : 1] = mark;
      }
    }
    lines.push_back(std::move(pair));
  }
  return lines;
}

void MatchControl::OnStepChange(int position) {
  // The new lines must be in place before Show, because its callback indexes lines_ by row.
  lines_ = StageLines(match_, position);
  engine::Ref<MatchControl> self(this);
  step_list_->Show(lines_.size(), [self](engine::Object* row, std::size_t index) {
    if (self) self->ShowLine(row, index);
  });
}

void MatchControl::ShowLine(engine::Object* row, std::size_t index) {
  const Line& line = lines_[index];
  // Each set is switched on or off every time, since a reused row may still show the nodes of
  // another kind.
  row->FindChild("Text")->SetActive(line.kind == Line::Title);
  for (std::size_t i = 0; i < 9; ++i) row->FindChild(kTableCells[i])->SetActive(line.kind == Line::Header || line.kind == Line::Entry);
  for (std::size_t i = 0; i < 5; ++i) row->FindChild(kPairCells[i])->SetActive(line.kind == Line::Pair);
  switch (line.kind) {
    case Line::Title:
      screen::SetText(row, "Text", line.cells[0]);
      break;
    case Line::Header:
    case Line::Entry:
      for (std::size_t i = 0; i < 9; ++i) {
        screen::SetText(row, kTableCells[i], line.cells[i]);
        // Headers and entries share the same nodes, so the colour is set again for both.
        kit::TextOf(row->FindChild(kTableCells[i]))->color =
            line.kind == Line::Header ? kit::colors::TextSecondary : kit::colors::TextPrimary;
      }
      break;
    case Line::Pair:
      for (std::size_t i = 0; i < 5; ++i) screen::SetText(row, kPairCells[i], line.cells[i]);
      break;
  }
}

void MatchControl::ShowHist(engine::Object* row, std::size_t index) {
  const MatchData* match = FindMatch(match_);
  if (!match) return;
  const auto& infos = match->Prize().Infos();
  // Counts back from the end of the history: with 4 editions, row 0 shows infos[3] and row 3 shows
  // infos[0]. The index must be below the current size, or the unsigned subtraction wraps.
  const GPrizeInfo& e = infos[infos.size() - 1 - index];
  screen::SetText(row, "Year", std::to_string(e.Date()));
  // Ids are turned into names only for country and club competitions; for other kinds the year
  // stands alone. An edition with fewer than two ids leaves the missing place blank.
  const bool shown = match->MainEnum() == MatchMainCntry || match->MainEnum() == MatchMainClub;
  const auto& ids = e.Datas();
  screen::SetText(row, "First", shown && !ids.empty() ? screen::EntrantName(*match, ids[0]) : std::string());
  screen::SetText(row, "Second", shown && ids.size() > 1 ? screen::EntrantName(*match, ids[1]) : std::string());
}
