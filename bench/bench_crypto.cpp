// The save envelope: AES-256-ECB plus Base64 of a large save, both ways.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "framework/SecretTool.h"

namespace {

constexpr const char* kKey = "benchkeybenchkeybenchkeybenchkey";

const std::string& Plain() {
  static std::string text = [] {
    std::string t;
    t.reserve(20u << 20);
    while (t.size() < (20u << 20)) t += R"({"ident":12345, "name":"GameName1&GameName2", "money":1234567890}, )";
    t.resize(20u << 20);
    return t;
  }();
  return text;
}

void BM_EncryptBase64(benchmark::State& state) {
  const std::string& plain = Plain();
  for (auto _ : state) {
    auto c = SecretTool::RijndaelEncrypt(plain, kKey);
    benchmark::DoNotOptimize(c);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain.size()));
}

void BM_DecryptBase64(benchmark::State& state) {
  const std::string& plain = Plain();
  const std::string cipher = SecretTool::RijndaelEncrypt(plain, kKey).value();
  for (auto _ : state) {
    auto p = SecretTool::RijndaelDecrypt(cipher, kKey);
    benchmark::DoNotOptimize(p);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain.size()));
}

BENCHMARK(BM_EncryptBase64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecryptBase64)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
