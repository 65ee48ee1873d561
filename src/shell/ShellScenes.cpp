/*
 * Creates the object trees of the two scenes and wires their controls together by setting fields
 * on them. Register fills the screen registry and hands the scene builders to the engine;
 * BuildMain later has the registry build the screens, so a screen must be registered before the
 * main scene is built. Under the main canvas the order of creation runs from back to front: views,
 * screens, toasts, debug panel.
 */
#include "shell/ShellScenes.h"

#include "engine/Engine.h"
#include "engine/Files.h"
#include "framework/Json.h"
#include "framework/TaskService.h"
#include "shell/ChiefControl.h"
#include "shell/DebugControl.h"
#include "shell/FormRegistry.h"
#include "shell/GameControl.h"
#include "shell/GuideControl.h"
#include "shell/Kit.h"
#include "shell/LayoutControl.h"
#include "shell/LoadControl.h"
#include "shell/SetupControl.h"
#include "shell/SoundControl.h"
#include "shell/StartControl.h"
#include "shell/TipsControl.h"

namespace {

using engine::Object;
namespace ui = engine::ui;

void BuildLoad() {
  Object* canvas = kit::BuildCanvas();
  kit::Label(canvas, "Title", "Tolmar", 56, 0, 420, kit::kCanvasWidth, 90, kit::colors::TextPrimary,
             ui::TextAlign::Center);
  ui::Text* line = kit::Label(canvas, "LoadingText", "", kit::type::Section, kit::kMargin, 600,
                              kit::kCanvasWidth - 2 * kit::kMargin, 200, kit::colors::TextSecondary,
                              ui::TextAlign::Center);
  if (LoadControl* existing = LoadControl::Instance()) {
    // The loader survives scene changes; a second visit only needs its text back.
    existing->LoadingText = line;
    return;
  }
  Object* loader = Object::Create("Loader");
  // On the same object as the loader, which LoadControl::OnCreate keeps across scene changes, so
  // the task service stays as well.
  loader->AddComponent<TaskService>();
  auto* lc = loader->AddComponent<LoadControl>();
  // Must be set before the loader's OnStart runs: ShowLoading returns without scheduling its next
  // step when there is no text, and the line would never move.
  lc->LoadingText = line;
}

void BuildMain(const SceneValues& v) {
  Object* main = Object::Create("Main");
  main->AddComponent<EngineControl>()->FrameRate = v.FrameRate;
  main->AddComponent<SoundControl>(SoundControl::LoadClips(SoundControl::MusicNames()),
                                   SoundControl::LoadClips(SoundControl::EffctNames()));

  Object* canvas = kit::BuildCanvas();
  StartControl* start = StartControl::Build(canvas);
  Object* chief_obj = kit::Fill("ChiefControl", canvas, 0, false);
  LayoutControl* hud = LayoutControl::Build(chief_obj);
  auto* chief = chief_obj->AddComponent<ChiefControl>();
  chief->DayLength = v.DayLength;
  chief->layoutControl = hud;
  Object* forms = kit::Fill("Forms", canvas);
  FormRegistry::Instance().BuildAll(forms);
  // Find can give the guide only after BuildAll has created it. If no such screen is registered,
  // the cast gives null and TalkSpeed is not applied.
  if (auto* guide = dynamic_cast<GuideControl*>(FormRegistry::Instance().Find("GuideControl")))
    guide->TalkSpeed = v.TalkSpeed;
  Object* tips_box = kit::BuildToastBox(canvas);
  auto* tips = tips_box->AddComponent<TipsControl>();
  tips->MoveTime = v.MoveTime;
  tips->ShowInter = v.ShowInter;
  // In the bottom third, clear of the HUD's bottom bar.
  tips->StartPos = {0, -400, 0};
  tips->StopPos = {0, -250, 0};

  // The debug panel stays on top of everything.
  Object* panel = kit::Node("PrintPanel", canvas, kit::kMargin, 220, kit::kCanvasWidth - 2 * kit::kMargin, 300, false);
  kit::Paint(panel, kit::colors::Toast, false);
  ui::Text* print = kit::Label(panel, "PrintText", "", kit::type::Smallest, 8, 8, kit::kCanvasWidth - 2 * kit::kMargin - 16,
                               284, kit::colors::TextPrimary);
  auto* debug = main->AddComponent<DebugControl>();
  debug->DebugUrl = v.DebugUrl.empty() ? ShellScenes::ChannelDebugUrl() : v.DebugUrl;
  debug->PrintText = print;
  debug->PrintPanel = panel;
  // Called last, when the address, the text and the panel are in place.
  debug->Setup();

  // Added after the start view and the chief exist, since it is given both.
  auto* game = main->AddComponent<GameControl>();
  game->startControl = start;
  game->chiefControl = chief;
}

}  // namespace

namespace ShellScenes {

// Each step passes null on, so a missing description, a text that does not parse or a missing
// entry all end in "". {"debug": {"url": "x"}} gives "x", while a url that is a number gives "".
std::string ChannelDebugUrl() {
  const auto text = engine::Resources::Load("chnl");
  if (!text) return "";
  JsonObjectPtr doc = Json::ParseObject(*text);
  const JsonValue* debug = doc ? doc->Find("debug") : nullptr;
  JsonObjectPtr entry = debug ? debug->AsObject() : nullptr;
  const JsonValue* url = entry ? entry->Find("url") : nullptr;
  return url && url->IsString() ? url->AsString() : "";
}

void Register(engine::Engine& engine, const SceneValues& values) {
  FormRegistry& forms = FormRegistry::Instance();
  forms.Register("GuideControl", GuideControl::Build);
  forms.Register("SaveControl", SaveControl::Build);
  forms.Register("SetupControl", SetupControl::Build);
  forms.Register("OnfileDelete", OnfileDelete::Build);
  engine.RegisterScene("load", BuildLoad);
  // values is captured by copy, because the scene is built after Register has returned and the
  // caller's object may be gone.
  engine.RegisterScene("main", [values] { BuildMain(values); });
}

}  // namespace ShellScenes
