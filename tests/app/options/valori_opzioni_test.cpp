// The copy of the stored module options into their working values.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "app/options/valori_opzioni.h"
#include "runtime/errors.h"
#include "common/stato.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"

namespace dunor {
namespace {

using S = StatoOpzioniModulo;

// A stored value and the working value it is copied into, as the table of the options gives them.
struct Coppia {
    std::string nome;  // the working value's name
    std::function<void(S&, double)> memorizza;
    std::function<double(const S&)> lavoro;
    bool flag;
};

template <auto Memorizzato, auto Lavoro>
Coppia coppia(const char* nome) {
    using M = std::remove_cvref_t<decltype(std::declval<S&>().*Memorizzato)>;
    return {nome, [](S& o, double v) { o.*Memorizzato = static_cast<M>(v); },
            [](const S& o) { return static_cast<double>(o.*Lavoro); }, std::is_same_v<M, bool>};
}

const std::vector<Coppia>& coppie() {
    static const std::vector<Coppia> c{
        coppia<&S::OpzFiMinPrinc, &S::FiMinPrinc>("FiMinPrinc"),
        coppia<&S::OpzFiMinPar, &S::FiMinPar>("FiMinPar"),
        coppia<&S::OpzFiMinRipart, &S::FiMinRipart>("FiMinRipart"),
        coppia<&S::OpzFiMinStaf, &S::FiMinStaf>("FiMinStaf"),
        coppia<&S::OpzFiLegatura, &S::FiLegatura>("FiLegatura"),
        coppia<&S::OpzPassoMinStaf, &S::PassoMinStaf>("PassoMinStaf"),
        coppia<&S::OpzNumSez, &S::NumSezCampata>("NumSezCampata"),
        coppia<&S::OpzAncorDiritto, &S::AncorDiritto>("AncorDiritto"),
        coppia<&S::OpzAncorL, &S::AncorL>("AncorL"),
        coppia<&S::OpzAncorUncino, &S::AncorUncino>("AncorUncino"),
        coppia<&S::OpzAncStaf, &S::AncStaf>("AncStaf"),
        coppia<&S::OpzTipoEstremi, &S::TipoEstremi>("TipoEstremi"),
        coppia<&S::OpzTaglioParete, &S::TaglioParete>("TaglioParete"),
        coppia<&S::OpzTaglioSagomati, &S::TaglioSagomati>("TaglioSagomati"),
        coppia<&S::OpzPercentFe, &S::PercentFe>("PercentFe"),
        coppia<&S::OpzCordolo, &S::Cordolo>("Cordolo"),
        coppia<&S::OpzLateriz, &S::Lateriz>("Lateriz"),
        coppia<&S::OpzLuceRipart, &S::LuceRipart>("LuceRipart"),
        coppia<&S::OpzAltQuote, &S::AltQuote>("AltQuote"),
        coppia<&S::OpzAltTesto, &S::AltTesto>("AltTesto"),
        coppia<&S::OpzAltTitolo, &S::AltTitolo>("AltTitolo"),
        coppia<&S::OpzIntonaco, &S::Intonaco>("Intonaco"),
        coppia<&S::OpzMassetto, &S::Massetto>("Massetto"),
        coppia<&S::OpzPavimento, &S::Pavimento>("Pavimento"),
        coppia<&S::OpzSpessIntonaco, &S::SpessIntonaco>("SpessIntonaco"),
        coppia<&S::OpzSpessMassetto, &S::SpessMassetto>("SpessMassetto"),
        coppia<&S::OpzSpessPavimento, &S::SpessPavimento>("SpessPavimento"),
        coppia<&S::OpzPSIntonaco, &S::PSIntonaco>("PSIntonaco"),
        coppia<&S::OpzPSMassetto, &S::PSMassetto>("PSMassetto"),
        coppia<&S::OpzPSPavimento, &S::PSPavimento>("PSPavimento"),
        coppia<&S::OpzTramezzi, &S::Tramezzi>("Tramezzi"),
        coppia<&S::OpzIncTramezzi, &S::IncTramezzi>("IncTramezzi"),
        coppia<&S::OpzMuratura, &S::Muratura>("Muratura"),
        coppia<&S::OpzMuraturaGeom, &S::MuraturaGeom>("MuraturaGeom"),
        coppia<&S::OpzMuraturaPeso, &S::MuraturaPeso>("MuraturaPeso"),
        coppia<&S::OpzAltMuratura, &S::AltMuratura>("AltMuratura"),
        coppia<&S::OpzSpessMuratura, &S::SpessMuratura>("SpessMuratura"),
        coppia<&S::OpzPSMuratura, &S::PSMuratura>("PSMuratura"),
        coppia<&S::OpzIncMuratura, &S::IncMuratura>("IncMuratura"),
        coppia<&S::OpzTompagno, &S::Tompagno>("Tompagno"),
        coppia<&S::OpzIncTompagno, &S::IncTompagno>("IncTompagno"),
        coppia<&S::OpzVincoliMf, &S::VincoliMf>("VincoliMf"),
        coppia<&S::OpzVincoliMt, &S::VincoliMt>("VincoliMt"),
        coppia<&S::OpzStafZonaTrave, &S::StafZonaTrave>("StafZonaTrave"),
    };
    return c;
}

using Nomi = std::set<std::string>;
Nomi unione(std::initializer_list<Nomi> parti) {
    Nomi u;
    for (const Nomi& p : parti) u.insert(p.begin(), p.end());
    return u;
}

// What each module copies, by the table of the options.
struct CasoModulo {
    int modulo;
    Nomi copiati;
};

std::vector<CasoModulo> casi_moduli() {
    const Nomi finiture = {"Intonaco",      "Massetto",   "Pavimento",  "SpessIntonaco", "SpessMassetto",
                           "SpessPavimento", "PSIntonaco", "PSMassetto", "PSPavimento"};
    const Nomi muratura = {"Muratura",      "MuraturaGeom", "MuraturaPeso", "AltMuratura",
                           "SpessMuratura", "PSMuratura",   "IncMuratura"};
    const Nomi testi = {"AltQuote", "AltTesto", "AltTitolo"};
    const Nomi trave_rovescia = unione({{"FiMinPrinc", "FiMinPar", "FiMinStaf", "PassoMinStaf", "NumSezCampata",
                                         "AncorDiritto", "AncorL", "AncStaf", "TaglioParete", "TaglioSagomati",
                                         "TipoEstremi"},
                                        testi});
    const Nomi mensole = unione({finiture,
                                 {"FiMinPrinc", "FiMinStaf", "PassoMinStaf", "FiMinRipart", "AncorUncino",
                                  "AncorDiritto", "AncStaf", "AncorL", "Cordolo", "Lateriz"},
                                 testi});
    const Nomi altri = unione({finiture, {"FiMinPrinc", "FiMinStaf", "PassoMinStaf", "NumSezCampata", "FiMinPar"}, testi});
    return {
        {1, unione({finiture,
                    {"FiMinPrinc", "FiMinStaf", "PassoMinStaf", "NumSezCampata", "Tramezzi", "IncTramezzi",
                     "FiMinRipart", "AncorUncino", "AncorDiritto", "AncorL", "AncStaf", "Cordolo", "Lateriz",
                     "LuceRipart", "TipoEstremi"},
                    testi})},
        {2, unione({muratura, trave_rovescia})},
        {3, mensole},
        {4, mensole},
        {5, unione({finiture,
                    {"Tramezzi", "IncTramezzi", "PercentFe", "FiMinPrinc", "FiMinPar", "FiMinStaf", "PassoMinStaf",
                     "AncorDiritto", "AncorUncino", "AncStaf", "AncorL", "Lateriz"},
                    testi})},
        {6, trave_rovescia},
        {7, unione({{"FiMinPrinc", "FiMinStaf", "FiMinRipart", "AncorDiritto", "AncorUncino", "AncorL", "AncStaf",
                     "TipoEstremi"},
                    testi})},
        // The pile cap also takes the options its project file holds (the footing's eleven).
        {8, unione({altri, {"FiMinRipart", "AncorDiritto", "AncorUncino", "AncorL", "AncStaf", "TipoEstremi"}})},
        {9, unione({finiture,
                    {"VincoliMf", "FiMinPrinc", "FiMinStaf", "PassoMinStaf", "NumSezCampata", "FiMinRipart",
                     "AncorUncino", "AncorDiritto", "AncorL", "Cordolo", "Lateriz", "LuceRipart", "TipoEstremi"},
                    testi})},
        {10, unione({finiture,
                     {"VincoliMf", "VincoliMt", "Tompagno", "IncTompagno", "FiMinPrinc", "FiMinPar", "FiMinRipart",
                      "FiMinStaf", "PassoMinStaf", "AncorUncino", "AncorDiritto", "AncorL", "AncStaf",
                      "TaglioParete", "TaglioSagomati", "Lateriz", "NumSezCampata", "TipoEstremi"},
                     testi})},
        {11, unione({{"StafZonaTrave", "FiMinPrinc", "FiMinStaf", "PassoMinStaf", "AncorUncino", "AncorDiritto",
                      "AncorL", "AncStaf"},
                     testi})},
        {12, unione({{"FiMinPrinc", "FiLegatura", "FiMinStaf", "PassoMinStaf", "NumSezCampata", "FiMinRipart",
                      "AncorL"},
                     testi})},
        {13, {}},
        {14, {}},
        {15, altri},
        {16, unione({muratura,
                     {"FiMinPrinc", "FiMinStaf", "PassoMinStaf", "FiMinPar", "NumSezCampata", "AncorUncino",
                      "AncorDiritto", "AncorL"},
                     testi})},
        {17, altri},
        {18, unione({{"FiMinPrinc", "FiMinPar", "FiMinRipart", "FiMinStaf", "PassoMinStaf", "AncorDiritto", "AncorL",
                      "AncorUncino"},
                     testi})},
        {19, {}},
        {20, {}},
        {0, {}},
        {21, {}},
    };
}

class AggParametri : public ::testing::Test {
protected:
    void SetUp() override { AzzeraStatoProgramma(); }
    void TearDown() override { AzzeraStatoProgramma(); }
};

class CopiaPerModulo : public AggParametri, public ::testing::WithParamInterface<CasoModulo> {};

// Every stored number is given a value of its own, so that a stored value copied into another
// working value, or not copied, shows; the flags are raised one at a time for the same reason.
TEST_P(CopiaPerModulo, EachStoredValueReachesItsOwnWorkingValue) {
    const CasoModulo& caso = GetParam();
    Modulo.IndiceModulo = caso.modulo;
    const std::vector<Coppia>& c = coppie();
    OpzioniModulo = {};
    for (std::size_t k = 0; k < c.size(); ++k)
        if (!c[k].flag) c[k].memorizza(OpzioniModulo, 101.0 + static_cast<double>(k));
    Agg_Parametri();
    for (std::size_t k = 0; k < c.size(); ++k) {
        if (c[k].flag) continue;
        const double atteso = caso.copiati.contains(c[k].nome) ? 101.0 + static_cast<double>(k) : 0;
        EXPECT_EQ(c[k].lavoro(OpzioniModulo), atteso) << c[k].nome;
    }
    for (std::size_t alzato = 0; alzato < c.size(); ++alzato) {
        if (!c[alzato].flag) continue;
        OpzioniModulo = {};
        c[alzato].memorizza(OpzioniModulo, 1);
        Agg_Parametri();
        for (const Coppia& f : c)
            if (f.flag) {
                const bool atteso = &f == &c[alzato] && caso.copiati.contains(f.nome);
                EXPECT_EQ(f.lavoro(OpzioniModulo), atteso ? 1 : 0) << f.nome << " with " << c[alzato].nome << " set";
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Moduli, CopiaPerModulo, ::testing::ValuesIn(casi_moduli()),
                         [](const ::testing::TestParamInfo<CasoModulo>& i) {
                             return "modulo" + std::to_string(i.param.modulo);
                         });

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

// A value beyond 16 bits lies outside its option's bounds: it is copied whole as it stands (the
// save writes the project's line back), and the runs refuse it by name.
TEST_F(AggParametri, AValueBeyondAWholeNumberIsCopiedAsItStands) {
    Modulo.IndiceModulo = 12;
    OpzioniModulo.OpzAltTitolo = 5;
    OpzioniModulo.OpzFiMinPrinc = 16;
    OpzioniModulo.OpzPassoMinStaf = 40000.4;
    Agg_Parametri();
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 16);
    EXPECT_EQ(OpzioniModulo.AltTitolo, 5);
    EXPECT_EQ(OpzioniModulo.PassoMinStaf, 40000);
}

}  // namespace
}  // namespace dunor
