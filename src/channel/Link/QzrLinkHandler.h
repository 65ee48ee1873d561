// The links service ("link"): at start-up it fetches this game's and channel's links
// (a name, an icon, a key text to copy and an optional jump path); called from the
// settings screen, it shows them in LinkForm until the player closes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "channel/Base/IconLoader.h"
#include "channel/Base/ListForm.h"
#include "channel/Base/PanelHandler.h"
#include "channel/Base/ServHandler.h"

namespace chnl {

class LinkData {
 public:
  // A new entry, or null when the value is no object or lacks "name", "icon" or "key"
  // (logged); "path" is empty when absent.
  static std::shared_ptr<LinkData> Parse(const JsonValue* value);

  std::string name;
  std::string icon;
  std::string key;
  std::string path;
  Picture image;  // the downloaded icon, kept for later showings
};

class LinkPage : public engine::Component {
 public:
  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* KeyText = nullptr;
  engine::ui::Image* IconImage = nullptr;
  engine::Object* JumpObj = nullptr;
  std::shared_ptr<LinkData> data;

  static void Build(engine::Object* row);
  void Init(std::shared_ptr<LinkData> entry);
  void CopyClick();
  void JumpClick();
};

class LinkForm : public ListForm {
 public:
  void ShowData(const std::vector<std::shared_ptr<LinkData>>& list);

 protected:
  void OnCreate() override;
};

class QzrLinkHandler : public PanelHandler<LinkHandler, LinkForm> {
 public:
  const std::vector<std::shared_ptr<LinkData>>& link_datas() const { return link_datas_; }
  LinkForm* link_form() const { return ShownForm(); }

 protected:
  void Init(const JsonValue& settings) override;
  void Call() override;
  void Parse(const std::string& text) override;

 private:
  std::vector<std::shared_ptr<LinkData>> link_datas_;
};

}  // namespace chnl
