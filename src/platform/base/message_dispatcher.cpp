/*
 * Keeps one ordered listener list per message type and a queue of changes that step() applies.
 * Immediate changes skip the queue and go through the same apply functions. A send copies the
 * matching shared pointers first, then calls them; whatever takes a listener out of a list also
 * clears its live flag, which is how a send already under way learns of it.
 */
#include "platform/base/message_dispatcher.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace qv {
namespace {

bool filterMatches(std::string_view registered, std::string_view sent) {
    // A listener for "door" hears "Door" but not a message sent with an empty filter; only an
    // empty registered filter matches everything.
    return registered.empty() || equalsIgnoreCase(registered, sent);
}

template <class L>
bool sameListener(const L& a, const L& b) {
    // Filters must be equal here, so an empty one is no wildcard. The type is left to the callers.
    // In the function form method is null on both sides, so a second handler for the same type,
    // filter and owner counts as the same listener.
    return a.method == b.method && a.owner.sameAs(b.owner) && equalsIgnoreCase(a.filter, b.filter);
}

}  // namespace

void MessageDispatcher::add(std::string_view type, std::string_view filter, ListenerOwner owner,
                            MessageHandler handler, Timing timing) {
    addListener(type, filter, std::move(owner), nullptr, std::move(handler), timing);
}

void MessageDispatcher::remove(std::string_view type, std::string_view filter,
                               const ListenerOwner& owner, Timing timing) {
    removeListener(type, filter, owner, nullptr, timing);
}

void MessageDispatcher::addListener(std::string_view type, std::string_view filter,
                                    ListenerOwner owner, const void* method, MessageHandler handler,
                                    Timing timing) {
    auto listener = std::make_shared<Listener>(
        Listener{std::string(filter), std::move(owner), method, std::move(handler)});
    if (timing == Timing::Immediate) {
        // A removal still queued for this listener would otherwise undo the add at the next
        // step().
        cancelPending(type, *listener);
        applyAdd(std::string(type), std::move(listener));
    } else {
        pending_.push_back({std::string(type), std::move(listener), true});
    }
}

void MessageDispatcher::removeListener(std::string_view type, std::string_view filter,
                                       const ListenerOwner& owner, const void* method,
                                       Timing timing) {
    // Serves only for comparison, so it carries no handler.
    auto identity = std::make_shared<Listener>(Listener{std::string(filter), owner, method, {}});
    if (timing == Timing::Immediate) {
        // Without this an add still queued would bring the listener back at the next step().
        cancelPending(type, *identity);
        applyRemove(std::string(type), *identity);
    } else {
        pending_.push_back({std::string(type), std::move(identity), false});
    }
}

void MessageDispatcher::applyAdd(const std::string& type, std::shared_ptr<Listener> listener) {
    ListenerList& list = listeners_[type];
    for (auto& existing : list) {
        if (sameListener(*existing, *listener)) {
            // Same place in the order, new handler.
            existing->live = false;
            // The old object is swapped out, not edited, because a running send may hold it. That
            // send skips it from here on and does not call the replacement either, which is not in
            // its snapshot.
            existing = std::move(listener);
            return;
        }
    }
    list.push_back(std::move(listener));
}

void MessageDispatcher::applyRemove(const std::string& type, const Listener& identity) {
    const auto found = listeners_.find(type);
    if (found == listeners_.end()) return;
    std::erase_if(found->second, [&](const std::shared_ptr<Listener>& listener) {
        if (!sameListener(*listener, identity)) return false;
        // Erasing only drops the list's pointer; a snapshot may still share the listener and
        // checks this flag.
        listener->live = false;
        return true;
    });
    if (found->second.empty()) listeners_.erase(found);
}

void MessageDispatcher::cancelPending(std::string_view type, const Listener& identity) {
    std::erase_if(pending_, [&](const PendingChange& change) {
        return change.type == type && sameListener(*change.listener, identity);
    });
}

void MessageDispatcher::removeAllOf(const ListenerOwner& owner) {
    // Queued additions have to go too, or step() would register a listener for an owner that has
    // already left.
    std::erase_if(pending_, [&](const PendingChange& change) {
        return change.listener->owner.sameAs(owner);
    });
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        std::erase_if(it->second, [&](const std::shared_ptr<Listener>& listener) {
            if (!listener->owner.sameAs(owner)) return false;
            listener->live = false;
            return true;
        });
        it = it->second.empty() ? listeners_.erase(it) : std::next(it);
    }
}

void MessageDispatcher::step() {
    // Taken first: nothing below calls out, but keep the list stable regardless.
    std::vector<PendingChange> changes = std::move(pending_);
    pending_.clear();
    // Order decides the outcome: add then remove leaves nothing, while remove then add puts an
    // existing listener at the end of its list.
    for (PendingChange& change : changes) {
        if (change.add)
            applyAdd(change.type, std::move(change.listener));
        else
            applyRemove(change.type, *change.listener);
    }
    // Runs after the queue, so an addition whose token expired while it waited is dropped in this
    // same step.
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        std::erase_if(it->second, [](const std::shared_ptr<Listener>& listener) {
            if (listener->owner.alive()) return false;
            listener->live = false;
            return true;
        });
        it = it->second.empty() ? listeners_.erase(it) : std::next(it);
    }
}

std::size_t MessageDispatcher::send(const void* sender, std::string_view filter,
                                    std::string_view type, std::any data) {
    // Sharing ownership keeps a handler alive while it runs, even if it removes itself, and leaves
    // the loop below untouched by changes to the list.
    ListenerList snapshot;
    if (const auto found = listeners_.find(type); found != listeners_.end()) {
        for (const auto& listener : found->second)
            if (filterMatches(listener->filter, filter)) snapshot.push_back(listener);
    }
    // filter and type are views of the sender's text, so a handler that keeps them must copy them.
    const Message message{sender, filter, type, std::move(data)};
    std::size_t called = 0;
    for (const auto& listener : snapshot) {
        // Tested just before each call, since an earlier handler may have removed this listener or
        // destroyed its owner.
        if (!listener->live || !listener->owner.alive()) continue;
        ++called;
        // An exception here ends the send: later listeners are not called and nothing is reported
        // as unhandled.
        listener->handler(message);
    }
    // Also reached when listeners matched but all had died or been removed.
    if (called == 0) {
        if (unhandled_)
            unhandled_(type);
        else
            log::warn("MessageDispatcher: Unhandled Message of type {}", type);
    }
    return called;
}

std::size_t MessageDispatcher::listenerCount(std::string_view type) const {
    const auto found = listeners_.find(type);
    if (found == listeners_.end()) return 0;
    // Listeners with an expired token stay in the list until step(), so the list's size could be
    // too high.
    return static_cast<std::size_t>(std::count_if(
        found->second.begin(), found->second.end(),
        [](const auto& listener) { return listener->live && listener->owner.alive(); }));
}

}  // namespace qv
