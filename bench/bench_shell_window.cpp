// The game in its window for a simulated year, opened as `tolmar` opens it (the game's
// screens, the fonts baking while the loading scene runs): start-up to the start view, a
// new game through the guide, then a year of days with the monthly auto-save. Every
// event is answered on its screen by a click at its default button, fed to the window
// as the mouse would. Every frame is paced at the game's frame rate and timed; the
// limiter's sleep is not counted. The day length is shortened to one clock step so that
// the year takes under a minute; every day's work and every save still lands in some
// frame. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench/bench_shell_window
//
// A frame's work is the processor time the game's thread spent on it (step and draw),
// read from the thread's CPU clock, so a disk stall or another program taking the core
// does not count; the wall times are given beside it. A day the clock plays over
// several frames runs on that thread too (on a stack of its own), so each frame's share
// of it is in that frame's work. The frames over budget, and the
// slowest others, are listed on stderr with their date and what they did (the day's
// work, the save's frame, the screens opened and closed, the events answered, the
// drawing) and where the thread spent its time: a sampler interrupts the thread every
// millisecond of its processor time and the frame's heaviest call path is printed.
// TOLMAR_BENCH_SAMPLE=0 turns the sampler off; TOLMAR_BENCH_YEAR=0 stops after the start-up.
#include <benchmark/benchmark.h>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/gfx/Window.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/EventData.h"
#include "framework/EventMgr.h"
#include "screens/ScreensI.h"
#include "screens/ScreensII.h"
#include "screens/ScreensIII.h"
#include "screens/ScreensIV.h"
#include "shell/ChiefControl.h"
#include "shell/FormManager.h"
#include "shell/FormRegistry.h"
#include "shell/GameControl.h"
#include "shell/GuideControl.h"
#include "shell/LoadControl.h"
#include "shell/ShellScenes.h"
#include "shell/SoundControl.h"
#include "shell/StartControl.h"
#include "world/ChiefData.h"
#include "world/season/DataManager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 1000.0 / 60.0;

double PeakMegabytes() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

double CpuMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// ---- the sampler: the call stacks of the game's thread during the current frame

constexpr int kDepth = 64;
constexpr int kMaxSamples = 400;
struct RawSample {
  int depth;
  void* pc[kDepth];
};
RawSample g_samples[kMaxSamples];
std::atomic<int> g_sample_count{0};

void OnProfSignal(int) {
  const int saved = errno;
  const int n = g_sample_count.load(std::memory_order_relaxed);
  if (n < kMaxSamples) {
    g_samples[n].depth = backtrace(g_samples[n].pc, kDepth);
    g_sample_count.store(n + 1, std::memory_order_release);
  }
  errno = saved;
}

using Stack = std::vector<void*>;

class Sampler {
 public:
  // Interrupts the calling thread every `period_ms` while armed (wall time: the
  // thread's processor-time clock only fires at the scheduler's tick).
  bool Open(double period_ms) {
    void* warm[4];
    backtrace(warm, 4);  // loads the unwinder now, not in the signal handler
    struct sigaction sa{};
    sa.sa_handler = OnProfSignal;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    if (sigaction(SIGPROF, &sa, nullptr) != 0) return false;
    sigevent sev{};
    sev.sigev_notify = SIGEV_THREAD_ID;
    sev.sigev_signo = SIGPROF;
    sev._sigev_un._tid = static_cast<pid_t>(syscall(SYS_gettid));
    if (timer_create(CLOCK_MONOTONIC, &sev, &timer_) != 0) return false;
    period_ns_ = static_cast<long>(period_ms * 1e6);
    open_ = true;
    return true;
  }
  // Clears the samples and starts taking them.
  void Arm() {
    g_sample_count.store(0, std::memory_order_release);
    if (!open_) return;
    itimerspec every{};
    every.it_interval.tv_nsec = period_ns_;
    every.it_value = every.it_interval;
    timer_settime(timer_, 0, &every, nullptr);
  }
  void Disarm() {
    if (!open_) return;
    itimerspec stopped{};
    timer_settime(timer_, 0, &stopped, nullptr);
  }
  ~Sampler() {
    if (open_) timer_delete(timer_);
  }
  // The stacks since the last Clear, innermost call first, without the signal's frames.
  std::vector<Stack> Take() const {
    std::vector<Stack> out;
    const int n = g_sample_count.load(std::memory_order_acquire);
    for (int i = 0; i < n; ++i) {
      const RawSample& s = g_samples[i];
      if (s.depth > 2) out.emplace_back(s.pc + 2, s.pc + s.depth);
    }
    return out;
  }

 private:
  timer_t timer_{};
  long period_ns_ = 0;
  bool open_ = false;
};

// Function names for code addresses: the executable's own symbol table (static
// functions included), the dynamic symbols or the library's name elsewhere.
class Symbols {
 public:
  void Load() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&OnProfSignal), &info)) return;
    exe_base_ = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    exe_name_ = info.dli_fname;
    const std::string cmd = "nm -C --defined-only '/proc/" + std::to_string(getpid()) + "/exe' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return;
    char line[8192];
    while (std::fgets(line, sizeof line, p)) {
      char* end = nullptr;
      const unsigned long long addr = std::strtoull(line, &end, 16);
      if (end == line || std::strlen(end) < 4) continue;
      const char type = end[1];
      if (type != 't' && type != 'T' && type != 'W' && type != 'w') continue;
      std::string name(end + 3);
      if (!name.empty() && name.back() == '\n') name.pop_back();
      table_.emplace_back(addr, std::move(name));
    }
    pclose(p);
    std::sort(table_.begin(), table_.end());
  }
  std::string Name(void* pc) {
    auto it = cache_.find(pc);
    if (it != cache_.end()) return it->second;
    return cache_[pc] = Lookup(reinterpret_cast<std::uintptr_t>(pc) - 1);
  }

 private:
  std::string Lookup(std::uintptr_t pc) {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(pc), &info)) return "?";
    if (info.dli_fname && exe_name_ == info.dli_fname && !table_.empty()) {
      const std::uintptr_t off = pc - exe_base_;
      auto it = std::upper_bound(table_.begin(), table_.end(), std::make_pair(static_cast<unsigned long long>(off), std::string()),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
      if (it != table_.begin()) return Short(std::prev(it)->second);
    }
    if (info.dli_sname) {
      int status = 0;
      char* d = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
      std::string name = status == 0 && d ? d : info.dli_sname;
      std::free(d);
      return Short(name);
    }
    const std::string file = info.dli_fname ? info.dli_fname : "?";
    return "[" + file.substr(file.rfind('/') + 1) + "]";
  }
  // Without template arguments, anonymous namespaces and the argument list, which the
  // call path does not need.
  static std::string Short(std::string name) {
    const std::string anon = "(anonymous namespace)::";
    for (std::size_t at; (at = name.find(anon)) != std::string::npos;) name.erase(at, anon.size());
    std::string out;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
      const char c = name[i];
      const bool op = out.size() >= 8 && out.compare(out.size() - 8, 8, "operator") == 0;
      if (depth == 0 && c == '(' && !op && !out.empty()) break;
      if (c == '<' && !op) {
        if (depth++ == 0) out += "<>";
      } else if (c == '>' && depth > 0) {
        --depth;
      } else if (depth == 0) {
        out += c;
        if (op && c == '(' && i + 1 < name.size() && name[i + 1] == ')') out += name[++i];
      }
    }
    return out;
  }
  std::uintptr_t exe_base_ = 0;
  std::string exe_name_;
  std::vector<std::pair<unsigned long long, std::string>> table_;
  std::map<void*, std::string> cache_;
};

// The frame's heaviest call path: from the outermost call, the callee holding most of
// the samples while it holds at least half of them; the last calls of that path, then
// where the time went below it.
std::string HotPath(const std::vector<Stack>& stacks, Symbols& symbols) {
  if (stacks.empty()) return "no samples";
  std::vector<std::vector<std::string>> paths;
  for (const Stack& s : stacks) {
    std::vector<std::string> names;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
      std::string n = symbols.Name(*it);
      if (names.empty() || names.back() != n) names.push_back(std::move(n));
    }
    paths.push_back(std::move(names));
  }
  const std::size_t total = paths.size();
  std::vector<std::string> path;
  std::vector<std::size_t> members(total);
  for (std::size_t i = 0; i < total; ++i) members[i] = i;
  std::map<std::string, std::size_t> below;
  for (std::size_t depth = 0;; ++depth) {
    below.clear();
    for (std::size_t i : members) {
      if (paths[i].size() > depth) ++below[paths[i][depth]];
    }
    auto best = std::max_element(below.begin(), below.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    if (best == below.end() || best->second * 2 < total) break;
    path.push_back(best->first);
    std::vector<std::size_t> next;
    for (std::size_t i : members) {
      if (paths[i].size() > depth && paths[i][depth] == best->first) next.push_back(i);
    }
    members.swap(next);
  }
  auto is_plumbing = [](const std::string& n) {
    return n.rfind("std::", 0) == 0 || n.rfind("__", 0) == 0 || n.rfind("[", 0) == 0 || n == "?";
  };
  std::string out;
  int shown = 0;
  for (auto it = path.rbegin(); it != path.rend() && shown < 5; ++it) {
    if (is_plumbing(*it) && it != path.rbegin()) continue;
    out = *it + (out.empty() ? "" : " > " + out);
    ++shown;
  }
  const std::size_t share = members.size() * 100 / total;
  out += " (" + std::to_string(share) + "% of " + std::to_string(total) + " samples)";
  std::vector<std::pair<std::size_t, std::string>> parts;
  for (const auto& [name, n] : below) parts.emplace_back(n, name);
  std::sort(parts.rbegin(), parts.rend());
  if (!parts.empty()) {
    out += " below:";
    for (std::size_t i = 0; i < parts.size() && i < 4; ++i) {
      out += " " + parts[i].second + " " + std::to_string(parts[i].first * 100 / total) + "%";
    }
  }
  return out;
}

// ---- what a frame did

// The default answers of the event screens: the buttons the headless runner's answers
// stand for.
const char* DefaultButton(const std::string& screen, int presses) {
  if (screen == "RelayChose") return "RightButton";
  if (screen == "MatchSetup") return "ComfirmButton";
  // Without the money for the new wage the renewal only shows the refusal.
  if (screen == "CoachRenew") return presses == 0 ? "RightButton" : "LeftButton";
  return "LeftButton";
}
const std::set<std::string>& EventScreens() {
  static const std::set<std::string> names = {"FigureOccur", "ClubCreate", "CoachRenew", "RelayChose", "MatchStart",
                                              "MatchSetup",  "MatchDual",  "MatchOver",  "AwardGive"};
  return names;
}

engine::Object* ActiveBelow(engine::Object* o, const std::string& name) {
  if (!o || !o->ActiveSelf()) return nullptr;
  if (o->name() == name) return o;
  for (std::size_t i = 0; i < o->ChildCount(); ++i) {
    if (engine::Object* hit = ActiveBelow(o->GetChild(i), name)) return hit;
  }
  return nullptr;
}

// What the player sees and the game holds, before and after a step.
struct State {
  int date = 0;
  bool day = false;  // a day in progress (played over several frames)
  std::vector<std::string> open;
  int events = 0;
  std::string head;
};

State Snapshot() {
  State s;
  if (GameControl::Instance() && DataManager::Instance().Chief().EventMgr()) {
    ChiefData& chief = DataManager::Instance().Chief();
    s.date = chief.Today();
    s.events = chief.EventMgr()->Count();
    if (EventData* head = chief.EventMgr()->First()) s.head = head->name;
  }
  if (ChiefControl* chief = ChiefControl::Instance()) s.day = chief->DayInProgress();
  for (const std::string& name : FormRegistry::Instance().Names()) {
    const FormControl* f = FormRegistry::Instance().Find(name);
    if (f && FormManager::Instance().IsOpen(f)) s.open.push_back(name);
  }
  return s;
}

std::string Changes(const State& a, const State& b, int save_frame) {
  std::string what;
  auto add = [&](const std::string& s) { what += (what.empty() ? "" : ", ") + s; };
  if (b.date != a.date) {
    std::string day = "day " + std::to_string(b.date);
    if (b.date % 100 == 1) day += b.date % 10000 == 101 ? " (new year)" : " (new month)";
    add(day);
  }
  if (b.day) add("day goes on");
  if (b.events > a.events) add(std::to_string(b.events - a.events) + " events queued");
  if (b.events < a.events || (b.events == a.events && a.head != b.head && !a.head.empty())) add("event " + a.head + " answered");
  for (const std::string& n : b.open) {
    if (std::find(a.open.begin(), a.open.end(), n) == a.open.end()) add("opened " + n);
  }
  for (const std::string& n : a.open) {
    if (std::find(b.open.begin(), b.open.end(), n) == b.open.end()) add("closed " + n);
  }
  if (save_frame >= 0) add("save frame " + std::to_string(save_frame));
  return what;
}

struct FrameRecord {
  int index = 0;
  int date = 0;
  double work = 0;  // processor time of the game's thread: step and draw
  double step_cpu = 0, draw_cpu = 0, step_wall = 0, draw_wall = 0;
  double process = 0;  // every thread's: the renderer's too
  double at = 0;  // seconds from the start
  std::string what;
  std::vector<Stack> stacks;
  std::string hot;
};

struct Stats {
  double median = 0, p99 = 0, max = 0;
};
Stats Of(std::vector<double> v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v[v.size() * 99 / 100], v.back()};
}

void BM_WindowYear(benchmark::State& state) {
  // Its own folder: two benches at once must not clear each other's saves.
  const std::string root =
      std::filesystem::temp_directory_path() / ("tolmar_bench_window." + std::to_string(getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data");
  engine::Storage::SetRoot(root + "/");
  engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
  engine::Prefs::Store().SetInt("AutoSave", 1);
  const char* sample_env = std::getenv("TOLMAR_BENCH_SAMPLE");
  const bool sample = !(sample_env && std::string(sample_env) == "0");
  // Loaded once the peak memory has been read: the symbol table is the bench's own.
  Symbols symbols;
  for (auto _ : state) {
    engine::Engine eng;
    engine::gfx::WindowOptions options;
    // As the game opens it (without a sound server: SDL's silent driver).
    options.background_fonts = true;
    options.background_audio = true;
    for (const auto* names : {&SoundControl::MusicNames(), &SoundControl::EffctNames()}) {
      options.audio_clips.insert(options.audio_clips.end(), names->begin(), names->end());
    }
    std::string why;
    const double t0 = engine::WallClock::Monotonic();
    auto win = engine::gfx::Window::Open(options, &why);
    if (!win) {
      state.SkipWithError(("no window: " + why).c_str());
      return;
    }
    const double opened = engine::WallClock::Monotonic() - t0;
    screens::RegisterScreensI();
    screens::RegisterScreensII();
    screens::RegisterScreensIII();
    screens::RegisterScreensIV();
    SceneValues values;
    values.DayLength = 0.1f;
    ShellScenes::Register(eng, values);
    eng.LoadScene("load");
    engine::ui::InstallUiFrameHook(eng);
    eng.SetInputHook([&] { win->PollInput(eng); });

    Sampler sampler;
    if (sample && !sampler.Open(0.5)) std::fprintf(stderr, "bench: no sampler (%s)\n", std::strerror(errno));
    // The frames of the start-up (to the start view drawn) and of the year.
    std::vector<FrameRecord> startup_frames, records;
    std::vector<FrameRecord>* into = &startup_frames;
    int save_frame = -1;
    double drawn_at = 0;
    int kept = 0;  // when the last frame was drawn (before the limiter's sleep)
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    auto frame = [&] {
      const State before = into ? Snapshot() : State{};
      const std::string scene = eng.SceneName();
      const bool fonts = win->FontsReady();
      sampler.Arm();
      const double p0 = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
      const double c0 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
      const auto t = Clock::now();
      eng.StepRealtime();
      const double c1 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
      const auto s = Clock::now();
      win->DrawFrame(eng);
      const double c2 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
      const double p2 = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
      const auto e = Clock::now();
      sampler.Disarm();
      drawn_at = std::chrono::duration<double>(e.time_since_epoch()).count();
      if (into) {
        const State after = Snapshot();
        const bool saving = std::find(after.open.begin(), after.open.end(), "SaveControl") != after.open.end() ||
                            std::find(before.open.begin(), before.open.end(), "SaveControl") != before.open.end();
        save_frame = saving ? save_frame + 1 : -1;
        FrameRecord r;
        r.index = static_cast<int>(into->size());
        r.at = std::chrono::duration<double>(t.time_since_epoch()).count() - t0;
        r.date = before.date;
        r.step_cpu = c1 - c0;
        r.draw_cpu = c2 - c1;
        r.work = c2 - c0;
        r.process = p2 - p0;
        r.step_wall = ms(s - t);
        r.draw_wall = ms(e - s);
        r.what = Changes(before, after, save_frame);
        if (into == &startup_frames) {
          r.what = "scene " + scene + (scene != eng.SceneName() ? " to " + eng.SceneName() : "") +
                   (fonts != win->FontsReady() ? ", fonts ready" : "") + (r.what.empty() ? "" : ", " + r.what);
        }
        // The stacks of the frames that may be listed, named at the end.
        if (sample && kept < 200 && (r.work > kBudgetMs * 0.5 || r.step_wall + r.draw_wall > kBudgetMs * 2)) {
          r.stacks = sampler.Take();
          ++kept;
        }
        into->push_back(std::move(r));
      }
      eng.WaitForNextFrame();
    };
    // A click at the node's centre, fed to the window as the mouse makes it.
    auto click = [&](engine::Object* node) {
      const engine::ui::RectTransform* rect = node ? engine::ui::RectOf(node) : nullptr;
      if (!rect) return false;
      const engine::ui::WorldRect w = rect->World();
      const engine::gfx::CanvasMap& m = win->canvas();
      win->InjectPointer(m.ToWindowX(w.CenterX()), m.ToWindowY(w.CenterY()), true);
      win->InjectPointer(m.ToWindowX(w.CenterX()), m.ToWindowY(w.CenterY()), false);
      return true;
    };

    while (!(GameControl::Instance() && eng.SceneName() == "main" && win->FontsReady())) frame();
    // As the game reports it: once the first frame showing the start view is drawn.
    const double startup = drawn_at - t0;
    frame();
    into = nullptr;
    // TOLMAR_BENCH_YEAR=0: the start-up alone (its figures, several times in a row).
    const char* year_env = std::getenv("TOLMAR_BENCH_YEAR");
    const bool year = !(year_env && std::string(year_env) == "0");
    // A new game in slot 0, through the guide.
    auto* start = dynamic_cast<StartControl*>(GameControl::Instance()->startControl);
    if (year) click(start->Row(0));
    auto guide_open = [] {
      FormControl* g = FormRegistry::Instance().Find("GuideControl");
      return g && g->IsShow();
    };
    while (year && !guide_open()) frame();
    while (year && guide_open()) {
      dynamic_cast<GuideControl*>(FormRegistry::Instance().Find("GuideControl"))->OnButtonClick();
      frame();
    }
    ChiefData& chief = DataManager::Instance().Chief();
    const int end = year ? chief.Today() + 10000 : chief.Today();
    into = &records;
    // Each event screen answered at its default button a few frames after it opened.
    std::map<std::string, int> open_for, presses;
    int answered = 0;
    while (chief.Today() < end) {
      frame();
      for (const std::string& name : EventScreens()) {
        FormControl* f = FormRegistry::Instance().Find(name);
        if (!f || !FormManager::Instance().IsOpen(f)) {
          open_for[name] = 0;
          presses[name] = 0;
          continue;
        }
        if (++open_for[name] < 3) continue;
        engine::Object* button = ActiveBelow(f->object(), DefaultButton(name, presses[name]));
        if (!button) button = ActiveBelow(f->object(), "OnCloseClick");
        if (button && click(button)) {
          ++presses[name];
          ++answered;
          open_for[name] = 0;
        } else if (open_for[name] > 300) {
          state.SkipWithError(("the screen " + name + " has no button to answer it").c_str());
          return;
        }
      }
    }
    into = nullptr;

    std::vector<double> work, step_cpu, draw_cpu, wall, step_wall, draw_wall, process;
    for (const FrameRecord& r : records) {
      process.push_back(r.process);
      work.push_back(r.work);
      step_cpu.push_back(r.step_cpu);
      draw_cpu.push_back(r.draw_cpu);
      wall.push_back(r.step_wall + r.draw_wall);
      step_wall.push_back(r.step_wall);
      draw_wall.push_back(r.draw_wall);
    }
    const struct {
      const char* name;
      Stats stats;
    } sets[] = {{"work", Of(work)},           {"step_cpu", Of(step_cpu)},   {"draw_cpu", Of(draw_cpu)},
                {"frame_wall", Of(wall)},     {"step_wall", Of(step_wall)}, {"draw_wall", Of(draw_wall)},
                {"process_cpu", Of(process)}};
    for (const auto& set : sets) {
      const std::string n = set.name;
      state.counters[n + "_median_ms"] = set.stats.median;
      state.counters[n + "_p99_ms"] = set.stats.p99;
      state.counters[n + "_max_ms"] = set.stats.max;
    }
    int over = 0;
    for (const FrameRecord& r : records) over += r.work > kBudgetMs ? 1 : 0;
    state.counters["frames"] = static_cast<double>(records.size());
    state.counters["over_budget"] = over;
    state.counters["answered"] = answered;
    state.counters["peak_MB"] = PeakMegabytes();
    if (sample) {
      symbols.Load();
      for (auto* v : {&startup_frames, &records}) {
        for (FrameRecord& r : *v) {
          if (!r.stacks.empty()) r.hot = HotPath(r.stacks, symbols);
        }
      }
    }

    // Start-up: the window, each load (from the loader's start), the start view drawn.
    state.counters["startup_s"] = startup;
    state.counters["window_s"] = opened;
    std::fprintf(stderr, "start-up: window open %.3f s, start view drawn %.3f s", opened, startup);
    if (const LoadControl* loader = LoadControl::Instance()) {
      const double offset = loader->StartedAt() - t0;
      std::fprintf(stderr, "; loads started %.3f s, reported:", offset);
      for (const LoadControl::Report& r : loader->Reports()) {
        std::fprintf(stderr, " %s %.3f s", r.load.c_str(), offset + r.seconds);
        state.counters["load_" + r.load + "_s"] = offset + r.seconds;
      }
    }
    std::fprintf(stderr, "\n");

    auto print = [](const FrameRecord& r) {
      const double wall = r.step_wall + r.draw_wall;
      const double blocked = r.step_wall - r.step_cpu;
      const std::string note = r.work > kBudgetMs ? " OVER"
                               : blocked > 2.0    ? " (the step waited " + std::to_string(static_cast<int>(blocked)) + " ms, not work)"
                               : wall > kBudgetMs ? " (wall over: the renderer's threads, not work)"
                                                  : "";
      std::fprintf(stderr, "  #%d %d work %.1f ms (step %.1f, draw %.1f; wall %.1f + %.1f)%s%s: %s\n", r.index, r.date, r.work,
                   r.step_cpu, r.draw_cpu, r.step_wall, r.draw_wall, note.c_str(),
                   r.what.empty() ? "" : (" [" + r.what + "]").c_str(), r.hot.empty() ? "-" : r.hot.c_str());
    };
    // The slowest frames, in the order they came: by work (every frame over budget
    // among them) and by wall time.
    auto slowest = [&](const std::vector<FrameRecord>& v, std::size_t n, bool by_wall) {
      std::vector<const FrameRecord*> slow;
      for (const FrameRecord& r : v) slow.push_back(&r);
      auto key = [by_wall](const FrameRecord* r) { return by_wall ? r->step_wall + r->draw_wall : r->work; };
      std::sort(slow.begin(), slow.end(), [&](const FrameRecord* a, const FrameRecord* b) { return key(a) > key(b); });
      std::size_t keep = n;
      while (!by_wall && keep < slow.size() && slow[keep]->work > kBudgetMs) ++keep;
      slow.resize(std::min(keep, slow.size()));
      std::sort(slow.begin(), slow.end(), [](const FrameRecord* a, const FrameRecord* b) { return a->index < b->index; });
      for (const FrameRecord* r : slow) print(*r);
    };
    double startup_work = 0;
    for (const FrameRecord& r : startup_frames) startup_work += r.work;
    // Time the pacing lost: how much later than a frame a period the last frame began.
    double lost = 0;
    if (startup_frames.size() > 1) {
      lost = startup_frames.back().at - startup_frames.front().at -
             static_cast<double>(startup_frames.size() - 1) / eng.FrameRate();
    }
    std::fprintf(stderr, "start-up: %zu frames, %.0f ms of work, %.0f ms lost by late frames; the slowest:\n",
                 startup_frames.size(), startup_work, lost * 1e3);
    slowest(startup_frames, 8, true);
    std::fprintf(stderr, "the year: %zu frames, %d over %.1f ms of work; the slowest by work:\n", records.size(), over, kBudgetMs);
    slowest(records, 10, false);
    std::fprintf(stderr, "the slowest by wall time:\n");
    slowest(records, 5, true);
    eng.SetInputHook(nullptr);
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_WindowYear)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
