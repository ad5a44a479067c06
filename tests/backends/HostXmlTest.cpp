// Files parsed ahead give what parsing them when asked gives, errors included; their texts decide, not their names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backends/host/HostXml.h"
#include "backends/host/Resources.h"

namespace ostrel {
namespace {

std::string Describe(const XmlNode& node) {
    std::string out = node.Name + "@" + std::to_string(node.Line);
    for (const auto& [name, value] : node.Attributes) out += " " + name + "=" + value;
    for (const XmlNode& child : node.Children) out += " (" + Describe(child) + ")";
    return out;
}

std::string ErrorOf(Xml& xml, const std::string& text) {
    try {
        xml.Parse(text);
    } catch (const XmlError& error) {
        return error.what();
    }
    return "no error";
}

TEST(HostXml, ParsedAheadOrWhenAskedTheResultIsTheSame) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ostrel-xml-ahead";
    std::filesystem::create_directories(folder / "Tables");
    const std::string good =
        "<Table>\n  <Row ID=\"1\" Name=\"a\"/>\n  <Row ID=\"2\">\n    <Cell v=\"x\"/>\n  </Row>\n</Table>";
    const std::string broken = "<Table>\n  <Row ID=\"1\">\n</Table>";
    std::ofstream(folder / "Tables" / "Good.xml") << good;
    std::ofstream(folder / "Tables" / "Broken.xml") << broken;
    Resources::AddFolder(folder);

    HostXml plain;
    const std::string expected = Describe(plain.Parse(good)), expectedError = ErrorOf(plain, broken);
    ASSERT_NE(expectedError, "no error");

    HostXml ahead;
    ahead.ParseAhead({"Tables/Good.xml", "Tables/Broken.xml", "Tables/Missing.xml", "Tables/Good.xml"});
    EXPECT_EQ(ErrorOf(ahead, broken), expectedError);
    // Listed twice, it is there twice; a third time it is parsed when asked.
    for (int time = 0; time < 3; ++time) EXPECT_EQ(Describe(ahead.Parse(good)), expected) << time;
    // A text that was not read ahead, and one that nobody asks for: the second is dropped with the reader.
    EXPECT_EQ(Describe(ahead.Parse("<A b=\"c\"/>")), "A@1 b=c");
    HostXml unused;
    unused.ParseAhead({"Tables/Good.xml"});
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ostrel
