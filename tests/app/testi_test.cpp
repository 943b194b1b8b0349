// The program's own texts as shipped (captions, messages, report lines in the sources and the data
// files): no word that was once misspelt there may come back, in any module.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool e_testo(const fs::path& p) {
    const std::string e = p.extension().string();
    return e == ".cpp" || e == ".h" || e == ".ini" || e == ".cfg" || e == ".txt" || e == ".README";
}

TEST(TestiSpediti, NoMisspeltWordInTheSourcesOrTheData) {
    // The wrong spelling and the word it stands for.
    const std::vector<std::pair<std::string, std::string>> errori = {
        {"Rresistenza", "Resistenza"},
    };
    const fs::path radice = DUNOR_SOURCE_DIR;
    int letti = 0;
    for (const char* cartella : {"app", "common", "dialogs", "catalog", "modules", "platform", "runtime", "data"}) {
        ASSERT_TRUE(fs::is_directory(radice / cartella)) << (radice / cartella);
        for (const auto& voce : fs::recursive_directory_iterator(radice / cartella)) {
            if (!voce.is_regular_file() || !e_testo(voce.path())) continue;
            ++letti;
            const std::string testo = leggi(voce.path());
            for (const auto& [sbagliata, giusta] : errori) {
                EXPECT_EQ(testo.find(sbagliata), std::string::npos)
                    << voce.path() << " writes \"" << sbagliata << "\" for \"" << giusta << "\"";
            }
        }
    }
    // A wrong root would find nothing and pass unseen.
    EXPECT_GT(letti, 100);
}

}  // namespace
