#pragma once
// Publish/subscribe by message type. Listeners register a handler for a type,
// with or without a filter; a send calls the matching handlers at once, inside
// the send. One dispatcher serves the whole game (the game holds the instance)
// and is used from the frame thread only.
//
// Matching: a listener without a filter hears every message of its type; one
// with a filter hears only messages sent with that filter, compared ignoring
// ASCII case. A message sent without a filter reaches only listeners without one.
//
// Timing: adds and removes take effect at the next step() (once per frame), so
// a listener registered this frame first hears next frame's messages; pass
// Timing::Immediate to change the list at once. Sends walk a snapshot of the
// list, so handlers may add and remove listeners freely; a listener removed
// during a send is not called after its removal.
//
// Lifetime: every listener names an owner. removeAllOf(owner) drops all of them
// (owners call it when they close or are destroyed); an owner that may vanish
// without doing so registers with a LifeToken, and its listeners are skipped
// once the token is gone.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/handle.h"

namespace qv {

inline constexpr std::string_view kNoFilter{};

struct Message {
    const void* sender = nullptr;  // may be null
    std::string_view filter;       // empty: sent without a filter
    std::string_view type;
    std::any data;  // empty, or int, bool, float, std::string, a pointer...

    // The data as T, or null when it holds something else.
    template <class T>
    const T* get() const {
        return std::any_cast<T>(&data);
    }
};

using MessageHandler = std::function<void(const Message&)>;

namespace detail {
template <class M>
struct MemberTraits;
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...)> {
    using Class = C;
};
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) const> {
    using Class = const C;
};
}  // namespace detail

// The class a member function pointer belongs to (const for a const method).
template <auto Method>
using MethodClass = typename detail::MemberTraits<decltype(Method)>::Class;

// Held by an object whose listeners must go quiet the moment it dies. Copying
// an object gives the copy a token of its own.
class LifeToken {
  public:
    LifeToken() : alive_(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) : LifeToken() {}
    LifeToken& operator=(const LifeToken&) { return *this; }
    std::weak_ptr<const void> watch() const { return alive_; }

  private:
    std::shared_ptr<char> alive_;
};

// Identifies who a listener belongs to: an address or a weak handle, and
// optionally a LifeToken that must still exist for the listener to be called.
class ListenerOwner {
  public:
    ListenerOwner(const void* address)  // implicit: callers pass `this`
        : key_(reinterpret_cast<std::uintptr_t>(address)), kind_(Kind::Address) {}
    ListenerOwner(Handle handle)  // implicit: callers pass an object id
        : key_((std::uint64_t{handle.slot} << 32) | handle.generation), kind_(Kind::Handle) {}
    ListenerOwner(const void* address, const LifeToken& token) : ListenerOwner(address) {
        alive_ = token.watch();
        watched_ = true;
    }

    // Same owner, whatever the token.
    bool sameAs(const ListenerOwner& other) const {
        return key_ == other.key_ && kind_ == other.kind_;
    }
    bool alive() const { return !watched_ || !alive_.expired(); }

  private:
    enum class Kind : std::uint8_t { Address, Handle };
    std::uint64_t key_;
    Kind kind_;
    bool watched_ = false;
    std::weak_ptr<const void> alive_;
};

class MessageDispatcher {
  public:
    enum class Timing { NextStep, Immediate };

    MessageDispatcher() = default;
    MessageDispatcher(const MessageDispatcher&) = delete;
    MessageDispatcher& operator=(const MessageDispatcher&) = delete;

    // A listener is (type, filter, owner), plus the method for the member form
    // below. Adding one that is already there replaces its handler.
    void add(std::string_view type, std::string_view filter, ListenerOwner owner,
             MessageHandler handler, Timing timing = Timing::NextStep);
    // Removes the handler added with add() above for this (type, filter, owner).
    void remove(std::string_view type, std::string_view filter, const ListenerOwner& owner,
                Timing timing = Timing::NextStep);

    // Member form: the handler is a method of object, taking const Message& or
    // nothing; object is the owner. Removed with the same method.
    template <auto Method>
    void add(std::string_view type, std::string_view filter, MethodClass<Method>* object,
             Timing timing = Timing::NextStep) {
        addListener(type, filter, ListenerOwner(object), methodTag<Method>(),
                    bindMethod<Method>(object), timing);
    }
    template <auto Method>
    void add(std::string_view type, std::string_view filter, MethodClass<Method>* object,
             const LifeToken& token, Timing timing = Timing::NextStep) {
        addListener(type, filter, ListenerOwner(object, token), methodTag<Method>(),
                    bindMethod<Method>(object), timing);
    }
    template <auto Method>
    void remove(std::string_view type, std::string_view filter, MethodClass<Method>* object,
                Timing timing = Timing::NextStep) {
        removeListener(type, filter, ListenerOwner(object), methodTag<Method>(), timing);
    }

    // Drops every listener of owner at once, pending additions included.
    void removeAllOf(const ListenerOwner& owner);

    // Applies the pending additions and removals in the order they were made,
    // and forgets listeners whose LifeToken is gone. Once per frame.
    void step();

    // Calls every matching handler before returning; returns how many were
    // called. When none is, a warning is logged. A handler's exception passes
    // out to the sender.
    std::size_t send(std::string_view type) { return send(nullptr, kNoFilter, type, {}); }
    std::size_t send(std::string_view type, std::string_view filter) {
        return send(nullptr, filter, type, {});
    }
    std::size_t send(const void* sender, std::string_view filter, std::string_view type,
                     std::any data);

    // Listeners in effect for type (not counting pending changes or dead owners).
    std::size_t listenerCount(std::string_view type) const;

    // Where a send that nobody heard is reported, in place of the warning
    // above (one report per send). Empty: the warning again.
    using UnhandledReport = std::function<void(std::string_view type)>;
    void setUnhandledReport(UnhandledReport report) { unhandled_ = std::move(report); }

  private:
    template <auto Method>
    struct MethodId {
        static constexpr char id = 0;
    };
    template <auto Method>
    static const void* methodTag() {
        return &MethodId<Method>::id;
    }
    template <auto Method>
    static MessageHandler bindMethod(MethodClass<Method>* object) {
        return [object](const Message& message) {
            if constexpr (std::is_invocable_v<decltype(Method), MethodClass<Method>*,
                                              const Message&>)
                (object->*Method)(message);
            else
                (object->*Method)();
        };
    }

    struct Listener {
        std::string filter;
        ListenerOwner owner;
        const void* method;  // null for the function form
        MessageHandler handler;
        bool live = true;  // false once removed: a snapshot in progress skips it
    };
    struct PendingChange {
        std::string type;
        std::shared_ptr<Listener> listener;  // the listener to add, or the identity to remove
        bool add;
    };
    using ListenerList = std::vector<std::shared_ptr<Listener>>;

    void addListener(std::string_view type, std::string_view filter, ListenerOwner owner,
                     const void* method, MessageHandler handler, Timing timing);
    void removeListener(std::string_view type, std::string_view filter, const ListenerOwner& owner,
                        const void* method, Timing timing);
    void applyAdd(const std::string& type, std::shared_ptr<Listener> listener);
    void applyRemove(const std::string& type, const Listener& identity);
    // Drops pending changes for the same listener: the newest request wins.
    void cancelPending(std::string_view type, const Listener& identity);

    std::map<std::string, ListenerList, std::less<>> listeners_;
    std::vector<PendingChange> pending_;
    UnhandledReport unhandled_;
};

}  // namespace qv
