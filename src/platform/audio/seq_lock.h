#pragma once
// One writer publishes a small value, any number of readers take consistent
// copies, and nobody ever waits on a lock: the audio thread can publish voice
// and clock state while the frame thread reads it. The value is kept in
// atomic words, so a reader that races the writer sees a changed sequence
// number and reads again instead of reading torn data.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace qv {

template <class T>
class SeqLock {
    static_assert(std::is_trivially_copyable_v<T>);
    static constexpr std::size_t kWords = (sizeof(T) + 7) / 8;

  public:
    SeqLock() { store(T{}); }

    // Single writer.
    void store(const T& value) {
        std::array<std::uint64_t, kWords> words{};
        std::memcpy(words.data(), &value, sizeof(T));
        // Without fences (which thread sanitizers cannot follow): a release on
        // each word keeps it behind the odd sequence number, and a reader's
        // acquire on each word keeps its second look at the number behind them.
        const std::uint32_t s = sequence_.load(std::memory_order_relaxed);
        sequence_.store(s + 1, std::memory_order_relaxed);
        for (std::size_t i = 0; i < kWords; ++i)
            words_[i].store(words[i], std::memory_order_release);
        sequence_.store(s + 2, std::memory_order_release);
    }

    // Any thread; spins only while a store is under way (a few nanoseconds).
    T load() const {
        std::array<std::uint64_t, kWords> words{};
        for (;;) {
            const std::uint32_t before = sequence_.load(std::memory_order_acquire);
            if (before & 1u) continue;
            for (std::size_t i = 0; i < kWords; ++i)
                words[i] = words_[i].load(std::memory_order_acquire);
            if (sequence_.load(std::memory_order_relaxed) == before) break;
        }
        T value;
        std::memcpy(static_cast<void*>(&value), words.data(), sizeof(T));
        return value;
    }

  private:
    std::atomic<std::uint32_t> sequence_{0};
    std::array<std::atomic<std::uint64_t>, kWords> words_{};
};

}  // namespace qv
