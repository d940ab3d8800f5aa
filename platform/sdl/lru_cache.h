#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace keyfall::sdl {

// At most `capacity` values by key; making room drops the one used longest ago.
template <class Key, class Value>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity) {}

    // The value under the key, made by `make()` when it is missing.
    template <class Make>
    Value& get(const Key& key, Make&& make) {
        if (auto it = index_.find(key); it != index_.end()) {
            entries_.splice(entries_.begin(), entries_, it->second);
            return it->second->second;
        }
        Value value = make();
        if (entries_.size() >= capacity_) {
            index_.erase(entries_.back().first);
            entries_.pop_back();
        }
        entries_.emplace_front(key, std::move(value));
        index_.emplace(key, entries_.begin());
        return entries_.front().second;
    }
    std::size_t size() const { return entries_.size(); }

private:
    using Entries = std::list<std::pair<Key, Value>>;
    std::size_t capacity_;
    Entries entries_;  // most recently used first
    std::map<Key, typename Entries::iterator> index_;
};

}  // namespace keyfall::sdl
