#pragma once

#include <ostream>

#include "app/program/options.h"

namespace keyfall::app {

// `keyfall catalog`: the song store's start-up, then one JSON object per stored song, in id order.
void printCatalog(const Options& options, std::ostream& out);
// `keyfall stats`: the player's stored totals and settings as one JSON object.
void printStats(const Options& options, std::ostream& out);

}  // namespace keyfall::app
