#pragma once

#include <optional>
#include <string>

// Where the shipped files are. The build puts the links `resources` and `assets` beside the folder of the programs.
namespace ostrel::Resources {

// The tables and prefabs that people edit.
std::string EditedFolder();
// The pictures and sounds that the build makes.
std::string BuiltFolder();

// Looks in that folder before the two others: a test brings its own prefabs so.
void AddFolder(const std::string& folder);

// The path of a resource such as "Sprites.xml"; an edited one comes before a built one.
std::optional<std::string> Locate(const std::string& name);
std::optional<std::string> Read(const std::string& name);

// Throws FileError when one of the two folders is missing.
void Require();

}  // namespace ostrel::Resources
