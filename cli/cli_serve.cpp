// The serve command: the web page beside the screens, its options read here and the serving
// left to the web layer.
#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "cli/cli_commands.h"
#include "platform/machine.h"
#include "web/pages.h"
#include "web/round_entry.h"
#include "web/serve.h"

namespace tlh {

namespace {

// ADDRESS[:PORT]: "127.0.0.1:8080", "[::1]:8080", "[::1]", "::1", "0.0.0.0", ":8080". False
// for what is none.
bool TakeListen(const std::string& text, ServeSettings& server) {
    std::string address = text;
    std::string port;
    if (text.starts_with('[')) {
        const size_t close = text.find(']');
        if (close == std::string::npos) {
            return false;
        }
        address = text.substr(1, close - 1);
        if (close + 1 < text.size()) {
            if (text[close + 1] != ':') {
                return false;
            }
            port = text.substr(close + 2);
        }
    } else if (const size_t colon = text.find(':');
               colon != std::string::npos && text.find(':', colon + 1) == std::string::npos) {
        address = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    if (!address.empty()) {
        std::array<unsigned char, sizeof(in6_addr)> bytes{};
        if (inet_pton(AF_INET, address.c_str(), bytes.data()) != 1 &&
            inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1) {
            return false;
        }
        server.address = address;
    }
    if (text.ends_with(':') ||
        (!port.empty() &&
         (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos))) {
        return false;
    }
    if (!port.empty()) {
        const unsigned long number = std::stoul(port);
        if (number > 65535) {
            return false;
        }
        server.port = static_cast<uint16_t>(number);
    }
    return true;
}

// A DNS name: letters, digits, hyphens and dots, beginning with a letter or digit.
bool IsHostName(const std::string& name) {
    const auto alnum = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    return !name.empty() && name.size() <= 253 && alnum(name[0]) &&
           std::all_of(name.begin(), name.end(),
                       [&](char c) { return alnum(c) || c == '-' || c == '.'; });
}

// The options of serve into the settings; false, with `error`, for what is no option of it.
bool TakeServeOptions(const CommandArgs& parsed, ServeOptions& options, std::string& error) {
    if (parsed.Has("--listen") && !TakeListen(parsed.Value("--listen"), options.server)) {
        error = "--listen " + parsed.Value("--listen") + ": not ADDRESS[:PORT]";
        return false;
    }
    if (parsed.values.contains("--host")) {
        for (const std::string& host : parsed.values.at("--host")) {
            if (!IsHostName(host)) {
                error = "--host " + host + ": not a host name";
                return false;
            }
            options.hosts.push_back(host);
        }
    }
    if (parsed.Has("--tls")) {
        if (parsed.operands.size() != 1) {
            error = "--tls needs a certificate file and a key file";
            return false;
        }
        options.server.certificateFile = parsed.Value("--tls");
        options.server.keyFile = parsed.operands[0];
    } else if (!parsed.operands.empty()) {
        error = "unknown argument " + parsed.operands[0] + " (try tallyholm serve --help)";
        return false;
    }
    options.lan = parsed.Has("--lan");
    if (options.lan && !parsed.Has("--listen")) {
        options.server.address.clear();
    }
    return true;
}

}  // namespace

int ServeCommand(const CommandArgs& parsed, CommandOutput& output) {
    ServeOptions options;
    std::string error;
    if (!TakeServeOptions(parsed, options, error)) {
        return Fail(output, "serve", error, kExitUsageError);
    }
    options.pairingFilePrefix =
        ActiveMachine().config.dataDirectory + "/" + std::string(kPairingFilePrefix);
    if (parsed.Has("--pairing-address")) {
        const std::string address =
            KeptPairingAddress(options.pairingFilePrefix, options.server.port);
        if (address.empty()) {
            return Fail(output, "serve",
                        "no server runs on port " + std::to_string(options.server.port) +
                            " of this data directory",
                        kExitDataError);
        }
        output.out += address + "\n";
        return kExitSuccess;
    }
    // The address is printed the moment the server listens, whatever standard output is.
    const auto say = [](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    };
    if (Serve(options, WithRoundEntry(GolfPages()), say, error) != 0) {
        return Fail(output, "serve", error, kExitDataError);
    }
    return kExitSuccess;
}

}  // namespace tlh
