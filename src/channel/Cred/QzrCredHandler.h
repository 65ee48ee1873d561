// The credentials service ("cred"): at start-up it fetches the named values of this
// game for the player's country (a name, a value and an optional look-up address);
// a Call step of the flow shows them in CredForm until the player closes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "channel/Base/ListForm.h"
#include "channel/Base/PanelHandler.h"
#include "channel/Base/ServHandler.h"

namespace chnl {

class CredData {
 public:
  // A new entry, or null when the value is no object, lacks one of "id", "name", "val"
  // and "url" (logged), or its "id" is no 32-bit integer.
  static std::shared_ptr<CredData> Parse(const JsonValue* value);

  std::int32_t ID() const { return id; }
  const std::string& Name() const { return name; }
  const std::string& Val() const { return val; }
  const std::string& Url() const { return url; }

  std::int32_t id = 0;
  std::string name;
  std::string val;
  std::string url;
};

class CredPage : public engine::Component {
 public:
  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* ValText = nullptr;
  engine::Object* SeekObj = nullptr;
  std::shared_ptr<CredData> data;

  static void Build(engine::Object* row);
  void Init(std::shared_ptr<CredData> entry);
  void SeekClick();
  void CopyClick();
};

class CredForm : public ListForm {
 public:
  void ShowData(const std::vector<std::shared_ptr<CredData>>& list);

 protected:
  void OnCreate() override;
};

class QzrCredHandler : public PanelHandler<CredHandler, CredForm> {
 public:
  const std::vector<std::shared_ptr<CredData>>& cred_datas() const { return cred_datas_; }
  CredForm* cred_form() const { return ShownForm(); }

 protected:
  void Init(const JsonValue& settings) override;
  void Call() override;
  void Parse(const std::string& text) override;

 private:
  std::vector<std::shared_ptr<CredData>> cred_datas_;
};

}  // namespace chnl
