#pragma once
// Event channels. `Subject<T>::Publish` delivers at once, on the publisher's stack, to every
// current subscriber in subscription order. A subscription is a move-only handle that ends it
// when destroyed; both ends know of each other, so neither can outlive the other badly:
// a handle whose subject is gone does nothing.
//
// Re-entrancy: subscribing during a publish does not receive the value being published;
// unsubscribing during a publish takes effect at once (the removed action is not called later
// in that publish); publishing from inside a subscriber nests.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace glimmora {

namespace detail {
struct SubjectCore {
  virtual ~SubjectCore() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::SubjectCore> c, std::uint64_t i) : core(std::move(c)), id(i) {}
  Subscription(Subscription&& other) noexcept : core(std::move(other.core)), id(std::exchange(other.id, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Dispose();
      core = std::move(other.core);
      id = std::exchange(other.id, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Dispose(); }

  void Dispose() {
    if (id == 0) return;
    if (auto c = core.lock()) c->Remove(id);
    id = 0;
    core.reset();
  }
  bool Active() const { return id != 0 && !core.expired(); }

 private:
  std::weak_ptr<detail::SubjectCore> core;
  std::uint64_t id = 0;
};

// Ends a subscription early without owning it (the owner keeps the owning handle).
class SubscriptionRef {
 public:
  SubscriptionRef() = default;
  SubscriptionRef(std::weak_ptr<detail::SubjectCore> c, std::uint64_t i) : core(std::move(c)), id(i) {}
  void Dispose() {
    if (auto c = core.lock()) c->Remove(id);
    core.reset();
  }

 private:
  std::weak_ptr<detail::SubjectCore> core;
  std::uint64_t id = 0;
};

template <class T>
class Subject {
 public:
  using Action = std::function<void(const T&)>;

  Subject() : core(std::make_shared<Core>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  [[nodiscard]] Subscription Subscribe(Action action) {
    const std::uint64_t id = ++core->lastId;
    core->entries.push_back({id, std::move(action)});
    return Subscription(core, id);
  }

  // A subscription that ends when `owner` (a Node or Component) is destroyed.
  template <class Owner>
  SubscriptionRef Subscribe(Owner& owner, Action action) {
    const std::uint64_t id = ++core->lastId;
    core->entries.push_back({id, std::move(action)});
    owner.Keep(Subscription(core, id));
    return SubscriptionRef(core, id);
  }

  void Publish(const T& value) {
    // Keep the core alive even if a subscriber destroys this subject mid-publish.
    std::shared_ptr<Core> keep = core;
    ++keep->publishing;
    const std::size_t count = keep->entries.size();  // later subscribers wait for the next value
    for (std::size_t i = 0; i < count; ++i) {
      if (keep->entries[i].id == 0) continue;  // unsubscribed during this publish
      // Copy the action: the entries vector may grow (and move) while it runs.
      Action action = keep->entries[i].action;
      action(value);
    }
    if (--keep->publishing == 0 && keep->removedDuringPublish) keep->Compact();
  }

  std::size_t SubscriberCount() const {
    std::size_t n = 0;
    for (const Entry& e : core->entries) n += e.id != 0;
    return n;
  }

 private:
  struct Entry {
    std::uint64_t id;
    Action action;
  };

  struct Core final : detail::SubjectCore {
    std::vector<Entry> entries;
    std::uint64_t lastId = 0;
    int publishing = 0;
    bool removedDuringPublish = false;

    void Remove(std::uint64_t id) override {
      auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
      if (it == entries.end()) return;
      if (publishing > 0) {
        it->id = 0;  // erased after the outermost publish, so indices stay valid meanwhile
        removedDuringPublish = true;
      } else {
        entries.erase(it);
      }
    }

    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
      removedDuringPublish = false;
    }
  };

  std::shared_ptr<Core> core;
};

}  // namespace glimmora
