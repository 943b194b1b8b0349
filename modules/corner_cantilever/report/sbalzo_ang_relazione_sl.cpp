#include "modules/corner_cantilever/report/sbalzo_ang_relazione_sl.h"

#include <cmath>

#include "modules/corner_cantilever/report/sbalzo_ang_scrittore.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor::relazione_sbalzo_ang {

namespace {

using relazione::ScrittoreRelazione;
std::string F(double v, const char* p) { return ScrittoreRelazione::F(v, p); }
std::string W(double v) { return ScrittoreRelazione::W(v); }

// "label (<greek><sub>)\tunit value" at B + offset.
void simbolica(ScrittoreSbalzoAng& w, int offset, const std::string& prima, const char* lettera, const std::string& ped,
               const std::string& resto, int dopo = 1) {
    w.tab(w.B + offset);
    w.testo(prima);
    if (lettera) w.simbolo(lettera);
    w.pedice(ped);
    w.testo(")\t" + resto);
    w.acapo(1);
    w.fine_riga();
    w.acapo(dopo - 1);
}

void norme_e_leggi(ScrittoreSbalzoAng& w) {
    const MaterialiCalcolo& m = w.m;
    w.titoletto(" Normativa e Metodo di calcolo");
    w.testo(std::string("Elaborazioni eseguite secondo le norme italiane ") +
            (w.d.Fyk == 4500 ? "(D.M. 17/01/2018)" : "(D.M. 14/9/2005)") + " ");
    w.testo("col metodo semiprobabilistico agli Stati Limite.");
    w.acapo(2);
    w.schema_statico();
    w.titoletto(" Diagrammi costitutivi dei materiali");
    w.testo("\tCalcestruzzo:");
    w.acapo(1);
    const auto punto = [&](const std::string& s) { w.testo("\t\t\t\xE2\x80\xA2 " + s); };
    punto("diagramma ");
    w.simbolo("s");
    w.testo("-");
    w.simbolo("e");
    w.testo(" parabola-rettangolo");
    w.acapo(1);
    punto("fattore per carichi di lunga durata ");
    w.simbolo("a");
    w.testo(" = 0,85");
    w.acapo(1);
    punto("fattore di sicurezza del materiale ");
    w.simbolo("g");
    w.pedice("c");
    w.testo(" = " + F(m.GammaC, "0.00"));
    w.acapo(1);
    punto("allungamenti specifici: ");
    w.simbolo("e");
    w.pedice("c2");
    w.testo(" = " + F(100 * m.EpsC2, "0.0") + "%; ");
    w.simbolo("e");
    w.pedice("cu");
    w.testo(" = " + F(100 * m.EpsCu, "0.00") + "%");
    w.acapo(1);
    w.testo("\tAcciaio:");
    w.acapo(1);
    punto("diagramma ");
    w.simbolo("s");
    w.testo("-");
    w.simbolo("e");
    w.testo(" " + m.LegameAcciaio);
    w.acapo(1);
    punto("fattore di sicurezza del materiale ");
    w.simbolo("g");
    w.pedice("s");
    w.testo(" = " + F(m.GammaS, "0.00"));
    w.acapo(1);
    punto("allungamenti specifici: ");
    w.simbolo("e");
    w.pedice("yd");
    w.testo(" = " + F(100 * m.EpsYd, "0.000") + "%; ");
    w.simbolo("e");
    w.pedice("ud");
    w.testo(" = " + F(100 * m.EpsUd, "0.00") + "%");
    w.acapo(2);
}

void dati(ScrittoreSbalzoAng& w) {
    const DatiSbalzoAng& d = w.d;
    const RisultatiSbalzoAng& r = w.r;
    const MaterialiCalcolo& m = w.m;
    w.capitolo("1.  DATI GEOMETRICI ED ELASTICI");
    w.titoletto(" Geometria");
    w.geometria();
    w.riga(10, "Coeff. di omogeneizzazione", F(d.CoeffOmog, "#"), 2);

    w.titoletto(" Carichi");
    const int tc = w.T(-45, -55);
    const std::string um2 = w.cornice.UMForza + "/m\xC2\xB2] ";
    const auto carico = [&](const std::string& prima, const char* greca, const char* ped1, const char* mezzo,
                            const char* ped2, double v, int dopo = 1) {
        w.tab(w.B + tc);
        w.testo(prima);
        if (greca) {
            w.simbolo(greca);
            w.pedice(ped1);
            w.testo(mezzo);
            w.pedice(ped2);
        } else {
            w.pedice(ped1);
        }
        w.testo(")\t" + um2 + W(v));
        w.acapo(dopo);
    };
    carico("Valore caratteristico fisso strutturale (G", nullptr, "1", "", "", r.CaricoG1);
    carico("Valore caratteristico fisso non strutturale(G", nullptr, "2", "", "", r.CaricoG2);
    carico("Valore caratteristico variabile (Q", nullptr, "k1", "", "", r.CaricoQ, 2);
    carico("Valore di calcolo fisso strutturale (", "g", "G1", "\xC2\xB7G", "1", r.CaricoG1Calcolo);
    carico("Valore di calcolo fisso non strutturale (", "g", "G2", "\xC2\xB7G", "2", r.CaricoG2Calcolo);
    carico("Valore di calcolo variabile (", "g", "Q1", "\xC2\xB7Q", "k1", r.CaricoQCalcolo, 2);

    w.titoletto(" Materiali");
    w.riga(10, "Classe del calcestruzzo", m.ClasseCls.empty() ? d.ClasseCls : m.ClasseCls);
    const int ts = w.TS();
    const std::string us = w.Ucm2();
    simbolica(w, ts, "Resistenza caratteristica cubica (R", nullptr, "ck",
              w.cornice.UMForza + "/cm\xC2\xB2] " + rt::number_text(m.Rck > 0 ? m.Rck : d.Rck));
    simbolica(w, ts, "Resistenza caratteristica cilindrica (f", nullptr, "ck", us + W(m.Fck));
    simbolica(w, ts, "Resistenza di calcolo del cls (f", nullptr, "cd", us + W(m.Fcd));
    simbolica(w, ts, "Resistenza tangenziale di calcolo (", "t", "Rd", us + ScrittoreRelazione::W2(m.TauRd));
    simbolica(w, ts, "Resistenza a trazione per flessione (f", nullptr, "cfk", us + W(m.Fcfm), 2);
    w.riga(10, "Tipo di acciaio", m.TipoAcciaio.empty() ? d.TipoAcciaio : m.TipoAcciaio);
    simbolica(w, ts, "Tensione caratteristica di snervamento (f", nullptr, "yk", us + W(m.Fyk));
    simbolica(w, ts, "Resistenza di calcolo dell'acciaio (f", nullptr, "yd", us + W(m.Fyd), 3);
}

// The x/d line: the ratio against its limit, and the depth of the neutral axis.
void asse_neutro(ScrittoreSbalzoAng& w, double x, double d_utile) {
    const double q = d_utile > 0 ? x / d_utile : 0;
    w.verifica(w.m.RapportoAsseNeutroLim < q);
    w.marcata(-25, "Asse neutro (x/d = " + F(q, "0.00") + w.segno + F(w.m.RapportoAsseNeutroLim, "0.00") + ")",
              "[cm] " + F(x, "0.0"));
}

void momento_ultimo(ScrittoreSbalzoAng& w, double M, double MRd) {
    w.verifica(std::fabs(M) > std::fabs(MRd));
    simbolica(w, w.TM(), "Momento resistente ultimo (M", nullptr, "Rd", w.Um() + W(MRd));
}

void trave(ScrittoreSbalzoAng& w) {
    const RisultatiSbalzoAng& r = w.r;
    const MaterialiCalcolo& m = w.m;
    w.trave_dimensioni();
    w.riga(-32, "Armatura superiore",
           "[cm\xC2\xB2] " + F(r.AreaFerroTraveNec, "0.00") + " (" + (r.FerriSupTrave.empty() ? "-" : r.FerriSupTrave) +
               ")");
    w.riga(10, "Armatura inferiore", r.FerriInfTrave.empty() ? std::string("-") : r.FerriInfTrave);
    w.riga(-49, "Armatura a staffe necessaria",
           "[cm\xC2\xB2/m] " + F(r.AreaStaffeNec, "0.00") + " (" + r.StaffeTrave + ")", 2);
    if (!w.v.ErroreTrave.empty()) {
        w.non_verificabile("della trave di contrappeso", w.v.ErroreTrave);
        w.acapo(1);
        return;
    }

    w.corsivo(true);
    w.testo("  Verifiche SLU");
    w.acapo(1);
    w.corsivo(false);
    asse_neutro(w, r.AsseNeutroTrave, w.AltezzaUtileSolaio());
    momento_ultimo(w, r.MomentoTraveContrappeso, r.MomentoUltimoTrave);
    const double P = r.CaricoRisultante;
    // The concrete alone fails the beam only when the stirrups or the struts fail too.
    w.verifica(P > r.VRdTrave && (P > r.VRsdTrave || P > r.VRcdTrave));
    simbolica(w, w.TV(), "Resistenza a taglio del solo cls (V", nullptr, "Rd", w.U() + F(r.VRdTrave, "0"));
    w.verifica(P > r.VRsdTrave);
    simbolica(w, w.TV(), "Resistenza del cls con armatura a taglio (V", nullptr, "Rsd", w.U() + F(r.VRsdTrave, "0"));
    w.verifica(P > r.VRcdTrave);
    simbolica(w, w.TV(), "Resistenza sezione con armatura a taglio (V", nullptr, "Rcd", w.U() + F(r.VRcdTrave, "0"), 2);

    w.corsivo(true);
    w.testo("  Verifiche SLE - Stato limite di limitazione delle tensioni");
    w.acapo(1);
    w.corsivo(false);
    const auto limite = [&](const std::string& prima, const char* lettera, const char* ped, double s, double lim,
                            int dopo = 1) {
        w.verifica(s > lim);
        simbolica(w, w.TS(), prima, lettera, ped, w.Ucm2() + F(s, "0.0") + w.segno + rt::number_text(lim), dopo);
    };
    limite("Tensione nel cls per comb. rara (", "s", "c", r.SigCRaraTrave, m.SigCLimRara);
    limite("Tensione nel ferro per comb. rara (", "s", "s", r.SigSRaraTrave, m.SigSLim2);
    limite("Tensione nel cls per comb. quasi perm.(", "s", "c", r.SigCQPTrave, m.SigCLimQP);
    limite("Tensione nel ferro per comb. quasi perm.(", "s", "s", r.SigSQPTrave, m.SigSLim, 2);

    w.corsivo(true);
    w.testo("  Verifiche SLE - Fessurazione");
    w.acapo(1);
    w.corsivo(false);
    const auto fessure = [&](const std::string& prima, double Mf, double k, double amp, double wlim) {
        const double Me = r.MomentoTraveContrappeso * k;
        simbolica(w, w.TM(), prima, nullptr, "f",
                  w.Um() + W(Mf) + (Mf > Me ? " > " : " < ") + F(Me, "0.0"));
        if (Mf > Me) {
            w.testo("Trave non fessurata.");
            w.acapo(1);
        } else if (amp > 0) {
            w.verifica(amp > wlim);
            simbolica(w, -28, "Ampiezza delle fessure (W", nullptr, "m",
                      "[mm] " + F(amp, "0.00") + w.segno + F(wlim, "0.0"));
        }
    };
    fessure("Momento di fessurazione per comb. quasi perm.(M", r.MomFessQPTrave, r.Rapporti.QuasiPermanente,
            r.AmpFessQPTrave, m.WLim2);
    fessure("Momento di fessurazione per comb. freq.(M", r.MomFessFreqTrave, r.Rapporti.Frequente, r.AmpFessFreqTrave,
            m.WLim1);
    w.acapo(1);
}

void sbalzo(ScrittoreSbalzoAng& w) {
    const RisultatiSbalzoAng& r = w.r;
    w.sbalzo_forze("0");
    if (!w.v.ErroreSbalzo.empty()) {
        w.non_verificabile("dello sbalzo d'angolo", w.v.ErroreSbalzo);
        w.acapo(1);
        return;
    }
    asse_neutro(w, r.AsseNeutroSbalzo, w.AltezzaUtileSbalzo());
    momento_ultimo(w, r.MomentoSbalzo, r.MomentoUltimoSbalzo);
    w.verifica(2 * r.CaricoRisultante > r.VRdSbalzo);
    simbolica(w, w.TV(), "Resistenza a taglio del cls (V", nullptr, "Rd", w.U() + F(r.VRdSbalzo, "0"), 3);
}

}  // namespace

void CorpoSL(ScrittoreSbalzoAng& w) {
    norme_e_leggi(w);
    w.pianta();
    dati(w);
    w.capitolo("2.  SOLLECITAZIONI E ARMATURE");
    trave(w);
    sbalzo(w);
}

}  // namespace dunor::relazione_sbalzo_ang
