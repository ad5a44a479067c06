#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace ostrel {

// A developer's bench, put into a scene by hand: it builds a language file from the translator's exports, lists what
// they leave untranslated, opens a board to look at, and loads the labels below it with text to see what drawing
// costs. The game never places it.
//
// Attributes: exports (up to three resources, parted by spaces, each lines of "key,text"); language (the code of the
//   file to write).
class Test : public Component {
public:
    // The language file, written among the resources; returns its path.
    std::string Convert();
    // Converts, then lists the texts of the language in use that the exports lack, in 10.csv in the data folder, and
    // half a second later opens the list; returns its path.
    std::string LoadlizeToCSV();
    // Opens the street's list of businesses, and logs one text.
    void _Test();
    // Every hundredth call writes the numbers 0 to 999 into the first thousand labels below it.
    void _Update();

private:
    void Configure(Attributes& attributes) override;
    std::vector<std::string> Exports() const;

    std::vector<std::string> txtLanguaes_;
    int languageIndex = 14;
    int frame = 0;
};

}  // namespace ostrel
