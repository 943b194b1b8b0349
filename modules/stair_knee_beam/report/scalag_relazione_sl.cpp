// The knee-beam stair's limit-state report: the driver with chapter 1, chapter 2's internal
// forces and section checks, the signature and the save.
#include "modules/stair_knee_beam/report/scalag_relazione_sl.h"

#include <cmath>
#include <exception>
#include <functional>
#include <tuple>

#include "common/report/legami_materiali.h"
#include "common/report/relazione_scala.h"
#include "modules/stair_knee_beam/analysis/scalag_geometria.h"
#include "modules/stair_knee_beam/report/scalag_azioni_massime.h"
#include "modules/stair_knee_beam/report/scalag_computo.h"
#include "modules/stair_knee_beam/report/scalag_distinta.h"
#include "modules/stair_knee_beam/report/scalag_elementi_secondari.h"
#include "modules/stair_knee_beam/report/scalag_sollecitazioni.h"
#include "modules/stair_knee_beam/report/scalag_tabella_armature.h"
#include "modules/stair_knee_beam/report/scalag_tabelle_carichi.h"
#include "modules/stair_knee_beam/report/scalag_tabelle_geometria.h"
#include "modules/stair_knee_beam/report/scalag_verifiche_sl.h"
#include "common/bar_areas/stringhe_ferri.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr const char* kTag = "10-CFR.S ";
constexpr const char* kNonCreata = "La relazione non \xC3\xA8 stata creata: ";

double a_indice(const std::vector<double>& v, double x) {
    const long i = static_cast<long>(std::nearbyint(x));
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
}

// A step that cannot go on: its cause ends the report.
struct Interruzione : std::exception {
    explicit Interruzione(std::string m) : motivo(std::move(m)) {}
    const char* what() const noexcept override { return motivo.c_str(); }
    std::string motivo;
};

class RelazioneSLW : public relazione::ScrittoreRelazione {
public:
    RelazioneSLW(platform::RichTextBox& box, const ContestoRelazioneSG& c)
        : ScrittoreRelazione(box, c, kTag), c(c), d(*c.Dati), r(*c.Risultati), k(r.Calcolo), m(c.MaterialiRun),
          p(r.Progetto), sz(c.Sezioni ? *c.Sezioni : r.Progetto.SezioniGinocchio), font_(c.Font) {}

    const ContestoRelazioneSG& c;
    const DatiScalaG& d;
    const RisultatiScalaG& r;
    const ScalaGCalcolo& k;
    const MaterialiCalcolo& m;
    const ProgettoScalaG& p;
    const SezioniGinocchioScalaG& sz;
    int NumTabella = 0;
    std::vector<TabellaScrittaSG> tabelle;
    MomentiEstremiSG momenti;

    int P() const { return c.TabValori; }
    bool si() const { return cornice.SistemaUniMis == "SI"; }
    void riga(const std::string& s, int dopo = 1) {
        testo(s);
        acapo(dopo);
    }
    void neretto(const std::string& s, int dopo) {
        grassetto(true);
        testo(s);
        acapo(dopo);
        grassetto(false);
    }
    void capitolo(const std::string& s, int dopo) {
        dimensione(11);
        grassetto(true);
        testo(s);
        acapo(dopo);
        grassetto(false);
        dimensione(9.75);
    }

    void tabella(const std::string& didascalia, const TableCells& T, const std::string& larghezze) {
        ++NumTabella;
        const std::string cap = "Tab. " + std::to_string(NumTabella) + didascalia;
        corsivo(true);
        ScriviDidascaliaTabella(box, cap);
        corsivo(false);
        ScriviTabellaRTF(font(), box, T.rows(), T.columns(), T, "C", "L", larghezze);
        sinistra();
        tabelle.push_back({cap, T.rows(), T.columns(), T});
    }
    void tabella(const TabellaCarichiSG& t) {
        if (t.DueACapoPrima) acapo(2);
        tabella(t.Didascalia, t.Celle, t.Larghezze);
        sinistra();
        acapo(2);
    }

    // ---- the opening ----
    void apertura() {
        inizio();
        tab(40);
        centrato();
        grassetto(true);
        dimensione(11);
        const std::string t = cornice.TitoloModulo.empty() ? std::string("Scala con trave a ginocchio") : cornice.TitoloModulo;
        testo(rt::ucase(t) + " IN C.A.");
        acapo(3);
        sinistra();
        grassetto(false);
        dimensione(9.75);
        testo(std::string("Elaborazioni eseguite secondo le norme italiane ") +
              (m.Fyk == 4500 ? "(D.M. 17/01/2018)" : "(D.M. 14/9/2005)"));
        acapo(1);
        testo("col metodo semiprobabilistico agli Stati Limite.");
        acapo(2);
    }
    void schema_statico() {
        neretto("Schema statico:", 2);
        testo(TestoSchemaStaticoSG(c.VincoliMf, c.VincoliMt));
        acapo(2);
    }
    void materiali() {
        neretto("Diagrammi costitutivi dei materiali:", 2);
        relazione::LegameCalcestruzzo(*this, m);
        acapo(1);
        relazione::LegameAcciaio(*this, m);
        acapo(1);
    }
    void schema_carichi() {
        // From its file: the user's clipboard is never touched; a missing picture is named after
        // the save and the rest of the report written.
        centrato();
        acapo(1);
        immagine("_CdC.bmp");
        acapo(1);
        sinistra();
        acapo(1);
    }

    // ---- chapter 1 ----
    GeometriaRelazioneSG geometria() const { return GeometriaRelazioneSGDa(d, r); }
    CarichiRelazioneSG carichi() const { return CarichiRelazioneSGDa(d, r, momenti, si(), cornice.UMForza); }
    std::string rck() const {
        std::string t = rt::number_text(m.Rck);
        return (m.Rck >= 0 ? " " : "") + t;
    }
    void capitolo1() {
        capitolo("1.  DATI GEOMETRICI ED ELASTICI", 2);
        tab(P() - 25);
        riga("Larghezza Rampa\t[cm] " + DatoScala(d.LarghezzaRampa, 0));
        riga("Dislivello Pianerottoli\t[cm] " + DatoScala(d.DislivelloPianerottoli, 0));
        riga("Alzata\t[cm] " + F(d.AlzataGradino, "0.0"));
        riga("Pedata\t[cm] " + F(d.PedataGradino, "0.0"));
        riga("Larghezza Trombino\t[cm] " + DatoScala(d.LarghezzaTrombino, 0));
        riga("Copriferro\t[cm] " + DatoScala(d.Copriferro, 0));
        tab(P() + 10);
        riga("Coeff. di omogeneizzazione\t" + F(m.CoeffOmog, "0"), 2);
        riga("Classe del calcestruzzo\t" + m.ClasseCls);
        tab(P() + TS());
        testo("Resistenza caratteristica cubica (R");
        pedice("ck");
        riga(")\t" + cornice.UMForza + "/cm\xC2\xB2]" + rck());
        testo("Resistenza caratteristica del cls (f");
        pedice("ck");
        riga(")\t" + Ucm2() + W(m.Fck));
        testo("Resistenza di calcolo del cls (f");
        pedice("cd");
        riga(")\t" + Ucm2() + W(m.Fcd), 2);
        tab(P() + 10);
        riga("Tipo di acciaio\t" + m.TipoAcciaio);
        tab(P() + TS());
        testo("Tensione caratteristica di snervamento (f");
        pedice("yk");
        riga(")\t" + Ucm2() + W(m.Fyk));
        testo("Resistenza di calcolo dell'acciaio (f");
        pedice("yd");
        riga(")\t" + Ucm2() + W(m.Fyd), 3);

        const GeometriaRelazioneSG g = geometria();
        testo("  PIANEROTTOLI E RAMPA");
        acapo(2);
        neretto("Geometria e carichi caratteristici e di calcolo", 2);
        tabella(" - Geometria Scala", TabellaGeometriaScalaSG(g), std::string(kLarghezzeGeometriaSG));
        const CarichiRelazioneSG x0 = carichi();
        tabella(TabellaCarichiScalaSG(x0));
        acapo(2);
        testo("  TRAVE A GINOCCHIO");
        acapo(2);
        neretto("Geometria e carichi caratteristici e di calcolo", 2);
        tabella(" - Geometria trave a ginocchio", TabellaGeometriaGinocchioSG(g), std::string(kLarghezzeGeometriaSG));
        for (const TabellaCarichiSG& t : TabelleCarichiGinocchioSG(x0)) tabella(t);

        momenti = MomentiEstremiSGDa(p.Torsione, c.VincoliMt, k.LuceSbalzoSx, k.LucePianerottoloSx, k.LuceRampa,
                                     k.LucePianerottoloDx, k.LuceSbalzoDx);
        const CarichiRelazioneSG x = carichi();
        acapo(2);
        testo("  TRAVI DI TESTATA");
        acapo(2);
        tabella(" - Geometria travi di testata", TabellaGeometriaTestateSG(g), std::string(kLarghezzeGeometriaTestateSG));
        tabella(TabellaCarichiTestateSG(x));

        testo("  PIANEROTTOLO");
        acapo(2);
        neretto("   Geometria", 1);
        tab(P() - 25);
        riga("Luce\t[cm] " + W(d.LarghezzaTrombino + d.BaseTraveGinocchio + 2 * d.LarghezzaRampa));
        riga("Altezza\t[cm] " + W(d.AltezzaPianerottolo));
        if (d.SolaioAlleggerito == 1) {
            riga("Interasse Travetti\t[cm] " + W(d.InterasseTravetti));
            riga("Spessore Travetti\t[cm] " + W(d.LarghezzaTravetto));
            riga("Spessore Soletta\t[cm] " + W(d.SpessoreSoletta), 2);
        } else {
            riga("Base\t[cm] 100", 2);
        }
        tabella(TabellaCarichiPianerottoloSG(x));

        testo("  GRADINO A SBALZO");
        acapo(2);
        neretto("   Geometria", 1);
        tab(P() - 25);
        riga("Luce\t[cm] " + F(d.LarghezzaRampa + d.BaseTraveGinocchio / 2, " 0"));
        riga("Base minima\t[cm] " + F(p.Gradino.BaseMinimaGradino, " 0.0"));
        riga("Base massima\t[cm] " + F(p.Gradino.BaseMassimaGradino, " 0.0"));
        riga("Altezza utile\t[cm] " + F(p.Gradino.AltezzaGradino, " 0.0"), 2);
        tabella(TabellaCarichiGradinoSG(x));
    }

    // ---- chapter 2 ----
    void sollecitazioni() {
        capitolo("2.  TRAVE A GINOCCHIO", 2);
        neretto("Caratteristiche delle sollecitazioni", 2);
        const SollecitazioniSG s = SollecitazioniPerSezioneSG(r, c.NumSezCampata, c.VincoliMf, c.VincoliMt);
        IntestazioneSollecitazioniSG h;
        h.MetodoCalcolo = 1, h.SI = si(), h.UMForza = cornice.UMForza, h.VincoliMf = c.VincoliMf, h.VincoliMt = c.VincoliMt;
        acapo(2);
        tabella(DidascaliaSollecitazioniSG(1), TabellaSollecitazioniSG(s, h),
                std::string(s.ConLato ? kLarghezzeSollecitazioniConLato : kLarghezzeSollecitazioni));
        acapo(2);
    }

    void riga_verifica(const LineaVerificaSG& l, const BloccoVerificheSG& b) {
        const auto vl = [&](bool cond) { verifica(cond); };
        switch (l.Voce) {
            case VoceVerificaSG::AsseNeutro:
                tab(P() - 25);
                vl(l.Fallita);
                testo("Asse neutro (x/d = " + F(b.RapportoXD, "0.00") + segno + F(l.Limite, "0.00") + ")\t[cm] " +
                      F(l.Valore, "0.0"));
                break;
            case VoceVerificaSG::MomentoResistente:
                tab(P() + TM());
                vl(l.Fallita);
                testo("Momento resistente ultimo (M");
                pedice("Rd");
                testo(")\t" + Um() + W(l.Valore));
                break;
            case VoceVerificaSG::TaglioCls:
            case VoceVerificaSG::TaglioStaffe:
            case VoceVerificaSG::TaglioBielle: {
                tab(P() + TV());
                vl(l.Fallita);
                const char* t = l.Voce == VoceVerificaSG::TaglioCls      ? "Resistenza a taglio del solo cls (V"
                                : l.Voce == VoceVerificaSG::TaglioStaffe ? "Resistenza del cls con armatura a taglio (V"
                                                                         : "Resistenza sezione con armatura a taglio (V";
                testo(t);
                pedice(l.Voce == VoceVerificaSG::TaglioCls ? "Rd" : l.Voce == VoceVerificaSG::TaglioStaffe ? "Rsd" : "Rcd");
                testo(")\t" + U() + W(l.Valore));
                break;
            }
            case VoceVerificaSG::TorsioneBielle:
            case VoceVerificaSG::TorsioneStaffe:
            case VoceVerificaSG::TorsioneLongitudinale: {
                vl(l.Fallita);
                const char* t = l.Voce == VoceVerificaSG::TorsioneBielle   ? "Resistenza a torsione bielle compresse (T"
                                : l.Voce == VoceVerificaSG::TorsioneStaffe ? "Resistenza a torsione armatura staffe (T"
                                                                           : "Resistenza a torsione armat. longitudinale(T";
                testo(t);
                pedice(l.Voce == VoceVerificaSG::TorsioneBielle ? "Rcd" : l.Voce == VoceVerificaSG::TorsioneStaffe ? "Rsd" : "Rld");
                testo(")\t" + Um() + W(l.Valore));
                break;
            }
            case VoceVerificaSG::Interazione:
                tab(P() + 10);
                vl(l.Fallita);
                testo("(M");
                pedice("torc");
                testo(" / T");
                pedice("Rcd");
                testo(") + (T / V");
                pedice("Rcd");
                testo(")\t" + F(l.Valore, "0.00") + segno + "1");
                acapo(1);
                break;
            case VoceVerificaSG::MomentoRara:
            case VoceVerificaSG::MomentoQP:
                if (l.Voce == VoceVerificaSG::MomentoRara) {
                    tab(P() + TM());
                    grassetto(true);
                    testo("  Verifica stato limite di limitazione delle tensioni");
                    grassetto(false);
                    acapo(1);
                }
                tab(P() + TM());
                testo(std::string(l.Voce == VoceVerificaSG::MomentoRara ? "Momento flettente per comb. rara"
                                                                         : "Momento flettente per comb. quasi perm.") +
                      "\t" + Um() + F(l.Valore, "0.0"));
                break;
            case VoceVerificaSG::SigmaCRara:
            case VoceVerificaSG::SigmaSRara:
            case VoceVerificaSG::SigmaCQP:
            case VoceVerificaSG::SigmaSQP: {
                tab(P() + TS());
                vl(l.Fallita);
                const bool cls = l.Voce == VoceVerificaSG::SigmaCRara || l.Voce == VoceVerificaSG::SigmaCQP;
                const char* t = l.Voce == VoceVerificaSG::SigmaCRara   ? "Tensione nel cls per comb. rara ("
                                : l.Voce == VoceVerificaSG::SigmaSRara ? "Tensione nel ferro per comb. rara ("
                                : l.Voce == VoceVerificaSG::SigmaCQP   ? "Tensione nel cls per comb. quasi perm. ("
                                                                       : "Tensione nel ferro per comb. q. perm. (";
                testo(t);
                simbolo("s");
                pedice(cls ? "c" : "s");
                testo(")\t" + Ucm2() + F(l.Valore, "0.0") + segno + rt::format_number(l.Limite, ""));
                if (l.Voce == VoceVerificaSG::SigmaSQP) acapo(1);
                break;
            }
            case VoceVerificaSG::MomentoFessQP:
            case VoceVerificaSG::MomentoFessFreq: {
                const bool qp = l.Voce == VoceVerificaSG::MomentoFessQP;
                if (qp) {
                    grassetto(true);
                    testo("  Verifiche SLE - Fessurazione");
                    grassetto(false);
                    acapo(1);
                }
                tab(P() + TM());
                const bool intera = l.Valore > l.Limite;
                testo(qp ? "Momento di fessurazione per comb. q. perm.(M" : "Momento di fessurazione per comb. freq. (M");
                pedice("f");
                testo(")\t" + Um() + W(l.Valore) + (intera ? " > " : " < ") + F(l.Limite, "0.0"));
                if (intera) {
                    acapo(1);
                    testo("Trave non fessurata.");
                }
                break;
            }
            case VoceVerificaSG::AmpiezzaQP:
            case VoceVerificaSG::AmpiezzaFreq:
                tab(P() - 28);
                vl(l.Fallita);
                testo("Ampiezza delle fessure (W");
                pedice("m");
                testo(")\t[mm] " + F(l.Valore, "0.00") + segno + F(l.Limite, "0.0"));
                break;
        }
        acapo(1);
        fine_riga();
    }

    LimitiVerificheSLSG limiti() const {
        LimitiVerificheSLSG l;
        l.RapportoAsseNeutroLim = m.RapportoAsseNeutroLim;
        l.SigCLimRara = m.SigCLimRara, l.SigSLim2 = m.SigSLim2, l.SigCLimQP = m.SigCLimQP, l.SigSLim = m.SigSLim;
        l.WLim1 = m.WLim1, l.WLim2 = m.WLim2;
        l.Copriferro = d.Copriferro;
        return l;
    }
    void verifiche() {
        grassetto(true);
        testo("   Sollecitazioni e armature");
        acapo(2);
        grassetto(false);
        acapo(2);
        const AzioniMassimeSG am = TabellaAzioniMassimeSG(sz, p.Staffe.AreaStaffe, si(), cornice.UMForza);
        tabella(" - Massime sollecitazioni e armature", am.Celle, std::string(kLarghezzeAzioniMassimeSG));
        acapo(2);
        tab(P() + 10);
        riga("Armatura di ripartizione soletta\t" + p.Ripartizione.ArmRipartizione, 4);
        LimitiVerificheSLSG l = limiti();
        l.CoeffRara = r.RapportoRaraGinocchio, l.CoeffQP = r.RapportoQPGinocchio, l.CoeffFreq = r.RapportoFreqGinocchio;
        l.AltezzaTrave = d.AltezzaTraveGinocchio;
        const VerificheSLSG v = VerificheSLGinocchioSG(sz, l);
        if (!v.errore.empty()) throw Interruzione(v.errore);
        grassetto(true);
        testo("   VERIFICHE");
        acapo(2);
        grassetto(false);
        for (const BloccoVerificheSG& b : v.Blocchi) {
            box.SetSelUnderline(true);
            for (int n : b.Riferimenti) {
                const std::string& descr = sz.Descrizione[static_cast<std::size_t>(n - 1)];
                testo("Rif. " + std::to_string(n) + ": " + descr);
                acapo(1);
            }
            box.SetSelUnderline(false);
            grassetto(true);
            testo("  Verifica S.L.U.");
            acapo(1);
            grassetto(false);
            for (const LineaVerificaSG& x : b.Linee) riga_verifica(x, b);
            acapo(1);
        }
        tab(P() - 28);
        grassetto(true);
        testo(" Verifica SLE - Deformabilit\xC3\xA0");
        acapo(1);
        grassetto(false);
        riga("Abbassamento max per comb. rara\t[mm] " + F(r.RapportoRaraGinocchio * p.Flessione.AbbassamentoMassimo, "0.00"));
        riga("Abbassamento max per comb. quasi perm.\t[mm] " +
                 F(r.RapportoQPGinocchio * p.Flessione.AbbassamentoMassimo, "0.00"),
             3);
        acapo(1);
        grassetto(true);
        testo("   PROSPETTO ARMATURE");
        acapo(1);
        grassetto(false);
        acapo(2);
        tabella(" - Prospetto armature", TabellaArmatureSG(armature_tratti()), std::string(kLarghezzeArmatureSG));
        acapo(2);
    }

    ArmatureTrattiSG armature_tratti() const { return ArmatureTrattiSGDa(p, c.Riesame, d.DislivelloPianerottoli); }

    // ---- chapters 3 to 6 ----
    void elemento(const ElementoSecondarioSG& e, const EsitoElementoSG& x) {
        acapo(e.ACapoPrima);
        dimensione(11);
        grassetto(true);
        testo(e.Titolo);
        acapo(2);
        grassetto(false);
        dimensione(9.75);
        tab(P() + TM());
        riga(e.EtichettaMomento + "\t" + Um() + F(e.Momento, " 0.0;-0.0"));
        if (e.ConMomentoNegativo) riga("Momento massimo negativo\t" + Um() + F(e.MomentoNegativo, " 0.0;-0.0"));
        tab(P() + TV());
        riga(e.EtichettaTaglio + "\t" + U() + F(e.Taglio, " 0.0;-0.0"));
        tab(P() - 32);
        for (const AcciaioElementoSG& a : e.Acciai) riga(a.Etichetta + "\t" + e.UnitaArea + F(a.Area, " 0.0") + " (" + a.Barre + ")");
        tab(P() + 10);
        for (const auto& [t, v] : e.Testi) riga(t + "\t" + v);
        acapo(1);
        grassetto(true);
        testo("  Verifica S.L.U.");
        acapo(1);
        grassetto(false);
        const auto linea = [&](bool fallisce, const std::function<void()>& f) {
            verifica(fallisce);
            f();
            fine_riga();
        };
        tab(P() - 25);
        linea(x.AsseNeutro, [&] {
            riga("Asse neutro (x/d = " + F(x.RapportoXD, "0.00") + segno + F(m.RapportoAsseNeutroLim, "0.00") + ")\t[cm] " +
                 F(e.AsseNeutro, "0.0"));
        });
        tab(P() + TM());
        linea(x.MomentoResistente, [&] {
            testo("Momento resistente ultimo (M");
            pedice("Rd");
            riga(")\t" + Um() + W(e.MomentoResistente));
        });
        tab(P() + TV());
        linea(x.VRd, [&] {
            testo("Resistenza a taglio del solo cls (V");
            pedice("Rd");
            riga(")\t" + U() + W(e.VRd));
        });
        linea(x.VRsd, [&] {
            testo("Resistenza del cls con armatura a taglio (V");
            pedice("Rsd");
            riga(")\t" + U() + W(e.VRsd));
        });
        linea(x.VRcd, [&] {
            testo("Resistenza sezione con armatura a taglio (V");
            pedice("Rcd");
            riga(")\t" + U() + W(e.VRcd), 2);
        });
        grassetto(true);
        tab(P() + TM());
        testo("  Verifica stato limite di limitazione delle tensioni");
        acapo(1);
        grassetto(false);
        riga("Momento flettente per comb. rara\t" + Um() + F(e.CoeffRara * e.Momento, "0.0"));
        tab(P() + TS());
        const auto tensione = [&](bool f, const char* t, const char* ped, double v, double lim) {
            linea(f, [&] {
                testo(t);
                simbolo("s");
                pedice(ped);
                riga(")\t" + Ucm2() + F(v, "0.0") + segno + rt::format_number(lim, ""));
            });
        };
        tensione(x.SigCRara, "Tensione nel cls per comb. rara (", "c", e.SigCRara, m.SigCLimRara);
        tensione(x.SigSRara, "Tensione nel ferro per comb. rara (", "s", e.SigSRara, m.SigSLim2);
        tab(P() + TM());
        riga("Momento flettente per comb. quasi perm.\t" + Um() + F(e.CoeffQP * e.Momento, "0.0"));
        tab(P() + TS());
        tensione(x.SigCQP, "Tensione nel cls per comb. quasi perm. (", "c", e.SigCQP, m.SigCLimQP);
        tensione(x.SigSQP, "Tensione nel ferro per comb. q. perm. (", "s", e.SigSQP, m.SigSLim);
        acapo(1);
        grassetto(true);
        testo("  Verifiche SLE - Fessurazione");
        acapo(1);
        grassetto(false);
        const auto fessura = [&](const char* et, double Mf, double c, bool intera, bool linea_w, bool f, double W, double w) {
            tab(P() + TM());
            const double Ms = c * std::fabs(e.Momento);
            testo(et);
            pedice("f");
            riga(")\t" + Um() + W2(Mf) + (intera ? " > " : " < ") + F(Ms, "0.0"));
            if (intera) {
                riga("Trave non fessurata.");
            } else if (linea_w) {
                tab(P() - 28);
                linea(f, [&] {
                    testo("Ampiezza delle fessure (W");
                    pedice("m");
                    riga(")\t[mm] " + F(W, "0.00") + segno + F(w, "0.0"));
                });
            }
        };
        fessura("Momento di fessurazione per comb. q. perm.(M", e.MomFessQP, e.CoeffQP, x.NonFessurataQP, x.LineaAmpiezzaQP,
                x.AmpiezzaQP, e.AmpiezzaQP, m.WLim2);
        fessura("Momento di fessurazione per comb. freq. (M", e.MomFessFreq, e.CoeffFreq, x.NonFessurataFreq,
                x.LineaAmpiezzaFreq, x.AmpiezzaFreq, e.AmpiezzaFreq, m.WLim1);
        acapo(e.ACapoDopo);
    }
    void elementi() {
        const LimitiVerificheSLSG l = limiti();
        for (const ElementoSecondarioSG& e : ElementiSecondariSG(p, d, r)) {
            const EsitoElementoSG x = VerificheElementoSG(e, l);
            if (!x.errore.empty()) throw Interruzione(x.errore);
            elemento(e, x);
        }
    }

    // ---- chapter 7 ----
    void computo() {
        std::tie(distinta, volume) = CapitoloComputoSG(*this, c, "Calcestruzzo (" + m.ClasseCls + ")",
                                                       [&](const TabellaDistintaSG& t) { tabella(t.Didascalia, t.Celle, t.Larghezze); });
    }
    DistintaSG distinta;
    ComputoSG volume;

protected:
    FontRelazione& font() override { return font_; }

private:
    FontRelazione font_;
};

}  // namespace

std::string TestoSchemaStaticoSG(int VincoliMf, int VincoliMt) {
    std::string s;
    if (VincoliMf == 1)
        s = "Gli schemi di calcolo adottati per la trave a ginocchio sono quelli limite di trave "
            "su 2 appoggi e di trave incastrata agli estremi. Tale criterio di fascia include il "
            "reale comportamento della struttura. I gradini sono a sbalzo e incastrati alla trave. ";
    else
        s = "Lo schema di calcolo adottato per la trave a ginocchio \xC3\xA8 quello di trave "
            "su 2 appoggi. I gradini sono a sbalzo e incastrati alla trave. ";
    if (VincoliMt == 1)
        s += "I momenti torcenti sono quelli derivanti da due comportamenti limite dei pianerottoli: "
             "infinitamente rigidi e infinitamente flessibili.";
    return s;
}

GeometriaRelazioneSG GeometriaRelazioneSGDa(const DatiScalaG& d, const RisultatiScalaG& r) {
    const ScalaGCalcolo& k = r.Calcolo;
    GeometriaRelazioneSG g;
    g.LuceSbalzoSx = k.LuceSbalzoSx, g.LucePianerottoloSx = k.LucePianerottoloSx, g.LuceRampa = k.LuceRampa;
    g.LucePianerottoloDx = k.LucePianerottoloDx, g.LuceSbalzoDx = k.LuceSbalzoDx;
    g.AltezzaPianerottolo = d.AltezzaPianerottolo, g.SpessoreSolettaRampa = d.SpessoreSolettaRampa;
    g.LarghezzaRampa = d.LarghezzaRampa, g.InerziaGinocchio = k.InerziaTraveGinocchio;
    g.BaseTraveGinocchio = d.BaseTraveGinocchio, g.AltezzaTraveGinocchio = d.AltezzaTraveGinocchio;
    g.LarghezzaTrombino = d.LarghezzaTrombino;
    g.BaseTraveTestataSx = d.BaseTraveTestataSx, g.AltezzaTraveTestataSx = d.AltezzaTraveTestataSx;
    g.BaseTraveTestataDx = d.BaseTraveTestataDx, g.AltezzaTraveTestataDx = d.AltezzaTraveTestataDx;
    return g;
}

CarichiRelazioneSG CarichiRelazioneSGDa(const DatiScalaG& d, const RisultatiScalaG& r, const MomentiEstremiSG& momenti,
                                        bool SI, const std::string& UMForza) {
    const ScalaGCalcolo& k = r.Calcolo;
    const ProgettoScalaG& p = r.Progetto;
    const AzioniScalaG &z = k.Azioni, &q = k.Car;
    const TorsioneGinocchioScalaG& t = p.Torsione;
    CarichiRelazioneSG x;
    x.SI = SI, x.UMForza = UMForza;
    x.G1PianerottoloCar = q.CaricoG1Pianerottolo, x.G2PianerottoloCar = q.CaricoG2Pianerottolo;
    x.G1RampaCar = q.CaricoG1Rampa, x.G2RampaCar = q.CaricoG2Rampa, x.VariabileCar = q.CaricoVariabile;
    x.G1Pianerottolo = z.CaricoG1Pianerottolo, x.G2Pianerottolo = z.CaricoG2Pianerottolo;
    x.G1Rampa = z.CaricoG1Rampa, x.G2Rampa = z.CaricoG2Rampa, x.Variabile = z.CaricoVariabile;
    x.GinocchioSxCar = {q.CaricoG1GinocchioSx, q.CaricoG2GinocchioSx, q.CaricoQkGinocchioSx, t.MomentoTorcentePianerottoloCar};
    x.GinocchioRampaCar = {q.CaricoG1GinocchioRampa, q.CaricoG2GinocchioRampa, q.CaricoQkGinocchioRampa,
                           t.MomentoTorcenteRampaCar};
    x.GinocchioDxCar = {q.CaricoG1GinocchioDx, q.CaricoG2GinocchioDx, q.CaricoQkGinocchioDx, t.MomentoTorcentePianerottoloDxCar};
    x.GinocchioSx = {z.CaricoG1GinocchioSx, z.CaricoG2GinocchioSx, z.CaricoQkGinocchioSx, t.MomentoTorcentePianerottolo};
    x.GinocchioRampa = {z.CaricoG1GinocchioRampa, z.CaricoG2GinocchioRampa, z.CaricoQkGinocchioRampa, t.MomentoTorcenteRampa};
    x.GinocchioDx = {z.CaricoG1GinocchioDx, z.CaricoG2GinocchioDx, z.CaricoQkGinocchioDx, t.MomentoTorcentePianerottoloDx};
    x.ForzaF1 = z.ForzaF1, x.ForzaF2 = z.ForzaF2, x.ForzaF1Car = q.ForzaF1, x.ForzaF2Car = q.ForzaF2;
    x.AscissaF1 = k.AscissaF1, x.AscissaF2 = k.AscissaF2;
    x.MomentoM1 = z.MomentoM1, x.MomentoM2 = z.MomentoM2, x.MomentoM1Car = q.MomentoM1, x.MomentoM2Car = q.MomentoM2;
    x.AscissaM1 = k.AscissaM1, x.AscissaM2 = k.AscissaM2;
    x.LuceComplessiva = k.LuceComplessiva;
    x.PesoTestataSx = z.PesoTraveTestataSx, x.PesoTestataDx = z.PesoTraveTestataDx;
    x.TompagnoTestataSx = z.TompagnoTestataSx, x.TompagnoTestataDx = z.TompagnoTestataDx;
    x.PesoTestataSxCar = q.PesoTraveTestataSx, x.PesoTestataDxCar = q.PesoTraveTestataDx;
    x.TompagnoTestataSxCar = q.TompagnoTestataSx, x.TompagnoTestataDxCar = q.TompagnoTestataDx;
    x.MomEstremoTestataSx = momenti.TestataSx, x.MomEstremoTestataDx = momenti.TestataDx;
    x.MomEstremoPianerottolo = momenti.Pianerottolo;
    x.SolaioAlleggerito = d.SolaioAlleggerito, x.InterasseTravetti = d.InterasseTravetti;
    x.G1GradinoCar = q.CaricoG1Gradino, x.G2GradinoCar = q.CaricoG2Gradino, x.QkGradinoCar = q.CaricoQkGradino;
    x.G1Gradino = z.CaricoG1Gradino, x.G2Gradino = z.CaricoG2Gradino, x.QkGradino = z.CaricoQkGradino;
    x.AngoloRampa = CalcolaGeometriaScalaG(d).AngoloRampa;
    x.LuceSbalzoSx = k.LuceSbalzoSx, x.LucePianerottoloSx = k.LucePianerottoloSx;
    x.LucePianerottoloDx = k.LucePianerottoloDx, x.LuceSbalzoDx = k.LuceSbalzoDx;
    return x;
}

ArmatureTrattiSG ArmatureTrattiSGDa(const ProgettoScalaG& p, const RiesameScalaG* riesame, double DislivelloPianerottoli) {
    ArmatureTrattiSG a;
    const BarreGinocchioScalaG& b = p.Flessione.Barre;
    a.ArmFerInf = b.ArmFerInf, a.ArmFerSag = b.ArmFerSag, a.ArmFerSup = b.ArmFerSup;
    a.ArmFerInfAppS = b.ArmFerInfAppS, a.ArmFerInfAppD = b.ArmFerInfAppD, a.ArmFerAppS = b.ArmFerAppS, a.ArmFerAppD = b.ArmFerAppD;
    a.ArmFeParGinS = p.Staffe.ArmFeParGinS, a.ArmFeParGin = p.Staffe.ArmFeParGin, a.ArmFeParGinD = p.Staffe.ArmFeParGinD;
    a.StaffeGinocchioSx = p.Staffe.StaffeGinocchioSx, a.StaffeGinocchio = p.Staffe.StaffeGinocchio;
    a.StaffeGinocchioDx = p.Staffe.StaffeGinocchioDx;
    if (riesame) {
        // The bars as placed, not the design's.
        const StringheFerriSG& s = riesame->Stringhe;
        a.ArmFerInf = s.ArmFerInf, a.ArmFerSag = s.ArmFerSag, a.ArmFerSup = s.ArmFerSup;
        a.ArmFerInfAppS = s.ArmFerInfAppS, a.ArmFerInfAppD = s.ArmFerInfAppD, a.ArmFerAppS = s.ArmFerAppS;
        a.ArmFerAppD = s.ArmFerAppD;
        a.ArmFeParGinS = s.ArmFeParGinS, a.ArmFeParGin = s.ArmFeParGin, a.ArmFeParGinD = s.ArmFeParGinD;
        a.StaffeGinocchioSx = riesame->StaffeGinocchioSx, a.StaffeGinocchio = riesame->StaffeGinocchio;
        a.StaffeGinocchioDx = riesame->StaffeGinocchioDx;
    }
    a.DislivelloPianerottoli = DislivelloPianerottoli;
    return a;
}

DatiDistintaSG DatiDistintaSGDa(const ContestoRelazioneSG& c) {
    const DatiScalaG& d = *c.Dati;
    const ScalaGCalcolo& k = c.Risultati->Calcolo;
    const ProgettoScalaG& p = c.Risultati->Progetto;
    const MaterialiCalcolo& m = c.MaterialiRun;
    DatiDistintaSG x;
    x.Armature = c.Armature;
    x.Misure = c.Misure;
    x.PesoSpecAcciaio = m.PesoSpecAcciaio > 0 ? m.PesoSpecAcciaio : 0.007845;
    x.Copriferro = d.Copriferro;
    x.ArmSupTestataSx = p.TestataSx.ArmSup, x.ArmInfTestataSx = p.TestataSx.ArmInf, x.ArmPareteTestataSx = p.TestataSx.ArmParete;
    x.ArmSupTestataDx = p.TestataDx.ArmSup, x.ArmInfTestataDx = p.TestataDx.ArmInf, x.ArmPareteTestataDx = p.TestataDx.ArmParete;
    x.ArmInfPianerottolo = p.Pianerottolo.ArmInfPianerottolo, x.ArmPiegatiPianerottolo = p.Pianerottolo.ArmPiegatiPianerottolo;
    x.FerriGradino = p.Gradino.ArmGradino, x.StaffeGradini = p.Gradino.StaffeGradino, x.NumGradini = d.NumGradini;
    x.DiametroRipartitori = p.Ripartizione.DiametroRipartitore, x.PassoRipartitori = p.Ripartizione.PassoRipartitori;
    x.StaffeGinocchio = c.Riesame ? c.Riesame->StaffeGinocchio : p.Staffe.StaffeGinocchio;
    x.DiametroStaffeTestataSx = p.TestataSx.DiametroStaffe, x.PassoStaffeTestataSx = p.TestataSx.PassoStaffe;
    x.DiametroStaffeTestataDx = p.TestataDx.DiametroStaffe, x.PassoStaffeTestataDx = p.TestataDx.PassoStaffe;
    const GeometriaScalaG g = CalcolaGeometriaScalaG(d);
    x.LarghezzaRampa = d.LarghezzaRampa, x.LarghezzaTrombino = d.LarghezzaTrombino;
    x.DistanzaArmature = p.Flessione.DistanzaArmature, x.SporgenzaSx = g.SporgenzaSx, x.SporgenzaDx = g.SporgenzaDx;
    x.LucePianerottoloSx = k.LucePianerottoloSx, x.LucePianerottoloDx = k.LucePianerottoloDx;
    x.BaseTraveTestataSx = d.BaseTraveTestataSx, x.AltezzaTraveTestataSx = d.AltezzaTraveTestataSx;
    x.BaseTraveTestataDx = d.BaseTraveTestataDx, x.AltezzaTraveTestataDx = d.AltezzaTraveTestataDx;
    return x;
}

DatiComputoSG DatiComputoSGDa(const ContestoRelazioneSG& c) {
    const DatiScalaG& d = *c.Dati;
    const ScalaGCalcolo& k = c.Risultati->Calcolo;
    const MaterialiCalcolo& m = c.MaterialiRun;
    const GeometriaScalaG g = CalcolaGeometriaScalaG(d);
    DatiComputoSG x;
    x.AngoloRampa = g.AngoloRampa, x.AltezzaPianerottolo = d.AltezzaPianerottolo;
    x.LucePianerottoloSx = k.LucePianerottoloSx, x.LucePianerottoloDx = k.LucePianerottoloDx;
    x.SporgenzaSx = g.SporgenzaSx, x.SporgenzaDx = g.SporgenzaDx;
    x.BaseTraveTestataSx = d.BaseTraveTestataSx, x.AltezzaTraveTestataSx = d.AltezzaTraveTestataSx;
    x.BaseTraveTestataDx = d.BaseTraveTestataDx, x.AltezzaTraveTestataDx = d.AltezzaTraveTestataDx;
    x.LarghezzaRampa = d.LarghezzaRampa, x.LarghezzaTrombino = d.LarghezzaTrombino;
    x.SolaioAlleggerito = d.SolaioAlleggerito, x.SpessoreSoletta = d.SpessoreSoletta;
    x.LarghezzaPignatte = c.Misure.Preparata && c.Misure.LarghezzaPignatte > 0 ? c.Misure.LarghezzaPignatte : d.LarghezzaPignatte;
    x.Lateriz = c.Lateriz, x.NumLaterizi = c.Misure.Preparata ? c.Misure.NumLaterizi : 0;
    x.SpessoreSolettaRampa = d.SpessoreSolettaRampa, x.LuceRampa = k.LuceRampa, x.NumGradini = d.NumGradini;
    x.PedataGradino = d.PedataGradino, x.AlzataGradino = d.AlzataGradino;
    x.AltezzaTraveGinocchio = d.AltezzaTraveGinocchio, x.BaseTraveGinocchio = d.BaseTraveGinocchio;
    x.PesoTotaleFerri = c.Misure.Preparata ? c.Misure.PesoTotaleFerri : 0;
    x.PesoSpecAcciaio = m.PesoSpecAcciaio > 0 ? m.PesoSpecAcciaio : 0.007845;
    return x;
}

std::pair<DistintaSG, ComputoSG> CapitoloComputoSG(relazione::ScrittoreRelazione& w, const ContestoRelazioneSG& c,
                                                   const std::string& EtichettaCalcestruzzo,
                                                   const std::function<void(const TabellaDistintaSG&)>& tabella) {
    const DatiScalaG& d = *c.Dati;
    const MaterialiCalcolo& m = c.MaterialiRun;
    const auto P = [&] { return c.TabValori; };
    const auto riga = [&](const std::string& s, int dopo = 1) {
        w.testo(s);
        w.acapo(dopo);
    };
    const auto F = [](double v, const char* f) { return relazione::ScrittoreRelazione::F(v, f); };
    w.acapo(2);
    w.dimensione(11);
    w.grassetto(true);
    w.testo("7.  COMPUTO MATERIALI (per 2 rampe e 2 pianerottoli)");
    w.acapo(2);
    w.grassetto(false);
    w.dimensione(9.75);
    const DistintaSG distinta = DistintaFerriSG(DatiDistintaSGDa(c));
    for (const TabellaDistintaSG& t : TabelleDistintaSG(distinta)) {
        tabella(t);
        w.acapo(3);
    }
    w.box.SetSelUnderline(false);
    w.grassetto(false);
    const ComputoSG volume = ComputoCalcestruzzoSG(DatiComputoSGDa(c));
    const double V = volume.Volume;
    if (!c.Misure.Preparata) {
        // Without the sheet there is no steel total nor block count to print.
        w.tab(P() + 10);
        riga("Disegno esecutivo non ancora preparato");
    } else {
        w.tab(P() - 21);
        riga("Armatura (" + c.TestoAcciaio + ")\t[kg] " + rt::number_text(std::ceil(c.Misure.PesoTotaleFerri)));
    }
    w.tab(P() - 24);
    riga(EtichettaCalcestruzzo + "\t[m\xC2\xB3] " + F(V, "0.00"));
    const double n = c.Misure.Preparata ? c.Misure.NumLaterizi : 0;
    if (d.SolaioAlleggerito == 1 && n > 0) {
        const char* f = n != std::trunc(n) ? "0.0" : "0";
        const DatiComputoSG x = DatiComputoSGDa(c);
        w.tab(P() - 19);
        riga("Laterizi (" + F(d.AltezzaPianerottolo - d.SpessoreSoletta, f) + "x" + rt::number_text(x.LarghezzaPignatte) + "x" +
             rt::number_text(c.Lateriz) + ")\t[n.] " + F(n, f));
    }
    w.acapo(1);
    if (c.Misure.Preparata) {
        const double P_ = c.Misure.PesoTotaleFerri;
        const auto pc = PercentualeArmaturaSG(P_, V, m.PesoSpecCls > 0 ? m.PesoSpecCls : 2500);
        const auto ic = IncidenzaArmaturaSG(P_, V);
        w.tab(P() - 19);
        riga("Percentuale di armatura in peso\t[%] " + (pc ? F(*pc, "0.00") : std::string("---")));
        w.tab(P() - 45);
        riga("Incidenza peso armatura sul volume cls\t[kg/m\xC2\xB3] " + (ic ? F(*ic, "0.00") : std::string("---")));
    }
    w.acapo(3);
    return {distinta, volume};
}

MomentiEstremiSG MomentiEstremiSGDa(const TorsioneGinocchioScalaG& t, int VincoliMt, double LuceSbalzoSx,
                                    double LucePianerottoloSx, double LuceRampa, double LucePianerottoloDx,
                                    double LuceSbalzoDx) {
    MomentiEstremiSG e;
    if (VincoliMt == 1) {
        e.TestataSx = t.EstremoSxDaPianerottolo == 1 ? a_indice(t.TorsioneFlessSx, 0) : a_indice(t.TorsioneFlessRampa, 0);
        e.TestataDx = std::fabs(t.EstremoDxDaPianerottolo == 1 ? a_indice(t.TorsioneFlessDx, LuceSbalzoDx + LucePianerottoloDx)
                                                               : a_indice(t.TorsioneFlessRampa, LuceRampa));
        e.GinocchioSx = a_indice(t.TorsioneRigidaRampa, 0);
        e.GinocchioDx = std::fabs(a_indice(t.TorsioneRigidaRampa, LuceRampa));
    } else {
        e.TestataSx = a_indice(t.TorsioneMediaRampa, 0);
        e.TestataDx = std::fabs(a_indice(t.TorsioneMediaRampa, LuceRampa));
        e.GinocchioSx = a_indice(t.TorsioneMediaSx, LuceSbalzoSx + LucePianerottoloSx);
        e.GinocchioDx = std::fabs(a_indice(t.TorsioneMediaDx, 0));
    }
    // The right one on a tie.
    e.Pianerottolo = e.GinocchioSx > e.GinocchioDx ? e.GinocchioSx : e.GinocchioDx;
    return e;
}

RelazioneSLSG CreaFileRTF_SL_SG(platform::RichTextBox& box, const ContestoRelazioneSG& c) {
    RelazioneSLSG out;
    const bool valida = c.Dati && c.Risultati && c.Risultati->riuscito && c.Risultati->Calcolo.MetodoCalcolo == 1;
    if (!valida) {
        static const DatiScalaG nessuno_d;
        static const RisultatiScalaG nessuno_r;
        ContestoRelazioneSG vuoto = c;
        vuoto.Dati = &nessuno_d, vuoto.Risultati = &nessuno_r, vuoto.Sezioni = nullptr;
        RelazioneSLW w(box, vuoto);
        out.Esito = relazione::interrotta(w, kNonCreata, "manca un calcolo riuscito agli stati limite.");
        return out;
    }
    RelazioneSLW w(box, c);
    int passo = 0;
    const auto fine = [&](const std::string& motivo) {
        rt::log_trapped_error(kTag, passo, 5, motivo);
        out.Esito = relazione::interrotta(w, kNonCreata, motivo + ".");
        out.Tabelle = w.tabelle;
        out.Momenti = w.momenti;
        out.Distinta = w.distinta, out.Computo = w.volume;
        return out;
    };
    try {
        passo = 1;
        w.apertura();
        passo = 7;
        w.schema_statico();
        passo = 8;
        w.materiali();
        passo = 9;
        w.schema_carichi();
        passo = 10;
        w.capitolo1();
        passo = 16;
        w.sollecitazioni();
        passo = 20;
        w.verifiche();
        passo = 30;
        w.elementi();
        passo = 40;
        w.computo();
        passo = 90;
        out.Esito = w.chiusura();
    } catch (const Interruzione& x) {
        return fine(x.motivo);
    } catch (const rt::Error& x) {
        return fine("errore " + std::to_string(x.number()) + " (" + std::string(x.description()) + ")");
    } catch (const std::exception& x) {
        return fine(x.what());
    }
    out.Tabelle = w.tabelle;
    out.Momenti = w.momenti;
    out.Distinta = w.distinta, out.Computo = w.volume;
    if (!out.Esito.Salvata) {
        // The earlier file no longer stands for these bars: removed, and the one cause said.
        EsitoRelazione e = relazione::interrotta(w, kNonCreata, "impossibile salvare il file " + rt::shown_path(out.Esito.File) + ".");
        for (const auto& x : out.Esito.Messaggi)
            if (x.rfind("Impossibile salvare", 0) != 0 && x.rfind("Una o pi", 0) != 0) e.Messaggi.insert(e.Messaggi.end() - 1, x);
        out.Esito = e;
    }
    return out;
}

}  // namespace dunor
