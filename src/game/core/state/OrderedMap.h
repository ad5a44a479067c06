#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace ostrel {

// A map that iterates in the order in which its keys were added. An entry keeps its address until clear(). Keys are
// found by a hash of their places, so that a save of many entries loads in a time that grows with their count alone.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    // Null when the key is absent.
    const Value* Find(Key key) const {
        const auto found = places_.find(key);
        return found == places_.end() ? nullptr : &entries_[found->second].second;
    }
    Value* Find(Key key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool contains(Key key) const { return Find(key) != nullptr; }

    const Value& at(Key key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("no saved record has the key " + std::to_string(key));
    }
    Value& at(Key key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    Value& operator[](Key key) {
        const auto [place, added] = places_.try_emplace(key, entries_.size());
        if (!added) return entries_[place->second].second;
        try {
            return entries_.emplace_back(key, Value()).second;
        } catch (...) {
            places_.erase(place);
            throw;
        }
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        places_.clear();
    }

    // The places follow from the entries.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::deque<Entry> entries_;
    std::unordered_map<Key, std::size_t> places_;  // Of each key in the entries.
};

}  // namespace ostrel
