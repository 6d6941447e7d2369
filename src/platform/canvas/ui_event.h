#pragma once
// A list of callbacks for a widget event (a button's click, a toggle's change).
// Every callback names an owner and is dropped once the owner is gone. The
// list is walked as a snapshot: callbacks added during a call wait for the
// next one, and callbacks removed during a call do not run.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/lifetime.h"

namespace qv {

template <class... Args>
class UiEvent {
  public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for remove().
    int add(CallbackOwner owner, Callback callback) {
        auto entry =
            std::make_shared<Entry>(Entry{std::move(owner), std::move(callback), ++nextId_});
        entries_.push_back(entry);
        return entry->id;
    }
    void remove(int id) {
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
            if (e->id != id) return false;
            e->removed = true;
            return true;
        });
    }
    // Drops every callback of this owner (an object owner covers its components).
    void removeOwner(const CallbackOwner& owner) {
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
            if (!owner.covers(e->owner)) return false;
            e->removed = true;
            return true;
        });
    }
    void clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    void invoke(const World& world, Args... args) {
        std::erase_if(entries_,
                      [&](const std::shared_ptr<Entry>& e) { return !e->owner.alive(world); });
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (!e->removed && e->owner.alive(world)) e->callback(args...);
    }

  private:
    struct Entry {
        CallbackOwner owner;
        Callback callback;
        int id = 0;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 0;
};

}  // namespace qv
