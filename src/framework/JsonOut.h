// The two writers a pack is written against. A pack written once as a template over
// its writer either builds a tree (Json::TreeWriter, what Pack gives every other user)
// or writes its text at once (Json::TextWriter, the stepped save), in the same bytes that
// Json::Write gives for the tree: the save then makes no node, key or value copy per
// member.
//
// Both writers take the same calls. An object's members:
//   w.Put(key, value)           a number, bool, text or a JsonValue (a tree, say)
//   w.Object(key, fill)         a nested object, fill(writer of its members)
//   w.List(key, fill)           an array, fill(writer of its elements)
// an array's elements: w.Add(value), w.AddObject(fill), w.AddList(fill).
// A scalar is taken as the JsonValue constructors take it (a float becomes a double, an
// int of any width a whole number). A key must not be put twice in one object: the tree
// would keep one member, the text both.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/Json.h"

namespace Json {

// Writes the decimal text of v at out, which has room for 20 characters; gives its end.
char* IntChars(std::int64_t v, char* out);

// A long text written once and read whole (a save's document), held as pieces: the runs
// a text writer writes into its own room, in place with no buffer between (room is never
// filled ahead), and between them the long kept texts put into it (a history's written
// text), held by their owners rather than copied. A kept text never changes while it is
// shared, so the document reads the same until it is dropped, whatever happens to the
// history meanwhile.
class TextBuffer {
 public:
  TextBuffer() = default;
  TextBuffer(TextBuffer&& other) noexcept { *this = std::move(other); }
  TextBuffer& operator=(TextBuffer&& other) noexcept {
    data_ = std::move(other.data_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    kept_ = std::move(other.kept_);
    other.kept_.clear();
    kept_size_ = std::exchange(other.kept_size_, 0);
    return *this;
  }

  // Room for n characters of its own text in all, the text kept.
  void Reserve(std::size_t n) {
    if (n <= capacity_) return;
    auto bigger = std::make_unique_for_overwrite<char[]>(n);
    if (size_ > 0) std::memcpy(bigger.get(), data_.get(), size_);
    data_ = std::move(bigger);
    capacity_ = n;
  }
  // The length of the whole text.
  std::size_t size() const { return size_ + kept_size_; }
  // The length of the text written into its own room, the kept texts left out.
  std::size_t OwnSize() const { return size_; }

  // The text in order is Piece(0) to Piece(PieceCount() - 1): its own runs (even
  // numbers, any of them empty) and between them the kept texts (odd numbers).
  std::size_t PieceCount() const { return 2 * kept_.size() + 1; }
  std::string_view Piece(std::size_t i) const {
    const std::size_t k = i / 2;
    if (i % 2 != 0) return *kept_[k].text;
    const std::size_t from = k == 0 ? 0 : kept_[k - 1].at;
    const std::size_t to = k < kept_.size() ? kept_[k].at : size_;
    return {data_.get() + from, to - from};
  }
  // The whole text in one string, for a reader that needs it so.
  std::string Flat() const {
    std::string text;
    text.reserve(size());
    for (std::size_t i = 0; i < PieceCount(); ++i) text.append(Piece(i));
    return text;
  }

 private:
  friend class TextOut;
  // A kept text and where it stands in the buffer's own text.
  struct Kept {
    std::size_t at;
    JsonTextPtr text;
  };

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::vector<Kept> kept_;
  std::size_t kept_size_ = 0;
};

// The text being written. Pieces are written into a small buffer of its own and added
// to the string a buffer at a time: the string never has to be grown ahead of the
// writes (which fills the new room first) nor cut back after them. Into a TextBuffer
// they are written in place, and a long kept text is held there rather than copied.
class TextOut {
 public:
  // Writes after the string's current text.
  explicit TextOut(std::string& s) : s_(&s) {}
  // Writes after the buffer's current text, in its own room.
  explicit TextOut(TextBuffer& b) : b_(&b) {
    at_ = b.data_.get() + b.size_;
    room_ = b.capacity_ - b.size_;
  }
  ~TextOut() { Flush(); }
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  // Room for k more characters, valid until the next Room.
  char* Room(std::size_t k) {
    if (room_ - used_ < k) Spill(k);
    return at_ + used_;
  }
  void Wrote(std::size_t k) { used_ += k; }
  void Put(char c) {
    *Room(1) = c;
    ++used_;
  }
  void Put(std::string_view t) {
    if (t.size() > kBuffer / 4) return PutLong(t);
    std::memcpy(Room(t.size()), t.data(), t.size());
    used_ += t.size();
  }
  // Kept text already in the writer's form (one whole value): a TextBuffer holds a long
  // one as it is, sharing it; anything else copies it.
  void Put(const JsonTextPtr& text) {
    if (!text) return Put(std::string_view("null"));
    if (Holds(text->size())) return Keep(text);
    Put(std::string_view(*text));
  }
  // Whether a kept text of n characters would be held rather than copied: the writer of
  // a shorter one can hand over its text alone, with no owner taken.
  bool Holds(std::size_t n) const { return b_ && n > kHeldFrom; }
  // The length of the string once the text written is added.
  std::size_t Size() const { return (b_ ? b_->size() : s_->size()) + used_; }
  // Adds the text written so far to the string; later writes go on after it.
  void Flush() {
    if (b_) {
      b_->size_ += used_;
      at_ += used_;
      room_ -= used_;
    } else {
      s_->append(at_, used_);
    }
    used_ = 0;
  }

  void Value(const JsonValue& v);
  void String(std::string_view s);
  // A member's name and the colon after it.
  void Name(std::string_view key);
  template <std::size_t N>
  void Name(const char (&key)[N]) {
    constexpr std::size_t n = N - 1;
    bool plain = true;
    for (std::size_t i = 0; i < n; ++i) {
      const auto c = static_cast<unsigned char>(key[i]);
      plain = plain && c >= 32 && c <= 126 && c != '"' && c != '\\';
    }
    // A buffer rather than a literal, or a name to escape: as the text up to its end.
    if (!plain || key[n] != '\0') return Name(std::string_view(key, ::strnlen(key, N)));
    char* p = Room(n + 3);
    p[0] = '"';
    std::memcpy(p + 1, key, n);
    p[n + 1] = '"';
    p[n + 2] = ':';
    Wrote(n + 3);
  }
  void Int(std::int64_t v) {
    char* const p = Room(24);
    // One digit, the most common number, without the call.
    if (static_cast<std::uint64_t>(v) < 10) {
      *p = static_cast<char>('0' + v);
      Wrote(1);
      return;
    }
    Wrote(static_cast<std::size_t>(IntChars(v, p) - p));
  }
  // The decimal text of v as a member's name with its colon ("12":), or as a string ("12").
  void IntName(std::int64_t v) {
    char* const p = Room(24);
    *p = '"';
    char* end = IntChars(v, p + 1);
    end[0] = '"';
    end[1] = ':';
    Wrote(static_cast<std::size_t>(end + 2 - p));
  }
  void IntString(std::int64_t v) {
    char* const p = Room(24);
    *p = '"';
    char* end = IntChars(v, p + 1);
    *end = '"';
    Wrote(static_cast<std::size_t>(end + 1 - p));
  }
  // null for a value JSON has no form for, as the tree's writer does.
  void Real(double v);
  // The same for a float (as the double it widens to).
  void Real(float v);
  void Bool(bool b) { Put(b ? std::string_view("true") : std::string_view("false")); }

 private:
  // Below the size from which the library copies byte by byte.
  static constexpr std::size_t kBuffer = 2048;
  // A TextBuffer holds kept texts longer than this rather than copying them. Each piece
  // costs whoever reads the pieces a call or two (an encryptor's, with the bytes it
  // carries from one to the next), some hundreds of instructions; up to this length the
  // library copies with vector moves, about ten bytes an instruction, which costs less.
  // Longer ones it copies with a string move, which an instruction count takes a byte
  // at a time.
  static constexpr std::size_t kHeldFrom = 8192;

  void Spill(std::size_t k);
  void PutLong(std::string_view t);
  void Keep(const JsonTextPtr& text);

  std::string* s_ = nullptr;
  TextBuffer* b_ = nullptr;
  char* at_ = buffer_;
  std::size_t room_ = kBuffer;
  std::size_t used_ = 0;
  // Room for a piece longer than the buffer (a long text escaped), made when needed.
  std::unique_ptr<char[]> wide_;
  char buffer_[kBuffer];
};

// Writes one object's members or one array's elements straight into the text.
class TextWriter {
 public:
  static constexpr bool kWritesText = true;

  explicit TextWriter(TextOut& out) : out_(&out) {}
  // A writer of members that follow others: each is written after ", ".
  static TextWriter After(TextOut& out) {
    TextWriter w(out);
    w.first_ = false;
    return w;
  }

  template <typename K>
  void Put(const K& key, bool v) { Key(key); out_->Bool(v); }
  template <typename K>
  void Put(const K& key, int v) { Key(key); out_->Int(v); }
  template <typename K>
  void Put(const K& key, unsigned v) { Key(key); out_->Int(v); }
  template <typename K>
  void Put(const K& key, long v) { Key(key); out_->Int(v); }
  template <typename K>
  void Put(const K& key, long long v) { Key(key); out_->Int(v); }
  template <typename K>
  void Put(const K& key, float v) { Key(key); out_->Real(v); }
  template <typename K>
  void Put(const K& key, double v) { Key(key); out_->Real(v); }
  template <typename K>
  void Put(const K& key, const std::string& v) { Key(key); out_->String(v); }
  template <typename K>
  void Put(const K& key, std::string_view v) { Key(key); out_->String(v); }
  template <typename K>
  void Put(const K& key, const char* v) { Key(key); out_->String(v); }
  template <typename K>
  void Put(const K& key, const JsonValue& v) { Key(key); out_->Value(v); }
  // Text already in the writer's form (a history's kept text).
  template <typename K>
  void PutWritten(const K& key, std::string_view text) { Key(key); out_->Put(text); }
  // The same, shared with its owner: a text written into a TextBuffer may hold it.
  template <typename K>
  void PutWritten(const K& key, const JsonTextPtr& text) { Key(key); out_->Put(text); }
  // Members already written, each after ", " (as a writer After gives them); the first's
  // separator is left out when they open the object.
  void PutMembers(std::string_view text) {
    if (first_ && !text.empty()) text.remove_prefix(2);
    first_ = false;
    out_->Put(text);
  }
  template <typename F>
  void Object(std::string_view key, F&& fill) {
    Key(key);
    Nested('{', '}', fill);
  }
  template <typename F>
  void List(std::string_view key, F&& fill) {
    Key(key);
    Nested('[', ']', fill);
  }

  void Add(bool v) { Next(); out_->Bool(v); }
  void Add(int v) { Next(); out_->Int(v); }
  void Add(unsigned v) { Next(); out_->Int(v); }
  void Add(long v) { Next(); out_->Int(v); }
  void Add(long long v) { Next(); out_->Int(v); }
  void Add(float v) { Next(); out_->Real(v); }
  void Add(double v) { Next(); out_->Real(v); }
  void Add(const std::string& v) { Next(); out_->String(v); }
  void Add(std::string_view v) { Next(); out_->String(v); }
  void Add(const char* v) { Next(); out_->String(v); }
  void Add(const JsonValue& v) { Next(); out_->Value(v); }
  template <typename F>
  void AddObject(F&& fill) {
    Next();
    Nested('{', '}', fill);
  }
  template <typename F>
  void AddList(F&& fill) {
    Next();
    Nested('[', ']', fill);
  }

  // A member whose value the caller writes next through Out (one whole value).
  void Key(std::string_view key) {
    Next();
    out_->Name(key);
  }
  // A name written in the code: its length is known here, so it is copied in place.
  template <std::size_t N>
  void Key(const char (&key)[N]) {
    Next();
    out_->Name(key);
  }
  // A member named by the decimal text of an id (a map by id).
  void Key(std::int64_t id) {
    Next();
    out_->IntName(id);
  }
  template <typename F>
  void Object(std::int64_t id, F&& fill) {
    Key(id);
    Nested('{', '}', fill);
  }
  // Before an element the caller writes through Out.
  void Next() {
    if (!first_) out_->Put(", ");
    first_ = false;
  }
  TextOut& Out() { return *out_; }

 private:
  template <typename F>
  void Nested(char open, char close, F& fill) {
    out_->Put(open);
    TextWriter inner(*out_);
    fill(inner);
    out_->Put(close);
  }

  TextOut* out_;
  bool first_ = true;
};

// Builds the tree of one object's members or one array's elements.
class TreeWriter {
 public:
  static constexpr bool kWritesText = false;

  explicit TreeWriter(JsonObject& object) : object_(&object) {}
  explicit TreeWriter(JsonArray& array) : array_(&array) {}

  // The member replaces one of the same key, as JsonObject::Set does.
  void Put(std::string_view key, JsonValue v) { object_->Set(key, std::move(v)); }
  template <typename F>
  void Object(std::string_view key, F&& fill) {
    Put(key, JsonValue(MakeObject(fill)));
  }
  template <typename F>
  void List(std::string_view key, F&& fill) {
    Put(key, JsonValue(MakeList(fill)));
  }

  void Add(JsonValue v) { array_->Add(std::move(v)); }
  template <typename F>
  void AddObject(F&& fill) {
    Add(JsonValue(MakeObject(fill)));
  }
  template <typename F>
  void AddList(F&& fill) {
    Add(JsonValue(MakeList(fill)));
  }

 private:
  template <typename F>
  static JsonObjectPtr MakeObject(F& fill) {
    auto object = JsonObject::Make();
    TreeWriter inner(*object);
    fill(inner);
    return object;
  }
  template <typename F>
  static JsonArrayPtr MakeList(F& fill) {
    auto array = JsonArray::Make();
    TreeWriter inner(*array);
    fill(inner);
    return array;
  }

  JsonObject* object_ = nullptr;
  JsonArray* array_ = nullptr;
};

// The name of a member written in the code, taken as a template argument (so that it is
// written as a constant).
template <std::size_t N>
struct MemberName {
  char text[N];
  consteval MemberName(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};
// A member of a run written member by member (see MemberRun): its name and its value.
// A kept one (Json::Kept<"name">(value)) keeps its text; a live one (Json::Live), one
// that differs at almost every write, is written anew each time between the others.
template <MemberName K, typename V, bool L>
struct RunMember {
  static constexpr bool kLive = L;
  using Value = V;
  const V& value;
  template <typename W>
  void Put(W& w) const {
    w.Put(K.text, value);
  }
};
template <MemberName K, typename V>
RunMember<K, V, false> Kept(const V& value) {
  return {value};
}
template <MemberName K, typename V>
RunMember<K, V, true> Live(const V& value) {
  return {value};
}
template <typename M>
concept AnyRunMember = requires {
  M::kLive;
  typename M::Value;
};

// A run of an object's members written from a few values (ints, reals, texts), kept as
// text with the values it was written from: the text writer writes the kept text again
// while the values are the same, and writes anew what differs (keeping it). Reals are
// the same when their bits are, so that nothing hangs on how the writer writes 0 and
// -0 (equal) or a NaN (equal to nothing). The tree writer always writes the members.
// Held mutable by the packed object, since packing does not change it; a copy of the
// object copies it with the values, so it stays exact.
//
// Written in one of two ways, the same way every time:
//   run.Write(w, fill, values...)   the fill writes the members from the values and
//                                   nothing else; any value differing writes all anew
//   run.Write(w, members...)        Json::Kept and Json::Live members in their order, T
//                                   the types of the kept ones' values: a value
//                                   differing writes that member's text anew in place
//                                   of its old one
template <typename... T>
class MemberRun {
  static_assert(((!std::is_floating_point_v<T> || std::is_same_v<T, float> || std::is_same_v<T, double>) && ...),
                "a real is compared by the bits of a float or a double");
  static_assert(sizeof...(T) >= 1 && sizeof...(T) <= 32, "one bit of a mask a value");
  static constexpr std::size_t kCount = sizeof...(T);
  static constexpr std::uint32_t kAll = kCount == 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << kCount) - 1;

 public:
  template <typename W, typename F>
    requires(!AnyRunMember<std::remove_cvref_t<F>>)
  void Write(W& w, F&& fill, const T&... values) const {
    if constexpr (!W::kWritesText) {
      fill(w);
    } else {
      if (kept_ != Form::kWhole || Changed(std::index_sequence_for<T...>{}, values...) != 0) {
        text_.clear();
        {
          TextOut out(text_);
          TextWriter members = TextWriter::After(out);
          fill(members);
        }
        values_ = std::tuple<T...>(values...);
        kept_ = Form::kWhole;
      }
      w.PutMembers(text_);
    }
  }

  template <typename W, AnyRunMember... M>
  void Write(W& w, const M&... members) const {
    if constexpr (!W::kWritesText) {
      (members.Put(w), ...);
    } else {
      WriteText(w, std::index_sequence_for<M...>{}, members...);
    }
  }

 private:
  enum class Form : std::uint8_t { kNone, kWhole, kEach };

  template <typename V>
  static bool Same(const V& a, const V& b) {
    if constexpr (std::is_same_v<V, float>) {
      return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    } else if constexpr (std::is_same_v<V, double>) {
      return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    } else {
      return a == b;
    }
  }
  // A bit for each value that is not the one kept.
  template <std::size_t... I>
  std::uint32_t Changed(std::index_sequence<I...>, const T&... values) const {
    std::uint32_t mask = 0;
    ((mask |= Same(std::get<I>(values_), values) ? 0u : std::uint32_t{1} << I), ...);
    return mask;
  }

  // The place among the kept members of each member (the count of kept ones before it).
  template <typename... M>
  static constexpr std::array<std::size_t, sizeof...(M)> Slots() {
    constexpr bool live[] = {M::kLive...};
    std::array<std::size_t, sizeof...(M)> slots{};
    std::size_t kept = 0;
    for (std::size_t j = 0; j < sizeof...(M); ++j) {
      slots[j] = kept;
      if (!live[j]) ++kept;
    }
    return slots;
  }

  template <typename W, std::size_t... J, typename... M>
  void WriteText(W& w, std::index_sequence<J...>, const M&... members) const {
    static constexpr auto kSlot = Slots<M...>();
    static_assert(((M::kLive ? 0 : 1) + ... + 0) == kCount, "a type for each kept member");
    std::uint32_t changed = kAll;
    if (kept_ == Form::kEach) {
      changed = 0;
      ((changed |= ChangedBit<kSlot[J]>(members)), ...);
    }
    if (changed != 0) Update(changed, std::index_sequence<J...>{}, members...);
    if constexpr (((M::kLive ? 0 : 1) + ...) == sizeof...(M)) {
      w.PutMembers(text_);
    } else {
      // The kept texts up to each live member, then it; then the rest.
      const std::string_view kept(text_);
      std::size_t at = 0;
      auto live = [&](std::size_t slot, const auto& member) {
        const std::size_t to = slot == 0 ? 0 : ends_[slot - 1];
        w.PutMembers(kept.substr(at, to - at));
        at = to;
        member.Put(w);
      };
      ((M::kLive ? live(kSlot[J], members) : void()), ...);
      w.PutMembers(kept.substr(at));
    }
  }
  // The texts of the changed kept members written anew (all of them at first).
  template <std::size_t... J, typename... M>
  [[gnu::noinline]] void Update(std::uint32_t changed, std::index_sequence<J...>, const M&... members) const {
    static constexpr auto kSlot = Slots<M...>();
    if (kept_ != Form::kEach) {
      text_.clear();
      {
        TextOut out(text_);
        TextWriter writer = TextWriter::After(out);
        (Fresh<kSlot[J]>(out, writer, members), ...);
      }
      kept_ = Form::kEach;
    } else {
      ((!M::kLive && (changed >> kSlot[J] & 1u) != 0 ? Patch<kSlot[J]>(members) : void()), ...);
    }
  }
  // The bit of the kept member at slot S when its value is not the one kept.
  template <std::size_t S, typename M>
  std::uint32_t ChangedBit(const M& member) const {
    if constexpr (M::kLive) {
      return 0;
    } else {
      static_assert(std::is_same_v<typename M::Value, std::tuple_element_t<S, std::tuple<T...>>>,
                    "the type of each kept member's value");
      return Same(std::get<S>(values_), member.value) ? 0u : std::uint32_t{1} << S;
    }
  }
  // The kept member at slot S written after those before it, its value kept.
  template <std::size_t S, typename M>
  void Fresh(TextOut& out, TextWriter& writer, const M& member) const {
    if constexpr (!M::kLive) {
      member.Put(writer);
      ends_[S] = static_cast<std::uint32_t>(out.Size());
      std::get<S>(values_) = member.value;
    }
  }
  // The kept member at slot S changed: its text is written anew in place of the old.
  template <std::size_t S, typename M>
  void Patch(const M& member) const {
    if constexpr (!M::kLive) {
      thread_local std::string fresh;
      fresh.clear();
      {
        TextOut out(fresh);
        TextWriter writer = TextWriter::After(out);
        member.Put(writer);
      }
      const std::size_t begin = S == 0 ? 0 : ends_[S - 1];
      const std::size_t end = ends_[S];
      if (fresh.size() == end - begin) {
        std::memcpy(text_.data() + begin, fresh.data(), fresh.size());
      } else {
        text_.replace(begin, end - begin, fresh);
        // The change of length, modulo 2^32, moves the ends from this one on.
        const auto moved = static_cast<std::uint32_t>(fresh.size() - (end - begin));
        for (std::size_t k = S; k < kCount; ++k) ends_[k] += moved;
      }
      std::get<S>(values_) = member.value;
    }
  }

  mutable std::tuple<T...> values_{};
  mutable std::string text_;
  // Where each kept member's text ends in the text, when kept member by member.
  mutable std::array<std::uint32_t, kCount> ends_{};
  mutable Form kept_ = Form::kNone;
};

// The member or element of a saved object: its pack written against the writer when it
// has one, else its tree. Only a final class's own pack can stand for the object's.
template <typename W, typename T>
void PutPack(W& w, std::string_view key, const T& info) {
  if constexpr (std::is_final_v<T> && requires { info.PackTo(w); }) {
    w.Object(key, [&info](auto& members) { info.PackTo(members); });
  } else {
    w.Put(key, JsonValue(info.Pack()));
  }
}
// The same under the decimal text of an id.
template <typename W, typename T>
void PutPack(W& w, std::int64_t id, const T& info) {
  if constexpr (W::kWritesText && std::is_final_v<T> && requires { info.PackTo(w); }) {
    w.Object(id, [&info](auto& members) { info.PackTo(members); });
  } else {
    char name[24];
    PutPack(w, std::string_view(name, static_cast<std::size_t>(IntChars(id, name) - name)), info);
  }
}
template <typename W, typename T>
void AddPack(W& w, const T& info) {
  if constexpr (std::is_final_v<T> && requires { info.PackTo(w); }) {
    w.AddObject([&info](auto& members) { info.PackTo(members); });
  } else {
    w.Add(JsonValue(info.Pack()));
  }
}

// The tree of a pack written against the writers: what its Pack gives.
template <typename T>
JsonObjectPtr Tree(const T& packed) {
  auto object = JsonObject::Make();
  TreeWriter w(*object);
  packed.PackTo(w);
  return object;
}

}  // namespace Json
