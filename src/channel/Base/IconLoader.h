// Row icons of the list panels: one GET per row shown, the body decoded with
// stb_image within limits (bytes, width and height), handed to the row as a picture.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "channel/Base/PanelKit.h"
#include "engine/Http.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Screen.h"

namespace chnl {

using Picture = std::shared_ptr<const engine::Texture2D>;

class IconLoader {
 public:
  static constexpr std::size_t kMaxBytes = 1u << 20;
  static constexpr int kMaxSide = 1024;

  // How a failed download is logged: the links panel at info level ("Server Data Load
  // " and the status or error), the recommended games at error level (the network
  // task's "Fail"/"Error" lines).
  enum class Report { Info, Error };

  // An RGBA picture, or null with the reason in *why (not an image, or beyond the
  // limits: the dimensions are read before anything is decoded).
  static Picture Decode(std::string_view bytes, std::string* why);
  static engine::HttpOptions RequestOptions();

  // The download as a routine: host it on the row's own component, so that it ends
  // when the row goes, and `shown` is never called for a row that no longer exists.
  static engine::Routine Download(std::string url, Report report, std::function<void(Picture)> shown);
};

// Shows the icon of the page's entry (its `data`) in its `IconImage`: the one kept in
// the entry, or the "unknown" sprite while it is downloaded by a routine of the page.
// A row that has gone, or is going with its panel, takes nothing; one that shows
// another entry by then keeps its picture (the entry still keeps the icon).
template <class Page>
void ShowIcon(Page* page, IconLoader::Report report) {
  auto entry = page->data;
  panel::ShowPicture(page->IconImage, entry->image);
  if (entry->image) return;
  engine::Ref<Page> self(page);
  page->StartRoutine(IconLoader::Download(entry->icon, report, [self, entry](Picture picture) {
    if (!self || panel::Closing(self->object())) return;
    entry->image = picture;
    if (self->data == entry) panel::ShowPicture(self->IconImage, picture);
  }));
}

}  // namespace chnl
