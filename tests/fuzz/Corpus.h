#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ostrel {

// A file of tests/fuzz/corpus: a save and the preferences written by the game itself, as a player's disk holds them.
inline std::string CorpusFile(const std::string& name) {
    const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    std::ifstream file(root.parent_path() / "tests/fuzz/corpus" / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (bytes.str().empty()) throw std::runtime_error("the corpus has no " + name);
    return bytes.str();
}

}  // namespace ostrel
