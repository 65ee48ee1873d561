/*
 * Passes text to and from the desktop clipboard through SDL, starting SDL's video on first need.
 * SetText also keeps its own copy, which GetText returns when video is unavailable or the
 * clipboard holds no text.
 */
#include "SdlClipboard.h"

#include <SDL.h>

#include "engine/Log.h"

SdlClipboard::~SdlClipboard() {
  if (started_video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlClipboard::Ready() const {
  // The first outcome stands, so a failed start is logged once and not retried.
  if (tried_) return ready_;
  tried_ = true;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    ready_ = true;
  } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    ready_ = started_video_ = true;
  } else {
    engine::Log::Warning(std::string("clipboard kept in memory: ") + SDL_GetError());
  }
  return ready_;
}

void SdlClipboard::SetText(const std::string& text) {
  fallback_ = text;
  if (Ready() && SDL_SetClipboardText(text.c_str()) != 0) {
    engine::Log::Warning(std::string("clipboard not set: ") + SDL_GetError());
  }
}

std::string SdlClipboard::GetText() const {
  if (!Ready() || !SDL_HasClipboardText()) return fallback_;
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}
