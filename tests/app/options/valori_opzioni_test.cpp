// The copy of the stored module options into their working values.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/options/valori_opzioni.h"
#include "runtime/errors.h"
#include "common/stato.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"

namespace dunor {
namespace {

// Every working value by name.
std::map<std::string, double> lavoro(const StatoOpzioniModulo& o) {
    return {{"FiMinPrinc", o.FiMinPrinc},         {"FiMinPar", o.FiMinPar},
            {"FiMinRipart", o.FiMinRipart},       {"FiMinStaf", o.FiMinStaf},
            {"FiLegatura", o.FiLegatura},         {"PassoMinStaf", o.PassoMinStaf},
            {"NumSezCampata", o.NumSezCampata},   {"AncorDiritto", o.AncorDiritto},
            {"AncorL", o.AncorL},                 {"AncorUncino", o.AncorUncino},
            {"AncStaf", o.AncStaf},               {"TipoEstremi", o.TipoEstremi},
            {"TaglioParete", o.TaglioParete},     {"TaglioSagomati", o.TaglioSagomati},
            {"PercentFe", o.PercentFe},           {"Cordolo", o.Cordolo},
            {"Lateriz", o.Lateriz},               {"LuceRipart", o.LuceRipart},
            {"AltQuote", o.AltQuote},             {"AltTesto", o.AltTesto},
            {"AltTitolo", o.AltTitolo},           {"Intonaco", o.Intonaco},
            {"Massetto", o.Massetto},             {"Pavimento", o.Pavimento},
            {"SpessIntonaco", o.SpessIntonaco},   {"SpessMassetto", o.SpessMassetto},
            {"SpessPavimento", o.SpessPavimento}, {"PSIntonaco", o.PSIntonaco},
            {"PSMassetto", o.PSMassetto},         {"PSPavimento", o.PSPavimento},
            {"Tramezzi", o.Tramezzi},             {"IncTramezzi", o.IncTramezzi},
            {"Muratura", o.Muratura},             {"MuraturaGeom", o.MuraturaGeom},
            {"MuraturaPeso", o.MuraturaPeso},     {"AltMuratura", o.AltMuratura},
            {"SpessMuratura", o.SpessMuratura},   {"PSMuratura", o.PSMuratura},
            {"IncMuratura", o.IncMuratura},       {"Tompagno", o.Tompagno},
            {"IncTompagno", o.IncTompagno},       {"VincoliMf", o.VincoliMf},
            {"VincoliMt", o.VincoliMt},           {"StafZonaTrave", o.StafZonaTrave}};
}

// Every stored value set, each to a number of its own (flags to true), the working values 0.
void riempi_memorizzati() {
    StatoOpzioniModulo& o = OpzioniModulo;
    o = {};
    double n = 1;
    for (double* v : {&o.OpzFiMinPrinc, &o.OpzFiMinPar, &o.OpzFiMinRipart, &o.OpzFiMinStaf, &o.OpzFiLegatura,
                      &o.OpzPassoMinStaf, &o.OpzAncorDiritto, &o.OpzAncorL, &o.OpzAncorUncino, &o.OpzAncStaf,
                      &o.OpzTaglioParete, &o.OpzTaglioSagomati, &o.OpzPercentFe, &o.OpzCordolo, &o.OpzLateriz,
                      &o.OpzLuceRipart, &o.OpzAltQuote, &o.OpzAltTesto, &o.OpzAltTitolo, &o.OpzSpessIntonaco,
                      &o.OpzSpessMassetto, &o.OpzSpessPavimento, &o.OpzPSIntonaco, &o.OpzPSMassetto,
                      &o.OpzPSPavimento, &o.OpzIncTramezzi, &o.OpzAltMuratura, &o.OpzSpessMuratura,
                      &o.OpzPSMuratura, &o.OpzIncMuratura, &o.OpzIncTompagno})
        *v = n++;
    o.OpzNumSez = 40;
    o.OpzTipoEstremi = 3;
    for (bool* b : {&o.OpzIntonaco, &o.OpzMassetto, &o.OpzPavimento, &o.OpzTramezzi, &o.OpzMuratura,
                    &o.OpzMuraturaGeom, &o.OpzMuraturaPeso, &o.OpzTompagno, &o.OpzVincoliMf, &o.OpzVincoliMt,
                    &o.OpzStafZonaTrave})
        *b = true;
}

std::set<std::string> copiati(int modulo) {
    riempi_memorizzati();
    Modulo.IndiceModulo = modulo;
    Agg_Parametri();
    std::set<std::string> s;
    for (const auto& [nome, v] : lavoro(OpzioniModulo))
        if (v != 0) s.insert(nome);
    return s;
}

class AggParametri : public ::testing::Test {
protected:
    void SetUp() override { AzzeraStatoProgramma(); }
    void TearDown() override { AzzeraStatoProgramma(); }
};

TEST_F(AggParametri, CopiesWhatEachModuleUses) {
    const std::set<std::string> testi = {"AltQuote", "AltTesto", "AltTitolo"};
    const std::set<std::string> muratura = {"Muratura",      "MuraturaGeom", "MuraturaPeso", "AltMuratura",
                                            "SpessMuratura", "PSMuratura",   "IncMuratura"};
    std::set<std::string> trave_rovescia = {"FiMinPrinc", "FiMinPar", "FiMinStaf",    "PassoMinStaf",
                                            "NumSezCampata", "AncorDiritto", "AncorL", "AncStaf",
                                            "TaglioParete",  "TaglioSagomati", "TipoEstremi"};
    trave_rovescia.insert(testi.begin(), testi.end());
    std::set<std::string> trave_continua = trave_rovescia;
    trave_continua.insert(muratura.begin(), muratura.end());
    std::set<std::string> muro = {"FiMinPrinc", "FiLegatura", "FiMinStaf", "PassoMinStaf", "NumSezCampata",
                                  "FiMinRipart", "AncorL"};
    muro.insert(testi.begin(), testi.end());
    std::set<std::string> plinto = {"FiMinPrinc", "FiMinStaf", "FiMinRipart", "AncorDiritto", "AncorUncino",
                                    "AncorL", "AncStaf", "TipoEstremi"};
    plinto.insert(testi.begin(), testi.end());

    EXPECT_EQ(copiati(6), trave_rovescia);
    // The continuous beam: the masonry loads and all the inverted beam takes, not the hook.
    EXPECT_EQ(copiati(2), trave_continua);
    EXPECT_EQ(copiati(12), muro);
    EXPECT_EQ(copiati(7), plinto);
    for (int m : {13, 14, 19, 20, 0, 21}) EXPECT_TRUE(copiati(m).empty()) << "module " << m;
}

TEST_F(AggParametri, WholeNumbersRoundHalvesToEven) {
    Modulo.IndiceModulo = 12;
    struct Caso {
        double memorizzato, atteso;
    };
    for (Caso k : {Caso{12.5, 12}, Caso{13.5, 14}, Caso{12.4, 12}, Caso{8.51, 9}}) {
        OpzioniModulo.OpzFiMinPrinc = k.memorizzato;
        OpzioniModulo.OpzAltTitolo = k.memorizzato;
        Agg_Parametri();
        EXPECT_EQ(OpzioniModulo.FiMinPrinc, k.atteso) << k.memorizzato;
        EXPECT_EQ(OpzioniModulo.AltTitolo, k.memorizzato) << "text heights are plain copies";
    }
}

TEST_F(AggParametri, AValueBeyondAWholeNumberCopiesNothing) {
    Modulo.IndiceModulo = 12;
    OpzioniModulo.OpzAltTitolo = 5;
    OpzioniModulo.OpzFiMinPrinc = 16;
    OpzioniModulo.OpzPassoMinStaf = 40000;
    try {
        Agg_Parametri();
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::kOverflow);
        EXPECT_NE(e.detail().find("OpzPassoMinStaf = 40000"), std::string::npos) << e.detail();
    }
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 0);
    EXPECT_EQ(OpzioniModulo.AltTitolo, 0);
}

}  // namespace
}  // namespace dunor
