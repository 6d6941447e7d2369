/*
 * Turns XML text into clips and animator controllers. The load functions read a file and hand its
 * text to the parse functions, which do their work inside guarded: a problem found while reading
 * is thrown as LoadError and comes out as nullptr plus a message. Reader gives readClip, readKeys
 * and ControllerReader typed attributes and line numbers, so it must hold the same text the
 * document was parsed from. A controller takes its clips first, then parameters, then layers,
 * because states and conditions look up what is already stored, and it calls back into
 * loadAnimationClip for clips in files of their own.
 */
#include "platform/anim/animation_loader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "platform/base/files.h"
#include "platform/scene/field_parse.h"

namespace qv {
namespace {

// Thrown inside the loader only, caught at its entry points.
struct LoadError {
    std::string message;
};

// Holds views only, so the text and source name must outlive it. The parse functions keep one on
// the stack for the length of a single call.
class Reader {
  public:
    Reader(std::string_view text, std::string_view source) : text_(text), source_(source) {}

    [[noreturn]] void fail(const pugi::xml_node& node, const std::string& what) const {
        throw LoadError{fmt::format("{}:{}: {}", source_, line(node), what)};
    }
    int line(const pugi::xml_node& node) const {
        const std::ptrdiff_t offset = node.offset_debug();
        if (offset < 0) return 0;
        const auto end = text_.begin() + std::min<std::ptrdiff_t>(
                                             offset, static_cast<std::ptrdiff_t>(text_.size()));
        return 1 + static_cast<int>(std::count(text_.begin(), end, '\n'));
    }

    // A missing attribute reads as an empty view, the same as one written empty. The view points
    // into the document's memory, so anything kept in the result has to be copied into a string.
    std::string_view text(const pugi::xml_node& node, const char* name) const {
        return node.attribute(name).as_string();
    }
    std::string required(const pugi::xml_node& node, const char* name) const {
        const pugi::xml_attribute a = node.attribute(name);
        if (!a) fail(node, fmt::format("<{}> needs {}=\"...\"", node.name(), name));
        return a.as_string();
    }
    // Missing and malformed are kept apart: a missing attribute gives nullopt, while one that is
    // present but cannot be parsed fails the whole file.
    template <class T>
    std::optional<T> optional(const pugi::xml_node& node, const char* name) const {
        const pugi::xml_attribute a = node.attribute(name);
        if (!a) return std::nullopt;
        T value{};
        if (!parseField(a.as_string(), value))
            fail(node, fmt::format("cannot read {}=\"{}\"", name, a.as_string()));
        return value;
    }
    // The fallback covers only a missing attribute; speed="abc" is still an error.
    template <class T>
    T get(const pugi::xml_node& node, const char* name, T fallback) const {
        return optional<T>(node, name).value_or(fallback);
    }

    std::string_view source() const { return source_; }

  private:
    std::string_view text_;
    std::string_view source_;
};

// The returned document owns the nodes, so callers must keep it alive while they read. load_buffer
// parses a copy, which leaves xml unchanged for Reader's line counting.
pugi::xml_document parseDocument(std::string_view xml, const Reader& reader) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        // No node exists yet to pass to Reader::fail, so the line is counted here from the
        // parser's error offset, clamped to the text.
        const std::string_view before = xml.substr(
            0, std::min<std::size_t>(static_cast<std::size_t>(result.offset), xml.size()));
        throw LoadError{fmt::format("{}:{}: {}", reader.source(),
                                    1 + std::count(before.begin(), before.end(), '\n'),
                                    result.description())};
    }
    return doc;
}

// Clips.

bool parseValue(std::string_view text, ChannelTarget target, glm::vec4& out) {
    // The target decides how many components the text must have, so a channel's target has to be
    // set before its keys are read. Unused components are filled in: a position gets w = 0, while
    // a flag or float is copied into all four, though x is the one that counts.
    switch (target) {
        case ChannelTarget::Position:
        case ChannelTarget::Euler:
        case ChannelTarget::Scale: {
            glm::vec3 v;
            if (!parseField(text, v)) return false;
            out = glm::vec4(v, 0);
            return true;
        }
        case ChannelTarget::Rotation: {
            glm::vec4 v;  // x y z w
            if (!parseField(text, v)) return false;
            out = v;
            return true;
        }
        case ChannelTarget::Active: {
            bool b;
            if (!parseField(text, b)) return false;
            out = glm::vec4(b ? 1.0f : 0.0f);
            return true;
        }
        case ChannelTarget::Float: {
            float f;
            if (!parseField(text, f)) return false;
            out = glm::vec4(f);
            return true;
        }
    }
    return false;
}

std::optional<ChannelTarget> channelTarget(std::string_view element) {
    if (element == "position") return ChannelTarget::Position;
    // Element names and enum names differ here: <rotation> holds Euler angles in degrees, and
    // <quaternion> is what maps to ChannelTarget::Rotation.
    if (element == "rotation") return ChannelTarget::Euler;
    if (element == "quaternion") return ChannelTarget::Rotation;
    if (element == "scale") return ChannelTarget::Scale;
    if (element == "active") return ChannelTarget::Active;
    if (element == "float") return ChannelTarget::Float;
    return std::nullopt;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() &&
           (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

void readKeys(const Reader& r, const pugi::xml_node& node, AnimationChannel& channel) {
    // Compact form: keys="0: 0 0 0; 0.25: 0 0.1 0".
    std::string_view list = r.text(node, "keys");
    // With "0: 0 0 0; 0.25: 0 0.1 0" the first pass takes the part before the semicolon and leaves
    // the rest; the second finds no semicolon, so end becomes the list's size and the list is
    // emptied, which ends the loop.
    while (!trimmed(list).empty()) {
        const std::size_t end = std::min(list.find(';'), list.size());
        const std::string_view item = trimmed(list.substr(0, end));
        list = end < list.size() ? list.substr(end + 1) : std::string_view{};
        // Lets a trailing or doubled semicolon pass without an error.
        if (item.empty()) continue;
        const std::size_t colon = item.find(':');
        float time;
        glm::vec4 value;
        if (colon == std::string_view::npos || !parseField(item.substr(0, colon), time) ||
            !parseValue(trimmed(item.substr(colon + 1)), channel.target, value))
            r.fail(node, fmt::format("cannot read the key \"{}\" (time: value)", item));
        channel.addKey(time, value);
    }
    // Child elements add to the compact list rather than replace it. addKey sorts as it inserts,
    // so keys may be written in any order and in both forms.
    for (pugi::xml_node key : node.children("key")) {
        const float time = r.get<float>(key, "time", 0);
        glm::vec4 value;
        const std::string text = r.required(key, "value");
        if (!parseValue(text, channel.target, value))
            r.fail(key, fmt::format("cannot read value=\"{}\"", text));
        channel.addKey(time, value);
    }
    // Every channel that comes from a file therefore has at least one key.
    if (channel.times.empty()) r.fail(node, fmt::format("<{}> has no keys", node.name()));
}

std::shared_ptr<AnimationClip> readClip(const Reader& r, const pugi::xml_node& node,
                                        std::string fallbackName) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name =
        node.attribute("name") ? std::string(r.text(node, "name")) : std::move(fallbackName);
    clip->length = r.get<float>(node, "length", 0);
    clip->loop = r.get<bool>(node, "loop", false);
    for (pugi::xml_node child : node.children()) {
        // Stray text between elements is skipped instead of being reported as an unknown channel.
        if (child.type() != pugi::node_element) continue;
        const std::string_view element = child.name();
        if (element == "event") {
            AnimationEvent e;
            e.time = r.get<float>(child, "time", 0);
            e.name = r.required(child, "name");
            e.text = r.text(child, "text");
            e.number = r.get<float>(child, "number", 0);
            e.integer = r.get<int>(child, "integer", 0);
            clip->events.push_back(std::move(e));
            continue;
        }
        const std::optional<ChannelTarget> target = channelTarget(element);
        // An event has been handled above, so any other element must name a channel target.
        if (!target) r.fail(child, fmt::format("unknown channel <{}>", element));
        AnimationChannel ch;
        ch.target = *target;
        ch.path = r.text(child, "path");
        if (ch.target == ChannelTarget::Float) ch.property = r.required(child, "property");
        const std::string_view interp = r.text(child, "interpolation");
        if (interp.empty() || interp == "linear")
            ch.interpolation = KeyInterpolation::Linear;
        else if (interp == "step")
            ch.interpolation = KeyInterpolation::Step;
        else if (interp == "smooth")
            ch.interpolation = KeyInterpolation::Smooth;
        else
            r.fail(child,
                   fmt::format("unknown interpolation \"{}\" (linear, step, smooth)", interp));
        // A flag has no in-between values, so the written interpolation is overridden. Blending
        // from 0 to 1 would cross the 0.5 threshold halfway between the keys instead of switching
        // at the second one. An unknown interpolation word has still failed above.
        if (ch.target == ChannelTarget::Active) ch.interpolation = KeyInterpolation::Step;
        readKeys(r, child, ch);
        clip->channels.push_back(std::move(ch));
    }
    // Events may be written in any order in the file; the clip promises them by time.
    clip->sortEvents();
    return clip;
}

// Controllers.

struct PendingTransition {
    pugi::xml_node node;
    std::vector<AnimatorTransition>* into;
    bool any;
    bool entry;
};

// Reads one controller from a parsed document. Each layer takes two passes: collect records its
// states and machines with their XML nodes, then readLayer goes back to those nodes for defaults,
// exits and transitions, which can refer to names written further down. The saved nodes are valid
// only while the document lives.
class ControllerReader {
  public:
    ControllerReader(const Reader& r, const std::filesystem::path& baseDir)
        : r_(r), baseDir_(baseDir) {}

    std::shared_ptr<AnimatorController> read(const pugi::xml_node& root) {
        if (std::string_view(root.name()) != "animator")
            r_.fail(root, "the root element must be <animator>");
        c_ = std::make_shared<AnimatorController>();
        c_->name = r_.text(root, "name");
        for (pugi::xml_node n : root.children("clip")) {
            std::shared_ptr<AnimationClip> clip;
            if (n.attribute("file")) {
                const std::filesystem::path file = baseDir_ / r_.required(n, "file");
                std::string error;
                clip = loadAnimationClip(file, &error);
                // The message already carries the clip file's own name and line, so it is passed
                // on unchanged rather than wrapped with this node's position.
                if (!clip) throw LoadError{error};
                // Renaming happens before the duplicate check, so one file can be listed twice
                // under two names.
                if (n.attribute("name")) clip->name = r_.text(n, "name");
            } else {
                clip = readClip(r_, n, "");
                if (clip->name.empty()) r_.fail(n, "an inline <clip> needs a name");
            }
            if (c_->findClip(clip->name))
                r_.fail(n, fmt::format("a second clip named \"{}\"", clip->name));
            c_->clips.push_back(std::move(clip));
        }
        // Must come before the layers: speedParameter and the conditions are stored as indices
        // into this list.
        for (pugi::xml_node n : root.children("parameter")) readParameter(n);
        for (pugi::xml_node n : root.children("layer")) readLayer(n);
        if (c_->layers.empty()) r_.fail(root, "an animator needs at least one <layer>");
        return c_;
    }

  private:
    void readParameter(const pugi::xml_node& n) {
        AnimatorParameter p;
        p.name = r_.required(n, "name");
        p.hash = animatorHash(p.name);
        const std::string_view type = r_.text(n, "type");
        if (type == "trigger")
            p.type = ParameterType::Trigger;
        else if (type == "bool")
            p.type = ParameterType::Bool;
        else if (type == "int")
            p.type = ParameterType::Int;
        else if (type == "float")
            p.type = ParameterType::Float;
        else
            r_.fail(n,
                    fmt::format("unknown parameter type \"{}\" (trigger, bool, int, float)", type));
        // Defaults of all types share one float: a bool becomes 1 or 0 and an int is converted. A
        // trigger's value attribute is not read.
        if (p.type == ParameterType::Bool)
            p.defaultValue = r_.get<bool>(n, "value", false) ? 1.0f : 0.0f;
        else if (p.type == ParameterType::Int)
            p.defaultValue = static_cast<float>(r_.get<int>(n, "value", 0));
        else if (p.type == ParameterType::Float)
            p.defaultValue = r_.get<float>(n, "value", 0);
        if (c_->findParameter(p.name) >= 0)
            r_.fail(n, fmt::format("a second parameter named \"{}\"", p.name));
        c_->parameters.push_back(std::move(p));
    }

    // First pass: every state and machine of the layer, so transitions can name any.
    void collect(const pugi::xml_node& node, int machine) {
        // Recurses into nested machines, with machine as the index of the one that holds these
        // children (0 is the layer's root). All of them end up in the layer's flat lists, linked
        // upwards by State.machine and Machine.parent.
        for (pugi::xml_node n : node.children()) {
            const std::string_view element = n.name();
            if (element == "state") {
                AnimatorState s;
                s.name = r_.required(n, "name");
                s.hash = animatorHash(s.name);
                s.machine = machine;
                checkName(n, s.name);
                if (n.attribute("clip")) {
                    s.clip = c_->findClip(r_.text(n, "clip"));
                    if (!s.clip)
                        r_.fail(n, fmt::format("no clip named \"{}\"", r_.text(n, "clip")));
                }
                s.speed = r_.get<float>(n, "speed", 1);
                // Without a loop attribute the state takes its clip's setting, so the clip has to
                // be resolved first. A state without a clip does not loop by default.
                s.loop = r_.get<bool>(n, "loop", s.clip ? s.clip->loop : false);
                if (n.attribute("speedParameter")) {
                    s.speedParameter = c_->findParameter(r_.text(n, "speedParameter"));
                    if (s.speedParameter < 0)
                        r_.fail(n,
                                fmt::format("no parameter \"{}\"", r_.text(n, "speedParameter")));
                }
                layer_->states.push_back(std::move(s));
                // Pushed together with the state so that the same index finds both in the second
                // pass.
                stateNodes_.push_back(n);
            } else if (element == "machine") {
                AnimatorMachine m;
                m.name = r_.required(n, "name");
                m.hash = animatorHash(m.name);
                m.parent = machine;
                checkName(n, m.name);
                layer_->machines.push_back(std::move(m));
                // An index is passed down rather than a reference, because the recursion can grow
                // the machines vector and move its elements.
                const int index = static_cast<int>(layer_->machines.size()) - 1;
                machineNodes_.push_back(n);
                collect(n, index);
            } else if (element == "any" || element == "entry" || element == "transition" ||
                       element == "when") {
                // Read in the second pass.
            } else if (n.type() == pugi::node_element) {
                r_.fail(n, fmt::format("unknown element <{}>", element));
            }
        }
    }

    void checkName(const pugi::xml_node& n, const std::string& name) {
        // "exit" is reserved because a transition's to="exit" means leaving the machine. States
        // and machines share one set of names per layer, so a destination name can only mean one
        // thing.
        if (name == "exit") r_.fail(n, "\"exit\" is not a name a state or machine can have");
        if (layer_->findState(name) >= 0 || layer_->findMachine(name) >= 0)
            r_.fail(n, fmt::format("a second state or machine named \"{}\" in this layer", name));
    }

    // A state, or the state a machine starts with (following machine defaults).
    int resolveStart(const pugi::xml_node& at, std::string_view name, int depth = 0) {
        // Each step from a machine to its default raises depth by one. Two machines naming each
        // other as default would otherwise recurse without end; the limit turns that into an
        // error.
        if (depth > 32) r_.fail(at, "machine defaults run in a circle");
        const int state = layer_->findState(name);
        if (state >= 0) return state;
        const int machine = layer_->findMachine(name);
        if (machine < 0) r_.fail(at, fmt::format("no state or machine named \"{}\"", name));
        return machineStart(machine, depth + 1);
    }

    // Gives the index of the state where a machine begins. It and resolveStart call each other
    // until a state is reached, so a default may itself be a machine.
    int machineStart(int machine, int depth = 0) {
        // The root has no entry in machineNodes_, which shifts the index by one: machine 1 is
        // found at machineNodes_[0], and the root uses the layer's own node.
        const pugi::xml_node n =
            machine == 0 ? layerNode_ : machineNodes_[static_cast<std::size_t>(machine - 1)];
        if (n.attribute("default")) return resolveStart(n, r_.text(n, "default"), depth);
        // No default named: the first state or machine written inside.
        for (pugi::xml_node child : n.children()) {
            const std::string_view element = child.name();
            if (element == "state" || element == "machine")
                return resolveStart(child, r_.required(child, "name"), depth);
        }
        r_.fail(n, "a machine with no states");
    }

    // The order matters: collect fills the lists first, defaults are resolved next, and only then
    // are exits, entries and transitions turned into indices. No state or machine is added after
    // collect, so the indices and references used below stay valid.
    void readLayer(const pugi::xml_node& n) {
        c_->layers.emplace_back();
        layer_ = &c_->layers.back();
        layerNode_ = n;
        stateNodes_.clear();
        machineNodes_.clear();
        layer_->name = r_.text(n, "name");
        layer_->weight = r_.get<float>(n, "weight", 1);
        // Index 0 is taken before anything is collected, so top-level states can refer to it as
        // their machine.
        layer_->machines.push_back({});  // the root
        collect(n, 0);
        if (layer_->states.empty()) r_.fail(n, "a layer with no states");
        for (std::size_t m = 0; m < layer_->machines.size(); ++m)
            layer_->machines[m].defaultState = machineStart(static_cast<int>(m));
        layer_->defaultState = layer_->machines[0].defaultState;
        for (std::size_t m = 1; m < layer_->machines.size(); ++m) {
            const pugi::xml_node mn = machineNodes_[m - 1];
            AnimatorMachine& machine = layer_->machines[m];
            if (mn.attribute("exit")) {
                const std::string_view to = r_.text(mn, "exit");
                // An exit that names a machine keeps the machine's index and sets exitState to -1;
                // one that names a state does the reverse. A name that is neither fails in
                // resolveStart.
                machine.exitMachine = layer_->findMachine(to);
                machine.exitState = machine.exitMachine >= 0 ? -1 : resolveStart(mn, to);
            }
            for (pugi::xml_node t : mn.children("entry"))
                machine.entries.push_back(readTransition(t, false, true));
        }
        for (pugi::xml_node t : n.children("entry"))
            layer_->machines[0].entries.push_back(readTransition(t, false, true));
        for (std::size_t i = 0; i < layer_->states.size(); ++i)
            for (pugi::xml_node t : stateNodes_[i].children("transition"))
                layer_->states[i].transitions.push_back(readTransition(t, false, false));
        for (pugi::xml_node t : n.children("any"))
            layer_->anyState.push_back(readTransition(t, true, false));
        // collect lets <any> pass at every depth, so one inside a machine is caught here.
        for (const pugi::xml_node& mn : machineNodes_)
            if (mn.child("any"))
                r_.fail(mn.child("any"), "<any> belongs to the layer, not to a machine");
    }

    // Shared by three kinds of element; any and entry tell which rules apply. With both false it
    // is a state's own transition, the one kind that may go to "exit" or carry an exitTime.
    AnimatorTransition readTransition(const pugi::xml_node& n, bool any, bool entry) {
        AnimatorTransition t;
        const std::string to = r_.required(n, "to");
        if (to == "exit") {
            if (any || entry) r_.fail(n, "only a state's transition can go to \"exit\"");
            t.toExit = true;
        } else {
            // The destination is a state index even when a machine is named. In that case
            // destinationMachine records the machine as well, and destination holds the state its
            // defaults lead to.
            t.destinationMachine = layer_->findMachine(to);
            t.destination = resolveStart(n, to);
        }
        // A negative duration is raised to 0.
        t.duration = std::max(0.0f, r_.get<float>(n, "duration", 0));
        t.offset = r_.get<float>(n, "offset", 0);
        // Read as optional so that exitTime="0" counts as given and differs from no exitTime at
        // all.
        if (auto e = r_.optional<float>(n, "exitTime")) {
            if (any || entry) r_.fail(n, "exitTime belongs to a state's transitions");
            t.hasExitTime = true;
            t.exitTime = *e;
        }
        t.canTransitionToSelf = r_.get<bool>(n, "self", true);
        for (pugi::xml_node w : n.children("when")) t.conditions.push_back(readCondition(w));
        if (t.conditions.empty() && !t.hasExitTime) {
            // Without a condition nothing would hold such a transition back, since it cannot have
            // an exit time either.
            if (any || entry) r_.fail(n, fmt::format("<{}> needs at least one <when>", n.name()));
            // A plain transition waits for the state to play through once.
            t.hasExitTime = true;
            t.exitTime = 1;
        }
        return t;
    }

    TransitionCondition readCondition(const pugi::xml_node& n) {
        TransitionCondition c;
        const std::string name = r_.required(n, "param");
        c.parameter = c_->findParameter(name);
        if (c.parameter < 0) r_.fail(n, fmt::format("no parameter named \"{}\"", name));
        // The type is needed before the operator, because it picks the default one and limits
        // which are allowed.
        const ParameterType type = c_->parameters[static_cast<std::size_t>(c.parameter)].type;
        std::string_view op = r_.text(n, "op");
        // With no op, a trigger or bool is tested for true, while an int or float is compared for
        // equality and so needs a value.
        if (op.empty())
            op = type == ParameterType::Trigger || type == ParameterType::Bool ? "true" : "eq";
        if (op == "true")
            c.op = ConditionOp::IsTrue;
        else if (op == "false")
            c.op = ConditionOp::IsFalse;
        else if (op == "eq" || op == "==")
            c.op = ConditionOp::Equals;
        else if (op == "ne" || op == "!=")
            c.op = ConditionOp::NotEquals;
        else if (op == "gt" || op == ">")
            c.op = ConditionOp::Greater;
        else if (op == "lt" || op == "<")
            c.op = ConditionOp::Less;
        else
            r_.fail(n, fmt::format("unknown op \"{}\" (true, false, eq, ne, gt, lt)", op));
        const bool test = c.op == ConditionOp::IsTrue || c.op == ConditionOp::IsFalse;
        if (type == ParameterType::Trigger && c.op != ConditionOp::IsTrue)
            r_.fail(n, "a trigger can only be tested for being set");
        // Only comparisons use a threshold. Their value must be written out, because a silent 0
        // would hide a forgotten attribute.
        if (!test) {
            if (type == ParameterType::Trigger || type == ParameterType::Bool)
                r_.fail(n, fmt::format("op \"{}\" compares numbers; \"{}\" is not one", op, name));
            if (!n.attribute("value")) r_.fail(n, "a comparison needs value=\"...\"");
            c.threshold = r_.get<float>(n, "value", 0);
        }
        return c;
    }

    // A reference, so the Reader must outlive this object.
    const Reader& r_;
    std::filesystem::path baseDir_;
    std::shared_ptr<AnimatorController> c_;
    // Points at the last element of c_->layers. Adding a layer can move the earlier ones, so
    // readLayer sets it anew each time.
    AnimatorLayer* layer_ = nullptr;
    pugi::xml_node layerNode_;
    std::vector<pugi::xml_node> stateNodes_;    // parallel to layer_->states
    std::vector<pugi::xml_node> machineNodes_;  // parallel to layer_->machines, from index 1
};

// The one place where LoadError is caught. Other exceptions, such as a failed allocation, pass
// through, and *error is left untouched on success.
template <class T, class F>
std::shared_ptr<T> guarded(std::string* error, F&& f) {
    try {
        return f();
    } catch (const LoadError& e) {
        if (error) *error = e.message;
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<AnimationClip> parseAnimationClip(std::string_view xml, std::string_view source,
                                                  std::string* error) {
    return guarded<AnimationClip>(error, [&] {
        const Reader r(xml, source);
        const pugi::xml_document doc = parseDocument(xml, r);
        const pugi::xml_node root = doc.document_element();
        if (std::string_view(root.name()) != "clip")
            r.fail(root, "the root element must be <clip>");
        // A clip without a name attribute is called after its source: "anims/run.xml" gives "run".
        return readClip(r, root, std::filesystem::path(std::string(source)).stem().string());
    });
}

std::shared_ptr<AnimatorController> parseAnimatorController(std::string_view xml,
                                                            std::string_view source,
                                                            const std::filesystem::path& baseDir,
                                                            std::string* error) {
    return guarded<AnimatorController>(error, [&] {
        const Reader r(xml, source);
        // Has to stay alive until read returns, since the reader keeps node handles into it. The
        // finished controller holds none of them.
        const pugi::xml_document doc = parseDocument(xml, r);
        ControllerReader reader(r, baseDir);
        return reader.read(doc.document_element());
    });
}

std::shared_ptr<AnimationClip> loadAnimationClip(const std::filesystem::path& file,
                                                 std::string* error) {
    const std::optional<std::string> text = readFileText(file);
    if (!text) {
        // There is no line to point at, so the message has only the file name.
        if (error) *error = fmt::format("{}: cannot read the file", file.string());
        return nullptr;
    }
    return parseAnimationClip(*text, file.string(), error);
}

std::shared_ptr<AnimatorController> loadAnimatorController(const std::filesystem::path& file,
                                                           std::string* error) {
    const std::optional<std::string> text = readFileText(file);
    if (!text) {
        if (error) *error = fmt::format("{}: cannot read the file", file.string());
        return nullptr;
    }
    // The controller's own folder becomes the base for the clip files it names.
    return parseAnimatorController(*text, file.string(), file.parent_path(), error);
}

}  // namespace qv
