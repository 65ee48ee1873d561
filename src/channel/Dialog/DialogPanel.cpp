#include "channel/Dialog/DialogPanel.h"

#include "channel/Base/LogTool.h"
#include "channel/Dialog/DialogController.h"
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

namespace chnl {
namespace {

void AddButton(engine::Object* box, const char* name, float x, const std::string& label, const char* index,
               engine::Ref<engine::Object> panel) {
  using namespace engine::ui;
  engine::Object* node = CreateNode(name, box, 220, 80);
  node->SetLocalPosition(x, -110, 0);
  node->AddComponent<Image>()->color = Color{70, 110, 170, 255};
  auto* button = node->AddComponent<Button>();
  engine::Object* text_node = CreateNode("Text", node, 220, 80);
  auto* text = text_node->AddComponent<Text>();
  text->align = TextAlign::Center;
  text->SetText(label);
  std::string answer = index;
  button->onClick.Add([panel, answer] {
    engine::Object* p = panel.Get();
    // One answer per panel, even when two presses land in the same frame.
    if (!p || p->DestroyRequested()) return;
    p->Destroy();
    DialogController::SendToObject(DialogController::kDialogObject, "OnDialogPopUpCallBack", answer);
  });
}

}  // namespace

void PanelDialogBridge::ShowDialog(const std::string& message, const std::string& leftButton,
                                   const std::string& rightButton) {
  using namespace engine::ui;
  if (auto* old = panel_.Get()) old->Destroy();
  panel_.Reset();
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) {
    LogTool::Error("no engine to show the dialog on");
    return;
  }
  engine::Object* canvas = engine->FindObject("Canvas");
  engine::Object* root = canvas ? CreateNode(kPanelName, canvas) : CreateNode(kPanelName, nullptr, 720, 1280);
  if (canvas) EnsureRect(root).Stretch();
  root->AddComponent<Image>()->color = Color{0, 0, 0, 160};
  // The backdrop takes the presses, so nothing under the dialog can be pressed.
  root->AddComponent<Button>()->transition = false;

  engine::Object* box = CreateNode("Box", root, 560, 340);
  box->AddComponent<Image>()->color = Color{40, 46, 58, 255};
  engine::Object* text_node = CreateNode("Message", box, 500, 180);
  text_node->SetLocalPosition(0, 50, 0);
  auto* text = text_node->AddComponent<Text>();
  text->align = TextAlign::Center;
  text->font_size = 28;
  text->SetText(message);

  engine::Ref<engine::Object> self(root);
  AddButton(box, "LeftBtn", -130, leftButton, "0", self);
  AddButton(box, "RightBtn", 130, rightButton, "1", self);
  panel_ = self;
}

}  // namespace chnl
