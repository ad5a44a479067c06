/*
 * Runs HTTP transfers without blocking on one libcurl multi handle, made at the first Send. There
 * is no thread behind it: transfers advance only while someone polls one that has not ended, and
 * that Poll moves all the others on too. Work finds the Transfer of each finished handle by its
 * private pointer and calls End, after which Poll returns the response. Since the handle is
 * shared, sending, polling and destroying must not happen on two threads at once.
 */
#include "backends/host/HostHttp.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cctype>

namespace ostrel {
namespace {

constexpr size_t MAX_BODY_BYTES = 8 << 20;

// Taking fewer bytes than offered makes libcurl stop the transfer with a write error, so a body
// over 8,388,608 bytes ends as a failure and not as a shortened success.
size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > MAX_BODY_BYTES) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

// The library's state, shared by all transfers.
class HostHttp::Connections {
public:
    Connections() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Multi = curl_multi_init();
    }
    ~Connections() {
        curl_multi_cleanup(Multi);
        curl_global_cleanup();
    }

    // Moves every transfer on, and tells those that have ended.
    void Work();

    CURLM* Multi;
};

class HostHttp::Transfer : public HttpTransfer {
public:
    Transfer(Connections& connections, const HttpRequest& request) : connections_(connections) {
        for (const auto& [name, value] : request.headers) {
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up waits for a name lookup that hangs.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response_.body);
        if (request.postBody) {
            // The size goes first, so that the copy takes that many bytes and may contain zeros.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.postBody->size()));
            curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.postBody->data());
        }
        // A transfer that cannot start has ended already, and its first Poll gives the error.
        if (curl_multi_add_handle(connections_.Multi, easy_) != CURLM_OK) End(CURLE_FAILED_INIT);
    }

    // Also how a running transfer is given up. It leaves the multi handle before it is freed, and
    // the header list goes last, since libcurl points to it without a copy.
    ~Transfer() override {
        curl_multi_remove_handle(connections_.Multi, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    const HttpResponse* Poll() override {
        if (!ended_) connections_.Work();
        return ended_ ? &response_ : nullptr;
    }

    void End(CURLcode result) {
        ended_ = true;
        // Only failures of the transfer itself land here: a 404 is CURLE_OK with status 404 and no
        // error.
        if (result != CURLE_OK) {
            response_.error = curl_easy_strerror(result);
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
            std::string name = header->name;
            for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            // When a name comes twice, the later value replaces the earlier.
            response_.headers[name] = header->value;
        }
    }

private:
    Connections& connections_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    HttpResponse response_;
    bool ended_ = false;
};

void HostHttp::Connections::Work() {
    int count = 0;
    curl_multi_perform(Multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(Multi, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->End(message->data.result);
    }
}

// Defined here, where Connections is a complete type, as unique_ptr needs to destroy it.
HostHttp::HostHttp() = default;
HostHttp::~HostHttp() = default;

bool HostHttp::IsReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // A request will tell.
    bool up = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) up |= (each->ifa_flags & IFF_RUNNING) != 0;
    freeifaddrs(interfaces);
    return up;
}

std::unique_ptr<HttpTransfer> HostHttp::Send(const HttpRequest& request) {
    if (!connections_) connections_ = std::make_unique<Connections>();
    return std::make_unique<Transfer>(*connections_, request);
}

}  // namespace ostrel
