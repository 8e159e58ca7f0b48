#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Fetch.hpp"

namespace orvalin::services {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// The same address on another port.
std::string WithPort(const std::string& address, int port);

/// Escapes a text for a query or a form.
std::string UrlEncode(std::string_view text);

WebRequest JsonPost(std::string url, std::string body);
WebRequest FormPost(std::string url, const FormFields& fields);

/// `Fetch` for the text alone. A failure or an error status is logged, and ends the routines that await this one.
Routine GetTextAsync(WebRequest request, std::string& text);

}  // namespace orvalin::services
