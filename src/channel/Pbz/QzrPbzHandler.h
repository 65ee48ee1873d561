// The blocked-word filter: a main list (first from the shipped resource "words", then
// from the maker's server) and an extra list (the resource "extra", one word a line).
// CheckWord reports the first listed word that a text contains.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "channel/Base/ServHandler.h"

namespace chnl {

// Words kept once each, in the order first added.
class WordSet {
 public:
  bool Add(const std::string& word);
  void Clear();
  std::size_t size() const { return words_.size(); }
  const std::vector<std::string>& words() const { return words_; }

 private:
  std::vector<std::string> words_;
  std::unordered_set<std::string> index_;
};

// Strict Base64 (standard alphabet, padding checked; blanks and line breaks skipped).
std::optional<std::string> DecodeBase64(std::string_view text);

class QzrPbzHandler : public PbzHandler {
 public:
  // A word list larger than this (Base64 text) is refused.
  static constexpr std::size_t kMaxListText = 4u << 20;

  bool CheckWord(const std::string& info, std::string& word) override;
  const WordSet& exist_datas() const { return exist_; }
  const WordSet& extra_datas() const { return extra_; }

  void Parse(const std::string& text) override;

 protected:
  void Init(const JsonValue& settings) override;

 private:
  WordSet exist_;
  WordSet extra_;
};

}  // namespace chnl
