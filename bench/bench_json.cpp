// Reading and writing save-like JSON documents (registries of thousands of units
// under "datas"), against RapidJSON's own DOM parse of the same text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>

#include "framework/Json.h"
#include "framework/JsonOut.h"

#if TOLMAR_HAVE_RAPIDJSON
#include <rapidjson/document.h>
#endif

namespace {

// A unit of about twenty members, as people and clubs save themselves.
JsonObjectPtr MakeUnit(int id) {
  // Each member is worked out from the id alone, so a given document size yields the same text on
  // every run. For id 100 the name is GameName3&GameName11, cntry is 106 and club is 1100.
  auto u = JsonObject::Make();
  u->Set("ident", id);
  u->Set("name", "GameName" + std::to_string(id % 97) + "&GameName" + std::to_string(id % 89));
  u->Set("cntry", 86 + id % 40);
  u->Set("club", 1000 + id % 500);
  u->Set("birth", 19900101 + id % 28);
  u->Set("state", std::int64_t{300000000} + id % 365);
  u->Set("money", std::int64_t{1234567890123} + id);
  u->Set("price", 1.25 * id);
  // Most sevenths have no short decimal form, so this member makes the reader and writer handle
  // long fractions, while price above is a multiple of 1.25 and stays short.
  u->Set("ability", 0.5f + static_cast<float>(id % 50) / 7.0f);
  u->Set("level", id % 9);
  u->Set("pos", id % 11);
  u->Set("foot", id % 2 == 0);
  u->Set("note", "\xE4\xB8\xAD\xE5\x9B\xBD");
  auto props = JsonArray::Make();
  for (int i = 0; i < 4; ++i) props->Add(40 + (id * 7 + i) % 60);
  u->Set("props", props);
  auto honours = JsonArray::Make();
  for (int i = 0; i < 3; ++i) honours->Add(20100000 + id % 10 + i);
  u->Set("honours", honours);
  auto feats = JsonObject::Make();
  for (int i = 0; i < 3; ++i) feats->Set(std::to_string(i + 1), std::to_string(id % 13 + i));
  u->Set("feats", feats);
  u->Set("days", id % 1000);
  u->Set("wage", std::int64_t{50000} + id % 777);
  u->Set("contract", 20300630);
  u->Set("injury", 0);
  return u;
}

std::string MakeDocument(std::size_t bytes) {
  auto root = JsonObject::Make();
  auto players = JsonObject::Make();
  auto datas = JsonObject::Make();
  // The registry is hung in the tree while still empty and filled further down, so the document
  // relies on the tree sharing this object.
  players->Set("datas", datas);
  root->Set("players", players);
  root->Set("date", 20240701);
  std::string text;
  // About 560 bytes per unit.
  int count = static_cast<int>(bytes / 560);
  // The ids run upwards from 1, so no key repeats, as AppendUnique's name asks. A 2 MB request
  // gives 2097152 / 560 = 3744 units.
  for (int id = 1; id <= count; ++id) datas->AppendUnique(std::to_string(id), JsonValue(MakeUnit(id)));
  return Json::Write(JsonValue(root));
}

const std::string& Document(int megabytes) {
  static std::map<int, std::string> docs;
  // An empty string marks a size not built yet. References into a std::map survive later
  // insertions, so a returned document stays valid when another size is added.
  auto& d = docs[megabytes];
  if (d.empty()) d = MakeDocument(static_cast<std::size_t>(megabytes) << 20);
  return d;
}

void BM_TreeRead(benchmark::State& state) {
  const std::string& text = Document(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The tree is destroyed at the end of each pass, so the time covers freeing it as well as
    // building it.
    auto v = Json::Parse(text);
    benchmark::DoNotOptimize(v);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_TreeWrite(benchmark::State& state) {
  const std::string& text = Document(static_cast<int>(state.range(0)));
  auto v = Json::Parse(text);
  std::string out;
  for (auto _ : state) {
    // Clearing a string normally keeps its buffer, so growth is paid for mainly in the first pass.
    out.clear();
    Json::WriteTo(*v, out);
    benchmark::DoNotOptimize(out.data());
  }
  // The text came from Json::Write itself, so reading and rewriting it must give the same bytes,
  // member order and number forms included. Only the last pass is compared, outside the timing.
  if (out != text) state.SkipWithError("the written text differs from the read one");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

#if TOLMAR_HAVE_RAPIDJSON
void BM_RapidJsonDomParse(benchmark::State& state) {
  const std::string& text = Document(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A new document for each pass keeps allocation and teardown in the figure, as in BM_TreeRead.
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    benchmark::DoNotOptimize(doc.HasParseError());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RapidJsonDomParse)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
#endif

// The numbers of a save written straight: about a save's abilities (floats widened, fresh
// ones or those of the save before) and whole numbers of one to eight digits.
void BM_NumbersWrite(benchmark::State& state) {
  const bool fresh = state.range(0) != 0;
  std::uint32_t seed = 12345;
  std::string text;
  for (auto _ : state) {
    text.clear();
    // Argument 0 restarts the sequence, so each pass writes the same 10000 numbers; argument 1
    // lets the seed run on into new ones.
    if (!fresh) seed = 12345;
    {
      // The inner braces end the writer's life before the text is looked at below.
      Json::TextOut out(text);
      for (int i = 0; i < 5000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits of the seed fit a float exactly and are scaled to a value from 20 to
        // just under 100.
        out.Real(static_cast<double>(20.0f + static_cast<float>(seed >> 8) * (80.0f / 16777216.0f)));
        out.Put(',');
        // The shift of 0 to 23 bits spreads the lengths: a seed of 12345678 gives 12345678 >> 6 =
        // 192901.
        out.Int(static_cast<std::int64_t>(seed % 100000000u) >> (seed % 24));
        out.Put(',');
      }
    }
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_NumbersWrite)->Arg(0)->Arg(1);

BENCHMARK(BM_TreeRead)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeWrite)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
