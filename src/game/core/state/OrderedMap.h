#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>

namespace ostrel {

// A small map that iterates in the order in which its keys were added. An entry keeps its address until clear().
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    // Null when the key is absent.
    const Value* Find(Key key) const {
        const auto found = std::ranges::find(entries_, key, &Entry::first);
        return found == entries_.end() ? nullptr : &found->second;
    }
    Value* Find(Key key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool contains(Key key) const { return Find(key) != nullptr; }

    const Value& at(Key key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("no saved record has the key " + std::to_string(key));
    }
    Value& at(Key key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    Value& operator[](Key key) {
        Value* value = Find(key);
        return value ? *value : entries_.emplace_back(key, Value()).second;
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::deque<Entry> entries_;
};

}  // namespace ostrel
