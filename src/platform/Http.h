#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ostrel {

struct HttpRequest {
    std::string url;
    std::optional<std::string> postBody{};  // None for a GET.
    std::map<std::string, std::string> headers{};
    float timeoutSeconds = 30;
};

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

class Http {
public:
    virtual ~Http() = default;
    virtual bool IsReachable() = 0;
    virtual std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) = 0;
};

}  // namespace ostrel
