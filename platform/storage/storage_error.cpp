/*
 * Puts the cause of an unusable database into words that can complete a sentence for the player,
 * with a general phrase for a value outside the enumeration.
 */
#include "platform/storage/storage_error.h"

namespace keyfall::storage {

const char* StoreUnavailable::describe(Cause cause) {
    switch (cause) {
        case Cause::Locked: return "another program holds it locked";
        case Cause::ReadOnly: return "it is read-only";
        case Cause::DiskFull: return "the disk is full";
        case Cause::IoError: return "the disk reports an input/output error";
        case Cause::NoAccess: return "it cannot be opened (no permission)";
    }
    return "it cannot be used";
}

}  // namespace keyfall::storage
