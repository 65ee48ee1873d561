// The save envelope: AES-256-ECB plus Base64 of a 10 MB document (a game of about a
// hundred seasons), both ways: whole, and the way a save writes it (slices through one
// encryptor into one reused buffer, then into the file) and a load reads it (pieces of
// the file's text).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Files.h"
#include "framework/SecretTool.h"

namespace {

constexpr const char* kKey = "benchkeybenchkeybenchkeybenchkey";
constexpr std::size_t kDocument = 10u << 20;
// The save's slice and the load's read piece.
constexpr std::size_t kSlice = 48 * 2048;
constexpr std::size_t kPiece = 256 * 1024;

const std::string& Plain() {
  static std::string text = [] {
    std::string t;
    t.reserve(kDocument + 128);
    while (t.size() < kDocument) t += R"({"ident":12345, "name":"GameName1&GameName2", "money":1234567890}, )";
    t.resize(kDocument);
    return t;
  }();
  return text;
}

const std::string& Cipher() {
  static std::string text = SecretTool::RijndaelEncrypt(Plain(), kKey).value();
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

void BM_EncryptSlices(benchmark::State& state) {
  const std::string& plain = Plain();
  SecretTool::Encryptor encryptor;
  const auto out = std::make_unique_for_overwrite<char[]>(SecretTool::Encryptor::Room(kSlice) +
                                                          SecretTool::Encryptor::kFinishRoom);
  for (auto _ : state) {
    encryptor.Start(kKey);
    for (std::size_t at = 0; at < plain.size(); at += kSlice) {
      char* end = encryptor.Add(std::string_view(plain).substr(at, kSlice), out.get());
      if (at + kSlice >= plain.size()) end = encryptor.Finish(end);
      benchmark::DoNotOptimize(end);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain.size()));
}

// The same for each way of encrypting (OpenSSL, AES-NI, VAES 256, VAES 512) with each
// of encoding (tables, AVX2, VBMI), as far as the processor has them. AES-NI with AVX2
// encodes the cipher from its registers (the way counted under valgrind, which has no
// VAES); the others store the cipher and encode it after.
void BM_EncryptSlicesWay(benchmark::State& state) {
  const auto cipher = static_cast<SecretTool::CipherWay>(state.range(0));
  const auto base64 = static_cast<SecretTool::Base64Way>(state.range(1));
  if (!SecretTool::Use(cipher) || !SecretTool::Use(base64)) {
    state.SkipWithError("the processor lacks this way");
    SecretTool::Use(SecretTool::WidestCipher());
    SecretTool::Use(SecretTool::WidestBase64());
    return;
  }
  BM_EncryptSlices(state);
  SecretTool::Use(SecretTool::WidestCipher());
  SecretTool::Use(SecretTool::WidestBase64());
}

// The save's whole last stage: the slices encrypted into one buffer and appended to
// the temporary file four at a time (the final sync, which waits on the disk, left out).
// A save writes on the file worker's thread; here both parts take one.
void BM_EncryptAndWriteSlices(benchmark::State& state) {
  const std::string& plain = Plain();
  const std::string path = "/tmp/tolmar-bench-crypto-" + std::to_string(getpid()) + ".txt";
  SecretTool::Encryptor encryptor;
  constexpr std::size_t kRoom = 4 * SecretTool::Encryptor::Room(kSlice);
  const auto out = std::make_unique_for_overwrite<char[]>(kRoom);
  for (auto _ : state) {
    engine::AtomicFileWriter file;
    file.Open(path);
    encryptor.Start(kKey);
    char* end = out.get();
    for (std::size_t at = 0; at < plain.size(); at += kSlice) {
      if (out.get() + kRoom - end <
          static_cast<std::ptrdiff_t>(SecretTool::Encryptor::Room(kSlice) + SecretTool::Encryptor::kFinishRoom)) {
        file.Append(std::string_view(out.get(), static_cast<std::size_t>(end - out.get())));
        end = out.get();
      }
      end = encryptor.Add(std::string_view(plain).substr(at, kSlice), end);
      if (at + kSlice >= plain.size()) end = encryptor.Finish(end);
    }
    file.Append(std::string_view(out.get(), static_cast<std::size_t>(end - out.get())));
    state.PauseTiming();
    file.Commit();
    state.ResumeTiming();
  }
  ::unlink(path.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain.size()));
}

void BM_DecryptBase64(benchmark::State& state) {
  const std::string& cipher = Cipher();
  for (auto _ : state) {
    auto p = SecretTool::RijndaelDecrypt(cipher, kKey);
    benchmark::DoNotOptimize(p);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Plain().size()));
}

void BM_DecryptPieces(benchmark::State& state) {
  const std::string& cipher = Cipher();
  SecretTool::Decryptor decryptor;
  for (auto _ : state) {
    decryptor.Start(kKey, cipher.size());
    for (std::size_t at = 0; at < cipher.size(); at += kPiece) {
      decryptor.Add(std::string_view(cipher).substr(at, kPiece));
    }
    auto p = decryptor.Finish();
    benchmark::DoNotOptimize(p);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Plain().size()));
}

BENCHMARK(BM_EncryptBase64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncryptSlices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncryptSlicesWay)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->ArgNames({"cipher", "base64"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncryptAndWriteSlices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecryptBase64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecryptPieces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
