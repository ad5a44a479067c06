#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Application.h"
#include "engine/scene/Scene.h"
#include "platform/Http.h"
#include "platform/MessagePack.h"

namespace ostrel {

// The address of the development server, with the path that takes every request.
std::string DevelopmentServerUrl();

// Posts one kind of request to the development server and hands its answer on, or the reason that there is none,
// which the developer's log also shows. Nothing in the game sends one: it is there for a developer to call.
template <class Request, class Response>
class RequestBehaviour : public Component {
public:
    void PostRequest(Request request, int timeout) {
        InitUrl();
        StartRoutine(IPostRequest(std::move(request), timeout));
    }

    std::string url;

protected:
    // The response is none when the server answered with nothing.
    virtual void OnProcess(const std::optional<Response>& /*response*/) {}
    virtual void OnError(const std::string& /*error*/) {}

private:
    void InitUrl() { url = DevelopmentServerUrl(); }

    Routine IPostRequest(Request request, int timeout) {
        Platform& platform = Application::GetPlatform();
        // The server reads the body whatever the type says.
        const std::unique_ptr<HttpTransfer> transfer =
            platform.http->Send({.url = url,
                                 .postBody = platform.messagePack->Encode(request.Pack()),
                                 .headers = {{"Content-Type", "application/json"}},
                                 .timeoutSeconds = static_cast<float>(timeout)});
        const HttpResponse* answer = nullptr;
        while (!(answer = transfer->Poll())) co_await NextFrame();

        if (!answer->error.empty() || answer->status >= 400) {
            Fail(answer->error.empty() ? "status " + std::to_string(answer->status) : answer->error);
            co_return;
        }
        if (answer->body.empty()) {
            OnProcess(std::nullopt);
            co_return;
        }
        const std::optional<PackValue> decoded = platform.messagePack->Decode(answer->body);
        const std::optional<Response> response = decoded ? Response::Unpack(*decoded) : std::nullopt;
        if (!response) {
            Fail("the answer is not a response");
            co_return;
        }
        OnProcess(response);
    }

    void Fail(const std::string& error) {
        Log::Developer(url + ": " + error);
        OnError(error);
    }
};

}  // namespace ostrel
