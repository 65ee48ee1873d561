// The shipped traditional texts read as Taiwan and Hong Kong write them: no mechanical
// conversion slips in transliterations or phrases, and one form of each character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfTestSupport.h"
#include "config/ConfManager.h"

namespace {

// Code points of a UTF-8 text, each as its own byte string.
std::vector<std::string> Chars(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

class TraditionalText : public ::testing::Test {
 protected:
  TraditionalText() : scope_(std::string(TOLMAR_SOURCE_DIR) + "/data") { conf.LoadAll(); }

  ResourceFolderScope scope_;
  ConfManager conf;
};

TEST_F(TraditionalText, EveryKeyHasATraditionalText) {
  ASSERT_FALSE(conf.LangInfos.Empty());
  for (const auto& [key, row] : conf.LangInfos) EXPECT_FALSE(row.tchinese.empty()) << key;
}

// Slips of a plain character-by-character conversion, and forms neither Taiwan nor
// Hong Kong uses; 盃 because the cup is written 杯 throughout.
TEST_F(TraditionalText, HoldsNoConversionSlip) {
  const char* slips[] = {"人蔘與", "併爲", "併為", "祕魯", "爲", "啓", "羣", "衆", "盃"};
  for (const auto& [key, row] : conf.LangInfos) {
    for (const char* slip : slips) {
      EXPECT_EQ(row.tchinese.find(slip), std::string::npos) << key << ": " << row.tchinese << " holds " << slip;
    }
  }
}

// 里 of a transliteration (马里, 里卡多, 埃里克) stays 里; only "inside" is 裏.
TEST_F(TraditionalText, TransliterationsKeepLi) {
  int seen = 0;
  for (const auto& [key, row] : conf.LangInfos) {
    const auto simp = Chars(row.schinese);
    const auto trad = Chars(row.tchinese);
    if (simp.size() != trad.size()) continue;
    for (std::size_t i = 0; i < simp.size(); ++i) {
      if (simp[i] != "里") continue;
      ++seen;
      const bool inside = (i > 0 && (simp[i - 1] == "这" || simp[i - 1] == "那" || simp[i - 1] == "哪")) ||
                          (i + 1 < simp.size() && simp[i + 1] == "面");
      if (!inside) EXPECT_EQ(trad[i], "里") << key << ": " << row.tchinese;
    }
  }
  EXPECT_GT(seen, 30);  // the world's names hold many transliterations with 里
}

}  // namespace
