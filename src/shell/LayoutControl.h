// The HUD of the main game view: the date with its pause mark, the player's
// association with world rank, environment, money and action power, the three
// timed-offer buttons, the four badges of running competitions and the news feed. It
// follows the game root's notifications while shown (and drops them when hidden),
// saves on every month change when "AutoSave" is on, and opens the main screens by
// name; a button whose screen does not exist is not interactable.
//
// Parameter tables carry units by id, never by pointer: "data" is the association's
// id, the competition's id, or the timed offer's kind (one offer per kind).
#pragma once

#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/ReportCtrl.h"
#include "shell/ViewControl.h"

class ChiefData;
class CntryData;
class MatchData;
class NoteData;
class ReportCtrl;
class TimingData;
class UnionData;

class LayoutControl : public ViewControl {
 public:
  // Builds the HUD (hidden) under parent.
  static LayoutControl* Build(engine::Object* parent);

  void RefreshTime(bool paused);
  void ShowRank(int rank);
  void ShowEnvir(int index);
  void ShowMoney(std::int64_t money);
  void ShowPower(int power);
  void ShowTiming(TimingData* data);
  void ShowMatch();
  void ShowMatch(MatchData* data);
  void ShowUnion(UnionData* data);
  void AppendNote(const NoteData& note);
  void TipNotify(std::string text);
  void OnMonthChange();

  // Button handlers.
  void OnSaveClick();
  void OnSetupClick();
  void OnPauseClick();
  void OnContiClick();

  // The amount in the association's unit words; past the largest unit it stays in
  // the largest one rather than showing nothing.
  static std::string UnitText(std::int64_t value, int ascii);
  // The HUD buttons and the screen each opens.
  struct Link {
    const char* button;
    const char* screen;
  };
  static const std::vector<Link>& Links();

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  // A HUD that goes with its scene while shown must not stay subscribed to the root.
  void OnDestroy() override { Unsubscribe(); }
  // The news of a step reaches the feed in one layout pass.
  void OnFrame(float dt) override;

 private:
  void ShowData();
  void Subscribe(ChiefData& root);
  void Unsubscribe();
  void Open(const std::string& screen, bool with_master);
  void OpenMatch(int id);
  void SetBadge(const char* name, MatchData* match);
  engine::ui::Text* T(const char* path) const;

  ChiefData* subscribed_ = nullptr;
  std::vector<std::shared_ptr<ReportData<>>> pending_notes_;
  std::string time_desc;
  std::string pause_desc;
};
