// The data check: after a load, looks for the rows, constants and references that the
// game's rules need, so a broken data set is reported up front instead of failing in
// the middle of a season. Each problem names its table, the row key and what is wrong.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class ConfManager;

struct ConfProblem {
  std::string table;
  std::string key;
  std::string what;

  // "table key: what" (the key is left out when there is none).
  std::string Line() const;
};

class ConfCheck {
 public:
  // Every problem of the loaded tables, load problems first.
  static std::vector<ConfProblem> Run(const ConfManager& conf);
};

// `tolmar --check-data [DIR]`: loads every table from DIR (the resource folder when
// empty), prints one line per problem to out and answers the exit code (0 when none).
int RunCheckData(const std::string& dir, std::ostream& out);
