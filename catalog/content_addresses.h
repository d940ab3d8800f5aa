#pragma once

#include <string>

namespace keyfall::catalog {

// The address under `contentBaseUrl` when `address` is one of the catalog's archive or preview
// addresses under some other base; any other address unchanged. Stored songs keep the base they
// were inserted with, so this moves them along when the deployment's content base changes.
std::string rebasedContentAddress(const std::string& address, const std::string& contentBaseUrl);

}  // namespace keyfall::catalog
