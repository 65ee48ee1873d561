// The recommended games service ("rec"): at start-up it fetches the apps recommended
// for this game and channel and drops those installed on the device; called from the
// settings screen, it shows the rest in RecForm in a weighted random order.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "channel/Base/IconLoader.h"
#include "channel/Base/ListForm.h"
#include "channel/Base/PanelHandler.h"
#include "channel/Base/ServHandler.h"

namespace chnl {

class RecData {
 public:
  // A new entry, or null when the value is no object, lacks one of "url", "name",
  // "icon", "code", "desc" and "prio" (logged), or its "prio" is no 32-bit integer.
  static std::shared_ptr<RecData> Parse(const JsonValue* value);

  std::string url;
  std::string name;
  std::string icon;
  std::string code;
  std::string desc;
  std::int32_t prio = 0;
  Picture image;
};

class RecPage : public engine::Component {
 public:
  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* DescText = nullptr;
  engine::ui::Image* IconImage = nullptr;
  std::shared_ptr<RecData> data;

  static void Build(engine::Object* row);
  void Init(std::shared_ptr<RecData> entry);
  void DownClick();
};

class RecForm : public ListForm {
 public:
  using Entries = std::vector<std::shared_ptr<RecData>>;
  void ShowData(const Entries& list);
  // Entries with a weight above 0, each placed next with the chance of its weight
  // over the weight of those not yet placed. Weights are summed in 64 bits.
  static Entries RandSort(const Entries& list, std::mt19937_64& random);
  // The order's generator; seeded from the device at start, tests seed their own.
  static std::mt19937_64& Random();

 protected:
  void OnCreate() override;
};

class QzrRecHandler : public PanelHandler<RecHandler, RecForm> {
 public:
  const RecForm::Entries& rec_datas() const { return rec_datas_; }
  RecForm* rec_form() const { return ShownForm(); }

 protected:
  void Init(const JsonValue& settings) override;
  void Call() override;
  void Parse(const std::string& text) override;

 private:
  RecForm::Entries rec_datas_;
};

}  // namespace chnl
