/*
 * Checks screen grabs and image writers by decoding the written files again with stb_image. The
 * fixture points Storage at a temporary folder and Screen at a FakeScreen with known pixels, so a
 * grab ends as a file whose bytes can be predicted. A grab runs either at once, returning its
 * path, or over two engine frames on a host component, ending in a callback. Storage root and
 * Screen source are global state, so the fixture sets them before each test and puts them back
 * afterwards.
 */
#include "framework/CaptureTool.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "framework/StorageTool.h"
#include "testing/TempDir.h"

namespace {

// A screen of 8 × 4 whose pixels are one colour per frame rendered.
class FakeScreen : public engine::IScreenSource {
 public:
  int Width() const override { return 8; }
  int Height() const override { return 4; }
  // Counts the call before it can fail, so reads includes refused attempts. The caller must have
  // sized the texture for w * h pixels with at least three channels, as three bytes are written
  // per pixel.
  bool ReadPixels(int x, int y, int w, int h, engine::Texture2D& into) override {
    ++reads;
    if (fail || x < 0 || y < 0 || x + w > Width() || y + h > Height()) return false;
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    for (std::size_t i = 0; i < n; ++i) {
      into.pixels[i * static_cast<std::size_t>(into.channels) + 0] = shade;
      // Holds the pixel's index, 0 to 31 for a full screen, so a flipped or shifted picture can be
      // told from a correct one.
      into.pixels[i * static_cast<std::size_t>(into.channels) + 1] = static_cast<std::uint8_t>(i);
      into.pixels[i * static_cast<std::size_t>(into.channels) + 2] = 7;
    }
    return true;
  }
  std::uint8_t shade = 10;
  bool fail = false;
  int reads = 0;
};

// channels is the count stored in the file, while rgba has four bytes per pixel whatever the file
// holds. A file that cannot be read leaves the sizes 0 and rgba empty.
struct Decoded {
  int w = 0, h = 0, channels = 0;
  std::vector<std::uint8_t> rgba;
};

Decoded Decode(const std::string& path) {
  Decoded d;
  auto bytes = engine::Files::ReadAll(path);
  if (!bytes) return d;
  unsigned char* px = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes->data()),
                                            static_cast<int>(bytes->size()), &d.w, &d.h, &d.channels, 4);
  if (px) {
    // The buffer belongs to stb_image, so its bytes are copied out before it is freed.
    d.rgba.assign(px, px + static_cast<std::size_t>(d.w) * static_cast<std::size_t>(d.h) * 4);
    stbi_image_free(px);
  }
  return d;
}

class Capture : public ::testing::Test {
 protected:
  Capture() {
    engine::Storage::SetRoot(dir.path());
    engine::Screen::SetSource(&screen);
  }
  ~Capture() override {
    // Screen was given the address of the member screen. This body runs before the members are
    // destroyed, so the address is withdrawn while it is still valid.
    engine::Screen::SetSource(nullptr);
    engine::Storage::SetRoot(engine::Storage::DefaultRoot());
  }
  testing_support::TempDir dir;
  FakeScreen screen;
};

// An empty component that serves as the host for grabs spread over frames.
class Host : public engine::Component {};

TEST_F(Capture, TwoCapturesInARowLeaveTheSecondPicture) {
  const std::string path = CaptureTool::FullScreen();
  EXPECT_EQ(path, dir.path() + "screenshot.png");
  screen.shade = 200;
  EXPECT_EQ(CaptureTool::FullScreen(), path);
  Decoded d = Decode(path);
  ASSERT_EQ(d.w, 8);
  ASSERT_EQ(d.h, 4);
  EXPECT_EQ(d.channels, 3);  // RGB, no alpha
  EXPECT_EQ(d.rgba[0], 200);
  // Pixel 5 starts at byte 4 * 5 = 20, and the next byte is the green one that carries the index.
  EXPECT_EQ(d.rgba[4 * 5 + 1], 5);  // pixel order kept
}

TEST_F(Capture, FailuresGiveAnEmptyPathAndAnErrorLine) {
  engine::LogCapture log;
  screen.fail = true;
  EXPECT_EQ(CaptureTool::FullScreen(), "");
  engine::Screen::SetSource(nullptr);
  EXPECT_EQ(CaptureTool::FullScreen(), "");
  // One line comes from the refused read and one from the absent source.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  EXPECT_FALSE(engine::Files::Exists(dir.path() + "screenshot.png"));
}

TEST_F(Capture, EndOfFrameCaptureGrabsThisFrameAndWritesInTheNext) {
  engine::Engine eng;
  Host* host = engine::Object::Create("Host")->AddComponent<Host>();
  std::vector<std::pair<bool, std::string>> reports;
  CaptureTool::FullScreen(host, [&](bool ok, std::string p) { reports.emplace_back(ok, p); });
  // The call itself reads nothing. The first Step does the read, and the second writes the file
  // and reports.
  EXPECT_EQ(screen.reads, 0);
  eng.Step(0.1f);
  EXPECT_EQ(screen.reads, 1);
  screen.shade = 99;  // what is rendered later is not in the picture
  EXPECT_TRUE(reports.empty());
  eng.Step(0.1f);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].first);
  EXPECT_EQ(reports[0].second, dir.path() + "screenshot.png");
  EXPECT_EQ(Decode(reports[0].second).rgba[0], 10);
  // Further frames must not report the same grab again.
  eng.Steps(3, 0.1f);
  EXPECT_EQ(reports.size(), 1u);

  // A failed grab still reports, with the path and false.
  engine::LogCapture log;
  screen.fail = true;
  CaptureTool::FullScreen(host, [&](bool ok, std::string p) { reports.emplace_back(ok, p); });
  eng.Steps(2, 0.1f);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_FALSE(reports[1].first);
  EXPECT_EQ(reports[1].second, dir.path() + "screenshot.png");
}

TEST_F(Capture, Writers) {
  engine::Texture2D rgba(3, 2, 4);
  for (std::size_t i = 0; i < rgba.pixels.size(); i += 4) {
    // Full red with zero alpha shows whether a writer keeps the alpha, and whether it leaves the
    // colour alone instead of multiplying it by the alpha.
    rgba.pixels[i] = 255;
    rgba.pixels[i + 3] = 0;  // fully transparent
  }
  using Writer = bool (*)(const std::string&, const engine::Texture2D*);
  struct Case {
    const char* name;
    Writer write;
    bool png;
    int channels;  // of the file
  };
  const Case cases[] = {
      {"dirt.png", StorageTool::SavePngDirt, true, 4},
      {"copy.png", StorageTool::SavePngCopy, true, 3},
      {"dirt.jpg", StorageTool::SaveJpgDirt, false, 3},  // JPEG has no alpha
      {"copy.jpg", StorageTool::SaveJpgCopy, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.path() + c.name;
    ASSERT_TRUE(c.write(path, &rgba));
    Decoded d = Decode(path);
    EXPECT_EQ(d.w, 3);
    EXPECT_EQ(d.h, 2);
    // JPEG is lossy, so exact bytes are compared for PNG only.
    if (c.png) {
      EXPECT_EQ(d.channels, c.channels);
      // For a file with three channels stb_image fills in alpha as 255, because Decode asks for
      // four.
      EXPECT_EQ(d.rgba[3], c.channels == 3 ? 255 : 0);  // the copy is opaque
      EXPECT_EQ(d.rgba[0], 255);
    }

    // Created anew for each case and after the good write, so the counts cover just the two
    // refused writes below.
    engine::LogCapture log;
    EXPECT_FALSE(c.write(dir.path() + "absent." + (c.png ? "png" : "jpg"), nullptr));
    EXPECT_EQ(log.lines().size(), 0u);  // an absent image is no error
    EXPECT_FALSE(c.write(dir.path() + "no/such/folder/x.img", &rgba));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  }
}

}  // namespace
