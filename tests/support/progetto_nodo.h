#pragma once
// A steel joint project as a user brings one to the program: the shipped "***ELEMACC" block of
// "Dunor.ini" written as a project with the joint's check boxes and options set. The joint has no
// shipped defaults of its own, so every test that draws one starts from such a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "modules/steel_elements/analysis/nodo_configurazione.h"
#include "runtime/text_file.h"

namespace dunor::testing {

// The version line, then the block's lines with the check boxes `caselle` set (the others
// cleared), the options `opzioni` selected in their groups and, when given, the rear extension's
// profile.
inline void ScriviProgettoNodo(const std::filesystem::path& file, std::initializer_list<int> caselle,
                               std::initializer_list<int> opzioni, const std::string& posteriore = "") {
    rt::TextFileReader ini(std::filesystem::path(DUNOR_DATA_DIR) / "Dunor.ini");
    std::vector<std::string> r;
    bool dentro = false;
    while (!ini.at_end()) {
        std::string l = ini.read_line();
        if (dentro && l.starts_with("***")) break;
        if (dentro) r.push_back(l);
        if (l == "***ELEMACC") dentro = true;
    }
    ASSERT_GE(r.size(), 83u);
    // Body lines 1 … 9 the check boxes, 10 … 14 the profiles, 15 … 40 the options, 41 … 49 the
    // boxes (index = line − 1).
    for (int k = 0; k < 9; ++k) r[k] = "0";
    for (int k : caselle) r[static_cast<std::size_t>(k)] = "1";
    const auto opzione = [&](int o) {
        const GruppoOpzioni& g = kGruppiOpzioni[GruppoDellOpzione(o)];
        for (int k = 0; k < g.numero; ++k) r[static_cast<std::size_t>(14 + g.opzioni[k])] = "0";
        r[static_cast<std::size_t>(14 + o)] = "1";
    };
    for (int o : opzioni) opzione(o);
    if (!posteriore.empty()) r[static_cast<std::size_t>(9 + kCmbTravePost)] = posteriore;
    rt::TextFileWriter f(file);
    f.write_line("DUNOR 1.0");
    for (const std::string& l : r) f.write_line(l);
    f.close();
}

// The joint of the pictures: column "HEA 200" with both extensions, the longitudinal beam broken,
// both its extensions passing the column, the front "IPE 200" passing it below the continuous
// orthogonal beam.
inline void ScriviProgettoNodo(const std::filesystem::path& file) {
    ScriviProgettoNodo(file,
                       {kChkPilastro, kChkPilEstSup, kChkPilEstInf, kChkTraveLong, kChkTraveSn, kChkTraveDs,
                        kChkTraveOrto, kChkTraveAnt},
                       {kOpzPilOrienH, kOpzLongSpez, kOpzSinPasPil, kOpzDesPasPil, kOpzOrtoContSup, kOpzAntPasPil});
}

}  // namespace dunor::testing
