// The JSON answers of the page's way in.
#include "web/json.h"

#include <nlohmann/json.hpp>
#include <string>

namespace tlh {

HttpResponse JsonError(int status, std::string_view message) {
    HttpResponse response;
    response.status = status;
    response.contentType = "application/json";
    response.body = nlohmann::json{{"error", std::string(message)}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    return response;
}

}  // namespace tlh
