// The stair's two calculation reports: the limit-state one with its verification chapter, and the
// allowable-stress one, with the bill of materials, the signature and the save that both close on.
#include "modules/stair_slab/report/scala_relazione.h"

#include <array>
#include <cmath>

#include "common/report/legami_materiali.h"
#include "common/report/relazione_scala.h"
#include "common/util/vettori.h"
#include "modules/stair_slab/report/scala_formati.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

constexpr const char* kNonCompletata = "Relazione non completata: ";
const std::string kM2Cella = "/m\\'b2] ";
const std::string kPuntoCella = "\\'b7";

int L(const std::string& s) { return static_cast<int>(rt::len(s)); }

std::string senza_spazi(const std::string& s) {
    std::string t;
    for (char ch : s)
        if (ch != ' ') t += ch;
    return t;
}

class RelazioneScalaW : public CapitoliScala {
public:
    RelazioneScalaW(platform::RichTextBox& box, const ContestoRelazioneScala& c, const char* tag)
        : CapitoliScala(box, c, tag), m(c.MaterialiRun), v(c.Verifiche ? *c.Verifiche : c.Risultati->Progetto.Verifiche) {}

    using CapitoliScala::d;
    const MaterialiCalcolo& m;
    const VerificheScala& v;

    // A value the run could not compute prints "n.d.": the check it takes part in fails.
    static std::string N(double x, const char* pattern) { return std::isfinite(x) ? F(x, pattern) : "n.d."; }
    static std::string NW(double x) { return std::isfinite(x) ? W(x) : "n.d."; }
    // "0" when whole, else "0.00".
    static std::string W00(double x) { return F(x, x == std::trunc(x) ? "0" : "0.00"); }
    static bool supera(double x, double limite) { return !std::isfinite(x) || !std::isfinite(limite) || x > limite; }
    bool si() const { return cornice.SistemaUniMis == "SI"; }
    int P() const { return c.PosTabRelazione; }

    void riga(const std::string& s) { testo(s + "\r\n"); }
    // A heading in bold and a chapter's title at 11 points: the lines after them go on in the
    // base font.
    void titolo(const std::string& s, int dopo = 1) {
        grassetto(true);
        testo(s);
        acapo(dopo);
        grassetto(false);
    }
    void capitolo(const std::string& s, int dopo) {
        dimensione(11);
        testo(s);
        acapo(dopo);
        dimensione(9.75);
    }
    // The chapters of actions and bars: a lightened slab's are for one joist.
    void capitolo_travetto(const std::string& s, int dopo) {
        capitolo(d.SolaioAlleggerito == 1 ? s + " (per un travetto)" : s, dopo);
    }

    // The opening both reports share, up to the module's title.
    void apertura() {
        inizio();
        NumTabella = 0;
        tab(40);
        centrato();
        grassetto(true);
        dimensione(11);
        std::string t = cornice.TitoloModulo.empty() ? std::string("Scala a soletta rampante") : cornice.TitoloModulo;
        testo(rt::ucase(t) + " IN C.A.\r\n");
        grassetto(false);
        dimensione(9.75);
    }
    void schema_statico(const char* intestazione) {
        titolo(intestazione, 2);
        if (r.Opzioni.VincoliMf)
            testo("Gli schemi di calcolo adottati sono quelli limite di trave-solaio su 2 appoggi e "
                  "di trave-solaio incastrata agli estremi. Tale criterio di fascia include il reale "
                  "comportamento della struttura.");
        else
            testo("Lo schema di calcolo adottato \xC3\xA8 quello di trave-solaio su 2 appoggi.");
        acapo(1);
    }
    // The load-scheme picture from its file; a missing one is named after the save.
    void schemi_carico() {
        centrato();
        acapo(1);
        immagine("_CdC.bmp");
        acapo(1);
        sinistra();
    }
    void dimensioni() {
        tab(P() - 25);
        riga("Larghezza Rampa\t[cm] " + DatoScala(d.LarghezzaRampa, 0));
        riga("Dislivello Pianerottoli\t[cm] " + DatoScala(d.DislivelloPianerottoli, 0));
        riga("Alzata\t[cm] " + W00(d.AlzataGradino));
        riga("Pedata\t[cm] " + W00(d.PedataGradino));
        if (d.SolaioAlleggerito == 1) {
            riga("Interasse Travetti\t[cm] " + W(d.InterasseTravetti));
            riga("Spessore Travetti\t[cm] " + W(d.LarghezzaTravetto));
            riga("Spessore Soletta\t[cm] " + DatoScala(d.SpessoreSoletta, 0));
        }
        testo("Copriferro\t[cm] " + DatoScala(d.Copriferro, 0));
        acapo(2);
    }
    // "[kg/cm²]" then Rck as the program's text of a number, a blank before a positive one.
    std::string rck() const {
        std::string t = rt::number_text(d.Rck);
        for (char& ch : t)
            if (ch == ',') ch = '.';
        return (d.Rck >= 0 ? " " : "") + t;
    }

    // Chapter 1's concrete class with its cube strength (the class at the tab stop already set),
    // and its steel grade: the lines after either go on at the strengths' tab stop.
    void classe_cls() {
        riga("Classe del calcestruzzo\t" + d.ClasseCls);
        tab(P() + TS());
        testo("Resistenza caratteristica cubica (R");
        pedice("ck");
        riga(")\t" + cornice.UMForza + "/cm\xC2\xB2]" + rck());
    }
    void tipo_acciaio() {
        tab(P() + 10);
        riga("Tipo di acciaio\t" + d.TipoAcciaio);
        tab(P() + TS());
    }

    // ---- limit states ----

    void capitolo1_SL() {
        capitolo("1.  DATI GEOMETRICI ED ELASTICI", 3);
        dimensioni();
        tab(P() + 10);
        riga("Coeff. di omogeneizzazione\t" + F(d.CoeffOmog, "0"));
        acapo(1);
        classe_cls();
        testo("Resistenza caratteristica cilindrica (f");
        pedice("ck");
        riga(")\t" + Ucm2() + W(m.Fck));
        testo("Resistenza di calcolo del cls (f");
        pedice("cd");
        riga(")\t" + Ucm2() + W(m.Fcd));
        tipo_acciaio();
        testo("Tensione caratteristica di snervamento (f");
        pedice("yk");
        riga(")\t" + Ucm2() + W(m.Fyk));
        testo("Resistenza di calcolo dell'acciaio (f");
        pedice("yd");
        testo(")\t" + Ucm2() + W(m.Fyd));
        acapo(1);
        acapo(2);
    }
    void pericolosita() {
        if (d.AzioneSismica != 1) return;
        const ScambioSismico& s = d.ValoriSismici;
        titolo("Analisi pericolosit\xC3\xA0 sismica", 1);
        if (d.SitoDaDatiSismici) {
            tab(P() - 13);
            // An island taken alone hands over no coordinates.
            const auto coordinata = [&](int i) { return s(i).vuoto() ? std::string("---") : F(s(i).numero(), "0.000"); };
            riga("Longitudine \t[\xC2\xB0] " + coordinata(2));
            riga("Latitudine \t[\xC2\xB0] " + coordinata(3));
            tab(P() - 33);
            testo("Periodo di riferimento (V");
            pedice("R");
            riga(")\t[anni] " + F(s(7).numero(), "0"));
            tab(P() + 10);
            const std::string sl = s(8).testo();
            testo("Stato Limite di riferimento (P");
            pedice("V");
            ScriviPedice(font(), box, "R", "", 5.0);
            testo("=" + rt::mid(sl, 13, 3) + "; T");
            pedice("R");
            riga("=" + s(12).testo() + " anni)\t" + rt::mid(sl, 1, 3));
            testo("Coefficiente di amplificazione stratigrafica (S");
            pedice("S");
            riga(")\t" + F(s(13).numero(), "0.0"));
            testo("Coefficiente di amplificazione topografica (S");
            pedice("T");
            riga(")\t" + F(s(14).numero(), "0.0"));
            tab(P() - 37);
            testo("Accelerazione orizzontale massima (a");
            pedice("max");
            riga(")\t[m/s\xC2\xB2] " + F(s(19).numero(), "0.0000"));
        }
        tab(P() - 13);
        testo("Periodo di vibrazione propria della struttura (T");
        pedice("1");
        riga(")\t[s] " + F(d.PeriodoProprio, "0.0000"));
        tab(P() + 10);
        testo("Coefficiente sismico verticale (S");
        pedice("ed,v");
        riga(")\t" + F(d.AccelerazioneSpettrale, "0.0000"));
        acapo(1);
    }

    // The blanks a table puts before a cell's text of the given length: each table of the two
    // reports pads its numbers by its own rule.
    using Spazi = int (*)(int lunghezza);

    // The distributed loads' table, a line for each stretch: the five headings, the blanks after
    // the unit cells, a stretch's four values (landing or flight) and how they are padded.
    void tabella_distribuiti(const char* titolo_tabella, const std::array<const char*, 5>& testata, int spazi_um,
                             const std::function<std::array<double, 4>(bool pianerottolo)>& valori, Spazi spazi) {
        const std::string um = senza_spazi(cornice.UMForza);
        didascalia(titolo_tabella);
        const std::vector<TrattoCarichi> tr = tratti_carichi();
        const int R = 3 + static_cast<int>(tr.size());
        TableCells T(5, R);
        for (int k = 1; k <= 5; ++k) T(k, 1) = testata[static_cast<std::size_t>(k - 1)];
        T(1, 2) = "\r";
        for (int k = 2; k <= 5; ++k) T(k, 2) = CellaScala(um + kM2Cella, spazi_um);
        T(5, 3) = "\r";
        for (std::size_t t = 0; t < tr.size(); ++t) {
            const int riga = 4 + static_cast<int>(t);
            const std::array<double, 4> x = valori(tr[t].pianerottolo);
            T(1, riga) = CellaScala(tr[t].nome, 2);
            for (std::size_t k = 0; k < 4; ++k) {
                const std::string s = F(x[k], "0");
                T(static_cast<int>(k) + 2, riga) = CellaScala(s, spazi(L(s)));
            }
        }
        tabella(T, R, 5, "2520;1850;1850;1850;1850");
        acapo(2);
    }

    // The table of the two concentrated forces (or couples), a line for each that is not zero: its
    // stretch, its abscissa from the left end, and the two values `valori` gives for the i-th
    // action of value k. `spazi_prima` pads the first force's abscissa where it has a rule of its own.
    void tabella_concentrate(bool forze, const char* titolo_tabella, const std::array<const char*, 4>& testata,
                             int spazi_um, const std::function<std::array<double, 2>(std::size_t i, double k)>& valori,
                             Spazi spazi, Spazi spazi_prima = nullptr) {
        const std::array<double, 2> k = forze ? std::array{d.ForzaF1, d.ForzaF2} : std::array{d.MomentoM1, d.MomentoM2};
        const std::array<double, 2> x = forze ? std::array{d.AscissaF1, d.AscissaF2} : std::array{d.AscissaM1, d.AscissaM2};
        const int n = (k[0] != 0) + (k[1] != 0);
        if (n == 0) return;
        const std::string um = senza_spazi(cornice.UMForza);
        acapo(2);
        didascalia(titolo_tabella);
        const int R = 3 + n;
        TableCells T(4, R);
        for (int j = 1; j <= 4; ++j) T(j, 1) = testata[static_cast<std::size_t>(j - 1)];
        T(1, 2) = "\r";
        T(2, 2) = "{\\f1\\fs17 [cm]}15";
        for (int j = 3; j <= 4; ++j) T(j, 2) = CellaScala(um + (forze ? "] " : kPuntoCella + "m] "), spazi_um);
        T(4, 3) = "\r";
        int riga = 4;
        for (std::size_t i = 0; i < 2; ++i) {
            if (k[i] == 0) continue;
            T(1, riga) = CellaScala(tratto_di(x[i]), 2);
            const std::string s = F(x[i] + d.LuceSbalzoSx, "0");
            T(2, riga) = CellaScala(s, (forze && i == 0 && spazi_prima ? spazi_prima : spazi)(L(s)));
            const std::array<double, 2> v = valori(i, k[i]);
            const std::string e = IntSegnoScala(v[0]), t = IntSegnoScala(v[1]);
            T(3, riga) = CellaScala(e, spazi(L(e)));
            T(4, riga) = CellaScala(t, spazi(L(t)));
            ++riga;
        }
        tabella(T, R, 4, "3320;2200;2200;2200");
        acapo(2);
    }

    // The seismic actions: the distributed loads, the forces and the couples, characteristic
    // (times S(T1)) and of the seismic combination.
    void azioni_sismiche() {
        const double cs = r.CoeffSismico, psi2 = r.Opzioni.Psi2;
        acapo(1);
        titolo("Valori caratteristici e di calcolo delle azioni sismiche", 2);
        acapo(1);
        tabella_distribuiti(" - Valori sismici caratteristici e di calcolo dei carichi distribuiti",
                            {"{\\f1\\fs17 Tratto}15", "{\\f1\\fs17 E\\dn5\\fs12 G1,perm\\dn0\\b0}10",
                             "{\\f1\\fs17 E\\dn5\\fs12 G2,perm\\dn0\\b0}10",
                             "{\\f1\\fs17 E\\f2\\dn5\\fs14\\b0 c\\f1\\dn5\\fs12\\b Q\\dn0\\b0}12",
                             "{\\f1\\fs17 q\\dn5\\fs12 d,sism\\dn0\\b0}10"},
                            si() ? 9 : 10,
                            [&](bool p) {
                                const double G1 = p ? d.CaricoG1Pianerottolo : d.CaricoG1Rampa;
                                const double G2 = p ? d.CaricoG2Pianerottolo : d.CaricoG2Rampa, Q = d.CaricoVariabile;
                                return std::array{G1 * cs, G2 * cs, Q * cs * psi2, (G1 + G2 + psi2 * Q) * (1 + cs)};
                            },
                            [](int n) { return 15 - ((n + 4) % 5); });
        const auto sismici = [&](std::size_t, double k) { return std::array{k * cs, k * (1 + cs)}; };
        tabella_concentrate(true, " - Valori sismici caratteristici e di calcolo delle forze concentrate",
                            {"{\\f1\\fs17 Tratto}22", "{\\f1\\fs17 Ascissa}12", "{\\f1\\fs17 E\\dn5\\fs12 F\\dn0\\b0}17",
                             "{\\f1\\fs17 F\\dn5\\fs12 d,sism\\dn0\\b0}14"},
                            si() ? 15 : 16, sismici, [](int n) { return 17 - ((n + 1) % 3); },
                            [](int n) { return 16 - (n % 3); });
        tabella_concentrate(false, " - Valori sismici caratteristici e di calcolo dei momenti concentrati",
                            {"{\\f1\\fs17 Tratto}22", "{\\f1\\fs17 Ascissa }12",
                             "{\\f1\\fs17 E\\dn5\\fs12 M\\dn0\\b0 }17", "{\\f1\\fs17 M\\dn5\\fs12 d,sism\\dn0\\b0 }14"},
                            si() ? 13 : 14, sismici, [](int n) { return 18 - ((n + 6) % 7); });
    }

    void capitolo2_SL() {
        capitolo_travetto("2.  CARATTERISTICHE DELLE SOLLECITAZIONI", 2);
        testo("Valori delle caratteristiche delle sollecitazioni ottenuti per la "
              "combinazione fondamentale (SLU) e per la combinazione sismica. Per entrambe "
              "le combinazioni sono stati adottati i criteri di fascia assumendo come "
              "vincoli di estremit\xC3\xA0 appoggio-appoggio ed incastro-incastro.");
        acapo(2);
        CreaRTF_Sollecitazioni();
        acapo(3);
    }

    // A checked line: bold light red and counted when it fails.
    void verificata(bool fallisce, const std::function<void()>& corpo) {
        verifica(fallisce);
        corpo();
        fine_riga();
    }

    void capitolo3_SL() {
        const double d_utile = d.AltezzaSolaio - d.Copriferro, lim = m.RapportoAsseNeutroLim;
        capitolo_travetto("3.  MASSIME SOLLECITAZIONI E ARMATURE", 2);
        titolo(" Verifiche allo S.L.U.");
        const auto flessione = [&](bool pos) {
            const double M = pos ? v.MomentoPos : v.MomentoNeg, Mu = pos ? v.MomentoUltimoPos : v.MomentoUltimoNeg;
            const double x = pos ? v.XUltimoPos : v.XUltimoNeg, A = pos ? v.AreaInfPos : v.AreaSupNeg;
            const int ax = pos ? v.AscissaMomentoMaxPos : v.AscissaMomentoMaxNeg;
            tab(P() + TM());
            riga(std::string(pos ? "Momento massimo positivo (x=" : "Momento massimo negativo (x=") + F(ax, "0") + ")\t" +
                 Um() + N(M, "0.0"));
            tab(P() - 32);
            riga(std::string(pos ? "Armatura massima inferiore" : "Armatura massima superiore") + "\t[cm\xC2\xB2] " +
                 N(A, "0.0"));
            const double xd = x / d_utile;
            tab(P() - 25);
            verificata(supera(xd, lim), [&] {
                riga("Asse neutro (x/d = " + N(xd, "0.00") + segno + F(lim, "0.00") + ")\t[cm] " + N(x, "0.0"));
            });
            tab(P() + TM());
            verificata(supera(std::fabs(M), std::fabs(Mu)), [&] {
                testo("Momento resistente ultimo (M");
                pedice("Rd");
                testo(")\t" + Um() + NW(Mu));
                acapo(2);
            });
        };
        flessione(true);
        flessione(false);
        // The slab has no shear reinforcement: the concrete alone takes the shear; the two
        // resistances with shear bars do not apply.
        const double T = v.TaglioSollecitante, VRd = v.TaglioResistenteCls;
        const std::string ax = F(r.AscissaTaglioMax, "0");
        riga("Taglio massimo (x=" + ax + ")" + std::string(static_cast<std::size_t>(std::max(0, 28 - L(ax))), ' ') + U() +
             N(T, "0.0"));
        tab(P() + TV());
        verificata(supera(T, VRd), [&] {
            testo("Resistenza a taglio del solo cls (V");
            pedice("Rd");
            riga(")\t" + U() + NW(VRd));
        });
        testo("Resistenza del cls con armatura a taglio (V");
        pedice("Rsd");
        riga(")\t" + U() + "---");
        testo("Resistenza sezione con armatura a taglio (V");
        pedice("Rcd");
        riga(")\t" + U() + "---");
        tab(P() + 10);
        testo("Armatura di ripartizione soletta\t" + r.Progetto.ArmRipartizione);
        acapo(2);

        // Service: the sections of the largest and the smallest design moment between supports.
        const auto sezione = [&](char segno_m) {
            int x = -1;
            EstremoTratto(r, 'C', 0, static_cast<int>(std::lrint(d.LuceComplessiva)), segno_m, x);
            return x >= 0 ? rt::number_text(x) : std::string();
        };
        const auto tensioni = [&](bool pos) {
            tab(P() + TM());
            riga(std::string(pos ? "Momento massimo positivo per comb. rara" : "Momento massimo negativo per comb. rara") +
                 "\t" + Um() + N(pos ? r.MomentoRaraMaxAss : std::fabs(r.MomentoRaraNeg), "0.0"));
            const auto sigma = [&](const char* nome, const char* ped, double s, double limite) {
                verificata(supera(s, limite), [&] {
                    testo(nome);
                    simbolo("s");
                    pedice(ped);
                    riga(")\t" + Ucm2() + N(s, "0.0") + segno + rt::number_text(limite));
                });
            };
            tab(P() + TS());
            sigma("Tensione nel cls per comb. rara (", "c", pos ? v.SigCRaraPos : v.SigCRaraNeg, m.SigCLimRara);
            sigma("Tensione nel ferro per comb. rara (", "s", pos ? v.SigSRaraPos : v.SigSRaraNeg, m.SigSLim2);
            tab(P() + TM());
            riga("Momento massimo per comb. quasi perm.\t" + Um() +
                 N(pos ? r.MomentoQuasiPermanenteMaxAss : std::fabs(r.MomentoQuasiPermanenteNeg), "0.0"));
            tab(P() + TS());
            sigma(pos ? "Tensione nel cls per comb. quasi perm.(" : "Tensione nel cls per comb. quasi perm. (", "c",
                  pos ? v.SigCQPPos : v.SigCQPNeg, m.SigCLimQP);
            sigma("Tensione nel ferro per comb. quasi perm.(", "s", pos ? v.SigSQPPos : v.SigSQPNeg, m.SigSLim);
        };
        const auto fessure = [&](const char* nome, double Mf, double M, double w, double wlim) {
            tab(P() + TM());
            testo(nome);
            pedice("f");
            riga(")\t" + Um() + NW(Mf) + (Mf > M ? " > " : " < ") + N(M, "0.0"));
            if (Mf > M) {
                riga("Trave non fessurata.");
            } else if (w > 0 || !std::isfinite(w)) {
                tab(P() - 28);
                verificata(supera(w, wlim), [&] {
                    testo("Ampiezza delle fessure (W");
                    pedice("m");
                    riga(")\t[mm] " + N(w, "0.00") + segno + F(wlim, "0.0"));
                });
            }
        };
        const std::string xp = sezione('+');
        titolo("  Verifiche SLE (sez. x=" + xp + ") - Stato limite di limitazione delle tensioni");
        tensioni(true);
        acapo(1);
        titolo("  Verifiche SLE (sez. x=" + xp + ") - Fessurazione");
        fessure("Momento di fessurazione per comb. q.perm.(M", v.MomentoFessurazioneQP, r.MomentoQuasiPermanenteMaxAss,
                v.AperturaFessureQP, m.WLim2);
        fessure("Momento di fessurazione per comb. freq. (M", v.MomentoFessurazioneFr, r.MomentoFrequenteMaxAss,
                v.AperturaFessureFr, m.WLim1);
        acapo(1);
        const std::string xn = sezione('-');
        titolo("  Verifiche SLE (sez. x=" + xn + ") - Stato limite di limitazione delle tensioni");
        tensioni(false);
        acapo(1);
        titolo("  Verifiche SLE (sez. x=" + xn + ") - Fessurazione");
        fessure("Momento di fessurazione per comb. q.perm.(M", v.MomentoFessurazioneQPNeg,
                std::fabs(r.MomentoQuasiPermanenteNeg), v.AperturaFessureQPNeg, m.WLim2);
        fessure("Momento di fessurazione per comb. freq. (M", v.MomentoFessurazioneFrNeg, std::fabs(r.MomentoFrequenteNeg),
                v.AperturaFessureFrNeg, m.WLim1);
        acapo(1);
        titolo(" Verifica SLE - Deformabilit\xC3\xA0");
        tab(P() - 28);
        riga("Abbassamento max per comb. rara\t[mm] " + N(r.Progetto.FrecciaRara, "0.0"));
        testo("Abbassamento max per comb. quasi perm.\t[mm] " + N(r.Progetto.FrecciaQP, "0.0"));
        acapo(3);
        acapo(2);
        ProspettoArmature();
    }

    // Chapter 4: the bill of bars, then steel, concrete, blocks and the two ratios.
    void computo() {
        const ComputoScala k = ComputoMaterialiScala(d, r.Progetto.AngoloRampa, c.NumLaterizi, c.Lateriz);
        acapo(2);
        capitolo("4.  COMPUTO MATERIALI", 2);
        // The steel is the construction sheet's total, the whole stair (every joist of a lightened
        // slab): the bill above lists one joist's bars.
        const double bill = CreaRTF_tabelle();
        const double Pf = c.PesoTotaleFerri ? *c.PesoTotaleFerri : bill;
        grassetto(false);
        box.SetSelUnderline(false);
        const double V = k.Volume, gamma = m.PesoSpecCls > 0 ? m.PesoSpecCls : 2500;
        tab(P() - 21);
        riga("Armatura (" + c.TestoAcciaio + ")\t[kg] " + (std::isfinite(Pf) ? rt::number_text(ArrotondaEccesso(Pf)) : "n.d."));
        tab(P() - 24);
        riga((d.MetodoCalcolo == 1 ? "Calcestruzzo (classe " : "Calcestruzzo (") + d.ClasseCls + ")\t[m\xC2\xB3] " +
             N(V, "0.00"));
        if (d.SolaioAlleggerito == 1 && c.NumLaterizi > 0) {
            tab(P() - 19);
            riga("Laterizi (H = " + rt::number_text(d.AltezzaSolaio - d.SpessoreSoletta) + ")\t[n.] " +
                 F(c.NumLaterizi, c.NumLaterizi == std::trunc(c.NumLaterizi) ? "0" : "0.0"));
        }
        acapo(1);
        tab(P() - 19);
        riga("Percentuale di armatura in peso\t[%] " + N(PercentualeArmaturaScala(Pf, V, gamma), "0.00"));
        tab(P() - 45);
        testo("Incidenza peso armatura sul volume cls\t[kg/m\xC2\xB3] " + N(IncidenzaArmaturaScala(Pf, V), "0.00"));
        acapo(3);
    }

    // ---- allowable stresses ----

    void capitolo1_TA() {
        acapo(1);
        capitolo("1.  DATI GEOMETRICI ED ELASTICI", 2);
        dimensioni();
        tab(P() + 10);
        classe_cls();
        const auto amm = [&](const char* nome, const char* lettera, const char* ped, double x, int dopo) {
            testo(nome);
            simbolo(lettera);
            pedice(ped);
            testo(")\t" + Ucm2() + W(x));
            acapo(dopo);
        };
        amm("Tensione ammissibile del cls (", "s", "c,amm", d.SigmaCAmm, 1);
        amm("Tensione tang. minima da taglio (", "t", "C0", d.TauC0, 1);
        amm("Tensione tang. massima da taglio (", "t", "C1", d.TauC1, 2);
        tipo_acciaio();
        amm("Tensione ammissibile dell'acciaio (", "s", "f,amm", d.SigmaFeAmm, 1);
        tab(P() + 10);
        riga("Coeff. di omogeneizzazione\t" + F(d.CoeffOmog, "0"));
        acapo(3);
        acapo(1);
        titolo("Combinazioni di carico", 2);
        testo("         Q");
        pedice("tot");
        if (d.AzioneSismica == 1) {
            const std::string cs = rt::number_text(r.CoeffSismico), cv = rt::number_text(r.CoeffSismicoVariabile);
            testo(" = (1 + " + cs + ")\xC2\xB7G");
            pedice("1");
            testo(" + (1 + " + cs + ")\xC2\xB7G");
            pedice("2");
            testo(" + (1 + " + cs + "\xC2\xB7" + cv + ")\xC2\xB7Q");
            pedice("acc");
        } else {
            testo(" = G");
            pedice("1");
            testo(" + G");
            pedice("2");
            testo(" + Q");
            pedice("acc");
        }
        acapo(2);
    }
    void carichi_TA() {
        titolo(d.AzioneSismica == 1 ? "   Carichi distribuiti con sisma" : "   Carichi distribuiti", 1);
        acapo(2);
        tabella_distribuiti(" - Valori caratteristici dei carichi distribuiti",
                            {"{\\f1\\fs17 Tratto}14", "{\\f1\\fs17 G\\dn5\\fs12 1,perm\\dn0\\b0 }10",
                             "{\\f1\\fs17 G\\dn5\\fs12 2,perm\\dn0\\b0 }10", "{\\f1\\fs17 Q\\dn5\\fs12 k1,var\\dn0\\b0 }10",
                             "{\\f1\\fs17 Q\\dn5\\fs12 tot\\dn0\\b0 }12"},
                            si() ? 8 : 9,
                            [&](bool p) {
                                return std::array{p ? d.CaricoG1Pianerottolo : d.CaricoG1Rampa,
                                                  p ? d.CaricoG2Pianerottolo : d.CaricoG2Rampa, d.CaricoVariabile,
                                                  p ? r.SLU.Pianerottolo : r.SLU.Rampa};
                            },
                            [](int n) { return 15 - ((n + 6) % 7); });
        const Spazi spazi_concentrate = [](int n) { return 18 - ((n + 6) % 7); };
        tabella_concentrate(true, " - Valori caratteristici delle forze concentrate",
                            {"{\\f1\\fs17 Tratto}21", "{\\f1\\fs17 Ascissa }12", "{\\f1\\fs17 F\\dn5\\fs12 k\\dn0\\b0 }16",
                             "{\\f1\\fs17 F\\dn5\\fs12 tot\\dn0\\b0 }15"},
                            si() ? 14 : 15, [&](std::size_t i, double k) { return std::array{k, r.SLU.F[i]}; },
                            spazi_concentrate);
        tabella_concentrate(false, " - Valori caratteristici dei momenti concentrati",
                            {"{\\f1\\fs17 Momenti}14", "{\\f1\\fs17 Ascissa }12", "{\\f1\\fs17 M\\dn5\\fs12 k\\dn0\\b0 }15",
                             "{\\f1\\fs17 M\\dn5\\fs12 tot\\dn0\\b0 }14"},
                            si() ? 12 : 13, [&](std::size_t i, double k) { return std::array{k, r.SLU.M[i]}; },
                            spazi_concentrate);
    }
    void capitolo3_TA() {
        const ProgettoScala& p = r.Progetto;
        acapo(3);
        capitolo_travetto("3.  MASSIME SOLLECITAZIONI E ARMATURE", 2);
        tab(P() + TM());
        testo("Momento massimo positivo (X=" + F(v.AscissaMomentoMaxPos, "0") + ")\t" + Um() + N(v.MomentoPos, "0.0"));
        acapo(2);
        testo("Momento massimo negativo (X=" + F(v.AscissaMomentoMaxNeg, "0") + ")\t" + Um() + N(v.MomentoNeg, "0.0"));
        acapo(2);
        tab(P() - 28);
        testo("Abbassamento massimo\t[mm] " + N(p.FrecciaProgetto, "0.0"));
        acapo(2);
        tab(P() - 32);
        testo("Armatura massima inferiore\t[cm\xC2\xB2] " + N(v.AreaInfPos, "0.0"));
        acapo(2);
        testo("Armatura massima superiore\t[cm\xC2\xB2] " + N(v.AreaSupNeg, "0.0"));
        acapo(2);
        tab(P() + 10);
        testo("Armatura di ripartizione soletta\t" + p.ArmRipartizione);
        acapo(2);
        tab(P() + TS());
        const auto controllo = [&](const char* nome, double pos, double neg, double amm) {
            // Equal stresses print the positive section.
            const bool positiva = !(neg > pos);
            const double s = positiva ? pos : neg;
            const int x = positiva ? v.AscissaMomentoMaxPos : v.AscissaMomentoMaxNeg;
            verificata(supera(s, amm) || !std::isfinite(neg), [&] {
                testo(std::string(nome) + F(x, "0") + ")\t" + Ucm2() + N(s, "0.0"));
                acapo(2);
            });
        };
        controllo("Tensione massima nel cls (X=", v.SigmaCPos, v.SigmaCNeg, d.SigmaCAmm);
        controllo("Tensione massima nel ferro (X=", v.SigmaFePos, v.SigmaFeNeg, d.SigmaFeAmm);
        ProspettoArmature();
    }
};

// A report that could not be saved: the earlier file is removed, since it no longer stands for
// these bars, and the one message says why.
EsitoRelazione non_salvata(const RelazioneScalaW& w, const EsitoRelazione& e) {
    EsitoRelazione r = relazione::interrotta(w, kNonCompletata, "impossibile salvare il file " + rt::shown_path(e.File));
    std::vector<std::string> m;
    for (const auto& x : e.Messaggi)
        if (x.rfind("Impossibile salvare", 0) != 0 && x.rfind("Una o pi", 0) != 0) m.push_back(x);
    m.push_back(r.Messaggi.back());
    r.Messaggi = m;
    return r;
}

EsitoRelazione scrivi(platform::RichTextBox& box, const ContestoRelazioneScala& c, const char* tag,
                      void (*corpo)(RelazioneScalaW&, int&)) {
    if (!c.Risultati || !c.Risultati->Riuscito) {
        ContestoRelazioneScala vuoto = c;
        static const RisultatiScala nessuno;
        vuoto.Risultati = &nessuno;
        vuoto.Verifiche = nullptr;
        RelazioneScalaW w(box, vuoto, tag);
        return relazione::interrotta(w, kNonCompletata, "manca un calcolo riuscito della scala");
    }
    RelazioneScalaW w(box, c, tag);
    int passo = 0;
    try {
        corpo(w, passo);
        passo = 90;
        EsitoRelazione e = w.chiusura();
        return e.Salvata ? e : non_salvata(w, e);
    } catch (const rt::Error& x) {
        rt::log_trapped_error(tag, passo, x.number(), x.description());
        return relazione::interrotta(w, kNonCompletata,
                                     "errore " + std::to_string(x.number()) + " (" + std::string(x.description()) + ")");
    } catch (const std::exception& x) {
        rt::log_trapped_error(tag, passo, 5, x.what());
        return relazione::interrotta(w, kNonCompletata, x.what());
    }
}

}  // namespace

EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazioneScala& c) {
    return scrivi(box, c, "09-CFR.S ", [](RelazioneScalaW& w, int& passo) {
        const DatiScala& d = w.d;
        passo = 1;
        w.apertura();
        w.acapo(4);
        passo = 5;
        w.sinistra();
        w.titolo("Normativa", 2);
        w.testo(std::string("Elaborazioni eseguite secondo le norme italiane ") +
                (w.m.Fyk == 4500 ? "(D.M. 17/01/2018)" : "(D.M. 14/9/2005)") +
                " con il metodo semiprobabilistico agli Stati Limite.");
        w.acapo(3);
        w.schema_statico("Schema statico");
        w.acapo(2);
        passo = 6;
        w.titolo("Diagrammi costitutivi dei materiali", 2);
        const MaterialiCalcolo& m = w.m;
        relazione::LegameCalcestruzzo(w, m);
        w.acapo(1);
        relazione::LegameAcciaio(w, m);
        w.acapo(2);
        passo = 7;
        w.schemi_carico();
        w.acapo(1);
        passo = 8;
        w.capitolo1_SL();
        passo = 9;
        w.pericolosita();
        w.acapo(1);
        passo = 10;
        w.CreaRTF_Geometria();
        if (d.ModoCarichi == 1) w.Relaz_AnalisiCarichi();
        w.CreaRTF_Azioni();
        passo = 20;
        if (d.AzioneSismica == 1) w.azioni_sismiche();
        w.acapo(1);
        passo = 21;
        w.capitolo2_SL();
        passo = 22;
        w.capitolo3_SL();
        passo = 23;
        w.computo();
    });
}

EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazioneScala& c) {
    return scrivi(box, c, "09-CFR.T ", [](RelazioneScalaW& w, int& passo) {
        passo = 1;
        w.apertura();
        passo = 2;
        w.sinistra();
        w.acapo(2);
        w.testo("Metodo di calcolo e verifica: Tensioni Ammissibili");
        w.acapo(1);
        w.testo("Elaborazioni eseguite secondo le norme del D.M.96");
        w.acapo(2);
        passo = 3;
        w.schema_statico("Schema statico:");
        passo = 4;
        w.schemi_carico();
        passo = 5;
        w.capitolo1_TA();
        passo = 9;
        w.CreaRTF_Geometria();
        passo = 10;
        w.carichi_TA();
        passo = 13;
        w.acapo(3);
        w.capitolo_travetto("2.  CARATTERISTICHE DELLE SOLLECITAZIONI", 2);
        w.CreaRTF_Sollecitazioni();
        passo = 14;
        w.capitolo3_TA();
        passo = 17;
        w.computo();
    });
}

EsitoRelazione CreaFileRTF(platform::RichTextBox& box, const ContestoRelazioneScala& c) {
    return c.Risultati && c.Risultati->Calcolo.dati.MetodoCalcolo == 1 ? CreaFileRTF_SL(box, c) : CreaFileRTF_TA(box, c);
}

}  // namespace dunor
