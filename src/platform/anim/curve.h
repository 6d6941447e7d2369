#pragma once
// A float over time from keys, mixed linearly between them and held before
// the first and after the last. Used for size over a particle's life. No keys:
// constant 1.

#include <vector>

namespace qv {

class Curve {
  public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys) { setKeys(std::move(keys)); }
    static Curve constant(float value) { return Curve({{0, value}}); }
    static Curve line(float from, float to) { return Curve({{0, from}, {1, to}}); }

    void setKeys(std::vector<Key> keys);
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    float evaluate(float time) const;

  private:
    std::vector<Key> keys_;  // by time
};

}  // namespace qv
