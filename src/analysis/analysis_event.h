#pragma once
// An event of the analysis: listeners added at run time (walked as a
// snapshot, so a listener may add or remove others) plus calls bound in a
// template, which run without arguments.

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/persistent_call.h"

namespace qv::game {

template <class... Args>
class AnalysisEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    // Calls wired in the scene data, run on the bound object.
    std::vector<PersistentCall> bound;
    Object* boundObject = nullptr;

    int listenerCount() const { return int(listeners_.size() + bound.size()); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (const auto& [id, listener] : snapshot) listener(args...);
        if (boundObject && !bound.empty()) invokeAll(bound, *boundObject);
    }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace qv::game
