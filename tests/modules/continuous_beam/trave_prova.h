#pragma once
// Beams of the tests, built as a user would fill the grids.
#include <filesystem>
#include <string>
#include <vector>

#include "modules/continuous_beam/analysis/trave_con_dati.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/text_file.h"

namespace dunor::testing {

// n spans of `luce` cm, 30 × 50 rectangular, 30 cm supports named A, B, …, cover 3.
inline DatiTrave TraveSemplice(int n = 2, double luce = 500) {
    DatiTrave d;
    DimensionaTrave(d, n);
    d.MetodoCalcolo = 1;
    // The boxes as they show the values, in the user's notation.
    const double valori[kNumCampiTrave] = {static_cast<double>(n), 3, 300, 97.5, 6, 18.28, 20.1,
                                           141.1, 2.98, 11.94, 4500, 3913.04, 2600, 15};
    for (int i = 0; i < kNumCampiTrave; ++i) d.TestoDati[i] = rt::number_text(valori[i]);
    d.Copriferro = 3;
    d.Rck = 300;
    d.SigmaCAmm = 97.5;
    d.TauC0 = 6;
    d.TauC1 = 18.28;
    d.TauTorsione = 20.1;
    d.Fcd = 141.1;
    d.TauRd = 2.98;
    d.Fctd = 11.94;
    d.Fyk = 4500;
    d.Fyd = 3913.04;
    d.SigmaFeAmm = 2600;
    d.CoeffOmog = 15;
    for (int i = 0; i <= n + 1; ++i) {
        d.BaseAnima[i] = d.BaseMaggiore[i] = 30;
        d.AltezzaAla[i] = d.AltezzaTotale[i] = 50;
        if (i >= 1 && i <= n) {
            d.LuceCampata[i] = luce;
            d.CaricoG1[i] = 375;
        }
    }
    for (int i = 1; i <= n + 1; ++i) {
        d.NomeAppoggio[i] = std::string(1, static_cast<char>('A' + i - 1));
        d.LarghezzaAppoggio[i] = 30;
    }
    return d;
}

// Every kind of load: both cantilevers, code 0, favourable marks.
inline DatiTrave TraveCompleta() {
    DatiTrave d = TraveSemplice(2);
    d.LuceCampata[0] = 150;
    d.LuceCampata[3] = 120;
    d.NumCarDistr = {1, 2, 0, 0};
    d.NumForzeConc = {0, 1, 1, 1};
    d.NumCoppie = {0, 0, 1, 0};
    DimensionaCarichi(d);
    d.CarDistrIniziale[0][1] = 500;
    d.CarDistrFinale[0][1] = 500;
    d.CarDistrAmpiezza[0][1] = 150;
    d.CarDistrCodice[0][1] = 2;
    d.CarDistrIniziale[1][1] = 1000.5;
    d.CarDistrFinale[1][1] = 1000.5;
    d.CarDistrAmpiezza[1][1] = 500;
    d.CarDistrCodice[1][1] = 1;
    d.CarDistrIniziale[1][2] = 0;
    d.CarDistrFinale[1][2] = 800;
    d.CarDistrDistanza[1][2] = 100;
    d.CarDistrAmpiezza[1][2] = 250;
    d.CarDistrCodice[1][2] = 3;
    d.CarDistrFavorevole[1][2] = kSegnoFavorevole;
    d.ForzaConc[1][1] = 2000;
    d.ForzaDistanza[1][1] = 250;
    d.ForzaCodice[1][1] = 2;
    d.ForzaConc[2][1] = -1500;
    d.ForzaDistanza[2][1] = 100;
    d.ForzaCodice[2][1] = 1;
    d.ForzaFavorevole[2][1] = kSegnoFavorevole;
    d.ForzaConc[3][1] = 700;
    d.ForzaDistanza[3][1] = 120;
    d.ForzaCodice[3][1] = 4;
    d.CoppiaConc[2][1] = 350;
    d.CoppiaDistanza[2][1] = 200;
    d.CoppiaCodice[2][1] = 10;
    return d;
}

inline std::vector<std::string> RigheFile(const std::filesystem::path& file) {
    rt::TextFileReader f(file);
    std::vector<std::string> r;
    while (!f.at_end()) r.push_back(f.read_line());
    return r;
}

inline void ScriviRighe(const std::filesystem::path& file, const std::vector<std::string>& righe) {
    std::string bytes;
    for (const std::string& r : righe) bytes += rt::utf8_to_cp1252(r) + "\r\n";
    std::filesystem::create_directories(file.parent_path());
    rt::replace_file(file, bytes);
}

}  // namespace dunor::testing
