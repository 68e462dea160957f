// The server on libmicrohttpd: the listening socket, the request's reading within the body
// limit, and the answer's writing.
#include "web/server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/clock.h"
#include "web/html.h"

namespace tlh {

namespace {

// A request while its body arrives.
struct PendingRequest {
    HttpRequest request;
};

MHD_Result TakeField(void* cls, MHD_ValueKind /*kind*/, const char* key, const char* value) {
    static_cast<HttpFields*>(cls)->emplace_back(key == nullptr ? "" : key,
                                                value == nullptr ? "" : value);
    return MHD_YES;
}

MHD_Result TakeHeader(void* cls, MHD_ValueKind /*kind*/, const char* key, const char* value) {
    static_cast<HttpFields*>(cls)->emplace_back(LowerAscii(key == nullptr ? "" : key),
                                                value == nullptr ? "" : value);
    return MHD_YES;
}

MHD_Result Send(MHD_Connection* connection, const HttpResponse& answer) {
    MHD_Response* response = MHD_create_response_from_buffer(
        answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
    if (response == nullptr) {
        return MHD_NO;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.contentType.c_str());
    for (const auto& [name, value] : answer.headers) {
        MHD_add_response_header(response, name.c_str(), value.c_str());
    }
    const MHD_Result queued =
        MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
    MHD_destroy_response(response);
    return queued;
}

// A body longer than the limit is refused: one that says its length at once with 413; a
// chunked one, once it passes the limit, by closing the connection, since the library answers
// only before a body or after all of it.
MHD_Result Access(void* cls, MHD_Connection* connection, const char* url, const char* method,
                  const char* /*version*/, const char* upload, size_t* uploadSize, void** state) {
    auto* server = static_cast<WebServer*>(cls);
    try {
        auto* pending = static_cast<PendingRequest*>(*state);
        if (pending == nullptr) {
            auto fresh = std::make_unique<PendingRequest>();
            fresh->request.method = method == nullptr ? "" : method;
            fresh->request.path = url == nullptr ? "" : url;
            MHD_get_connection_values(connection, MHD_HEADER_KIND, TakeHeader,
                                      &fresh->request.headers);
            MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, TakeField,
                                      &fresh->request.query);
            const std::string* length = fresh->request.Header("content-length");
            *state = fresh.release();
            ++server->requestsInProgress;
            if (length != nullptr && (length->size() > 9 || std::strtoull(length->c_str(), nullptr,
                                                                          10) > kMaxRequestBody)) {
                return Send(connection,
                            MessagePage(413, "Too large", "The request's body is too large."));
            }
            return MHD_YES;
        }
        if (*uploadSize != 0) {
            if (pending->request.body.size() + *uploadSize > kMaxRequestBody) {
                return MHD_NO;
            }
            pending->request.body.append(upload, *uploadSize);
            *uploadSize = 0;
            return MHD_YES;
        }
        return Send(connection, server->site->Answer(pending->request, SteadyClockMs()));
    } catch (...) {
        return MHD_NO;
    }
}

// Called once a request's answer is sent whole, or its connection is lost.
void Completed(void* cls, MHD_Connection* /*connection*/, void** state,
               MHD_RequestTerminationCode /*code*/) {
    if (*state != nullptr) {
        --static_cast<WebServer*>(cls)->requestsInProgress;
    }
    delete static_cast<PendingRequest*>(*state);
    *state = nullptr;
}

bool ReadText(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    text = bytes.str();
    return !text.empty();
}

}  // namespace

WebServer::~WebServer() {
    Stop();
    if (listenSocket >= 0) {
        ::close(listenSocket);
    }
}

bool WebServer::Listen(const ServeSettings& given, std::string& error) {
    settings = given;
    std::string address = settings.address;
    if (address.size() >= 2 && address.front() == '[' && address.back() == ']') {
        address = address.substr(1, address.size() - 2);
    }
    sockaddr_storage storage{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (address.empty() || address.find(':') != std::string::npos) {
        ipv6 = true;
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(settings.port);
        v6->sin6_addr = in6addr_any;
        length = sizeof(sockaddr_in6);
        if (!address.empty() && inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) != 1) {
            error = settings.address + ": not an IP address";
            return false;
        }
    } else {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(settings.port);
        length = sizeof(sockaddr_in);
        if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) != 1) {
            error = settings.address + ": not an IP address";
            return false;
        }
    }
    const std::string shown =
        (ipv6 ? "[" + address + "]" : address) + ":" + std::to_string(settings.port);
    listenSocket = ::socket(storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenSocket < 0) {
        error = shown + ": " + std::strerror(errno);
        return false;
    }
    const int yes = 1;
    const int no = 0;
    ::setsockopt(listenSocket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (ipv6 && address.empty()) {
        // Every interface of both families, as one socket.
        ::setsockopt(listenSocket, IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof no);
    }
    if (::bind(listenSocket, reinterpret_cast<sockaddr*>(&storage), length) != 0 ||
        ::listen(listenSocket, 64) != 0) {
        error = shown + ": " + std::strerror(errno);
        ::close(listenSocket);
        listenSocket = -1;
        return false;
    }
    sockaddr_storage bound{};
    socklen_t boundLength = sizeof bound;
    ::getsockname(listenSocket, reinterpret_cast<sockaddr*>(&bound), &boundLength);
    port = ntohs(ipv6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                      : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    return true;
}

bool WebServer::Start(Site& siteGiven, std::string& error) {
    site = &siteGiven;
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC;
    if (ipv6) {
        flags |= MHD_USE_IPv6;
    }
    std::string certificate;
    std::string key;
    const bool tls = !settings.certificateFile.empty();
    if (tls) {
        if (MHD_is_feature_supported(MHD_FEATURE_TLS) != MHD_YES) {
            error = "this libmicrohttpd has no TLS";
            return false;
        }
        if (!ReadText(settings.certificateFile, certificate)) {
            error = settings.certificateFile + ": cannot be read";
            return false;
        }
        if (!ReadText(settings.keyFile, key)) {
            error = settings.keyFile + ": cannot be read";
            return false;
        }
        flags |= MHD_USE_TLS;
    }
    daemon = MHD_start_daemon(
        flags, 0, nullptr, nullptr, &Access, this, MHD_OPTION_LISTEN_SOCKET, listenSocket,
        MHD_OPTION_CONNECTION_LIMIT, kMaxConnections, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
        kMaxConnectionsPerAddress, MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory, MHD_OPTION_NOTIFY_COMPLETED,
        &Completed, this, tls ? MHD_OPTION_HTTPS_MEM_CERT : MHD_OPTION_END, certificate.c_str(),
        MHD_OPTION_HTTPS_MEM_KEY, key.c_str(), MHD_OPTION_END);
    if (daemon == nullptr) {
        error = tls ? "the certificate or key is not usable" : "the server could not start";
        return false;
    }
    return true;
}

void WebServer::Stop() {
    if (daemon == nullptr) {
        return;
    }
    // Quiesced, the library gives the listening socket back and takes no new connection;
    // closed, the socket refuses the ones the system would otherwise queue for nobody.
    const MHD_socket given = MHD_quiesce_daemon(daemon);
    if (given != MHD_INVALID_SOCKET) {
        ::close(given);
    }
    listenSocket = -1;
    const int64_t deadline = SteadyClockMs() + kStopGraceMs;
    while (requestsInProgress > 0 && SteadyClockMs() < deadline) {
        PauseMs(10);
    }
    MHD_stop_daemon(daemon);
    daemon = nullptr;
}

}  // namespace tlh
