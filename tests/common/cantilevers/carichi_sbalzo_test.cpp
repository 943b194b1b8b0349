// The permanent loads of a cantilever slab: the worked values of the build-up, checked against a
// sum of rib, topping and blocks over one joist spacing written here, and the same numbers as the
// stairs' landing of one joist spacing.
#include "common/cantilevers/carichi_sbalzo.h"

#include <gtest/gtest.h>

#include <string>

namespace dunor {
namespace {

// Rib, topping and what fills the room between the ribs, per metre of one joist [kg/m]:
// each a cross-section area [cm²] times its unit weight [kg/m³] / 10000.
double PesoTravetto(double H, double s, double bw, double i, double w) {
    const double nervatura = bw * (H - s), soletta = i * s, riempimento = (i - bw) * (H - s);
    return (2500 * nervatura + 2500 * soletta + w * riempimento) / 10000;
}

// A finish Sp cm thick of unit weight PS over one joist spacing [kg/m].
double PesoStrato(double PS, double Sp, double i) { return PS * (Sp / 100) * (i / 100); }

FinitureScala Finiture(bool massetto, bool intonaco, bool pavimento, int tipo) {
    FinitureScala f;
    f.massetto = massetto;
    f.spess_massetto = 5;
    f.ps_massetto = 2000;
    f.intonaco = intonaco;
    f.spess_intonaco = 1.5;
    f.ps_intonaco = 1800;
    f.pavimento = pavimento;
    f.spess_pavimento = 2;
    f.ps_pavimento = 2200;
    f.tipo_carico_finiture = tipo;
    return f;
}

SolaioSbalzo Solaio(double H, double s, double bw, double i, double w = kPesoBlocchiSbalzo) {
    SolaioSbalzo x;
    x.H = H;
    x.s = s;
    x.bw = bw;
    x.i = i;
    x.peso_blocchi = w;
    return x;
}

// H 24, s 4, bw 10, i 50: (2500·10·20 + 2500·50·4 + 600·40·20)/10000 = 148 kg/m a joist, 296 per
// m²; a screed of 5 cm at 2000 gives G2 100, or G1 396 when the finishes are structural; with no
// spacing the loads stay per metre of joist; the concrete filling (2500) of a solid slab 300.
TEST(CarichiSbalzo, ValoriDelCalcoloDiEsempio) {
    struct Caso {
        const char* nome;
        SolaioSbalzo solaio;
        FinitureScala finiture;
        double G1, G2;
    };
    const Caso casi[] = {
        {"no finishes", Solaio(24, 4, 10, 50), Finiture(false, false, false, 2), 296, 0},
        {"screed, non-structural", Solaio(24, 4, 10, 50), Finiture(true, false, false, 2), 296, 100},
        {"screed, structural", Solaio(24, 4, 10, 50), Finiture(true, false, false, 1), 396, 0},
        {"no spacing: per metre of joist", Solaio(24, 4, 10, 0), Finiture(false, false, false, 2),
         (2500 * 10 * 20 + 600 * -10 * 20) / 10000.0, 0},
        {"solid", Solaio(24, 4, 10, 50, kPesoPienoSbalzo), Finiture(false, false, false, 2), 600, 0},
    };
    for (const Caso& c : casi) {
        const CarichiStrato r = CarichiPermanentiSbalzo(c.solaio, c.finiture);
        EXPECT_NEAR(r.G1, c.G1, 1e-9) << c.nome;
        EXPECT_NEAR(r.G2, c.G2, 1e-9) << c.nome;
    }
}

// Several build-ups and finishes: per m² the sum over one spacing divided by the spacing, and
// the very numbers of the stairs' landing of the same slab.
TEST(CarichiSbalzo, SommaPerInterasseEComeIlPianerottoloDelleScale) {
    const SolaioSbalzo solai[] = {Solaio(20, 4, 10, 50), Solaio(24, 5, 12, 60), Solaio(16, 4, 8, 40),
                                  Solaio(30, 6, 10, 55, kPesoPienoSbalzo), Solaio(22.5, 4.5, 9.5, 48.5)};
    for (const SolaioSbalzo& s : solai)
        for (int tipo : {1, 2}) {
            const FinitureScala f = Finiture(true, true, true, tipo);
            const CarichiStrato r = CarichiPermanentiSbalzo(s, f);
            const double g1 = PesoTravetto(s.H, s.s, s.bw, s.i, s.peso_blocchi) / (s.i / 100);
            const double g2 =
                (PesoStrato(2000, 5, s.i) + PesoStrato(1800, 1.5, s.i) + PesoStrato(2200, 2, s.i)) / (s.i / 100);
            const std::string nome = "H " + std::to_string(s.H) + " i " + std::to_string(s.i) + " tipo " +
                                     std::to_string(tipo);
            EXPECT_NEAR(r.G1, tipo == 1 ? g1 + g2 : g1, 1e-9) << nome;
            EXPECT_NEAR(r.G2, tipo == 1 ? 0 : g2, 1e-9) << nome;

            SezioneScala sezione;
            sezione.alleggerito = true;
            sezione.altezza = s.H;
            sezione.spessore_soletta = s.s;
            sezione.larghezza_travetto = s.bw;
            sezione.interasse = s.i;
            sezione.peso_laterizi = s.peso_blocchi;
            const CarichiStrato p = CarichiPianerottolo(sezione, f);
            EXPECT_EQ(r.G1, p.G1) << nome;
            EXPECT_EQ(r.G2, p.G2) << nome;
        }
}

// The finishes come from the working options, each only when its switch is on.
TEST(CarichiSbalzo, FinitureDalleOpzioniDiLavoro) {
    StatoOpzioniModulo o;
    o.Massetto = true;
    o.SpessMassetto = 4;
    o.PSMassetto = 2000;
    o.Intonaco = false;
    o.SpessIntonaco = 1.5;
    o.PSIntonaco = 1800;
    o.Pavimento = true;
    o.SpessPavimento = 2;
    o.PSPavimento = 2000;
    o.OpzMassetto = false;  // the stored value is not the one in force
    const FinitureScala f = FinitureDaOpzioni(o, 2);
    const CarichiStrato r = CarichiPermanentiSbalzo(Solaio(20, 4, 10, 50), f);
    // Screed 2000·0.04 = 80, floor 2000·0.02 = 40 per m²; no plaster.
    EXPECT_NEAR(r.G2, 120, 1e-9);
    EXPECT_EQ(r.intonaco, 0);
    EXPECT_NEAR(CarichiPermanentiSbalzo(Solaio(20, 4, 10, 50), FinitureDaOpzioni(o, 1)).G1, 256.8 + 120, 1e-9);
}

}  // namespace
}  // namespace dunor
