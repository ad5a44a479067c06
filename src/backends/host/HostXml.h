#pragma once

#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Xml.h"

namespace ostrel {

// Reads UTF-8 XML with pugixml. Only elements and their attributes are kept.
class HostXml : public Xml {
public:
    HostXml() = default;
    ~HostXml() override;
    HostXml(const HostXml&) = delete;
    HostXml& operator=(const HostXml&) = delete;

    XmlNode Parse(std::string_view text) override;
    // Reads these resource files now and parses them on a thread of its own, in their order, so that Parse, given the
    // text of one, finds it parsed or waits for it. What Parse gives, or the error it throws, is the same either way.
    void ParseAhead(const std::vector<std::string>& files);

private:
    struct Ahead {
        std::string text;
        std::optional<XmlNode> root;
        std::exception_ptr error;
        bool done = false;
    };

    std::mutex mutex_;
    std::condition_variable parsed_;
    std::list<Ahead> ahead_;  // Taken out by Parse once done.
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace ostrel
