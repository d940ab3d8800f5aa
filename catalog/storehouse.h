#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/bytes.h"
#include "platform/storage/sqlite.h"

namespace keyfall::catalog {

// The commit log of one store operation: every committed transaction's changes, in commit order,
// ready to be shipped to replica databases. Guarded by one lock.
class Storehouse {
public:
    // Keeps the changes of one committed transaction.
    void OnReceived(Bytes transactionData);
    // Applies every kept transaction to each replica in turn; answers how many transactions there were.
    std::int32_t ShipTo(std::span<storage::Database* const> replicas);
    // Forgets the first `count` transactions.
    void Remove(std::int32_t count);
    // A copy of the kept transactions.
    std::vector<Bytes> entries() const;

private:
    mutable std::mutex lock_;
    std::vector<Bytes> memoryStore;
};

}  // namespace keyfall::catalog
