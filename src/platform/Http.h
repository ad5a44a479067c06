#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ostrel {

// A GET, or a POST with a raw body, with its headers and how long it may take.
struct HttpRequest {
    std::string url;
    std::optional<std::string> postBody{};  // None for a GET.
    std::map<std::string, std::string> headers{};
    float timeoutSeconds = 30;
};

// How a request ended: an error, or a server's answer.
struct HttpResponse {
    std::string error;  // Empty when a server answered, whatever its status.
    int status = 0;
    std::map<std::string, std::string> headers;  // By lower-case name.
    std::string body;
};

// A request under way. Destroying it cancels it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    // Does a little work without blocking; null until the transfer has ended.
    virtual const HttpResponse* Poll() = 0;
};

// The network. Requests run beside the frames, which poll them, so no frame waits for a server.
class Http {
public:
    virtual ~Http() = default;
    virtual bool IsReachable() = 0;
    virtual std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) = 0;
};

}  // namespace ostrel
