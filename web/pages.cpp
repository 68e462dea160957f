// The pages of the golf.
#include "web/pages.h"

#include "web/html.h"

namespace tlh {

PageHandler GolfPages() {
    return [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.path != "/") {
            return std::nullopt;
        }
        HttpResponse response;
        response.body = PageHtml("Golfers", "<p class=\"note\">Paired.</p>\n");
        return response;
    };
}

}  // namespace tlh
