#pragma once

#include "platform/Xml.h"

namespace ostrel {

// Reads UTF-8 XML with pugixml. Only elements and their attributes are kept.
class HostXml : public Xml {
public:
    XmlNode Parse(std::string_view text) override;
};

}  // namespace ostrel
