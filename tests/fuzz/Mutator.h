#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ostrel {

// Makes damaged copies of real files, the same ones for the same seed on every machine: bits flipped, bytes and
// numbers set to values that matter to lengths, counts and kinds, ranges cut, doubled, moved or spliced from another
// file, and tails lost. A few changes are stacked on each copy.
class Mutator {
public:
    Mutator(std::vector<std::string> corpus, std::uint64_t seed) : corpus_(std::move(corpus)), state_(seed) {}

    std::string Next() {
        std::string bytes = corpus_[Below(corpus_.size())];
        for (int change = 1 + static_cast<int>(Below(6)); change > 0; --change) Change(bytes);
        return bytes;
    }

private:
    // splitmix64: small, and the same everywhere.
    std::uint64_t Draw() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    std::size_t Below(std::size_t count) { return count == 0 ? 0 : static_cast<std::size_t>(Draw() % count); }
    // A place in the bytes, the end included.
    std::size_t At(const std::string& bytes) { return Below(bytes.size() + 1); }
    // A short run from `from`, within the bytes.
    std::size_t Run(const std::string& bytes, std::size_t from) {
        return std::min(bytes.size() - from, Below(2) ? 1 + Below(8) : Below(bytes.size() / 4 + 1));
    }

    template <class T>
    void Put(std::string& bytes, T value) {
        if (bytes.size() < sizeof value) return;
        std::memcpy(bytes.data() + Below(bytes.size() - sizeof value + 1), &value, sizeof value);
    }

    void Change(std::string& bytes) {
        static constexpr unsigned char BYTES[] = {0, 1, 2, 0x7F, 0x80, 0xFF, '0', '9', '-', ' ', '"', '\\', '\n'};
        static constexpr std::int32_t INTS[] = {0, 1, -1, 255, 256, 0x10000, 0x7FFFFFFF, INT32_MIN, 0x40000000};
        static constexpr std::uint64_t DOUBLES[] = {0x7FF8000000000000, 0x7FF0000000000000, 0xFFF0000000000000,
                                                    0xBFF0000000000000, 0x7FEFFFFFFFFFFFFF, 0x8000000000000000};
        switch (Below(10)) {
            case 0:
                if (!bytes.empty()) bytes[Below(bytes.size())] ^= static_cast<char>(1 << Below(8));
                break;
            case 1:
                if (!bytes.empty()) bytes[Below(bytes.size())] = static_cast<char>(BYTES[Below(std::size(BYTES))]);
                break;
            case 2: Put(bytes, INTS[Below(std::size(INTS))]); break;
            case 3: Put(bytes, DOUBLES[Below(std::size(DOUBLES))]); break;
            case 4: {
                const std::size_t from = At(bytes);
                bytes.erase(from, Run(bytes, from));
                break;
            }
            case 5: {
                // Doubled runs are kept short, so that a copy grows by little.
                const std::size_t from = At(bytes);
                const std::string run = bytes.substr(from, std::min<std::size_t>(Run(bytes, from), 64));
                bytes.insert(At(bytes), run);
                break;
            }
            case 6: {
                std::string noise(1 + Below(8), '\0');
                for (char& c : noise) c = static_cast<char>(Draw());
                bytes.insert(At(bytes), noise);
                break;
            }
            case 7: {
                const std::string& other = corpus_[Below(corpus_.size())];
                bytes = bytes.substr(0, At(bytes)) + other.substr(Below(other.size() + 1));
                break;
            }
            case 8: bytes.resize(At(bytes)); break;
            case 9: {
                const std::size_t from = At(bytes), to = At(bytes);
                const std::string run = bytes.substr(from, Run(bytes, from));
                bytes.replace(to, std::min(run.size(), bytes.size() - to), run);
                break;
            }
        }
    }

    std::vector<std::string> corpus_;
    std::uint64_t state_;
};

}  // namespace ostrel
