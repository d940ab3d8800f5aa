#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace keyfall {

// `text` with the user name and password of every address in it left out: "https://user:pw@host/a"
// becomes "https://host/a". For anything that goes into a log, a report or a message.
inline std::string withoutUserInfo(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t scheme = text.find("://"); scheme != std::string_view::npos; scheme = text.find("://", from)) {
        const std::size_t authority = scheme + 3;
        const std::size_t end = text.find_first_of("/?#\"' \t\r\n", authority);
        const std::string_view host = text.substr(authority, end == std::string_view::npos ? end : end - authority);
        const std::size_t at = host.rfind('@');
        out.append(text.substr(from, authority - from));
        from = at == std::string_view::npos ? authority : authority + at + 1;
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace keyfall
