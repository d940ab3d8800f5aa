#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace keyfall::sdl {

// Every value weighs the same, so a cache's capacity is a number of values.
struct WeighOne {
    template <class Value>
    std::size_t operator()(const Value&) const {
        return 1;
    }
};

// Values by key up to `capacity` of their weight; making room drops those used longest ago. A value
// heavier than the whole capacity is still kept, alone.
template <class Key, class Value, class Weigh = WeighOne>
class LruCache {
public:
    explicit LruCache(std::size_t capacity, Weigh weigh = {}) : capacity_(capacity), weigh_(std::move(weigh)) {}

    // The value under the key, made by `make()` when it is missing.
    template <class Make>
    Value& get(const Key& key, Make&& make) {
        if (auto it = index_.find(key); it != index_.end()) {
            entries_.splice(entries_.begin(), entries_, it->second);
            return it->second->second;
        }
        Value value = make();
        const std::size_t weight = weigh_(value);
        while (!entries_.empty() && weight_ + weight > capacity_) {
            weight_ -= weigh_(entries_.back().second);
            index_.erase(entries_.back().first);
            entries_.pop_back();
        }
        entries_.emplace_front(key, std::move(value));
        index_.emplace(key, entries_.begin());
        weight_ += weight;
        return entries_.front().second;
    }
    std::size_t size() const { return entries_.size(); }
    std::size_t weight() const { return weight_; }

private:
    using Entries = std::list<std::pair<Key, Value>>;
    std::size_t capacity_;
    Weigh weigh_;
    std::size_t weight_ = 0;
    Entries entries_;  // most recently used first
    std::map<Key, typename Entries::iterator> index_;
};

}  // namespace keyfall::sdl
