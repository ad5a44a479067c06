/*
 * Sends ping requests through real HTTP to a small server in the same process and checks what
 * arrives there and what the game makes of the answer. LoopbackServer runs on its own thread, and
 * the fixture points the game settings at its port. The tests then step the engine until
 * RecordingPing has heard a result or the developer log has a line. The server's list of requests
 * is shared between the two threads and guarded by a mutex. The cases cover good, empty, failed
 * and unreadable answers, a closed port, and a manager that stays silent until asked.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "HubFixture.h"
#include "backends/host/HostHttp.h"
#include "backends/host/HostMessagePack.h"
#include "game/Game.h"
#include "game/core/dev/RequestManager.h"
#include "game/core/framework/TimeUtil.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// An HTTP server on the loopback address that answers every request alike, and keeps what it was sent.
class LoopbackServer {
public:
    // The head ends before the blank line and the body starts after it, so neither holds the
    // separator.
    struct Received {
        std::string head, body;
    };

    // The zeroed address leaves the port at 0, which lets the system choose a free one, and
    // getsockname reads back the choice. The socket already listens when the constructor returns,
    // so a client may connect at once. The thread starts in the body, after every member exists;
    // started from the initializer list it could reach the mutex and the list, which are declared
    // after it, before they are built.
    explicit LoopbackServer(std::string answer) : answer_(std::move(answer)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        listen(listener_, 8);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The shutdown makes a waiting accept fail, which ends Serve and lets the join return. A
    // thread still joinable at its destruction would terminate the program.
    ~LoopbackServer() {
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }

    int Port() const { return port_; }
    // Returns a copy made under the lock, so the caller can walk through it while the server
    // thread goes on adding.
    std::vector<Received> Requests() {
        const std::lock_guard lock(mutex_);
        return received_;
    }

private:
    void Serve() {
        for (;;) {
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            Received request = Read(connection);
            {
                // The request is stored before the answer goes out, so a client that has its
                // answer will find its request in the list. The lock is held for the insertion
                // alone and not during the network calls.
                const std::lock_guard lock(mutex_);
                received_.push_back(std::move(request));
            }
            // Without MSG_NOSIGNAL, a client that has already closed its end could end the whole
            // test process with SIGPIPE.
            send(connection, answer_.data(), answer_.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }

    // Reads until the blank line has come and then until the announced body is complete, since one
    // recv may bring any part of a request. With the head ending at offset 100 and a length of 30,
    // it waits for 100 + 4 + 30 = 134 bytes. It also stops when the client closes or recv fails.
    static Received Read(int connection) {
        std::string data;
        char buffer[4096];
        std::size_t headEnd = std::string::npos, wanted = 0;
        while (headEnd == std::string::npos || data.size() < headEnd + 4 + wanted) {
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            data.append(buffer, static_cast<std::size_t>(got));
            // The search covers all data so far, so a separator split between two reads is found.
            // Once headEnd is set this block is not entered again, and the length is read just
            // once.
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                const std::size_t field = data.find("Content-Length: ");
                // A missing field gives npos, which is greater than any headEnd, so the length
                // stays 0; a match inside the body is ignored in the same way. The name with its
                // colon and space is 16 characters long, and stoul stops at the line end after the
                // digits.
                if (field < headEnd) wanted = std::stoul(data.substr(field + 16));
            }
        }
        // A connection that ended before the blank line is kept whole as a head with no body.
        if (headEnd == std::string::npos) return {data, ""};
        return {data.substr(0, headEnd), data.substr(headEnd + 4)};
    }

    std::string answer_;
    int listener_ = -1, port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Received> received_;
};

// The length is counted from the body, so "oops" announces 4. The header that closes the
// connection agrees with Serve, which answers one request per connection.
std::string HttpAnswer(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

struct RecordingPing : RequestBehaviour<PingRequest, PingResponse> {
    void OnProcess(const std::optional<PingResponse>& response) override {
        // An answer without a response is recorded as -1, which keeps it apart from a call that
        // never came.
        statuses.push_back(response ? response->status : -1);
    }
    void OnError(const std::string& error) override { errors.push_back(error); }

    std::vector<int> statuses;
    std::vector<std::string> errors;
};

class Request : public HubFixture {
protected:
    // The counter is shared by all ping requests, so it is set back to 0 to let the ids in each
    // test start at 1.
    Request() {
        platform.http = &http_;
        PingRequest::counter = 0;
    }
    // The engine must go first: http_ is destroyed right after this body, before the base class,
    // while platform.http still points to it.
    ~Request() override { engine.reset(); }

    void UseServer(int port) {
        GameSettings::instance().DevServerAddress = "127.0.0.1";
        GameSettings::instance().DevServerPort = port;
    }
    // Steps until the condition holds, for a few seconds of real time at most.
    bool StepUntil(const std::function<bool()>& done) {
        // The short sleep leaves real time for the network and the server thread, which do not run
        // on the engine's steps. The condition is asked once more at the end, so one met by the
        // last step still counts.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Bytes that do not decode, or that hold something other than a map, give an empty map, which
    // the size check of a test then catches.
    PackValue::Map Decode(const std::string& bytes) {
        const std::optional<PackValue> value = HostMessagePack().Decode(bytes);
        if (!value || !std::holds_alternative<PackValue::Map>(value->Value)) return {};
        return std::get<PackValue::Map>(value->Value);
    }
    // Returns -999 when the member is absent or is not held as a 64-bit integer; no test expects
    // that value.
    static std::int64_t Member(const PackValue::Map& map, const std::string& name) {
        for (const auto& [key, value] : map) {
            if (key == name && std::holds_alternative<std::int64_t>(value.Value))
                return std::get<std::int64_t>(value.Value);
        }
        return -999;
    }

    RecordingPing& Behaviour() { return Root().CreateChild("requests").Add<RecordingPing>(); }

private:
    HostHttp http_;
};

TEST_F(Request, APingPostsItsMembersAsMessagePackAndHandsOnTheAnswer) {
    LoopbackServer server(
        HttpAnswer("200 OK", HostMessagePack().Encode({PackValue::Map{{"status", {std::int64_t{7}}}}})));
    UseServer(server.Port());
    RecordingPing& ping = Behaviour();
    const std::int64_t before = DateTimeExtensions::CurrentUnixTimestamp();
    // Both requests are posted before the engine steps, so two are under way on one behaviour and
    // each must bring its own answer.
    ping.PostRequest(PingRequest(), 5);
    ping.PostRequest(PingRequest(), 5);
    ASSERT_TRUE(StepUntil([&] { return ping.statuses.size() == 2; }));
    EXPECT_THAT(ping.statuses, ElementsAre(7, 7));
    EXPECT_TRUE(ping.errors.empty());
    EXPECT_EQ(ping.url, "http://127.0.0.1:" + std::to_string(server.Port()) + "/api1/im/pack");

    const std::vector<LoopbackServer::Received> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    std::vector<std::int64_t> ids;
    for (const LoopbackServer::Received& request : requests) {
        EXPECT_THAT(request.head, testing::StartsWith("POST /api1/im/pack HTTP/1.1"));
        EXPECT_THAT(request.head, HasSubstr("Content-Type: application/json"));
        const PackValue::Map members = Decode(request.body);
        ASSERT_EQ(members.size(), 3u);
        EXPECT_EQ(Member(members, "type"), PING);
        EXPECT_NEAR(static_cast<double>(Member(members, "timestamp")), static_cast<double>(before), 1000);
        ids.push_back(Member(members, "id"));
    }
    // The order in which two requests reach the server is not fixed, so the ids are sorted before
    // they are compared.
    std::ranges::sort(ids);
    EXPECT_THAT(ids, ElementsAre(1, 2));
}

TEST_F(Request, AFailedRequestIsLoggedAndReportedAndAnEmptyAnswerIsNone) {
    struct Case {
        const char* name;
        std::string answer;
        std::vector<int> statuses;
        const char* logged;
    };
    // A decoded map without a status counts as no response at all, just like a body that cannot be
    // decoded. An empty body under status 200 is different: it is processed, with no response in
    // hand.
    const std::vector<Case> cases = {
        {"server error", HttpAnswer("500 Internal Server Error", "oops"), {}, "status 500"},
        {"not a response", HttpAnswer("200 OK", "\xc1"), {}, "not a response"},
        {"no status",
         HttpAnswer("200 OK", HostMessagePack().Encode({PackValue::Map{{"state", {std::int64_t{1}}}}})),
         {},
         "not a response"},
        {"empty answer", HttpAnswer("200 OK", ""), {-1}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own server and therefore its own port, so the settings are pointed at
        // it again.
        LoopbackServer server(c.answer);
        UseServer(server.Port());
        platform.DeveloperLines.clear();
        RecordingPing& ping = Behaviour();
        ping.PostRequest(PingRequest(), 5);
        ASSERT_TRUE(StepUntil([&] { return !ping.statuses.empty() || !ping.errors.empty(); }));
        // A few more steps give a second callback or a second log line the time to appear before
        // the counts are checked.
        Step(3);
        EXPECT_EQ(ping.statuses, c.statuses);
        if (c.logged) {
            ASSERT_EQ(platform.DeveloperLines.size(), 1u);
            EXPECT_THAT(platform.DeveloperLines[0], HasSubstr("/api1/im/pack"));
            EXPECT_THAT(platform.DeveloperLines[0], HasSubstr(c.logged));
            EXPECT_THAT(ping.errors, ElementsAre(HasSubstr(c.logged)));
        } else {
            EXPECT_TRUE(ping.errors.empty());
            EXPECT_TRUE(platform.DeveloperLines.empty());
        }
    }
}

TEST_F(Request, ANetworkErrorIsLoggedAndReported) {
    // The port comes from a server that is gone by the end of the block, so nothing should be
    // listening there when the request is sent.
    int port = 0;
    {
        LoopbackServer gone(HttpAnswer("200 OK", ""));
        port = gone.Port();
    }
    UseServer(port);
    RecordingPing& ping = Behaviour();
    ping.PostRequest(PingRequest(), 5);
    ASSERT_TRUE(StepUntil([&] { return !platform.DeveloperLines.empty(); }));
    EXPECT_TRUE(ping.statuses.empty());
    // No further step is made after the log line is seen, so the error must have been reported
    // within the same step.
    EXPECT_EQ(ping.errors.size(), 1u);
}

TEST_F(Request, TheManagerHoldsAPingThatNothingSendsUntilADeveloperAsks) {
    LoopbackServer server(HttpAnswer("200 OK", ""));
    UseServer(server.Port());
    RequestManager& manager = Root().CreateChild("manager").Add<RequestManager>();
    // Twenty steps would show a manager that sends its ping by itself. The id of 1 below shows
    // that waiting used up no number either.
    Step(20);
    EXPECT_TRUE(server.Requests().empty());
    manager.Ping().Request();
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 1; }));
    EXPECT_EQ(Member(Decode(server.Requests()[0].body), "id"), 1);
}

}  // namespace
}  // namespace ostrel
