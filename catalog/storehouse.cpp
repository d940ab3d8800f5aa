/*
 * Changesets queue in arrival order: OnReceived appends at the back and Remove erases from the
 * front. ShipTo applies copies and removes nothing. Its count can then go to Remove, and
 * transactions that arrived meanwhile stay queued.
 */
#include "catalog/storehouse.h"

#include <algorithm>

#include "platform/storage/sqlite_changes.h"

namespace keyfall::catalog {

void Storehouse::OnReceived(Bytes transactionData) {
    std::lock_guard guard(lock_);
    memoryStore.push_back(std::move(transactionData));
}

std::int32_t Storehouse::ShipTo(std::span<storage::Database* const> replicas) {
    // Copied under the lock, applied outside it: a replica may be slow.
    std::vector<Bytes> shipped = entries();
    if (!shipped.empty()) {
        for (storage::Database* replica : replicas) {
            for (const Bytes& transaction : shipped) storage::applyChangeset(*replica, transaction);
        }
    }
    return static_cast<std::int32_t>(shipped.size());
}

void Storehouse::Remove(std::int32_t count) {
    std::lock_guard guard(lock_);
    // Negative counts become 0 and large ones the size: of 3 entries, -1 drops none and 5 drops 3.
    auto n = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), 0, memoryStore.size());
    memoryStore.erase(memoryStore.begin(), memoryStore.begin() + static_cast<std::ptrdiff_t>(n));
}

std::vector<Bytes> Storehouse::entries() const {
    std::lock_guard guard(lock_);
    return memoryStore;
}

}  // namespace keyfall::catalog
