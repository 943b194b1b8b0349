// The joint tab's rules as functions of the record: the enabled controls, the options the rules
// select, the mirror boxes, the coupling of the passing options, the angle boxes' keys and Enter,
// and the check of the joint run with its five profiles looked up in the shipped table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "modules/steel_elements/analysis/nodo_configurazione.h"
#include "modules/steel_elements/analysis/nodo_profili.h"
#include "runtime/files.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

struct Nodo {
    DatiElemAcc d = DatiElemAccIniziali();
    DisposizioniNodo disp{};
    StatoControlliNodo s;
    Nodo() { s = AbilitaFrame(d, disp); }
    void casella(int k, bool si) {
        if ((d.Caselle[k] != 0) != si) CliccaCasellaNodo(d, disp, k);
        s = AbilitaFrame(d, disp);
    }
    void opzione(int o) {
        CliccaOpzioneNodo(d, disp, o);
        s = AbilitaFrame(d, disp);
    }
    int scelta(int e) const { return DisposizioneScelta(d, e); }
    bool on(int c) const { return ControlloUsabile(s, c); }
};

int Opz(int e, int c) { return ControlloEstensione(e, pDisposizione, c); }

TEST(ConfigurazioneNodo, TheDesignTimeStateMirrorsTheLeftExtensionEvenWithTheBeamUnchecked) {
    Nodo n;
    n.d.Profili[kCmbTraveSn] = "IPE 240";
    n.d.TestiNodo[kTxtAngTraSin] = "5";
    n.d.TestiNodo[kTxtDistTraSin] = "12";
    n.s = AbilitaFrame(n.d, n.disp);
    EXPECT_EQ(n.d.Caselle[kChkTraveLong], 0);
    EXPECT_EQ(n.d.Caselle[kChkTraveSn], 1) << "the left extension is checked by the rules";
    EXPECT_EQ(n.d.Caselle[kChkTraveAnt], 1);
    EXPECT_FALSE(n.s.Abilitato[cFraDes]);
    EXPECT_FALSE(n.s.Abilitato[cFraPost]);
    EXPECT_TRUE(n.s.SpecchioDes);
    EXPECT_EQ(n.s.TxtcmbDes, "IPE 240");
    EXPECT_EQ(n.s.TxtoldAngDes, "5");
    EXPECT_EQ(n.s.TxtoldDistDes, "12");
    // Nothing of the unchecked beams nor of the column takes input; the union does.
    for (int c : std::initializer_list<int>{cPilastro, cPilTratto, cTraveSn, cLongSpez, ControlloEstensione(kEstSin, pProfilo)})
        EXPECT_FALSE(n.on(c)) << c;
    EXPECT_FALSE(n.s.Bullonatura);
    EXPECT_TRUE(CasellaGrigia(cPilTratto));
    EXPECT_TRUE(CasellaGrigia(ControlloEstensione(kEstPost, pDistanza)));
    EXPECT_FALSE(CasellaGrigia(Opz(kEstSin, kPasPil)));
}

TEST(ConfigurazioneNodo, TheColumnExtensionsHoldTheBeamsToTheirLevel) {
    Nodo n;
    n.casella(kChkPilastro, true);
    n.casella(kChkTraveLong, true);
    n.casella(kChkTraveOrto, true);
    EXPECT_TRUE(n.on(cPilTratto));
    for (int c : {cLongSpez, cLongContSup, cLongContInf, cOrtoSpez, cOrtoContSup, cOrtoContInf}) EXPECT_TRUE(n.on(c)) << c;

    // The upper extension alone: "Continua superiore" off and replaced by "Continua inferiore".
    n.casella(kChkPilEstSup, true);
    EXPECT_FALSE(n.on(cPilTratto));
    EXPECT_FALSE(n.on(cLongContSup));
    EXPECT_TRUE(n.on(cLongContInf));
    EXPECT_EQ(n.d.Opzioni[kOpzLongContInf], 1);
    EXPECT_EQ(n.d.Opzioni[kOpzOrtoContInf], 1);

    // Both: "Spezzata" on every checked beam, both "Continua" off.
    n.casella(kChkPilEstInf, true);
    for (int o : {kOpzLongSpez, kOpzOrtoSpez}) EXPECT_EQ(n.d.Opzioni[o], 1) << o;
    for (int c : {cLongContSup, cLongContInf, cOrtoContSup, cOrtoContInf}) EXPECT_FALSE(n.on(c)) << c;
    EXPECT_TRUE(n.on(cLongSpez));

    // The lower one alone, from "Spezzata": the beam stays broken, "Continua inferiore" off.
    n.casella(kChkPilEstSup, false);
    EXPECT_EQ(n.d.Opzioni[kOpzLongSpez], 1);
    EXPECT_TRUE(n.on(cLongContSup));
    EXPECT_FALSE(n.on(cLongContInf));
    n.opzione(kOpzLongContSup);
    EXPECT_EQ(n.d.Opzioni[kOpzLongContSup], 1);

    // Unchecking the column frees the beams again (and "Spezzata" with them).
    n.casella(kChkPilastro, false);
    for (int c : {cLongSpez, cLongContSup, cLongContInf}) EXPECT_TRUE(n.on(c)) << c;
    for (int c : {cPilastro, cPilEstSup, cPilEstInf, cPilOrienH, cPilOrienI, cPilTratto}) EXPECT_FALSE(n.on(c)) << c;
}

TEST(ConfigurazioneNodo, BothBeamsContinuousAtOneLevelCoupleTheirPassingOptions) {
    Nodo n;
    for (int k : {kChkTraveLong, kChkTraveOrto, kChkTraveSn, kChkTraveDs, kChkTraveAnt, kChkTravePost})
        n.casella(k, true);
    // The same level: the left distance is the beams' common top, not an input.
    EXPECT_FALSE(n.on(ControlloEstensione(kEstSin, pDistanza)));
    n.opzione(kOpzSinPasPil);
    EXPECT_EQ(n.scelta(kEstDes), kPasPil);
    EXPECT_EQ(n.scelta(kEstAnt), kPasAltra);
    EXPECT_EQ(n.scelta(kEstPost), kPasAltra);
    n.opzione(kOpzAntPasPil);
    EXPECT_EQ(n.scelta(kEstPost), kPasPil);
    EXPECT_EQ(n.scelta(kEstSin), kPasAltra);
    EXPECT_EQ(n.scelta(kEstDes), kPasAltra);

    // Not the same level, neither broken: every extension passes the column.
    n.opzione(kOpzOrtoContInf);
    for (int e = 0; e < kNumEstensioni; ++e) EXPECT_EQ(n.scelta(e), kPasPil) << e;
    EXPECT_TRUE(n.on(ControlloEstensione(kEstSin, pDistanza)));
    // Back to one level with the left passing the column: the orthogonal ones pass the beam.
    n.opzione(kOpzLongContInf);
    EXPECT_EQ(n.scelta(kEstAnt), kPasAltra);
    EXPECT_EQ(n.scelta(kEstPost), kPasAltra);

    // With the orthogonal beam unchecked nothing couples, and its passing options go off.
    Nodo m;
    m.casella(kChkTraveLong, true);
    m.opzione(kOpzSinPasPil);
    EXPECT_EQ(m.scelta(kEstAnt), kPasPil);
    EXPECT_FALSE(m.on(Opz(kEstSin, kPasAltra)));
}

TEST(ConfigurazioneNodo, ABrokenBeamTakesBackTheDispositionTheUserGave) {
    Nodo n;
    n.casella(kChkTraveLong, true);
    n.opzione(kOpzLongSpez);
    n.casella(kChkTraveDs, true);
    EXPECT_TRUE(n.s.Abilitato[cFraDes]);
    EXPECT_FALSE(n.s.SpecchioDes);
    n.opzione(kOpzSinRidosPil);
    EXPECT_EQ(n.disp[kEstSin], kRidosPil);
    n.opzione(kOpzLongContSup);
    EXPECT_EQ(n.scelta(kEstSin), kPasPil) << "a continuous beam passes";
    EXPECT_FALSE(n.on(Opz(kEstSin, kRidosPil)));
    EXPECT_EQ(n.disp[kEstSin], kRidosPil) << "the rules leave the user's choice alone";
    n.opzione(kOpzLongSpez);
    EXPECT_EQ(n.scelta(kEstSin), kRidosPil);
    // "Prosecuzione" of each side only with the other side there.
    EXPECT_TRUE(n.on(Opz(kEstSin, kProsec)));
    n.casella(kChkTraveDs, false);
    EXPECT_FALSE(n.on(Opz(kEstSin, kProsec)));

    // A project read with the left "A ridosso trave ortogonale" on a broken beam keeps it.
    DatiElemAcc d = DatiElemAccIniziali();
    d.Caselle[kChkTraveLong] = d.Caselle[kChkTraveSn] = d.Caselle[kChkTraveOrto] = d.Caselle[kChkTraveAnt] = 1;
    SelezionaOpzione(d, kOpzLongSpez);
    SelezionaOpzione(d, kOpzSinRidosOrto);
    const DisposizioniNodo letto = DisposizioniDaDati(d);
    EXPECT_EQ(letto[kEstSin], kRidosAltra);
    AbilitaFrame(d, letto);
    EXPECT_EQ(DisposizioneScelta(d, kEstSin), kRidosAltra);
    // An extension none of whose lines is set stands on its fifth option, code 1.
    SelezionaDisposizione(d, kEstAnt, kPasAltra);
    EXPECT_EQ(DisposizioniDaDati(d)[kEstAnt], kPasAltra);
}

TEST(ConfigurazioneNodo, TheUnionAndTheAngleBoxesKeysAndEnter) {
    Nodo n;
    EXPECT_FALSE(n.s.Bullonatura);
    n.opzione(kOpzBullonata);
    EXPECT_TRUE(n.s.Bullonatura);
    n.opzione(kOpzSaldata);
    EXPECT_FALSE(n.s.Bullonatura);

    EXPECT_EQ(TastoAngoloNodo('.'), ',');
    EXPECT_EQ(TastoAngoloNodo(','), ',');
    EXPECT_EQ(TastoAngoloNodo('a'), 'a');
    EXPECT_EQ(TastoAngoloNodo('-'), '-');

    // All four angle boxes usable: the cycle runs 4, 6, 8, 10 and back, over the empty slots.
    for (int k : {kChkTraveLong, kChkTraveOrto, kChkTraveSn, kChkTraveDs, kChkTraveAnt, kChkTravePost})
        n.casella(k, true);
    n.opzione(kOpzLongSpez);
    n.opzione(kOpzOrtoSpez);
    std::vector<int> giro;
    for (int c = 0, i = 0; i < 5; ++i) giro.push_back(c = ProssimoCampoNodo(n.s, c));
    EXPECT_EQ(giro, (std::vector<int>{4, 6, 8, 10, 4}));
    // A continuous longitudinal beam: its right frame is off, Enter passes over it.
    n.opzione(kOpzLongContInf);
    EXPECT_EQ(ProssimoCampoNodo(n.s, 4), 8);
    // No box usable: Enter stays where it is.
    Nodo vuoto;
    EXPECT_EQ(ProssimoCampoNodo(vuoto.s, 3), 3);
    EXPECT_EQ(EstensioneDelCampo(5), -1);
}

// Random users: whatever the sequence of clicks on usable controls, the record it leaves is one
// the rules keep as it is (the tab is the function of the choices made), and the choices agree
// with the rules' own statements.
TEST(ConfigurazioneNodo, AnySequenceOfClicksEndsInTheStateOfItsFinalChoices) {
    std::mt19937 gen(175);
    const std::vector<int> caselle = {kChkPilastro, kChkPilEstSup, kChkPilEstInf, kChkTraveLong, kChkTraveSn,
                                      kChkTraveDs,  kChkTraveOrto, kChkTraveAnt,  kChkTravePost};
    const int caselle_ctrl[] = {cPilastro, cPilEstSup, cPilEstInf, -1, cTraveSn, cTraveDs, -1, cTraveAnt, cTravePost};
    std::vector<std::pair<int, int>> opzioni = {{kOpzLongSpez, cLongSpez},       {kOpzLongContSup, cLongContSup},
                                                {kOpzLongContInf, cLongContInf}, {kOpzOrtoSpez, cOrtoSpez},
                                                {kOpzOrtoContSup, cOrtoContSup}, {kOpzOrtoContInf, cOrtoContInf},
                                                {kOpzSaldata, -1},               {kOpzBullonata, -1},
                                                {kOpzPilOrienH, cPilOrienH},     {kOpzPilOrienI, cPilOrienI}};
    for (int e = 0; e < kNumEstensioni; ++e)
        for (int c = 0; c < kNumDisposizioni; ++c) opzioni.push_back({OpzioneDisposizione(e, c), Opz(e, c)});
    for (int prova = 0; prova < 300; ++prova) {
        Nodo n;
        for (int passo = 0; passo < 30; ++passo) {
            const int i = std::uniform_int_distribution<int>(0, static_cast<int>(caselle.size() + opzioni.size()) - 1)(gen);
            if (i < static_cast<int>(caselle.size())) {
                const int c = caselle_ctrl[i];
                if (c >= 0 && !n.on(c)) continue;
                CliccaCasellaNodo(n.d, n.disp, caselle[i]);
            } else {
                const auto [o, c] = opzioni[i - caselle.size()];
                if (c >= 0 && !n.on(c)) continue;
                CliccaOpzioneNodo(n.d, n.disp, o);
            }
            const DatiElemAcc scelte = n.d;
            n.s = AbilitaFrame(n.d, n.disp);
            ASSERT_EQ(n.d, scelte) << "trial " << prova << " step " << passo << ": the rules changed the choices";
            const DatiElemAcc& d = n.d;
            // A continuous beam's right (rear) extension passes as the left (front) one does.
            if (!d.Opzioni[kOpzLongSpez]) {
                EXPECT_EQ(n.scelta(kEstDes), n.scelta(kEstSin));
                EXPECT_TRUE(n.scelta(kEstSin) == kPasPil || n.scelta(kEstSin) == kPasAltra);
                EXPECT_EQ(d.Caselle[kChkTraveSn], 1);
            }
            if (!d.Opzioni[kOpzOrtoSpez]) {
                EXPECT_EQ(n.scelta(kEstPost), n.scelta(kEstAnt));
            }
            // Both column extensions of a checked column hold every checked beam broken.
            if (d.Caselle[kChkPilastro] && d.Caselle[kChkPilEstSup] && d.Caselle[kChkPilEstInf]) {
                if (d.Caselle[kChkTraveLong]) {
                    EXPECT_EQ(d.Opzioni[kOpzLongSpez], 1);
                }
                if (d.Caselle[kChkTraveOrto]) {
                    EXPECT_EQ(d.Opzioni[kOpzOrtoSpez], 1);
                }
            }
            // A broken checked beam shows each checked extension's own disposition.
            if (d.Opzioni[kOpzLongSpez] && d.Caselle[kChkTraveLong] && d.Caselle[kChkTraveSn]) {
                EXPECT_EQ(n.scelta(kEstSin), n.disp[kEstSin]);
            }
            EXPECT_EQ(n.s.Bullonatura, d.Opzioni[kOpzBullonata] == 1);
        }
    }
}

// The run's check, in its order, and the five profiles looked up in the shipped table.
struct CasoControllo {
    const char* nome;
    void (*prepara)(Nodo&);
    const char* messaggio;  // "" passes
    int controllo;
};

void colonna(Nodo& n, const char* l) {
    n.casella(kChkPilastro, true);
    n.d.TestiNodo[kTxtPilTratto] = l;
}

TEST(ControlloNodo, TheRunRefusesWhatCannotBeDrawn) {
    const TabellaProfiliAcciaio t = LeggiProfiliAcciaio(fs::path(DUNOR_DATA_DIR) / kFileProfiliAcciaio);
    ASSERT_TRUE(t.Errore.empty()) << t.Errore;
    const CasoControllo casi[] = {
        {"empty length", [](Nodo& n) { colonna(n, " "); }, kMsgCampoVuoto, cPilTratto},
        {"length 300", [](Nodo& n) { colonna(n, "300"); }, "", -1},
        {"length 300,5", [](Nodo& n) { colonna(n, "300,5"); }, "", -1},
        {"length abc", [](Nodo& n) { colonna(n, "abc"); }, kMsgValoreNonAmmesso, cPilTratto},
        {"length 0", [](Nodo& n) { colonna(n, "0"); }, kMsgValoreNonAmmesso, cPilTratto},
        {"length -300", [](Nodo& n) { colonna(n, "-300"); }, kMsgValoreNonAmmesso, cPilTratto},
        {"length 30cm", [](Nodo& n) { colonna(n, "30cm"); }, kMsgValoreNonAmmesso, cPilTratto},
        {"both extensions, the box off",
         [](Nodo& n) {
             colonna(n, "");
             n.casella(kChkPilEstSup, true);
             n.casella(kChkPilEstInf, true);
         },
         "", -1},
        {"left distance abc",
         [](Nodo& n) {
             colonna(n, "300");
             n.casella(kChkTraveLong, true);
             n.opzione(kOpzLongSpez);
             n.d.TestiNodo[kTxtDistTraSin] = "abc";
         },
         kMsgValoreNonAmmesso, ControlloEstensione(kEstSin, pDistanza)},
        {"left distance -1",
         [](Nodo& n) {
             colonna(n, "300");
             n.casella(kChkTraveLong, true);
             n.d.TestiNodo[kTxtDistTraSin] = "-1";
         },
         kMsgValoreNonAmmesso, ControlloEstensione(kEstSin, pDistanza)},
        {"left distance empty",
         [](Nodo& n) {
             colonna(n, "300");
             n.casella(kChkTraveLong, true);
         },
         "", -1},
        {"right distance abc behind the mirror",
         [](Nodo& n) {
             colonna(n, "300");
             n.casella(kChkTraveLong, true);
             n.casella(kChkTraveDs, true);
             n.d.TestiNodo[kTxtDistTraDes] = "abc";
         },
         "", -1},
        {"the orthogonal beam alone, the longitudinal broken",
         [](Nodo& n) {
             n.opzione(kOpzLongSpez);
             n.casella(kChkTraveOrto, true);
             n.casella(kChkTraveAnt, true);
             n.casella(kChkTravePost, true);
         },
         kMsgNessunNodo, -1},
        {"the orthogonal beam alone, the longitudinal continuous",
         [](Nodo& n) {
             n.casella(kChkTraveOrto, true);
             n.casella(kChkTraveAnt, true);
         },
         kMsgNessunNodo, -1},
        {"column HE 200 A",
         [](Nodo& n) {
             colonna(n, "300");
             n.d.Profili[kCmbPilastro] = "HE 200 A";
         },
         "Profilo non presente nella tabella dei profili: HE 200 A", -1},
        {"front profile missing where the left passes the orthogonal beam",
         [](Nodo& n) {
             colonna(n, "300");
             n.casella(kChkTraveLong, true);
             n.opzione(kOpzLongSpez);
             n.d.Profili[kCmbTraveAnt] = "IPE 999";
             n.opzione(kOpzSinRidosOrto);
         },
         "Profilo non presente nella tabella dei profili: IPE 999", -1},
    };
    for (const CasoControllo& c : casi) {
        Nodo n;
        n.d.Profili = {"HEA 200", "IPE 200", "IPE 200", "IPE 200", "IPE 200"};
        c.prepara(n);
        n.s = AbilitaFrame(n.d, n.disp);
        AggiornaValoriElemAcc(n.d);
        const ProfiliNodo p = PreparaNodo(n.d, t);
        const EsitoControlloNodo e = ControllaDatiNodo(n.d, n.s, p);
        EXPECT_EQ(e.Valido, std::string(c.messaggio).empty()) << c.nome;
        EXPECT_EQ(e.Messaggio, c.messaggio) << c.nome;
        EXPECT_EQ(e.Controllo, c.controllo) << c.nome;
    }
}

// The shipped table with the column's record damaged as a broken copy leaves it (its centroid and
// root radius no numbers): the table is refused, and the run says why instead of accepting a
// column of no size.
TEST(ControlloNodo, ADamagedTableStopsTheRunWithItsOwnMessage) {
    const fs::path dir = dunor::testing::temp_root() / "profili_danneggiati";
    fs::create_directories(dir);
    std::string byte = rt::read_file(fs::path(DUNOR_DATA_DIR) / kFileProfiliAcciaio);
    std::size_t numero = 0;
    for (std::size_t q = 0; q < byte.size(); q += kRecordProfilo)
        if (byte.compare(q, 12, "HEA 200     ") == 0) {
            numero = q / kRecordProfilo + 1;
            const double nan = std::numeric_limits<double>::quiet_NaN();
            for (int v : {kValXG, kValRaggio}) std::memcpy(byte.data() + q + 12 + 8 * v, &nan, 8);
        }
    ASSERT_GT(numero, 0u);
    std::ofstream(dir / kFileProfiliAcciaio, std::ios::binary | std::ios::trunc) << byte;
    const TabellaProfiliAcciaio t = LeggiProfiliAcciaio(dir / kFileProfiliAcciaio);
    const std::string atteso = "Il file Profili.acc contiene dati non validi nel record " + std::to_string(numero) +
                               " (\"HEA 200\"): la verifica non può essere eseguita.";
    EXPECT_EQ(t.Errore, atteso);
    Nodo n;
    n.d.Profili = {"HEA 200", "IPE 200", "IPE 200", "IPE 200", "IPE 200"};
    colonna(n, "300");
    AggiornaValoriElemAcc(n.d);
    const ProfiliNodo p = PreparaNodo(n.d, t);
    for (const DimensioniProfilo& dim : p.Dimensioni) EXPECT_FALSE(std::isnan(dim.Larghezza));
    const EsitoControlloNodo e = ControllaDatiNodo(n.d, n.s, p);
    EXPECT_FALSE(e.Valido);
    EXPECT_EQ(e.Messaggio, atteso);
    fs::remove_all(dir);
}

TEST(ControlloNodo, TheFiveProfilesComeFromTheTableAndNothingStale) {
    const TabellaProfiliAcciaio t = LeggiProfiliAcciaio(fs::path(DUNOR_DATA_DIR) / kFileProfiliAcciaio);
    DatiElemAcc d = DatiElemAccIniziali();
    d.Profili = {"HEA 200", "IPE 300", "IPE 999", "IPE 240", "IPE 200"};  // column, front, right, rear, left
    ProfiliNodo p = PreparaNodo(d, t);
    EXPECT_EQ(p.NomeProfilo, (std::array<std::string, 5>{"HEA 200", "IPE 200", "IPE 200", "IPE 300", "IPE 300"}));
    const RecordProfiloAcciaio* ipe = CercaProfilo(t, "IPE 200");
    ASSERT_NE(ipe, nullptr);
    EXPECT_EQ(p.Dimensioni[1].Altezza, ipe->Valori[kValH]);
    EXPECT_EQ(p.Dimensioni[1].RaggioRaccordo, ipe->Valori[kValRaggio]);
    EXPECT_GT(p.Dimensioni[1].RaggioRaccordo, 0);
    // The longitudinal beam broken: the right takes its own name, which the table lacks.
    SelezionaOpzione(d, kOpzLongSpez);
    p = PreparaNodo(d, t);
    EXPECT_FALSE(p.Trovato[2]);
    EXPECT_EQ(p.Dimensioni[2].Altezza, 0);
    // A missing table finds nothing.
    const TabellaProfiliAcciaio nessuna = LeggiProfiliAcciaio(fs::path(DUNOR_DATA_DIR) / "manca.acc");
    EXPECT_FALSE(nessuna.Errore.empty());
    p = PreparaNodo(d, nessuna);
    for (bool b : p.Trovato) EXPECT_FALSE(b);
}

}  // namespace
}  // namespace dunor
