// Change notifications with subscribers, carrying none to three values.
//
// A subscription is identified by its owner object and its handler: a member function
// of the owner, or a handler given with a tag chosen by the owner. Subscribers run in
// the order they subscribed. A subscriber may add or remove subscriptions while the
// notification runs: one added then waits for the next notification, one removed is
// not called any more (its owner may be gone by then).
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

template <typename... Args>
class GameNotifyEvent {
 public:
  using Handler = std::function<void(Args...)>;

  GameNotifyEvent() = default;
  // A notification belongs to its holder; copies would silently split the subscribers.
  GameNotifyEvent(const GameNotifyEvent&) = delete;
  GameNotifyEvent& operator=(const GameNotifyEvent&) = delete;

  // Subscribes a member function of an object (its own or one of a base class).
  template <typename C, typename B>
    requires std::is_base_of_v<B, C>
  void Add(C* owner, void (B::*method)(Args...)) {
    if (!owner || !method) return;
    Push(owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); });
  }
  template <typename C, typename B>
    requires std::is_base_of_v<B, C>
  void Remove(C* owner, void (B::*method)(Args...)) {
    if (!owner || !method) return;
    Erase(owner, KeyOf(method));
  }

  // Subscribes a handler on behalf of an owner; the tag tells several handlers of one
  // owner apart.
  void Add(const void* owner, Handler handler, int tag = 0) {
    if (!handler) return;
    Push(owner, TagKey(tag), std::move(handler));
  }
  void Remove(const void* owner, int tag = 0) { Erase(owner, TagKey(tag)); }

  // Removes every subscription of the owner.
  void RemoveAll(const void* owner) {
    for (auto it = subs_.begin(); it != subs_.end();) {
      if ((*it)->owner == owner) {
        (*it)->alive = false;
        it = subs_.erase(it);
      } else {
        ++it;
      }
    }
  }

  bool HasSubscribers() const { return !subs_.empty(); }
  std::size_t Count() const { return subs_.size(); }

  // Raises the notification to the subscribers present when it starts.
  void Invoke(Args... args) {
    if (subs_.empty()) return;
    auto snapshot = subs_;
    for (auto& s : snapshot) {
      if (s->alive) s->handler(args...);
    }
  }

 private:
  // Handler identity: the bytes of a member-function pointer, or a tag with a marker
  // that no member-function pointer of this size starts with.
  static constexpr std::size_t kKeySize = 2 * sizeof(void*) + 8;
  using Key = std::array<unsigned char, kKeySize + 1>;

  template <typename M>
  static Key KeyOf(M method) {
    static_assert(sizeof(M) <= kKeySize, "member-function pointer too large");
    Key key{};
    key[0] = 1;
    std::memcpy(key.data() + 1, &method, sizeof(M));
    return key;
  }
  static Key TagKey(int tag) {
    Key key{};
    key[0] = 2;
    std::memcpy(key.data() + 1, &tag, sizeof(tag));
    return key;
  }

  struct Sub {
    const void* owner;
    Key key;
    Handler handler;
    bool alive = true;
  };

  void Push(const void* owner, const Key& key, Handler handler) {
    subs_.push_back(std::make_shared<Sub>(Sub{owner, key, std::move(handler)}));
  }
  // Removes the most recent matching subscription, as a delegate list does.
  void Erase(const void* owner, const Key& key) {
    for (std::size_t i = subs_.size(); i-- > 0;) {
      if (subs_[i]->owner == owner && subs_[i]->key == key) {
        subs_[i]->alive = false;
        subs_.erase(subs_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  std::vector<std::shared_ptr<Sub>> subs_;
};

// The calendar's notifications carry no values.
using DateChangeEvent = GameNotifyEvent<>;
