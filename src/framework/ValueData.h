// Observable values: a value that tells its subscribers (old, now) when it changes,
// and clamped int, long and float forms that keep it between a minimum and a maximum.
// Only Update and Change clamp and notify; the constructor, the Value setter and
// Reset store the value as given, silently.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

// A change notification (old, now). Subscribers run in the order they were added.
template <typename T>
class DataChangeEvent {
 public:
  using Handler = std::function<void(T, T)>;

  // Adds a subscriber; the id removes this very registration. An owner, when given,
  // lets the owner remove its most recent registration without keeping the id.
  int Add(Handler handler, const void* owner = nullptr) {
    subs_.push_back(Sub{++last_id_, owner, std::move(handler)});
    return last_id_;
  }
  bool Remove(int id) {
    for (auto it = subs_.end(); it != subs_.begin();) {
      --it;
      if (it->id == id) {
        subs_.erase(it);
        return true;
      }
    }
    return false;
  }
  bool RemoveOwner(const void* owner) {
    for (auto it = subs_.end(); it != subs_.begin();) {
      --it;
      if (it->owner == owner && owner) {
        subs_.erase(it);
        return true;
      }
    }
    return false;
  }
  void Clear() { subs_.clear(); }
  bool Empty() const { return subs_.empty(); }
  std::size_t Count() const { return subs_.size(); }

  // Runs over a copy, so a subscriber may add or remove subscribers while it runs.
  void Invoke(T old, T now) const {
    if (subs_.empty()) return;
    auto copy = subs_;
    for (auto& s : copy) {
      if (s.handler) s.handler(old, now);
    }
  }

 private:
  struct Sub {
    int id;
    const void* owner;
    Handler handler;
  };
  std::vector<Sub> subs_;
  int last_id_ = 0;
};

template <typename T>
class ValueData {
 public:
  explicit ValueData(T value) : _value(std::move(value)) {}
  virtual ~ValueData() = default;

  virtual T Value() const { return _value; }
  virtual void Value(T v) { _value = std::move(v); }
  // Stores value and notifies (old, value) unless it equals the current value.
  virtual void Update(T value) {
    if (_value == value) return;
    T old = _value;
    _value = value;
    DoChangeEvent(old, _value);
  }
  // Drops every value subscriber, then stores value without notifying.
  void Reset(T value) {
    OnValueChange.Clear();
    Value(std::move(value));
  }

  DataChangeEvent<T> OnValueChange;

 protected:
  void DoChangeEvent(T old, T now) { OnValueChange.Invoke(old, now); }

  T _value;
};

namespace value_detail {

// Integer part toward zero, saturating: not-a-number gives 0, out of range the limit.
inline int IntPart(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// The sum in a wider type, so that neither Check nor Change can overflow.
inline std::int64_t WideSum(int a, int b) { return static_cast<std::int64_t>(a) + b; }
inline __int128 WideSum(std::int64_t a, std::int64_t b) { return static_cast<__int128>(a) + b; }

}  // namespace value_detail

// The clamped integer forms (int and long): Update and Change clamp into [min, max],
// applying the minimum first, so with min > max every result is max.
template <typename T>
class ClampedData : public ValueData<T> {
 public:
  ClampedData(T value, T min, T max) : ValueData<T>(value), _min(min), _max(max) {}

  void Update(T value) override {
    if (value == this->_value) return;
    T old = this->_value;
    this->_value = Clamp(value);
    this->DoChangeEvent(old, this->_value);
  }
  bool Check(T value) const {
    if (value == 0) return true;
    auto sum = value_detail::WideSum(this->_value, value);
    return _min <= sum && sum <= _max;
  }
  void Change(T value) {
    if (value == 0) return;
    T old = this->_value;
    auto sum = value_detail::WideSum(old, value);
    if (sum < _min) sum = _min;
    if (sum > _max) sum = _max;
    this->_value = static_cast<T>(sum);
    this->DoChangeEvent(old, this->_value);
  }
  T Min() const { return _min; }
  T Max() const { return _max; }

 protected:
  T Clamp(T x) const {
    if (x < _min) x = _min;
    if (x > _max) x = _max;
    return x;
  }
  T _min;
  T _max;
};

using IntData = ClampedData<int>;
using LongData = ClampedData<std::int64_t>;

// A clamped float that also follows its integer part and reports its changes.
class FloatData : public ValueData<float> {
 public:
  FloatData(float value, float min, float max) : ValueData<float>(value), _intv(value_detail::IntPart(value)), _min(min), _max(max) {}

  float Value() const override { return _value; }
  void Value(float v) override {
    _value = v;
    _intv = value_detail::IntPart(v);
  }
  void Update(float value) override {
    if (value == _value) return;
    float old = _value;
    _value = Clamp(value);
    DoChangeEvent(old, _value);
    IntStep();
  }
  bool Check(float value) const {
    if (value == 0) return true;
    float sum = _value + value;
    if (std::isnan(sum)) return false;
    return _min <= sum && sum <= _max;
  }
  void Change(float value) {
    if (value == 0) return;
    float old = _value;
    _value = Clamp(old + value);
    DoChangeEvent(old, _value);
    IntStep();
  }
  float Min() const { return _min; }
  float Max() const { return _max; }
  int Intv() const { return _intv; }

  DataChangeEvent<int> OnIntvChange;

 private:
  float Clamp(float x) const {
    if (x < _min) x = _min;
    if (x > _max) x = _max;
    return x;
  }
  void IntStep() {
    int old = _intv;
    int now = value_detail::IntPart(_value);
    _intv = now;
    if (old != now) OnIntvChange.Invoke(old, now);
  }

  int _intv;
  float _min;
  float _max;
};

// The same values under the data-model bases' namespace and notification name.
namespace Morvek::Base {
template <typename T>
using ChangeEvent = ::DataChangeEvent<T>;
template <typename T>
using ValueData = ::ValueData<T>;
using IntData = ::IntData;
using LongData = ::LongData;
using FloatData = ::FloatData;
}  // namespace Morvek::Base
