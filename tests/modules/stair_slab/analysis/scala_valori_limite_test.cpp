// The values an engineer can type at the ends of the boxes, fed to the checks and the run: each
// is refused with its Italian message, or runs to numbers that are all finite; nothing throws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/materials/materiali.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "modules/stair_slab/analysis/scala_armature.h"
#include "runtime/errors.h"
#include "modules/stair_slab/analysis/scala_periodo.h"
#include "modules/stair_slab/analysis/scala_validazione.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"

namespace dunor {
namespace {

MaterialiCalcolo Materiali() {
    DatiMateriali d;
    d.Rck = 300;
    d.Fyk = 4500;
    d.TipoAcciaio = "B450C";
    d.Copriferro = 2.5;
    d.CoeffOmog = 15;
    d.SigmaFeAmm = 2600;
    d.SigmaCAmm = 97.5;
    d.WLim1 = 0.4, d.WLim2 = 0.3;  // the crack widths of the "Ordinarie" exposure
    return CalcolaMateriali(d);
}

// Every number the run shows or the report prints.
bool TuttoFinito(const RisultatiScala& r) {
    const ProgettoScala& p = r.Progetto;
    const VerificheScala& v = p.Verifiche;
    const double x[] = {r.MomentoMaxPos, r.MomentoMaxNeg, r.TaglioMax, r.MomentoRara, r.MomentoQuasiPermanenteNeg,
                        p.AreaRichiesta, p.FrecciaProgetto, p.FrecciaRara, p.FrecciaQP, p.PassoRipartizione,
                        p.AscissaGinocchioSx1, p.AscissaGinocchioDx2, p.AscissaIncrocioSx, p.AscissaIncrocioDx,
                        p.InizioFerMolDInf, p.FineFerInfAppS, v.MomentoUltimoPos, v.MomentoUltimoNeg, v.XUltimoPos,
                        v.SigCRaraPos, v.SigSRaraPos, v.AperturaFessureQP, v.AperturaFessureFrNeg,
                        v.TaglioResistenteCls, v.SigmaCPos, v.SigmaFePos, v.SigmaCNeg, v.SigmaFeNeg};
    for (double a : x)
        if (!std::isfinite(a)) return false;
    for (const DiagrammiScala* D : {&r.Momento, &r.Taglio, &r.MomentoSismico})
        for (const auto& t : D->tratto)
            for (double a : t)
                if (!std::isfinite(a)) return false;
    return true;
}

enum class Esito { Rifiutato, NonEseguito, Eseguito };

struct Caso {
    int casella;
    const char* testo;
    int alleggerito, metodo;
    Esito atteso;
    const char* messaggio;  // part of the refusal or of the failed run's message
};

TEST(ValoriLimiteScala, OgniValoreRifiutatoConIlSuoMessaggioOCalcolatoFinito) {
    const Caso casi[] = {
        {kScLuceRampa, "-1", 0, 1, Esito::Rifiutato, "Luce Rampa = -1"},
        {kScLuceRampa, "0", 0, 1, Esito::Eseguito, ""},  // the landings alone, the flight vertical
        {kScLuceSbalzoSx, "0", 1, 1, Esito::Eseguito, ""},
        {kScLuceSbalzoDx, "-30", 0, 1, Esito::Rifiutato, "Luce sbalzo destro = -30"},
        {kScLuceSbalzoSx, "15", 0, 0, Esito::Eseguito, ""},  // within half the beam: dropped
        {kScLarghezzaRampa, "0", 0, 1, Esito::Rifiutato, "Larghezza Rampa = 0"},
        {kScBaseTraveAppoggioSx, "0", 0, 1, Esito::Eseguito, ""},
        {kScAltezzaTraveAppoggioDx, "0", 0, 1, Esito::Eseguito, ""},  // raised to the slab
        {kScDislivelloPianerottoli, "0", 0, 1, Esito::Rifiutato, "Dislivello nullo."},
        {kScDislivelloPianerottoli, "-170", 1, 1, Esito::Eseguito, ""},
        {kScAltezzaSolaio, "0", 0, 1, Esito::Rifiutato, "Altezza solaio=0"},
        {kScCopriferro, "8", 0, 1, Esito::Rifiutato, "Valore massimo: 8"},
        {kScCopriferro, "0", 0, 0, Esito::Rifiutato, "Valore minimo: 2"},
        {kScSpessoreSoletta, "0", 1, 1, Esito::Eseguito, ""},  // a question: the engineer may go on
        {kScLarghezzaPignatte, "0", 1, 1, Esito::Rifiutato, "Larghezza pignatte = 0"},
        {kScCaricoG1Rampa, "0", 0, 1, Esito::Eseguito, ""},
        {kScCaricoVariabile, "-400", 0, 0, Esito::Eseguito, ""},
        {kScAscissaF1, "-1", 0, 1, Esito::Rifiutato, "Ascissa Forza 1 esterna"},
        {kScCoeffOmog, "0", 0, 0, Esito::Rifiutato, "Coeff. omogen.=0"},
        // Extra digits: the run once sampled 10⁹ centimetres (memory and time without end), or
        // counted the bars of a flight 10 km wide past the whole-number range and threw.
        {kScLuceRampa, "1000000000", 0, 1, Esito::NonEseguito, "Dimensioni della scala oltre 100 m"},
        {kScLuceSbalzoDx, "99999999", 1, 0, Esito::NonEseguito, "Dimensioni della scala oltre 100 m"},
        {kScLarghezzaRampa, "1000000", 0, 1, Esito::NonEseguito, "Dimensioni della scala oltre 100 m"},
        {kScLarghezzaRampa, "9000", 0, 1, Esito::Eseguito, ""},
        // Loads typed with extra digits once reached the bar counts and gave "2ø10".
        {kScCaricoVariabile, "999999999999999999999", 0, 1, Esito::Rifiutato, "Valore troppo grande non ammesso"},
        {kScCaricoG2Pianerottolo, "4,7E+90", 1, 0, Esito::Rifiutato, "Carico fisso non strutturale sul pianerottolo"},
        {kScCaricoG1Rampa, "1000000000", 0, 1, Esito::Rifiutato, "(max 100000)"},
        {kScCaricoVariabile, "-1000000000000", 1, 1, Esito::Rifiutato, "(max 100000)"},
        {kScForzaF1, "1000000000", 0, 1, Esito::Rifiutato, "Forza conc.1 = "},
        {kScMomentoM2, "-1000000000000", 0, 0, Esito::Rifiutato, "(max 1000000)"},
        {kScCaricoVariabile, "100000", 0, 1, Esito::NonEseguito, "Diametri del ferro insufficienti."},  // at the bound
        // Sizes at 0 and −1: refused with the box's name, or a stair that stands without them.
        {kScLucePianerottoloSx, "-1", 0, 1, Esito::Rifiutato, "Luce pianerottolo sinistro = -1"},
        {kScLucePianerottoloDx, "0", 0, 1, Esito::Eseguito, ""},
        {kScLuceSbalzoSx, "-1", 1, 1, Esito::Rifiutato, "Luce sbalzo sinistro = -1"},
        {kScLarghezzaRampa, "-1", 0, 1, Esito::Rifiutato, "Larghezza Rampa = -1"},
        {kScBaseTraveAppoggioSx, "-1", 0, 1, Esito::Rifiutato, "Base appoggio sinistro = -1"},
        {kScAltezzaTraveAppoggioSx, "-1", 0, 1, Esito::Rifiutato, "Altezza appoggio sinistro = -1"},
        {kScBaseTraveAppoggioDx, "-1", 0, 1, Esito::Rifiutato, "Base appoggio destro = -1"},
        {kScAltezzaTraveAppoggioDx, "-1", 0, 1, Esito::Rifiutato, "Altezza appoggio destro = -1"},
        {kScNumGradini, "-1", 0, 1, Esito::Rifiutato, "Numero di gradini = -1"},
        {kScCopriferro, "-1", 0, 1, Esito::Rifiutato, "Valore minimo: 2"},
        {kScAltezzaSolaio, "-1", 1, 1, Esito::Rifiutato, "Valore minimo: 8"},
        {kScSpessoreSoletta, "-1", 1, 1, Esito::Rifiutato, "Spessore soletta = -1"},
        {kScLarghezzaPignatte, "-1", 1, 1, Esito::Rifiutato, "Larghezza pignatte = -1"},
    };
    const MaterialiCalcolo m = Materiali();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.casella) + " = " + c.testo);
        DatiScala d = testing::ScalaTipo();
        d.ForzaF1 = 900, d.AscissaF1 = 250;  // a force in the span, so that its terms take part
        d.TestoDati[c.casella] = c.testo;
        ConvertiDati(d);
        GeoLuce(d);
        d.MetodoCalcolo = c.metodo;
        d.SolaioAlleggerito = c.alleggerito;
        d.ModoCarichi = 0;
        if (c.alleggerito) {
            const TravettiScala t = GeoTravetto(d);
            if (t.calcolati) d.NumTravetti = t.numero, d.LarghezzaTravetto = t.larghezza, d.InterasseTravetti = t.interasse;
            d.MomentoInerzia = MomentoInerziaScala(d) / 1e8;
        }
        std::string rifiuto;
        for (const AvvisoScala& a : VerificaDati(d))
            if (a.domanda == DomandaScala::Nessuna) {
                rifiuto = a.messaggio;
                break;
            }
        if (c.atteso == Esito::Rifiutato) {
            EXPECT_NE(rifiuto.find(c.messaggio), std::string::npos) << rifiuto;
            continue;
        }
        ASSERT_EQ(rifiuto, "");
        RisultatiScala r;
        ASSERT_NO_THROW(r = AnalizzaScala(d, m, OpzioniScala{}));
        if (c.atteso == Esito::NonEseguito) {
            EXPECT_FALSE(r.Riuscito);
            EXPECT_NE(r.Messaggio.find(c.messaggio), std::string::npos) << r.Messaggio;
            EXPECT_TRUE(r.Momento[TrattoScala::Cam].empty());
            continue;
        }
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        EXPECT_TRUE(TuttoFinito(r));
        const PeriodoScala p = TempoVibrazione(d, m.Ecm);
        EXPECT_TRUE(!p.ok || std::isfinite(p.T1));
    }
}

// Past the input checks (a record built by hand), loads of 10⁹ and 10¹² kg/m² end in the design's
// message; a requirement no slab can hold raises the overflow that the design turns into its
// message, never a bar count cast out of range; a requirement that is all but nil gives the
// distribution bars the rule's largest spacing, 30 cm cut to the depth, never an overflow.
TEST(ValoriLimiteScala, ConteggiDelProgettoControllati) {
    const MaterialiCalcolo m = Materiali();
    for (double q : {1e9, 1e12, 1e21}) {
        SCOPED_TRACE(q);
        DatiScala d = testing::ScalaTipo();
        d.ModoCarichi = 0, d.SolaioAlleggerito = 0, d.MetodoCalcolo = 1;
        d.CaricoVariabile = q;
        RisultatiScala r;
        ASSERT_NO_THROW(r = AnalizzaScala(d, m, OpzioniScala{}));
        EXPECT_FALSE(r.Riuscito);
        EXPECT_FALSE(r.Messaggio.empty());
        EXPECT_TRUE(r.Progetto.ArmFerInf.empty());
    }
    {
        DatiScala d = testing::ScalaTipo();
        d.SolaioAlleggerito = 0;
        ProgettoScala p;
        TabellaDiametri(13, p);
        p.IndiceFiPrinc = p.IndiceFiSec = 1;
        p.AreaRichiesta = 1e12;  // 3.5·10¹² bars of ø6
        const auto numero = [](const auto& f) {
            try {
                f();
            } catch (const rt::Error& e) {
                return e.number();
            }
            return 0;
        };
        EXPECT_EQ(numero([&] { BarreInferioriScala(d, p); }), rt::kOverflow);
        EXPECT_EQ(numero([&] { BarreSuperioriScala(d, 1e12, p); }), rt::kOverflow);
        p.AreaRichiesta = 1e4;  // 35 368 bars: a count, however dense
        EXPECT_EQ(numero([&] { BarreInferioriScala(d, p); }), 0);
        EXPECT_EQ(p.ArmFerInf, "17684\u00F86");
    }
    // Flight and right landing of 1 cm, cover 2: the requirement is a few thousandths of a cm².
    for (const char* H : {"16", "40"}) {
        SCOPED_TRACE(H);
        DatiScala d = testing::ScalaTipo();
        d.TestoDati[kScLuceRampa] = "1";
        d.TestoDati[kScLucePianerottoloDx] = "1";
        d.TestoDati[kScCopriferro] = "2";
        d.TestoDati[kScAltezzaSolaio] = H;
        ConvertiDati(d);
        GeoLuce(d);
        d.ModoCarichi = 0, d.SolaioAlleggerito = 0, d.MetodoCalcolo = 1;
        RisultatiScala r;
        ASSERT_NO_THROW(r = AnalizzaScala(d, m, OpzioniScala{}));
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        EXPECT_EQ(r.Progetto.PassoRipartizione, std::min(30.0, d.AltezzaSolaio));
        EXPECT_EQ(r.Progetto.DiametroRipartizione, 6);
    }
}

// Every steel grade and concrete class of the lists, both methods, solid and lightened: the run
// gives finite numbers (or, where the diameters cannot reinforce, its message) and never throws.
TEST(ValoriLimiteScala, OgniAcciaioEOgniClasseDelleListe) {
    int riuscite = 0, corse = 0;
    for (const AcciaioScala& a : kAcciaiScala)
        for (const ClasseScala& k : kClassiScala)
            for (int metodo : {1, 0})
                for (int alleggerito : {0, 1}) {
                    SCOPED_TRACE(std::string(a.testo) + " " + k.testo + " " + std::to_string(metodo) + std::to_string(alleggerito));
                    DatiMateriali v;
                    v.Rck = k.Rck, v.Fyk = a.Fyk, v.TipoAcciaio = a.tipo, v.Copriferro = 2.5, v.CoeffOmog = 15;
                    v.SigmaFeAmm = a.sigma_fe;
                    v.SigmaCAmm = TensioniAmmissibiliScala(k.Rck)[0].value_or(0);
                    v.WLim1 = 0.4, v.WLim2 = 0.3;
                    const MaterialiCalcolo m = CalcolaMateriali(v);
                    ASSERT_TRUE(m.Valido) << m.Errore;
                    DatiScala d = testing::ScalaTipo();
                    d.MetodoCalcolo = metodo, d.SolaioAlleggerito = alleggerito, d.ModoCarichi = 0;
                    d.Rck = k.Rck, d.Fyk = a.Fyk, d.SigmaFeAmm = a.sigma_fe, d.SigmaCAmm = v.SigmaCAmm;
                    d.LuceSbalzoSx = 100, d.ForzaF1 = 900, d.AscissaF1 = -60, d.MomentoM1 = 300, d.AscissaM1 = 200;
                    d.MomentoInerzia = MomentoInerziaScala(d) / 1e8;
                    OpzioniScala o;
                    o.NumDiametri = a.num_diametri;
                    RisultatiScala r;
                    ASSERT_NO_THROW(r = AnalizzaScala(d, m, o));
                    ++corse;
                    if (!r.Riuscito) {
                        // No diameter holds the requirement, or none within the section passes a check.
                        EXPECT_TRUE(r.Messaggio.rfind("Diametri del ferro insufficienti.", 0) == 0 ||
                                    r.Messaggio.rfind("Verifica \"", 0) == 0)
                            << r.Messaggio;
                        continue;
                    }
                    EXPECT_TRUE(TuttoFinito(r));
                    EXPECT_GT(r.Progetto.AreaRichiesta, 0);
                    // What the design lays passes the checks of its bars.
                    const VerificaFerriScala f = VerificaFerriNonSoddisfatta(r, m, r.Progetto.Verifiche, false);
                    EXPECT_FALSE(f.Fallita) << f.Nome;
                    ++riuscite;
                }
    // The defaults' stair is an ordinary one: nearly every pairing designs it.
    EXPECT_GT(riuscite, corse * 3 / 4) << riuscite << " of " << corse;
}

}  // namespace
}  // namespace dunor
