// The system clipboard for the channel layer's copy-text call, through SDL. Without a
// display (SDL's video cannot start) it keeps the text in memory instead, so copying
// never fails.
#pragma once

#include <string>

#include "channel/Plat/PlatGeneric.h"

class SdlClipboard : public chnl::Clipboard {
 public:
  ~SdlClipboard() override;
  void SetText(const std::string& text) override;
  std::string GetText() const override;

 private:
  bool Ready() const;

  mutable bool tried_ = false;
  mutable bool ready_ = false;
  mutable bool started_video_ = false;
  std::string fallback_;
};
