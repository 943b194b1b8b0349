// The footings' boxes within their upper bounds: what a real footing can measure and carry runs,
// what lies beyond is refused by the input check with the box named and its largest value.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/plinto/analysis/plinto_analisi.h"
#include "common/plinto/analysis/plinto_file.h"
#include "common/plinto/analysis/plinto_validazione.h"
#include "runtime/numbers.h"
#include "runtime/text_file.h"

namespace dunor {
namespace {

// 200 x 200, H 60, step 30, blinding 10 projecting 10, column 40 x 40, sand phi 30, D 100,
// G1 50000, allowable stresses with FS 3.
DatiPlinto Plinto() {
    DatiPlinto d;
    d.LarghezzaPlinto = d.ProfonditaPlinto = 200;
    d.AltezzaPlinto = 60;
    d.AltezzaRisega = 30;
    d.AltezzaMagrone = 10;
    d.SporgenzaMagrone = 10;
    d.LarghezzaPilastro = d.ProfonditaPilastro = 40;
    d.TipoTerreno = "Sabbia";
    d.FiTerreno = 30;
    d.PesoTerreno = 1800;
    d.PesoTerrenoSaturo = 2000;
    d.ProfonditaPosa = 100;
    d.CoeffSicurezza = 3;
    d.ForzaVertG1 = 50000;
    d.Copriferro = 4;
    d.CoeffOmog = 15;
    d.SigmaCAmm = 97.5;
    d.SigmaFeAmm = 2600;
    d.TauC0 = 6;
    d.TauC1 = 18;
    return d;
}

RisultatiPlinto Esegui(const DatiPlinto& d) {
    OpzioniPlinto o;
    o.CartellaProgramma = DUNOR_DATA_DIR;
    return AnalisiPlinto(d, MaterialiCalcolo{}, o);
}

EsitoVerificaPlinto Controlla(const DatiPlinto& d) { return ControllaDatiPlinto(d, [](int) { return true; }); }

std::string Rifiuto(const std::string& nome, double v, double massimo) {
    return nome + "=" + rt::number_text(v) + ": Valore non ammesso.\r\nValore massimo: " + rt::number_text(massimo);
}

// The shipped spread footing and the shipped pile cap with "Forza perm. strutturale" 1e40 kg
// (41 digits typed in a box without a length limit): refused before the run, the box named and
// the focus on it. Fault pinned: no box of the footings had an upper bound.
TEST(LimitiPlinto, CaricoFuoriMisuraDelProgettoRifiutato) {
    const struct {
        const char* file;
        LatoEccXNelFile lato;
    } progetti[] = {{"spread_footing/plinto-carico-1e40.pls", LatoEccXNelFile::UnoSinistra},
                    {"pile_cap/plinto-pali-carico-1e40.plp", LatoEccXNelFile::UnoDestra}};
    for (const auto& p : progetti) {
        rt::TextFileReader f(std::filesystem::path(DUNOR_FIXTURES_DIR) / p.file);
        f.read_line();
        const DatiPlinto d = LeggiCorpoPlinto(f, '.', p.lato);
        ASSERT_EQ(d.ForzaVertG1, 1e40) << p.file;
        const EsitoVerificaPlinto e = Controlla(d);
        ASSERT_FALSE(e.ok) << p.file;
        ASSERT_EQ(e.messaggi, std::vector<std::string>{Rifiuto("Forza verticale perm. strutturale", 1e40, 1e7)})
            << p.file;
        EXPECT_EQ(e.casella, kPlForzaVertG1) << p.file;
    }
}

// Each bounded box at its largest value passes the check and the run ends, with its results or
// its own message; one unit above it is refused with its "Valore massimo", the focus on it.
// The column's sides take a footing as wide, the water table's depth a water table, the
// service pressure its switch.
TEST(LimitiPlinto, OgniLimiteAppenaDentroEAppenaFuori) {
    struct Caso {
        int casella;
        std::string nome;
        double massimo;
    };
    std::vector<Caso> casi = {
        {kPlLarghezzaPilastro, "Larghezza pilastro (dir. X)", kMisuraMassimaPlinto},
        {kPlProfonditaPilastro, "Profondità pilastro (dir. Y)", kMisuraMassimaPlinto},
        {kPlLarghezzaPlinto, "Larghezza plinto (dir. X)", kMisuraMassimaPlinto},
        {kPlProfonditaPlinto, "Profondità plinto (dir. Y)", kMisuraMassimaPlinto},
        {kPlAltezzaPlinto, "Altezza plinto", kMisuraMassimaPlinto},
        {kPlAltezzaRisega, "Altezza risega", kMisuraMassimaPlinto},
        {kPlAltezzaMagrone, "Altezza magrone", kMisuraMassimaPlinto},
        {kPlSporgenzaMagrone, "Sporgenza magrone", kMisuraMassimaPlinto},
        {kPlCordoloReggiCassero, "Cordolo reggi cassero", kMisuraMassimaPlinto},
        {kPlEccentricitaX, "Eccentricità in direzione X", kMisuraMassimaPlinto},
        {kPlEccentricitaY, "Eccentricità in direzione Y", kMisuraMassimaPlinto},
        {kPlProfonditaFalda, "Profondità falda", kMisuraMassimaPlinto},
        {kPlProfonditaPosa, "Profondità di posa", kMisuraMassimaPlinto},
    };
    for (const LimitePlinto& l : kLimitiPlinto) casi.push_back({l.casella, l.nome, l.massimo});
    ASSERT_EQ(casi.size(), 13u + kNumLimitiPlinto);
    for (const Caso& c : casi) {
        DatiPlinto d = Plinto();
        d.FaldaPresente = c.casella == kPlProfonditaFalda;
        d.CaricoLimiteEsercizio = c.casella == kPlCaricoLimite;
        if (c.casella == kPlLarghezzaPilastro) d.LarghezzaPlinto = c.massimo;
        if (c.casella == kPlProfonditaPilastro) d.ProfonditaPlinto = c.massimo;
        if (c.casella == kPlAltezzaPlinto) d.AltezzaRisega = c.massimo / 2;
        ValoreCampoPlinto(d, c.casella) = c.massimo;
        EXPECT_TRUE(Controlla(d).ok) << c.nome;
        const RisultatiPlinto r = Esegui(d);
        EXPECT_TRUE(r.Riuscito || !r.Messaggio.empty()) << c.nome;
        if (r.Riuscito) {
            for (double x : {r.Progetto.MomentoMax, r.Progetto.AltezzaConsigliata, r.Progetto.AreaFerriX,
                             r.Progetto.AreaFerriY})
                EXPECT_TRUE(std::isfinite(x) && x >= 0) << c.nome << " " << x;
        }

        const double fuori = c.massimo + 1;
        ValoreCampoPlinto(d, c.casella) = fuori;
        if (c.casella == kPlLarghezzaPilastro) d.LarghezzaPlinto = fuori;
        if (c.casella == kPlProfonditaPilastro) d.ProfonditaPlinto = fuori;
        const EsitoVerificaPlinto e = Controlla(d);
        ASSERT_FALSE(e.ok) << c.nome;
        EXPECT_EQ(e.messaggi.front(), Rifiuto(c.nome, fuori, c.massimo));
        // A column beyond the bound takes its footing beyond it too, refused after it.
        const bool pilastro = c.casella == kPlLarghezzaPilastro || c.casella == kPlProfonditaPilastro;
        EXPECT_EQ(e.messaggi.size(), pilastro ? 2u : 1u) << c.nome;
        if (!pilastro) {
            EXPECT_EQ(e.casella, c.casella) << c.nome;
        }
    }
    // A load of either sign: the same bound below.
    DatiPlinto d = Plinto();
    d.MomentoXQ = -kMomentoMassimoPlinto;
    EXPECT_TRUE(Controlla(d).ok);
    d.MomentoXQ = -kMomentoMassimoPlinto - 1;
    EXPECT_EQ(Controlla(d).messaggi, std::vector<std::string>{Rifiuto("Momento X variabile", d.MomentoXQ,
                                                                      kMomentoMassimoPlinto)});
}

}  // namespace
}  // namespace dunor
