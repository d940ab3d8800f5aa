#pragma once

#include "catalog/song_info.h"

namespace keyfall::testing {

// Checks the column values every catalog and upgrade row shares, whatever its title and price.
void expectCatalogColumns(const catalog::SongInfo& song);

}  // namespace keyfall::testing
