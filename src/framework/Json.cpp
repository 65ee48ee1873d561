#include "framework/Json.h"

#include <charconv>
#include <tuple>

namespace {

const std::string kEmptyText;

// FNV-1a: member names are short, where this beats the library's general hash.
std::uint32_t HashKey(std::string_view key) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : key) h = (h ^ c) * 16777619u;
  return h ^ (h >> 15);
}

}  // namespace

// ---- JsonValue ----

thread_local int Json::TextScope::depth_ = 0;

const std::string& JsonValue::AsString() const {
  return IsString() ? std::get<std::string>(v_) : kEmptyText;
}

std::string JsonValue::Text() const {
  switch (kind()) {
    case Kind::Null:
      return {};
    case Kind::Bool:
      return std::get<bool>(v_) ? "True" : "False";
    case Kind::Int: {
      char buf[24];
      auto res = std::to_chars(buf, buf + sizeof buf, std::get<std::int64_t>(v_));
      return std::string(buf, res.ptr);
    }
    case Kind::Double:
      return Json::NumberText(std::get<double>(v_), 15);
    case Kind::String:
      return std::get<std::string>(v_);
    case Kind::Array:
    case Kind::Object:
      // The node's JSON text: it starts with a bracket, so no number or bool rule
      // accepts it, and a string reader still sees what the member held.
      return Json::Write(*this);
    case Kind::Written: {
      const std::string* text = WrittenText();
      return text ? *text : std::string();
    }
  }
  return {};
}

JsonValue JsonValue::Clone() const {
  if (kind() == Kind::Array) {
    auto& a = std::get<JsonArrayPtr>(v_);
    return a ? JsonValue(a->Clone()) : JsonValue(JsonArrayPtr());
  }
  if (kind() == Kind::Object) {
    auto& o = std::get<JsonObjectPtr>(v_);
    return o ? JsonValue(o->Clone()) : JsonValue(JsonObjectPtr());
  }
  return *this;
}

bool JsonValue::operator==(const JsonValue& other) const {
  if (kind() != other.kind()) return false;
  switch (kind()) {
    case Kind::Array: {
      auto* a = ArrayPtr();
      auto* b = other.ArrayPtr();
      if (!a || !b) return a == b;
      return a == b || *a == *b;
    }
    case Kind::Object: {
      auto* a = ObjectPtr();
      auto* b = other.ObjectPtr();
      if (!a || !b) return a == b;
      return a == b || *a == *b;
    }
    case Kind::Written: {
      const std::string* a = WrittenText();
      const std::string* b = other.WrittenText();
      if (!a || !b) return a == b;
      return a == b || *a == *b;
    }
    default:
      return v_ == other.v_;
  }
}

// ---- JsonArray ----

JsonArrayPtr JsonArray::Clone() const {
  auto copy = Make();
  copy->items_.reserve(items_.size());
  for (auto& v : items_) copy->items_.push_back(v.Clone());
  return copy;
}

// ---- JsonObject ----

std::ptrdiff_t JsonObject::IndexOf(std::string_view key) const {
  if (members_.size() <= kLinearLimit) {
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if (members_[i].first == key) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
  }
  if (index_.empty()) RebuildIndex();
  const std::uint32_t h = HashKey(key);
  const std::size_t mask = index_.size() - 1;
  for (std::size_t s = h & mask;; s = (s + 1) & mask) {
    const Slot& slot = index_[s];
    if (slot.pos1 == 0) return -1;
    if (slot.hash == h && members_[slot.pos1 - 1].first == key) return slot.pos1 - 1;
  }
}

void JsonObject::RebuildIndex() const {
  std::size_t cap = 16;
  while (cap < members_.size() * 2 + 2) cap *= 2;
  index_.assign(cap, Slot{});
  for (std::size_t i = 0; i < members_.size(); ++i) {
    IndexInsert(static_cast<std::uint32_t>(i), HashKey(members_[i].first));
  }
}

void JsonObject::IndexInsert(std::uint32_t pos, std::uint32_t hash) const {
  const std::size_t mask = index_.size() - 1;
  std::size_t s = hash & mask;
  while (index_[s].pos1 != 0) s = (s + 1) & mask;
  index_[s] = Slot{pos + 1, hash};
}

const JsonValue* JsonObject::Find(std::string_view key) const {
  auto i = IndexOf(key);
  return i < 0 ? nullptr : &members_[static_cast<std::size_t>(i)].second;
}

JsonValue* JsonObject::Find(std::string_view key) {
  auto i = IndexOf(key);
  return i < 0 ? nullptr : &members_[static_cast<std::size_t>(i)].second;
}

void JsonObject::Set(std::string_view key, JsonValue value) {
  auto i = IndexOf(key);
  if (i >= 0) {
    members_[static_cast<std::size_t>(i)].second = std::move(value);
    return;
  }
  Append(key, std::move(value));
}

void JsonObject::AppendUnique(std::string key, JsonValue value) { Append(std::move(key), std::move(value)); }

JsonValue& JsonObject::AppendNew(std::string_view key) {
  Append(key, JsonValue());
  return members_.back().second;
}

// The member is made in its place from the key as given, sparing a moved copy of the
// name and of the value for every member of every packed unit.
template <typename Key>
void JsonObject::Append(Key&& key, JsonValue&& value) {
  // Most objects hold a handful of members; starting with room for them spares the
  // first regrowths, each of which moves every member.
  if (members_.capacity() == 0) members_.reserve(kFirstRoom);
  members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                        std::forward_as_tuple(std::move(value)));
  if (index_.empty()) return;  // built on the next lookup, when needed
  if (members_.size() * 2 + 2 > index_.size()) {
    RebuildIndex();
  } else {
    IndexInsert(static_cast<std::uint32_t>(members_.size() - 1), HashKey(members_.back().first));
  }
}

bool JsonObject::Erase(std::string_view key) {
  auto i = IndexOf(key);
  if (i < 0) return false;
  members_.erase(members_.begin() + i);
  index_.clear();  // positions moved; rebuilt on the next lookup
  return true;
}

JsonObjectPtr JsonObject::Clone() const {
  auto copy = Make();
  copy->members_.reserve(members_.size());
  for (auto& [k, v] : members_) copy->members_.emplace_back(k, v.Clone());
  return copy;
}
