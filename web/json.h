// The JSON answers of the page's way in (kApiPrefix): a status and a body of JSON, made with
// nlohmann-json so that every text is escaped as JSON needs. No state.
#pragma once

#include <string_view>

#include "web/http.h"

namespace tlh {

// {"error": MESSAGE} with the status; the message is UTF-8.
HttpResponse JsonError(int status, std::string_view message);

}  // namespace tlh
