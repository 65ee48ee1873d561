// The main scene's controller: finishes the start-up (language, the "AutoSave"
// setting, the channel id), runs the channel's work steps and switches between the
// two full views, the start view with the save slots and the main game view.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "framework/SetupData.h"

// Identifiers of this build.
struct GameConfig {
  static constexpr std::int32_t GameID = 10007;
  static constexpr std::int32_t PlatID = 1;
  static inline std::int32_t ChnlID = 10001;
};

enum class GameView { Start = 0, Chief = 1 };

class StartControl;
class ChiefControl;

class GameControl : public engine::Component {
 public:
  static GameControl* Instance();

  // Scene values.
  StartControl* startControl = nullptr;
  ChiefControl* chiefControl = nullptr;

  void ChangeView(GameView view);
  SetupBool& AutoSave() { return *auto_save; }

  // The written language from a locale name when the player never chose one:
  // traditional (2) for zh_TW, zh_HK and zh_MO, otherwise simplified (1).
  static int LanguageOfLocale(const std::string& locale);
  // The locale of this process (LC_ALL, LC_MESSAGES, LANG), "" when none.
  static std::string CurrentLocale();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<SetupBool> auto_save;
  bool started_up_ = false;
};

// Sets the engine's frame rate when the app starts and keeps the screen awake (the
// window disables the screen saver itself).
class EngineControl : public engine::Component {
 public:
  int FrameRate = 30;

 protected:
  void OnCreate() override;
};
